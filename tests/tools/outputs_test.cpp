// Every file tallowin-tool writes, aimed where it must not write: each output is refused with the
// message of a save, and the target stays as it was. Each run is bounded in time, so that an
// output that waits on a FIFO fails rather than hangs.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "files/file_fixtures.h"
#include "support/child.h"
#include "support/tool_run.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;

// One way the tool writes a file. The tests below loop over the table of these, so a new row gets
// every refusal and the failed write without further code.
struct Output {
    const char* name;
    bool save;                       // reads a save file (else a stage)
    std::vector<std::string> words;  // IN: the file read; OUT: the target

    // Fills a copy of the words, so one row serves many runs. Only a whole word IN or OUT is
    // replaced: {"resave", "IN", "OUT"} with a.TWV and b gives resave a.TWV b.
    std::vector<std::string> args(const std::string& in, const std::string& target) const {
        std::vector<std::string> out = words;
        for (std::string& w : out) w = w == "IN" ? in : w == "OUT" ? target : w;
        return out;
    }
};

// Each row must write more than the size limit set in AFailedWriteGivesTheSystemsReason, or its
// write there would succeed: 256 bytes for a row that reads a save, 4096 for the others.
const Output kOutputs[] = {
    {"render --out", false, {"render", "IN", "--out", "OUT"}},
    {"simulate --heatmap", false, {"simulate", "IN", "--games", "2", "--heatmap", "OUT"}},
    {"simulate --plot", false, {"simulate", "IN", "--games", "2", "--plot", "OUT"}},
    {"simulate --trace", false, {"simulate", "IN", "--games", "2", "--trace", "OUT"}},
    {"resave", true, {"resave", "IN", "OUT"}},
};

// What a folder holds, names, kinds and bytes, without following links.
std::string contents(const fs::path& folder) {
    std::vector<std::string> lines;
    // By default the iterator does not descend into linked folders, so a link stays one entry.
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        const fs::file_status st = e.symlink_status();
        std::string line = e.path().lexically_relative(folder).string() + " " + std::to_string(int(st.type()));
        // Only regular files are opened: reading a FIFO that has no writer would block the test
        // itself, outside the time limit on the tool.
        if (st.type() == fs::file_type::regular) line += " " + readBytes(e.path());
        if (st.type() == fs::file_type::symlink) line += " -> " + fs::read_symlink(e.path()).string();
        lines.push_back(line);
    }
    // Directory order is unspecified; sorted lines make two snapshots comparable as plain strings.
    std::sort(lines.begin(), lines.end());
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

// Leaves a socket file at the path. It returns void because ASSERT_EQ may only be used in such a
// function.
void makeSocket(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    // Copies at most one byte less than the array holds; the zeroed struct supplies the ending
    // null.
    path.copy(a.sun_path, sizeof a.sun_path - 1);
    // bind creates the file, and it outlives the descriptor closed next.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0) << path;
    ::close(fd);
}

// A target made in the folder `at` for the input `in`: the path to write; and the message that
// refuses it, after "PATH: ".
struct Target {
    const char* name;
    // Plain function pointers, so the lambdas given here cannot capture; what they need comes in
    // as arguments.
    std::string (*make)(const std::string& at, const std::string& in);
    std::string (*refusal)(const std::string& in, const std::string& path);
    // Runs the tool as user and group 65534, which needs root: a test with such targets first asks
    // canBeNobody.
    bool asNobody = false;
};

