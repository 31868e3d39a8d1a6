#include "stream_writer.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "replace_file.h"

namespace tw {
namespace {

FileError savingError(FileErrorKind kind, const std::string& file, int errorNumber = 0, std::string path = {}) {
    FileError e{kind, file};
    e.saving = true;
    e.errorNumber = errorNumber;
    e.path = std::move(path);
    return e;
}

bool writeAll(int fd, std::string_view bytes) {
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
    std::string at = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
        if (protectedLink(at, st.st_uid)) return savingError(FileErrorKind::OthersLink, path, 0, at);
        std::string target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(at.c_str(), target.data(), target.size());
        if (n < 0) return at;
        target.resize(static_cast<size_t>(n));
        at = target.starts_with('/') ? target : folderOf(at) + "/" + target;
    }
    return savingError(FileErrorKind::LinkLoop, path);
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool sameFile(int fd, const std::string& path) {
    struct stat a {};
    struct stat b {};
    return ::fstat(fd, &a) == 0 && ::lstat(path.c_str(), &b) == 0 && sameFile(a, b);
}

// The file an output of path goes to, as far as it may be written.
struct Output {
    std::string target;  // at the end of any links
    bool exists = false;
    struct stat old {};  // when it exists
};

// The refusals of every output, all looked at before anything is written. The system knows who
// may write a file (root may). A new file, and the temporary file of Replace, need a folder in
// which the user may make one.
Result<Output> checkOutput(const std::string& path, StreamWriter::Mode mode, const std::string& input) {
    Result<std::string> followed = followLinks(path);
    if (!followed) return followed.error();
    Output out{followed.value()};
    out.exists = ::stat(out.target.c_str(), &out.old) == 0;
    if (out.exists) {
        if (!S_ISREG(out.old.st_mode)) return savingError(FileErrorKind::NotRegular, path);
        struct stat read {};
        if (!input.empty() && ::stat(input.c_str(), &read) == 0 && sameFile(read, out.old))
            return savingError(FileErrorKind::IsInput, path, 0, input);
        if (::faccessat(AT_FDCWD, out.target.c_str(), W_OK, AT_EACCESS) != 0)
            return savingError(FileErrorKind::MayNotWrite, path, errno);
    }
    const std::string folder = folderOf(out.target);
    const bool creates = !out.exists || mode == StreamWriter::Mode::Replace;
    // "folder/.": a file in place of the folder fails as not a folder, as creating in it would.
    if (creates && ::faccessat(AT_FDCWD, (folder + "/.").c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        return savingError(FileErrorKind::CannotCreate, path, errno, folder);
    return out;
}

// Creates the file temp and takes its lock. Only the holder of the lock on the file at temp
// removes or renames it; so a regular file there that no one holds was left by a write cut
// short, and goes. Anything else there stays, and is named in the error. While another write of
// the same file holds it, this one is refused (busy) rather than made to wait. On a file system
// without locks, the last of two writes at once wins. The error's file is left to the caller.
Result<int> createTemp(const std::string& temp) {
    const auto inTheWay = [&](int errorNumber) { return savingError(FileErrorKind::TempInTheWay, {}, errorNumber, temp); };
    for (int attempt = 0; attempt < 10; ++attempt) {
        const int created = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (created < 0 && errno != EEXIST) return savingError(FileErrorKind::CannotCreate, {}, errno, folderOf(temp));
        if (created < 0) {
            struct stat st {};
            if (::lstat(temp.c_str(), &st) != 0) {
                if (errno == ENOENT) continue;  // gone meanwhile
                return inTheWay(errno);
            }
            if (!S_ISREG(st.st_mode)) return inTheWay(0);  // a folder, link, FIFO...: no write left it
        }
        const int fd = created >= 0 ? created : ::open(temp.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) continue;
        if (fd < 0) return inTheWay(errno);
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            ::close(fd);
            return savingError(FileErrorKind::Busy, {});
        }
        if (!sameFile(fd, temp)) {  // renamed or removed before the lock was ours
            ::close(fd);
            continue;
        }
        if (created >= 0) return fd;
        const bool removed = ::unlink(temp.c_str()) == 0;
        const int err = errno;
        ::close(fd);
        if (!removed) return inTheWay(err);
    }
    return savingError(FileErrorKind::Busy, {});
}

}  // namespace

StreamWriter::~StreamWriter() { drop(); }

std::optional<FileError> StreamWriter::failed(FileError e) {
    e.file = path_;
    if (!error_) error_ = std::move(e);
    drop();
    return error_;
}

// Closes the file; an unfinished Replace removes its temporary file, while the lock is still ours.
void StreamWriter::drop() {
    if (fd_ < 0) return;
    if (mode_ == Mode::Replace) ::unlink(temp_.c_str());
    ::close(fd_);
    fd_ = -1;
}

std::optional<FileError> StreamWriter::open(const std::string& path, Mode mode, const std::string& input) {
    path_ = path;
    mode_ = mode;
    Result<Output> out = checkOutput(path, mode, input);
    if (!out) return failed(out.error());
    target_ = out.value().target;
    if (mode != Mode::Replace) {
        fd_ = ::open(target_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
        if (fd_ < 0 && out.value().exists) return failed(savingError(FileErrorKind::CannotOpen, {}, errno));
        if (fd_ < 0) return failed(savingError(FileErrorKind::CannotCreate, {}, errno, folderOf(target_)));
        // What was looked at by name, looked at again on the file opened: it may have been swapped.
        struct stat st {};
        struct stat read {};
        if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) return failed(savingError(FileErrorKind::NotRegular, {}));
        if (!input.empty() && ::stat(input.c_str(), &read) == 0 && sameFile(read, st))
            return failed(savingError(FileErrorKind::IsInput, {}, 0, input));
        if (mode == Mode::Fresh && ::ftruncate(fd_, 0) != 0) return failed(savingError(FileErrorKind::CannotWrite, {}, errno));
        return std::nullopt;
    }
    temp_ = tempFileFor(target_);
    Result<int> fd = createTemp(temp_);
    if (!fd) return failed(fd.error());
    fd_ = fd.value();
    if (out.value().exists) ::fchmod(fd_, out.value().old.st_mode & 07777);
    return std::nullopt;
}

std::optional<FileError> StreamWriter::write(std::string_view text) {
    if (error_) return error_;
    if (!writeAll(fd_, text)) return failed(savingError(FileErrorKind::CannotWrite, {}, errno));
    return std::nullopt;
}

std::optional<FileError> StreamWriter::finish() {
    if (error_) return error_;
    if (::fsync(fd_) != 0) return failed(savingError(FileErrorKind::CannotSync, {}, errno));
    if (mode_ == Mode::Replace && ::rename(temp_.c_str(), target_.c_str()) != 0)
        return failed(savingError(FileErrorKind::CannotReplace, {}, errno));
    ::close(fd_);  // only now: the lock keeps other writes off the temporary file till it is renamed
    fd_ = -1;
    if (mode_ == Mode::Replace) syncFolderOf(target_);
    return std::nullopt;
}

std::optional<FileError> outputRefusal(const std::string& path, const std::string& input) {
    Result<Output> out = checkOutput(path, StreamWriter::Mode::Replace, input);
    if (out) return std::nullopt;
    return out.error();
}

}  // namespace tw
