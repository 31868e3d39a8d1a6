// Dice nobody can steer: the host commits to its seed before the seats send their nonces, and
// the game's random source is seeded from both. docs/protocol.md gives the exact bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tw::net {

// SHA-256, in hex, of "SEED:SALT": the seed in decimal, the salt as sent (hex).
std::string commitText(uint64_t seed, std::string_view salt);

// The game's seed: the first 8 bytes, big-endian, of SHA-256 of the seed in decimal followed,
// for each seat in order, by ':' and its nonce ("" for a seat that sent none).
uint64_t gameSeed(uint64_t seed, const std::vector<std::string>& nonces);

}  // namespace tw::net