class Outputs : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);  // for the runs as nobody
        fs::copy_file(std::string(TALLOWIN_SOURCE_DIR) + "/stages/sample.TWS", dir / "in.TWS");
        writeBytes(dir / "in.TWV", sjisLines(exampleSaveLines()));
    }

    // Each output aimed at each target, in a folder of its own; the folder of the tool's output is
    // apart, so that the case's folder holds only what the test made.
    void refuseAll(const std::vector<Target>& targets) {
        // Counts over both loops, so six targets and five outputs use case0 to case29. A second
        // call in the same test would start at case0 again.
        int n = 0;
        for (const Target& target : targets) {
            for (const Output& output : kOutputs) {
                SCOPED_TRACE(std::string(target.name) + ", " + output.name);
                const std::string at = dir / ("case" + std::to_string(n++));
                fs::create_directory(at);
                // Set outright, since the umask may have cut the mode at creation: others may
                // enter but not write. A target that needs a wider folder changes this in its
                // make.
                ASSERT_EQ(::chmod(at.c_str(), 0755), 0);
                const std::string in = dir / (output.save ? "in.TWV" : "in.TWS");
                const std::string path = target.make(at, in);
                // Taken after make, so that what it planted counts as old. It covers the whole of
                // dir, not just the case's folder, so a change to the input or a file made through
                // a link that leads out of the folder shows too.
                const std::string before = contents(dir.path());
                // The program run is timeout, and these are its words: 20 seconds, then the
                // command.
                std::vector<std::string> words{"20", TALLOWIN_TOOL};
                // Goes between the seconds and the tool, giving timeout 20 setpriv ... tool, so
                // the limit still covers the whole run.
                if (target.asNobody)
                    words.insert(words.begin() + 1, {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
                for (const std::string& a : output.args(in, path)) words.push_back(a);
                const ToolRun r = runTool(runs, words, {}, {}, "timeout");
                // timeout exits with 124 when the time is up, so a hanging output fails here.
                EXPECT_EQ(r.status, 1);
                EXPECT_EQ(r.err, path + ": " + target.refusal(in, path) + "\n");
                EXPECT_EQ(contents(dir.path()), before);
            }
        }
    }

    TempDir dir;
    TempDir runs;
};

TEST_F(Outputs, NoOutputGoesToWhatIsNoRegularFileOrToTheInput) {
    const auto notRegular = [](const std::string&, const std::string&) { return std::string("cannot save: not a regular file"); };
    const auto isInput = [](const std::string& in, const std::string&) {
        return "cannot save: the file is " + in + ", which is being read";
    };
    refuseAll({
        {"a FIFO",
         [](const std::string& at, const std::string&) {
             // Opening a FIFO for writing blocks until someone reads it, and nobody does here.
             const std::string path = at + "/fifo";
             EXPECT_EQ(::mkfifo(path.c_str(), 0666), 0);
             return path;
         },
         notRegular},
        {"a folder",
         [](const std::string& at, const std::string&) {
             fs::create_directory(at + "/folder");
             // A file inside makes the comparison of contents show a folder that was emptied or
             // replaced.
             writeBytes(at + "/folder/inside", "kept");
             return at + "/folder";
         },
         notRegular},
        {"a socket",
         [](const std::string& at, const std::string&) {
             makeSocket(at + "/socket");
             return at + "/socket";
         },
         notRegular},
        {"the input", [](const std::string&, const std::string& in) { return in; }, isInput},
        {"another name for the input",
         [](const std::string& at, const std::string& in) {
             // A hard link has a path of its own but the same inode, so comparing paths would not
             // reveal the input.
             fs::create_hard_link(in, at + "/hard");
             return at + "/hard";
         },
         isInput},
        {"a link to the input",
         [](const std::string& at, const std::string& in) {
             fs::create_symlink(in, at + "/link");
             return at + "/link";
         },
         isInput},
    });
}

TEST_F(Outputs, NoOutputFollowsAnotherUsersLinkOrGoesWhereTheUserMayNotWrite) {
    if (!canBeNobody()) GTEST_SKIP() << "only root can plant another user's link and act as another user";
    refuseAll({
        {"another user's link in a sticky folder",
         [](const std::string& at, const std::string&) {
             // Sticky and writable by all, as /tmp usually is.
             EXPECT_EQ(::chmod(at.c_str(), 01777), 0);
             const std::string link = at + "/planted";
             // The link leads to dir/victim, which does not exist. If the tool followed it, the
             // new file would appear in the second snapshot.
             fs::create_symlink(at + "/../victim", link);
             // lchown changes the link itself; chown would follow it and fail on the absent
             // victim.
             EXPECT_EQ(::lchown(link.c_str(), 1, 1), 0);  // the user daemon
             return link;
         },
         [](const std::string&, const std::string& path) {
             return "cannot save: the link " + path + " is another user's, in a sticky folder that all may write";
         }},
        {"another user's file, in a folder where a rename could replace it",
         [](const std::string& at, const std::string&) {
             // Anyone may now rename a new file over the one inside, so the folder's mode alone
             // would not stop the tool; the refusal has to come from the file's own permissions.
             EXPECT_EQ(::chmod(at.c_str(), 0777), 0);
             writeBytes(at + "/theirs", "kept");
             return at + "/theirs";
         },
         [](const std::string&, const std::string&) {
             return std::string("cannot save: the file may not be written: Permission denied");
         },
         true},
        {"a folder the user may not write",
         [](const std::string& at, const std::string&) {
             fs::create_directory(at + "/locked");
             return at + "/locked/out";
         },
         [](const std::string&, const std::string& path) {
             return "cannot create a new file in the folder " + fs::path(path).parent_path().string() + ": Permission denied";
         },
         true},
    });
}

// A write that fails says why, in the system's words, and leaves the old file whole.
TEST_F(Outputs, AFailedWriteGivesTheSystemsReason) {
    for (const Output& output : kOutputs) {
        SCOPED_TRACE(output.name);
        const std::string path = dir / "out";
        writeBytes(path, "old");
        const std::string in = dir / (output.save ? "in.TWV" : "in.TWS");
        const std::vector<std::string> args = output.args(in, path);
        // The limit is set in a child because processes started later inherit it; set here, it
        // would also bind the runs and files that follow.
        const std::optional<std::string> got = inChild([&] {
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            // Only the soft limit is lowered. It holds for each file the run writes, the captured
            // stdout and stderr included, so the message must fit in it as well.
            limit.rlim_cur = output.save ? 256 : 4096;  // less than what each writes
            ::setrlimit(RLIMIT_FSIZE, &limit);
            const ToolRun r = runTool(runs, args);
            // Starting at size - 2 skips the final newline and finds the one before the last line:
            // in "a\nb\n" the search starts at 2, finds 1, and "b\n" is kept. With a single line
            // nothing is found and the whole text is kept.
            const size_t last = r.err.rfind('\n', r.err.size() - 2);  // after Qt's own warnings
            return std::to_string(r.status) + " " + r.err.substr(last == std::string::npos ? 0 : last + 1);
        });
        ASSERT_TRUE(got);
        // "File too large" is the text of EFBIG. Passing the limit also raises SIGXFSZ, which ends
        // a process by default, so this message also shows that the tool outlived the signal.
        EXPECT_EQ(*got, "1 " + path + ": cannot write the file: File too large\n");
        EXPECT_EQ(readBytes(path), "old");
        // The exact list of names proves that no half-written temporary file stays beside the
        // target.
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.path())) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"in.TWS", "in.TWV", "out"}));
    }
}

}  // namespace
}  // namespace tw::test
