/*
 * Hashes the host's seed with a salt for the commitment, and with the seats' nonces for the seed
 * the game plays on.
 */
#include "net/dice.h"

#include "files/digest.h"

namespace tw::net {

std::string commitText(uint64_t seed, std::string_view salt) {
    return sha256Hex(std::to_string(seed) + ":" + std::string(salt));
}

uint64_t gameSeed(uint64_t seed, const std::vector<std::string>& nonces) {
    std::string text = std::to_string(seed);
    // An empty nonce still adds its ':', so each seat keeps its place: seed 7 with "" and "ab"
    // hashes "7::ab".
    for (const std::string& n : nonces) text += ":" + n;
    const std::string digest = sha256(text);
    uint64_t value = 0;
    for (int i = 0; i < 8; ++i) value = value << 8 | static_cast<unsigned char>(digest[size_t(i)]);
    return value;
}

}  // namespace tw::net
