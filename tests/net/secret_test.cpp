// The secrets, the dice commit and the seed, and base64. The known answers were computed apart
// from this code, with printf and sha256sum, as docs/protocol.md shows.
#include <gtest/gtest.h>

#include <set>

#include "files/digest.h"
#include "net/base64.h"
#include "net/dice.h"
#include "net/limits.h"
#include "net/secret.h"

namespace tw::net {
namespace {

TEST(Dice, CommitIsSha256OfSeedColonSalt) {
    // printf '%s' '12345678901234567890:00112233445566778899aabbccddeeff' | sha256sum
    EXPECT_EQ(commitText(12345678901234567890ull, "00112233445566778899aabbccddeeff"),
              "a122bb1d2d31a57484c598df5724c2deee393a58ab2c865a709ea42f61258d72");
}

TEST(Dice, GameSeedIsTheFirstEightBytesOfTheDigestOfSeedAndNoncesInSeatOrder) {
    // printf '%s' '12345678901234567890:0123...cdef::fedc...3210:' | sha256sum | cut -c1-16
    const std::vector<std::string> nonces{"0123456789abcdef0123456789abcdef", "", "fedcba9876543210fedcba9876543210", ""};
    EXPECT_EQ(gameSeed(12345678901234567890ull, nonces), 0x65b657f88505c1ccull);
    EXPECT_EQ(gameSeed(7, {}), 0x7902699be42c8a8eull);  // printf '%s' 7 | sha256sum
    EXPECT_EQ(gameSeed(18446744073709551615ull, {""}), 0x4ca0c8e4c7bf5625ull);
    // Seat order matters: the same nonces at other seats give other dice.
    EXPECT_NE(gameSeed(1, {"a", ""}), gameSeed(1, {"", "a"}));
}

TEST(Secret, JoinCodesUseOnlyTheUnambiguousLettersAndVary) {
    std::set<std::string> codes;
    std::set<char> letters;
    for (int i = 0; i < 200; ++i) {
        const std::string code = newJoinCode();
        ASSERT_EQ(code.size(), kCodeLength);
        for (char c : code) {
            EXPECT_NE(kCodeAlphabet.find(c), std::string_view::npos) << code;
            letters.insert(c);
        }
        codes.insert(code);
    }
    EXPECT_EQ(codes.size(), 200u);
    EXPECT_EQ(letters.size(), kCodeAlphabet.size());  // 1200 draws reach all 32 letters
    for (char c : std::string_view("0O1I")) EXPECT_EQ(kCodeAlphabet.find(c), std::string_view::npos);
}

TEST(Secret, TokensAndSaltsAre128BitsInHexAndVary) {
    const std::string a = newToken(), b = newToken();
    EXPECT_TRUE(isHex(a, 32)) << a;
    EXPECT_NE(a, b);
    EXPECT_TRUE(isHex(newSalt(), 32));
    EXPECT_EQ(toHex(std::string("\x00\x7f\xff", 3)), "007fff");
    EXPECT_FALSE(isHex("007FFF", 6));  // one spelling only
    EXPECT_FALSE(isHex("007ff", 6));
    EXPECT_TRUE(sameSecret("abc", "abc"));
    EXPECT_FALSE(sameSecret("abc", "abd"));
    EXPECT_FALSE(sameSecret("abc", "abcd"));
}

TEST(Base64, EncodesTheStandardVectors) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"}, {"\x83\x65\x83\x58\x83\x67\xff", "g2WDWINn/w=="}};  // テスト in Shift-JIS, 0xff
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(base64Encode(bytes), text);
        EXPECT_EQ(base64Decode(text), bytes) << text;
    }
}

TEST(Base64, RefusesAllButTheOneCanonicalForm) {
    for (std::string_view text : {"Zg=", "Zg", "Z===", "Zg=a", "Zh==", "Zm9=", "Zm8=Zm8=", "Zm-v", "Zm9v\n", "===="})
        EXPECT_EQ(base64Decode(text), std::nullopt) << text;
}

}  // namespace
}  // namespace tw::net
