// Base64 (RFC 4648, with padding): how bytes such as Shift-JIS files travel in JSON.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tw::net {

std::string base64Encode(std::string_view bytes);
// Nothing for text that is not canonical base64: a wrong letter, length or padding.
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace tw::net
