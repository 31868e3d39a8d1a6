#include "replace_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>

namespace tw {
namespace {

bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

void syncFolderOf(const std::string& path) {
    int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);  // the rename itself survives a crash; best effort
    ::close(fd);
}

// What the kernel's protection of links refuses to follow: in a sticky folder that all may
// write, a link owned by neither this user nor the folder's owner.
bool protectedLink(const std::string& link, uid_t owner) {
    struct stat folder {};
    if (::stat(folderOf(link).c_str(), &folder) != 0) return false;
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return shared && owner != ::geteuid() && owner != folder.st_uid;
}

// The file a chain of symbolic links from path ends at (which need not exist yet); path itself
// when it is no link.
Result<std::string> followLinks(const std::string& path) {
    auto failure = [&](FileErrorKind kind) { return FileError{kind, path}; };
    std::string at = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
        if (protectedLink(at, st.st_uid)) {
            FileError e = failure(FileErrorKind::OthersLink);
            e.path = at;
            return e;
        }
        std::string target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(at.c_str(), target.data(), target.size());
        if (n < 0) return at;
        target.resize(static_cast<size_t>(n));
        at = target.starts_with('/') ? target : folderOf(at) + "/" + target;
    }
    return failure(FileErrorKind::LinkLoop);
}

bool sameFile(int fd, const std::string& path) {
    struct stat a {};
    struct stat b {};
    return ::fstat(fd, &a) == 0 && ::lstat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Creates the file temp and takes its lock. Only the holder of the lock on the file at temp
// removes or renames it; so a file there that no one holds was left by a save cut short, and
// goes. While another save of the same file holds it, this one is refused (busy) rather than
// made to wait. On a file system without locks, the last of two saves at once wins.
int createTemp(const std::string& temp, bool& busy) {
    busy = false;
    for (int attempt = 0; attempt < 10; ++attempt) {
        const int created = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (created < 0 && errno != EEXIST) return -1;
        const int fd = created >= 0 ? created : ::open(temp.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) continue;  // gone meanwhile
        if (fd < 0) return -1;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            ::close(fd);
            busy = true;
            return -1;
        }
        if (!sameFile(fd, temp)) {  // renamed or removed before the lock was ours
            ::close(fd);
            continue;
        }
        if (created >= 0) return fd;
        const bool removed = ::unlink(temp.c_str()) == 0;
        const int err = errno;
        ::close(fd);
        if (!removed) {
            errno = err;
            return -1;
        }
    }
    busy = true;
    return -1;
}

}  // namespace

std::optional<FileError> replaceFile(const std::string& path, const std::string& bytes) {
    auto failure = [&](FileErrorKind kind, int errorNumber = 0) {
        FileError e{kind, path};
        e.saving = true;
        e.errorNumber = errorNumber;
        return e;
    };
    Result<std::string> followed = followLinks(path);
    if (!followed) {
        FileError e = followed.error();
        e.saving = true;
        return e;
    }
    const std::string& target = followed.value();
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode)) return failure(FileErrorKind::NotRegular);
    // The rename would replace a file its user may not write; the system knows who may (root).
    if (replacing && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return failure(FileErrorKind::MayNotWrite, errno);

    const std::string temp = tempFileFor(target);
    bool busy = false;
    const int fd = createTemp(temp, busy);
    if (busy) return failure(FileErrorKind::Busy);
    if (fd < 0) {
        FileError e = failure(FileErrorKind::CannotCreate, errno);
        e.path = folderOf(target);
        return e;
    }
    std::optional<FileError> why;
    if (replacing) ::fchmod(fd, old.st_mode & 07777);
    if (!writeAll(fd, bytes)) why = failure(FileErrorKind::CannotWrite, errno);
    else if (::fsync(fd) != 0) why = failure(FileErrorKind::CannotSync, errno);
    else if (::rename(temp.c_str(), target.c_str()) != 0) why = failure(FileErrorKind::CannotReplace, errno);
    if (why) ::unlink(temp.c_str());
    ::close(fd);  // only now: the lock keeps other saves off the temporary file till it is renamed
    if (why) return why;
    syncFolderOf(target);
    return std::nullopt;
}

std::optional<FileError> saveBytes(const Result<std::string>& bytes, const std::string& path) {
    if (bytes) return replaceFile(path, bytes.value());
    FileError e = bytes.error();
    e.file = path;
    e.saving = true;
    return e;
}

std::string tempFileFor(const std::string& target) {
    const size_t slash = target.rfind('/');
    const std::string_view name = slash == std::string::npos ? target : std::string_view(target).substr(slash + 1);
    uint64_t hash = 14695981039346656037u;  // FNV-1a
    for (unsigned char c : name) hash = (hash ^ c) * 1099511628211u;
    char buf[40];
    std::snprintf(buf, sizeof buf, ".%016llx.tallowin-tmp", static_cast<unsigned long long>(hash));
    return slash == std::string::npos ? std::string(buf) : target.substr(0, slash + 1) + buf;
}

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace tw
