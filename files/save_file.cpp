#include "save_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>

#include "cp932.h"
#include "field_reader.h"

namespace tw {
namespace {

// Lines of values: commas between them, CR LF after each line.
class LineWriter {
public:
    void number(long long v) {
        separate();
        char buf[24];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
        out_.append(buf, end);
    }
    bool text(std::string_view utf8, const Field& field) {
        auto fail = [&](FileErrorKind kind) {
            error_ = FileError{kind, {}, 0, std::string(utf8), field};
            return false;
        };
        if (utf8.find_first_of("\r\n") != std::string_view::npos) return fail(FileErrorKind::LineBreak);
        Conversion c = utf8ToCp932(utf8);
        if (!c.ok()) {
            fail(FileErrorKind::NoShiftJisCode);
            error_.bad = utf8.substr(c.failedAt, charLength(utf8[c.failedAt]));
            return false;
        }
        if (c.text.size() > kMaxTextBytes) {
            fail(FileErrorKind::TooLong);
            error_.bytes = c.text.size();
            return false;
        }
        separate();
        out_ += '"';
        for (char ch : c.text) {
            out_ += ch;
            if (ch == '"') out_ += '"';
        }
        out_ += '"';
        return true;
    }
    void endLine() {
        out_ += "\r\n";
        lineStart_ = true;
    }
    std::string& bytes() { return out_; }
    FileError& error() { return error_; }

private:
    void separate() {
        if (!lineStart_) out_ += ',';
        lineStart_ = false;
    }
    static size_t charLength(char lead) {
        auto c = static_cast<unsigned char>(lead);
        return c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    }
    std::string out_;
    bool lineStart_ = true;
    FileError error_;
};

bool writeStage(LineWriter& w, const Stage& s) {
    w.number(s.boardWidth);
    w.number(s.boardHeight);
    w.number(s.stageSeats);
    if (!w.text(s.stageTitle, {FieldName::StageTitle})) return false;
    for (const GridPoint& p : s.startPositions) {
        w.number(p.x);
        w.number(p.y);
    }
    w.endLine();
    for (const auto& pair : s.stagePairs) {
        w.number(pair[0]);
        w.number(pair[1]);
    }
    w.endLine();
    for (int y = 0; y < s.boardHeight; ++y) {
        for (int x = 0; x < s.boardWidth; ++x) {
            const Cell& c = s.cell(x, y);
            w.number(c.kind);
            w.number(c.sign);
            w.number(c.amount);
            w.number(c.exitCount);
            w.number(c.warpCount);
            for (size_t k = 0; k < kSlots; ++k) {
                w.number(c.exits[k].x);
                w.number(c.exits[k].y);
                w.number(c.warpTargets[k].x);
                w.number(c.warpTargets[k].y);
            }
            w.endLine();
        }
    }
    return true;
}

bool writeGame(LineWriter& w, const GameSession& s) {
    const RuleSettings& u = s.rules;
    w.number(static_cast<int16_t>(u.amountMode));
    for (long long v : {u.paymentMode, u.settleAmounts, u.turnLimit, u.amountStep, u.seatCount}) w.number(v);
    w.number(u.maxAmount);
    w.number(u.minAmount);
    w.endLine();
    for (int seat = 0; seat < 4; ++seat) {
        const Player& p = s.players[static_cast<size_t>(seat)];
        if (!w.text(p.name, {FieldName::SeatName, {}, seat})) return false;
        w.number(static_cast<int16_t>(p.controller));
        w.number(p.money);
        w.number(p.pos.x);
        w.number(p.pos.y);
        w.number(p.prevPos.x);
        w.number(p.prevPos.y);
        w.endLine();
    }
    w.number(s.movesLeft);
    w.number(s.currentSeat);
    w.number(s.turnNumber);
    w.number(static_cast<int16_t>(s.phase));
    if (!w.text(s.captionBase, {FieldName::CaptionBase})) return false;
    w.endLine();
    return true;
}

bool readGameValues(FieldReader& r, GameSession& s) {
    RuleSettings& u = s.rules;
    if (!r.int16(u.amountMode, {FieldName::AmountMode}) || !r.int16(u.paymentMode, {FieldName::PaymentMode}) ||
        !r.int16(u.settleAmounts, {FieldName::SettleAmounts}) || !r.int16(u.turnLimit, {FieldName::TurnLimit}) ||
        !r.int16(u.amountStep, {FieldName::AmountStep}) || !r.int16(u.seatCount, {FieldName::SeatCount}, 1, 4) ||
        !r.int32(u.maxAmount, {FieldName::MaxAmount}) || !r.int32(u.minAmount, {FieldName::MinAmount}))
        return false;
    for (int seat = 0; seat < 4; ++seat) {
        Player& p = s.players[static_cast<size_t>(seat)];
        auto field = [seat](FieldName name) { return Field{name, {}, seat}; };
        if (!r.text(p.name, field(FieldName::SeatName)) || !r.int16(p.controller, field(FieldName::Controller)) ||
            !r.int32(p.money, field(FieldName::Money)) || !r.point(p.pos, field(FieldName::Pos)))
            return false;
        if (seat < u.seatCount && !r.onStage(p.pos, s, field(FieldName::Pos))) return false;
        if (!r.point(p.prevPos, field(FieldName::PrevPos))) return false;
        if (seat < u.seatCount && !r.onStage(p.prevPos, s, field(FieldName::PrevPos))) return false;
    }
    if (!r.int16(s.movesLeft, {FieldName::MovesLeft}, 0, 6)) return false;
    int lowestSeat = s.movesLeft > 0 ? 0 : -1;  // -1: saved before the first GO
    return r.int16(s.currentSeat, {FieldName::CurrentSeat}, lowestSeat, u.seatCount - 1) &&
           r.int16(s.turnNumber, {FieldName::TurnNumber}) && r.int16(s.phase, {FieldName::Phase}) &&
           r.text(s.captionBase, {FieldName::CaptionBase});
}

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

// Writes bytes to path through the temporary file beside its target, renamed over it at the end.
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

// A text that cannot be written, as a save's error.
FileError unwritable(FileError e, const std::string& path) {
    e.file = path;
    e.saving = true;
    return e;
}

}  // namespace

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

Result<std::string> formatStage(const Stage& s) {
    LineWriter w;
    if (!writeStage(w, s)) return w.error();
    return std::move(w.bytes());
}

Result<std::string> formatSave(const GameSession& s) {
    LineWriter w;
    if (!writeStage(w, s) || !writeGame(w, s)) return w.error();
    return std::move(w.bytes());
}

std::optional<FileError> saveGame(const GameSession& s, const std::string& path) {
    Result<std::string> bytes = formatSave(s);
    if (!bytes) return unwritable(bytes.error(), path);
    return replaceFile(path, bytes.value());
}

std::optional<FileError> saveStage(const Stage& s, const std::string& path) {
    Result<std::string> bytes = formatStage(s);
    if (!bytes) return unwritable(bytes.error(), path);
    return replaceFile(path, bytes.value());
}

Result<GameSession> parseSave(std::string_view bytes, const std::string& file) {
    FieldReader r(bytes, file);
    GameSession s;
    if (!readStageValues(r, s) || !readGameValues(r, s)) return r.error();
    return s;
}

Result<GameSession> readSave(const std::string& path) {
    Result<std::string> bytes = readFileBytes(path);
    if (!bytes) return bytes.error();
    return parseSave(bytes.value(), path);
}

bool isSaveFileName(std::string_view path) {
    if (path.size() < 4) return false;
    std::string ext(path.substr(path.size() - 4));
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return ext == ".TWV";
}

}  // namespace tw
