#include "value_reader.h"

namespace tw {

std::optional<int64_t> parseWholeNumber(std::string_view raw) {
    size_t i = 0;
    bool negative = false;
    if (i < raw.size() && raw[i] == '-') {
        negative = true;
        ++i;
    }
    if (i == raw.size()) return std::nullopt;
    // Past any field's range the value stays at the limit, so that it is reported as too large.
    constexpr int64_t limit = int64_t{1} << 40;
    int64_t v = 0;
    for (; i < raw.size(); ++i) {
        char c = raw[i];
        if (c < '0' || c > '9') return std::nullopt;
        if (v < limit) v = v * 10 + (c - '0');
    }
    return negative ? -v : v;
}

std::string unquote(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    for (size_t i = 1; i + 1 < raw.size(); ++i) {
        out += raw[i];
        if (raw[i] == '"') ++i;  // the second of a doubled quote
    }
    return out;
}

}  // namespace tw
