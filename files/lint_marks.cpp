/*
 * Turns a stage's intended warnings into lines of text and back, and rewrites their file around
 * what is already in it. Reading goes from the check on links through the file's bytes to the line
 * parser, and a file that does not exist counts as no marks. Saving parses the old file first,
 * then merges its lines with the wanted marks and hands the text to replaceFile. Both directions
 * share one table of names and one way of splitting lines.
 */
#include "lint_marks.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <utility>

#include "cp932.h"
#include "field_reader.h"
#include "replace_file.h"

namespace tw {
namespace {

// Reading and writing both use this table, so a kind without a row can be neither parsed nor
// written as a valid mark. Changing a text makes lines already saved with the old one fail to
// parse.
constexpr std::array<std::pair<WarningKind, const char*>, 10> kNames{{
    {WarningKind::Unreached, "unreached"},
    {WarningKind::DeadEnd, "dead-end"},
    {WarningKind::DeadWarp, "dead-warp"},
    {WarningKind::OneWayStep, "one-way-step"},
    {WarningKind::OneWayWarp, "one-way-warp"},
    {WarningKind::NoMoneySquares, "no-money-squares"},
    {WarningKind::Lopsided, "lopsided"},
    {WarningKind::GroundExits, "ground-exits"},
    {WarningKind::IdleMoney, "idle-money"},
    {WarningKind::FarExit, "far-exit"},
}};

// Each line here must begin with #, or the next read would refuse it as no mark.
constexpr const char* kHeader =
    "# Warnings of this stage that its maker intends: a kind and a square's x and y a line.\n"
    "# Comments stay where they are when the marks change; a new mark goes at the end.\n";

const char* nameOf(WarningKind kind) {
    for (const auto& [k, text] : kNames)
        if (k == kind) return text;
    return "";
}

// Each line of bytes with its number from 1, its line end (LF or CR LF) left off, until f
// returns false.
template <class F>
void eachLine(std::string_view bytes, F f) {
    for (int number = 1; !bytes.empty(); ++number) {
        const size_t end = std::min(bytes.find('\n'), bytes.size());
        std::string_view line = bytes.substr(0, end);
        // The cap matters for a last line without LF: there end is already the size, and one more
        // would step past the bytes.
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!f(line, number)) return;
    }
}

bool blankOrComment(std::string_view line) {
    const size_t first = line.find_first_not_of(" \t");
    return first == std::string_view::npos || line[first] == '#';
}

// The whole word must be a number that fits int16_t: "5x" stops early and "40000" is out of range,
// so both fail.
bool toNumber(std::string_view word, int16_t& out) {
    const char* end = word.data() + word.size();
    const auto [at, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && at == end;
}

// Needs exactly three words parted by blanks or tabs: "dead-end 5 0" is a mark, while "dead-end 5"
// and "dead-end 5 0 0" are not. Whether the square lies on the stage is not looked at.
std::optional<IntendedWarning> parseMark(std::string_view line) {
    std::array<std::string_view, 3> words;
    size_t n = 0;
    constexpr const char* kBlanks = " \t";
    for (size_t at = line.find_first_not_of(kBlanks); at != std::string_view::npos; at = line.find_first_not_of(kBlanks, at)) {
        // A fourth word is refused here, before it could be stored past the end of the array.
        if (n == words.size()) return std::nullopt;
        const size_t end = std::min(line.find_first_of(kBlanks, at), line.size());
        words[n++] = line.substr(at, end - at);
        at = end;
    }
    IntendedWarning m;
    if (n < words.size() || !toNumber(words[1], m.square.x) || !toNumber(words[2], m.square.y)) return std::nullopt;
    for (const auto& [kind, text] : kNames)
        if (words[0] == text) {
            m.kind = kind;
            return m;
        }
    return std::nullopt;
}

// Other failures to open, such as a lack of permission, stay errors, so that an unreadable file is
// not taken for an empty one.
bool missing(const FileError& e) { return e.kind == FileErrorKind::CannotOpen && e.errorNumber == ENOENT; }

// The file's text for marks: the lines of old (a file of marks as read) in their places, less
// those of marks not among marks; then the marks old lacks. Without old, a new file's.
std::string marksText(const std::vector<IntendedWarning>& marks, const std::optional<std::string_view>& old) {
    // An old file that is empty still counts as old and gets no header.
    std::string out = old ? "" : kHeader;
    // Holds the marks not yet matched to an old line; what remains after the old lines is new.
    std::vector<IntendedWarning> left = marks;
    if (old)
        eachLine(*old, [&](std::string_view line, int) {
            if (!blankOrComment(line)) {
                // old must have passed parseIntended before: value() throws on a line that is no
                // mark. With marks "dead-end 5 0" and "far-exit 2 3" and old lines "# a",
                // "dead-end 5 0", "lopsided 1 1", the result is "# a", "dead-end 5 0", "far-exit 2
                // 3".
                const auto at = std::find(left.begin(), left.end(), parseMark(line).value());
                if (at == left.end()) return true;  // taken away, or a repeat
                left.erase(at);
            }
            out.append(line).append("\n");
            return true;
        });
    for (const IntendedWarning& m : left) out.append(markText(m)).append("\n");
    return out;
}

// A file of marks that is a link, refused unless it leads to a file inside the stage's folder;
// as a save's error.
std::optional<FileError> refusedLink(const std::string& file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // symlink_status looks at the link itself; a plain file or no file at all passes.
    if (!fs::is_symlink(fs::symlink_status(file, ec))) return std::nullopt;
    FileError e{FileErrorKind::DanglingLink, file};
    e.saving = true;
    const fs::path target = fs::canonical(file, ec);
    // Another failure (a loop of links) is replaceFile's to tell.
    if (ec) return ec == std::errc::no_such_file_or_directory ? std::optional(e) : std::nullopt;
    // Both paths are canonical, so links in the folder's own path do not upset the comparison. It
    // goes part by part: /a/bc/f is not inside /a/b, though the text begins alike.
    const fs::path folder = fs::canonical(fs::absolute(file, ec).parent_path(), ec);
    if (!ec && std::mismatch(folder.begin(), folder.end(), target.begin(), target.end()).first == folder.end())
        return std::nullopt;
    e.kind = FileErrorKind::LinkOutside;
    e.path = target.string();
    return e;
}

}  // namespace

std::string intendedFileFor(const std::string& stagePath) { return stagePath + ".lint"; }

std::string markText(const IntendedWarning& m) {
    std::string out = nameOf(m.kind);
    out.append(" ").append(std::to_string(m.square.x)).append(" ").append(std::to_string(m.square.y));
    return out;
}

Result<IntendedMarks> parseIntended(std::string_view bytes, const std::string& file) {
    IntendedMarks read;
    std::optional<FileError> error;
    eachLine(bytes, [&](std::string_view line, int number) {
        // Measured before comments are passed over, so an overlong comment is refused too.
        if (line.size() > kMaxTextBytes) {
            error = FileError{FileErrorKind::LongLine, file, number};
            error->bytes = line.size();
            return false;
        }
        if (blankOrComment(line)) return true;
        const std::optional<IntendedWarning> m = parseMark(line);
        if (!m) {
            const auto asItStands = [](std::string_view cut) { return std::string(cut); };
            error = FileError{FileErrorKind::NotAMark, file, number, shownValue(line, asItStands)};
            return false;
        }
        // The two lists grow together, so lines[i] belongs to marks[i]. Repeats are kept here and
        // dropped at the next save.
        read.marks.push_back(*m);
        read.lines.push_back(number);
        return true;
    });
    if (error) return *error;
    return read;
}

Result<IntendedMarks> readIntended(const std::string& stagePath) {
    const std::string file = intendedFileFor(stagePath);
    if (std::optional<FileError> refused = refusedLink(file)) {
        // A link to nothing reads as no marks, though saving through it is refused.
        if (refused->kind == FileErrorKind::DanglingLink) return IntendedMarks{};
        // refusedLink words its errors for a save, and this is a read.
        refused->saving = false;
        return *refused;
    }
    Result<std::string> bytes = readFileBytes(file);
    if (!bytes) {
        if (missing(bytes.error())) return IntendedMarks{};
        return bytes.error();
    }
    return parseIntended(bytes.value(), file);
}

std::optional<FileError> saveIntended(const std::vector<IntendedWarning>& marks, const std::string& stagePath,
                                      const std::string& fromStage) {
    const std::string file = intendedFileFor(stagePath);
    if (std::optional<FileError> refused = refusedLink(file)) return refused;
    const std::string from = fromStage.empty() ? file : intendedFileFor(fromStage);
    Result<std::string> old = readFileBytes(from);
    std::optional<FileError> unread;
    // A missing old file is no error: lines then stays empty and marksText begins a new file.
    if (!old && !missing(old.error())) unread = old.error();
    else if (old)
        if (Result<IntendedMarks> parsed = parseIntended(old.value(), from); !parsed) unread = parsed.error();
    // Stopping here keeps a file with a mistyped line from being overwritten and its contents
    // lost.
    if (unread && from == file) return unread;
    std::optional<std::string_view> lines;
    if (old && !unread) lines = old.value();
    // Passing the stage as input makes the write refuse when the marks' file turns out to be the
    // stage itself.
    return replaceFile(file, marksText(marks, lines), stagePath);
}

}  // namespace tw
