// Shift-JIS (code page 932) <-> UTF-8, the encodings of the files and of the program.
#pragma once

#include <string>
#include <string_view>

namespace tw {

struct Conversion {
    std::string text;
    size_t failedAt = std::string::npos;  // offset in the input of the first unconvertible char
    bool ok() const { return failedAt == std::string::npos; }
};

// Bytes of code page 932 to UTF-8; fails on bytes that are not Shift-JIS.
Conversion cp932ToUtf8(std::string_view bytes);

// UTF-8 to code page 932; fails on broken UTF-8 and on characters the code page lacks.
// The wave dash U+301C becomes U+FF5E first, as Japanese Windows writes it.
Conversion utf8ToCp932(std::string_view text);

}  // namespace tw
