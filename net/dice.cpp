#include "net/dice.h"

#include <openssl/evp.h>

#include <stdexcept>

#include "net/secret.h"

namespace tw::net {
namespace {

std::string sha256(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr))
        throw std::runtime_error("SHA-256 failed");
    return std::string(reinterpret_cast<const char*>(digest), length);
}

}  // namespace

std::string sha256Hex(std::string_view bytes) { return hexText(sha256(bytes)); }

std::string commitText(uint64_t seed, std::string_view salt) {
    return sha256Hex(std::to_string(seed) + ":" + std::string(salt));
}

uint64_t gameSeed(uint64_t seed, const std::vector<std::string>& nonces) {
    std::string text = std::to_string(seed);
    for (const std::string& n : nonces) text += ":" + n;
    const std::string digest = sha256(text);
    uint64_t value = 0;
    for (int i = 0; i < 8; ++i) value = value << 8 | static_cast<unsigned char>(digest[size_t(i)]);
    return value;
}

}  // namespace tw::net
