// Bytes as text and their SHA-256 (OpenSSL's libcrypto): for the record's save lines, tokens
// and the network's dice.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tw {

// Two lowercase hex digits a byte, and back (nothing when `hex` is not such a text).
std::string toHex(std::string_view bytes);
std::optional<std::string> fromHex(std::string_view hex);

// The 32 bytes of the SHA-256 of `bytes`, and the same as 64 lowercase hex digits.
std::string sha256(std::string_view bytes);
std::string sha256Hex(std::string_view bytes);

}  // namespace tw
