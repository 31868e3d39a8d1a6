#include "field_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cp932.h"

namespace tw {
namespace {

constexpr size_t kShownBytes = 60;
constexpr off_t kMaxFileBytes = off_t{64} << 20;  // far above the largest stage or save

std::string hexBytes(std::string_view bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "%s%02X", out.empty() ? "" : " ", c);
        out += buf;
    }
    return out;
}

// A value as a message shows it: in UTF-8, shortened, undecodable bytes as \xNN.
std::string shown(std::string_view raw) {
    std::string_view cut = raw.substr(0, kShownBytes);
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
    if (raw.size() > kShownBytes) out += "...";
    return out;
}

}  // namespace

bool FieldReader::fail(int line, std::string value, std::string reason) {
    error_ = FileError{file_, line, std::move(value), std::move(reason)};
    return false;
}

bool FieldReader::outOfRange(const std::string& name, int bits, int64_t lo, int64_t hi, int64_t v) {
    const RawValue& last = reader_.last();
    std::string value = shown(last.raw);
    bool fitsType = bits == 16 ? v >= INT16_MIN && v <= INT16_MAX : v >= INT32_MIN && v <= INT32_MAX;
    if (fitsType) return fail(last.line, value, outOfRangeReason(name, value, lo, hi));
    std::string range = std::to_string(lo) + ".." + std::to_string(hi);
    return fail(last.line, value, name + ": " + value + " does not fit in a " + std::to_string(bits) + "-bit field (" + range + ")");
}

bool FieldReader::badValue(const std::string& name, const char* wanted) {
    const RawValue& last = reader_.last();
    std::string value = shown(last.raw);
    switch (last.kind) {
    case RawValue::End:
        return fail(last.line, "", "the file ends where " + name + " belongs");
    case RawValue::Unclosed:
        return fail(last.line, value, name + ": broken quote: " + value + " has no closing quote on its line");
    case RawValue::TextAfterQuote:
        return fail(last.line, value, name + ": broken quote: " + value + " has text after its closing quote");
    case RawValue::Plain:
        if (last.raw.empty()) return fail(last.line, "", name + ": an empty value where a " + wanted + " belongs");
        [[fallthrough]];
    case RawValue::Quoted:
        break;
    }
    return fail(last.line, value, name + ": " + value + " is text where a " + wanted + " belongs");
}

bool FieldReader::decodeText(std::string& out, const std::string& name) {
    const RawValue& last = reader_.last();
    std::string_view body = last.raw;
    std::string unquoted;
    if (last.kind == RawValue::Quoted) {
        unquoted = unquote(body);
        body = unquoted;
    }
    if (body.size() > kMaxTextBytes) return fail(last.line, shown(last.raw), name + ": " + tooLongReason(body.size()));
    Conversion c = cp932ToUtf8(body);
    if (!c.ok()) {
        std::string bad = hexBytes(body.substr(c.failedAt, 2));
        return fail(last.line, shown(last.raw), name + ": the bytes " + bad + " are not Shift-JIS");
    }
    out = std::move(c.text);
    return true;
}

bool FieldReader::offStage(const GridPoint& p, const Stage& s, const std::string& name) {
    return fail(pointLine_, std::to_string(p.x) + "," + std::to_string(p.y), offStageReason(name, p, s));
}

Result<std::string> readFileBytes(const std::string& path) {
    auto failure = [&](const std::string& why) { return FileError{path, 0, "", why}; };
    // A FIFO, socket, device or folder is refused unopened, and so is one put in the file's place
    // meanwhile: O_NONBLOCK keeps the open from waiting for a FIFO's writer.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return failure("not a regular file");
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return failure(std::string("cannot open the file: ") + std::strerror(errno));
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return failure("not a regular file");
    }
    if (st.st_size > kMaxFileBytes) {
        ::close(fd);
        return failure("larger than 64 MiB; no stage or save file is that large");
    }
    std::string bytes(static_cast<size_t>(st.st_size), '\0');
    size_t got = 0;
    for (;;) {
        if (got == bytes.size()) bytes.resize(got + 4096);  // the file may have grown
        ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int err = errno;
            ::close(fd);
            return failure(std::string("cannot read the file: ") + std::strerror(err));
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
        if (got > static_cast<size_t>(kMaxFileBytes)) {
            ::close(fd);
            return failure("larger than 64 MiB; no stage or save file is that large");
        }
    }
    ::close(fd);
    bytes.resize(got);
    return bytes;
}

}  // namespace tw
