#include "cp932.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace tw {
namespace {

bool isAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// glibc's "CP932" (not "SHIFT_JIS", which turns 0x5C into the yen sign and lacks the NEC and
// IBM rows). ASCII is the same in both encodings.
Conversion convert(const char* to, const char* from, std::string_view in, size_t outMax) {
    if (isAscii(in)) return {std::string(in)};
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return {std::string(), 0};
    Conversion r;
    r.text.resize(outMax);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char* dst = r.text.data();
    size_t dstLeft = r.text.size();
    size_t done = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    if (done == static_cast<size_t>(-1)) r.failedAt = static_cast<size_t>(src - in.data());
    iconv_close(cd);
    r.text.resize(r.text.size() - dstLeft);
    return r;
}

}  // namespace

Conversion cp932ToUtf8(std::string_view bytes) {
    // Every Shift-JIS character of one or two bytes takes at most three in UTF-8.
    return convert("UTF-8", "CP932", bytes, bytes.size() * 3);
}

Conversion utf8ToCp932(std::string_view text) {
    static constexpr std::string_view waveDash = "\xE3\x80\x9C";         // U+301C
    static constexpr std::string_view fullwidthTilde = "\xEF\xBD\x9E";   // U+FF5E
    std::string s(text);
    for (size_t at = s.find(waveDash); at != std::string::npos; at = s.find(waveDash, at + 3))
        s.replace(at, 3, fullwidthTilde);
    // No character grows: one to four bytes of UTF-8 become one or two of Shift-JIS.
    return convert("CP932", "UTF-8", s, s.size());
}

size_t fileTextBytes(std::string_view utf8) {
    const Conversion c = utf8ToCp932(utf8);
    return c.ok() ? c.text.size() : utf8.size();
}

}  // namespace tw
