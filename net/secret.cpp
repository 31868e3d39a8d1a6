/*
 * Draws codes, tokens, salts and seeds from secureBytes, which fills its whole buffer from
 * getrandom or throws, so no caller gets a partly filled one.
 */
#include "net/secret.h"

#include <openssl/crypto.h>
#include <sys/random.h>

#include <cerrno>
#include <system_error>

#include "files/digest.h"
#include "net/limits.h"

namespace tw::net {

std::string secureBytes(size_t count) {
    std::string bytes(count, '\0');
    size_t filled = 0;
    while (filled < count) {
        const ssize_t got = getrandom(bytes.data() + filled, count - filled, 0);
        if (got < 0) {
            // A signal interrupted the call before it gave any bytes, so it is simply repeated.
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), "getrandom");
        }
        filled += size_t(got);
    }
    return bytes;
}

bool isHex(std::string_view text, size_t digits) {
    if (text.size() != digits) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string newJoinCode() {
    std::string code = secureBytes(kCodeLength);
    // The low five bits give 0 to 31, each from exactly 8 byte values, so no letter is favoured:
    // byte 200 picks index 8.
    for (char& c : code) c = kCodeAlphabet[static_cast<unsigned char>(c) & 31];
    return code;
}

std::string newToken() { return toHex(secureBytes(kTokenBytes)); }
std::string newSalt() { return toHex(secureBytes(kSaltBytes)); }

uint64_t newSeed() {
    uint64_t seed = 0;
    for (unsigned char b : secureBytes(sizeof seed)) seed = seed << 8 | b;
    return seed;
}

bool sameSecret(std::string_view a, std::string_view b) {
    // CRYPTO_memcmp reads the same count from both, so the sizes must match first.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace tw::net
