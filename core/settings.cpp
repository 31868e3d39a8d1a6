/*
 * Reads two millisecond intervals from typed text, one leniently and one strictly, and puts both
 * through the same range check. The lenient reader first marks out the leading number by hand,
 * then converts just that part; the strict one converts the whole trimmed text. An empty result
 * means refused, which differs from 0.
 */
#include "settings.h"

#include <charconv>
#include <cmath>

namespace tw {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSpace(char c) { return c == ' ' || c == '\t'; }

size_t skipDigits(std::string_view t, size_t i) {
    while (i < t.size() && isDigit(t[i])) ++i;
    return i;
}

std::optional<int32_t> inRange(double ms) {
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(ms >= 0 && ms <= kMaxIntervalMs)) return std::nullopt;
    return static_cast<int32_t>(ms);
}
}  // namespace

std::optional<int32_t> moveIntervalFromText(std::string_view text) {
    size_t start = 0;
    while (start < text.size() && isSpace(text[start])) ++start;
    size_t i = start;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const size_t intStart = i;
    i = skipDigits(text, i);
    bool digits = i > intStart;
    if (i < text.size() && text[i] == '.') {
        const size_t fracEnd = skipDigits(text, i + 1);
        // Digits on either side of the point are enough: "5." and ".5" are numbers, a lone "." is
        // not.
        digits = digits || fracEnd > i + 1;
        i = fracEnd;
    }
    if (!digits) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t e = i + 1;
        if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
        const size_t expEnd = skipDigits(text, e);
        // An exponent counts only with digits after it: "5e+" reads as 5, "2e3 ms" as 2000.
        if (expEnd > e) i = expEnd;
    }
    std::string_view number = text.substr(start, i - start);
    if (number.front() == '+') number.remove_prefix(1);  // from_chars takes no plus sign
    double value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec == std::errc::result_out_of_range) return std::nullopt;
    if (ec != std::errc() || end != number.data() + number.size()) return 0;
    // Rounding comes before the range check: 65535.4 passes as 65535, while 65535.5 becomes 65536
    // and is refused.
    return inRange(std::nearbyint(value));  // the default rounding: half to even
}

std::optional<int32_t> cpuIntervalFromText(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return inRange(double(value));
}

}  // namespace tw
