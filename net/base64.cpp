/*
 * Both directions pass through a 24-bit group in a uint32_t: three bytes or four letters are
 * shifted in from the top and cut out again at the other width. The decoder accepts a text only in
 * the form the encoder would write it; empty input gives empty output either way.
 */
#include "net/base64.h"

#include <algorithm>
#include <cstdint>

namespace tw::net {
namespace {

constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int letterValue(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string base64Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        uint32_t group = 0;
        // Missing bytes count as zero; unsigned char keeps a byte of 0x80 or more from
        // sign-extending over those already in the group.
        for (size_t k = 0; k < 3; ++k)
            group = group << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        // n bytes need n + 1 letters, and '=' fills the rest: the single byte 77 makes group
        // 0x4D0000, letters 19 and 16, so "TQ==".
        for (size_t k = 0; k < 4; ++k) out += k <= n ? kLetters[group >> (18 - 6 * k) & 63] : '=';
    }
    return out;
}

std::optional<std::string> base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Only the last group may be padded. An '=' anywhere else reaches letterValue, whose -1
        // refuses the text.
        const size_t pad = last ? (text[i + 3] == '=') + (text[i + 2] == '=') : 0;
        if (pad == 1 && text[i + 2] == '=') return std::nullopt;  // "x=y=" and the like
        uint32_t group = 0;
        for (size_t k = 0; k < 4; ++k) {
            const int v = k < 4 - pad ? letterValue(text[i + k]) : 0;
            if (v < 0) return std::nullopt;
            group = group << 6 | uint32_t(v);
        }
        // The bits that padding leaves over must be zero, so that each text decodes from one form.
        if (group & ((1u << (8 * pad)) - 1)) return std::nullopt;
        for (size_t k = 0; k < 3 - pad; ++k) out += static_cast<char>(group >> (16 - 8 * k) & 255);
    }
    return out;
}

}  // namespace tw::net
