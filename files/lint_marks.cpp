#include "lint_marks.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <sstream>
#include <utility>

#include "field_reader.h"
#include "replace_file.h"

namespace tw {
namespace {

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

const char* nameOf(WarningKind kind) {
    for (const auto& [k, text] : kNames)
        if (k == kind) return text;
    return "";
}

bool toNumber(const std::string& word, int16_t& out) {
    const char* end = word.data() + word.size();
    const auto [at, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && at == end;
}

std::optional<IntendedWarning> parseMark(const std::string& line) {
    std::istringstream words(line);
    std::string name, x, y, more;
    if (!(words >> name >> x >> y) || (words >> more)) return std::nullopt;
    IntendedWarning m;
    if (!toNumber(x, m.square.x) || !toNumber(y, m.square.y)) return std::nullopt;
    for (const auto& [kind, text] : kNames)
        if (name == text) {
            m.kind = kind;
            return m;
        }
    return std::nullopt;
}

}  // namespace

std::string intendedFileFor(const std::string& stagePath) { return stagePath + ".lint"; }

Result<std::vector<IntendedWarning>> parseIntended(const std::string& bytes, const std::string& file) {
    std::vector<IntendedWarning> marks;
    std::istringstream lines(bytes);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        const std::optional<IntendedWarning> m = parseMark(line);
        if (!m) {
            FileError e{FileErrorKind::NotAMark, file, number};
            e.value = line;
            return e;
        }
        marks.push_back(*m);
    }
    return marks;
}

Result<std::vector<IntendedWarning>> readIntended(const std::string& stagePath) {
    const std::string file = intendedFileFor(stagePath);
    Result<std::string> bytes = readFileBytes(file);
    if (!bytes) {
        if (bytes.error().kind == FileErrorKind::CannotOpen && bytes.error().errorNumber == ENOENT)
            return std::vector<IntendedWarning>{};
        return bytes.error();
    }
    return parseIntended(bytes.value(), file);
}

std::optional<FileError> saveIntended(const std::vector<IntendedWarning>& marks, const std::string& stagePath) {
    std::string bytes = "# Warnings of this stage that its maker intends: a kind and a square's x and y a line.\n";
    for (const IntendedWarning& m : marks)
        bytes.append(nameOf(m.kind)).append(" ").append(std::to_string(m.square.x)).append(" ").append(std::to_string(m.square.y)).append("\n");
    return replaceFile(intendedFileFor(stagePath), bytes);
}

}  // namespace tw
