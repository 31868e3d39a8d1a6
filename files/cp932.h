// Shift-JIS (code page 932) <-> UTF-8, the encodings of the files and of the program.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tw {

// The longest text (title, seat name, caption) a stage or save file may hold, in bytes of its
// Shift-JIS. No real stage comes near it; the readers refuse a longer text at its line, and
// every text box whose text ends up in a file stops there, so what the game writes reads back.
inline constexpr size_t kMaxTextBytes = 1024;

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

// The bytes a text typed in the program takes in a file, in Shift-JIS; a text with characters
// that Shift-JIS lacks counts its UTF-8 bytes, which no conversion exceeds. What text boxes
// whose text ends up in a file hold against kMaxTextBytes.
size_t fileTextBytes(std::string_view utf8);

}  // namespace tw
