// Secrets from the system's secure source (getrandom), never from the game's random source.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tw::net {

std::string secureBytes(size_t count);
bool isHex(std::string_view text, size_t digits);  // exactly `digits` lowercase hex digits

std::string newJoinCode();  // kCodeLength letters of kCodeAlphabet
std::string newToken();     // kTokenBytes, in hex
std::string newSalt();      // kSaltBytes, in hex
uint64_t newSeed();         // the host's share of the dice

// Equal texts, compared in a time that does not depend on where they first differ.
bool sameSecret(std::string_view a, std::string_view b);

}  // namespace tw::net
