// Runs part of a test in a child process: with a time limit, so that a read that waits for ever
// fails the test instead of hanging it; or as the unprivileged user nobody, since the tests
// run as root, who may write any file.
#pragma once

#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace tw::test {

constexpr uid_t kNobody = 65534;

// Only root can act as another user.
inline bool canBeNobody() { return ::geteuid() == 0; }

// What body returns, run in a child process, as nobody when asNobody; nothing when the child
// takes longer than the limit (it is killed) or ends abnormally.
inline std::optional<std::string> inChild(const std::function<std::string()>& body, bool asNobody = false,
                                          std::chrono::seconds limit = std::chrono::seconds(10)) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return std::nullopt;
    const pid_t pid = ::fork();
    if (pid < 0) return std::nullopt;
    if (pid == 0) {
        ::close(pipeFds[0]);
        const bool dropped =
            !asNobody || (::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0);
        const std::string out = dropped ? body() : "cannot act as nobody";
        for (size_t done = 0; done < out.size();) {
            const ssize_t n = ::write(pipeFds[1], out.data() + done, out.size() - done);
            if (n <= 0) ::_exit(1);
            done += static_cast<size_t>(n);
        }
        ::_exit(0);  // no test framework's exit handlers in the child
    }
    ::close(pipeFds[1]);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::string out;
    bool finished = false;
    for (;;) {
        using std::chrono::milliseconds;
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{pipeFds[0], POLLIN, 0};
        if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) == 0) break;
        char buf[4096];
        const ssize_t n = ::read(pipeFds[0], buf, sizeof buf);
        if (n < 0) continue;  // interrupted
        if (n == 0) {
            finished = true;
            break;
        }
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(pipeFds[0]);
    if (!finished) ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!finished || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return out;
}

}  // namespace tw::test
