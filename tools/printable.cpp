// The tool's output of what comes from outside: files and the command line.
#include <cstdio>

#include "command.h"

namespace tw::tool {
namespace {

// The length of the UTF-8 character at the start of s, or 0 when s does not start with one.
size_t utf8Length(std::string_view s) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned lead = byte(0);
    if (lead < 0x80) return 1;
    size_t n = 0;
    unsigned lo = 0x80, hi = 0xBF;  // the second byte's range: no overlong forms, surrogates or > U+10FFFF
    if (lead >= 0xC2 && lead <= 0xDF) {
        n = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3;
        if (lead == 0xE0) lo = 0xA0;
        if (lead == 0xED) hi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4;
        if (lead == 0xF0) lo = 0x90;
        if (lead == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    if (s.size() < n || byte(1) < lo || byte(1) > hi) return 0;
    for (size_t k = 2; k < n; ++k)
        if (byte(k) < 0x80 || byte(k) > 0xBF) return 0;
    return n;
}

}  // namespace

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text[0]);
        const size_t n = utf8Length(text);
        const bool c1 = n == 2 && lead == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0;  // U+0080..U+009F
        const bool control = lead < 0x20 || lead == 0x7F || c1;
        if (n > 0 && !control) {
            out.append(text.substr(0, n));
        } else {
            for (size_t k = 0; k < (n > 0 ? n : 1); ++k) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned char>(text[k]));
                out += buf;
            }
        }
        text.remove_prefix(n > 0 ? n : 1);
    }
    return out;
}

}  // namespace tw::tool
