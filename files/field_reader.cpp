/*
 * Does the less common work behind FieldReader's inline reads and loads whole files into memory. A
 * number the fast path does not accept comes to otherNumber, which parses it again or finds out
 * why it is refused; text goes through decodeText. The refusals describe the value read last, so
 * they must be made before the next read. They end in fail(), which adds the file name, keeps the
 * error for error() and returns false for the caller to pass on.
 */
#include "field_reader.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>

#include "cp932.h"

namespace tw {
namespace {

// A value of a stage or save file as a message shows it: its Shift-JIS in UTF-8, undecodable
// bytes as \xNN, shortened.
std::string shown(std::string_view raw) {
    // The cut at kShownBytes can split a two-byte character; its lone first byte then fails to
    // convert and is shown as, say, \x82. Each round drops at least the failing byte, so the loop
    // ends.
    return shownValue(raw, [](std::string_view cut) {
        std::string out;
        while (!cut.empty()) {
            Conversion c = cp932ToUtf8(cut);
            out += c.text;
            if (c.ok()) break;
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned char>(cut[c.failedAt]));
            out += buf;
            cut.remove_prefix(c.failedAt + 1);
        }
        return out;
    });
}

}  // namespace

bool FieldReader::fail(FileError e) {
    e.file = file_;
    error_ = std::move(e);
    return false;
}

// With read true, out already holds the number and the range is what failed. With read false,
// next() takes the value in its general form, and a plain one gets a second try through
// parseWholeNumber.
bool FieldReader::otherNumber(int64_t& out, bool read, int bits, int64_t lo, int64_t hi, const Field& field) {
    if (!read) {
        const RawValue& raw = reader_.next();
        std::optional<int64_t> parsed;
        if (raw.kind == RawValue::Plain) parsed = parseWholeNumber(raw.raw);
        if (!parsed) return badValue(field);
        out = *parsed;
    }
    if (out >= lo && out <= hi) return true;
    const RawValue& last = reader_.last();
    // In a 16-bit field, 40000 does not fit the type, while 5 where 0..3 is allowed fits but is
    // out of range.
    const bool fitsType = bits == 16 ? out >= INT16_MIN && out <= INT16_MAX : out >= INT32_MIN && out <= INT32_MAX;
    FileError e{fitsType ? FileErrorKind::OutOfRange : FileErrorKind::DoesNotFit, {}, last.line, shown(last.raw), field};
    e.lo = lo;
    e.hi = hi;
    e.bits = bits;
    return fail(std::move(e));
}

bool FieldReader::badValue(const Field& field) {
    const RawValue& last = reader_.last();
    // The default stands for a quoted value and for plain text that is not empty.
    FileErrorKind kind = FileErrorKind::TextForNumber;
    switch (last.kind) {
    case RawValue::End: kind = FileErrorKind::FileEnds; break;
    case RawValue::Unclosed: kind = FileErrorKind::Unclosed; break;
    case RawValue::TextAfterQuote: kind = FileErrorKind::TextAfterQuote; break;
    case RawValue::Plain:
        if (last.raw.empty()) kind = FileErrorKind::EmptyValue;
        break;
    case RawValue::Quoted: break;
    }
    return fail({kind, {}, last.line, shown(last.raw), field});
}

bool FieldReader::decodeText(std::string& out, const Field& field) {
    const RawValue& last = reader_.last();
    std::string_view body = last.raw;
    std::string unquoted;
    if (last.kind == RawValue::Quoted) {
        unquoted = unquote(body);
        body = unquoted;
    }
    // The limit counts the bytes without their quotes, before conversion, as kMaxTextBytes is a
    // length in Shift-JIS.
    if (body.size() > kMaxTextBytes) {
        FileError e{FileErrorKind::TooLong, {}, last.line, shown(last.raw), field};
        e.bytes = body.size();
        return fail(std::move(e));
    }
    Conversion c = cp932ToUtf8(body);
    if (!c.ok()) {
        FileError e{FileErrorKind::NotShiftJis, {}, last.line, shown(last.raw), field};
        // Up to two bytes, as the bad character may be a two-byte one; at the end of the text
        // substr gives just one.
        e.bad = std::string(body.substr(c.failedAt, 2));
        return fail(std::move(e));
    }
    out = std::move(c.text);
    return true;
}

// By now the value read last is y, so the line comes from pointLine_, which point() set to that of
// x.
bool FieldReader::offStage(const GridPoint& p, const Stage& s, const Field& field) {
    FileError e{FileErrorKind::OffStage, {}, pointLine_, std::to_string(p.x) + "," + std::to_string(p.y), field};
    e.field.axis = Axis::Point;
    e.point = p;
    e.boardWidth = s.boardWidth;
    e.boardHeight = s.boardHeight;
    return fail(std::move(e));
}

void prefault(void* data, size_t bytes) {
    const auto page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    // The start is rounded up and the end down, so pages shared with other data stay out. With
    // 4096-byte pages, 10000 bytes at 0x1010 leave 0x2000 to 0x3000, one page.
    const uintptr_t first = (reinterpret_cast<uintptr_t>(data) + page - 1) & ~(page - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + bytes) & ~(page - 1);
    if (end <= first) return;
    unsigned char resident = 0;
    // The first page stands for the whole range: if it is resident, the memory was used before.
    if (::mincore(reinterpret_cast<void*>(first), page, &resident) == 0 && (resident & 1)) return;
    ::madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);  // a hint only
}

Result<std::string> readFileBytes(const std::string& path) {
    auto failure = [&](FileErrorKind kind, int errorNumber = 0) {
        FileError e{kind, path};
        e.errorNumber = errorNumber;
        return e;
    };
    // A FIFO, socket, device or folder is refused unopened, and so is one put in the file's place
    // meanwhile: O_NONBLOCK keeps the open from waiting for a FIFO's writer.
    struct stat st {};
    // When stat fails, the open below is left to report the reason with its errno.
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return failure(FileErrorKind::NotRegular);
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return failure(FileErrorKind::CannotOpen, errno);
    // Asks about the file actually opened, and refreshes st, whose size is used below.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return failure(FileErrorKind::NotRegular);
    }
    if (st.st_size > kMaxFileBytes) {
        ::close(fd);
        return failure(FileErrorKind::TooLarge);
    }
    // A byte more than the file holds, so that its end is read without growing (and copying) it.
    std::string bytes;
    bytes.reserve(static_cast<size_t>(st.st_size) + 1);
    // Must come between reserve and resize: resize writes zeros over the buffer and would itself
    // bring the pages in one by one.
    prefault(bytes.data(), bytes.capacity());
    bytes.resize(static_cast<size_t>(st.st_size) + 1);
    size_t got = 0;
    for (;;) {
        // With no room left, read would be asked for 0 bytes and return 0, which looks like the
        // end of the file.
        if (got == bytes.size()) bytes.resize(got + 4096);  // the file may have grown
        ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Kept before close, which may change errno.
            int err = errno;
            ::close(fd);
            return failure(FileErrorKind::CannotRead, err);
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
        // The size checked above may be out of date if the file is growing, so the bytes that
        // arrive are counted too.
        if (got > static_cast<size_t>(kMaxFileBytes)) {
            ::close(fd);
            return failure(FileErrorKind::TooLarge);
        }
    }
    ::close(fd);
    bytes.resize(got);
    return bytes;
}

}  // namespace tw
