/*
 * Checks how file bytes are split into values with line numbers, how values become numbers or
 * plain text, and how text converts between CP932 and UTF-8. Most splitting tests run the reader
 * to its end through one helper and compare the whole list, so a missing, extra or misplaced value
 * fails them. Reading several numbers in one call is checked against reading them singly on the
 * same bytes, including where the reader stands afterwards. The conversion tests also pin the byte
 * offset at which bad input stops them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "files/cp932.h"
#include "files/value_reader.h"

namespace tw {
namespace {

// Holds its own copy of the text, so a list of these stays usable after the reader is gone.
struct Seen {
    RawValue::Kind kind;
    std::string raw;
    int line;
    friend bool operator==(const Seen&, const Seen&) = default;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Seen. The kind
// prints as a number.
void PrintTo(const Seen& s, std::ostream* os) { *os << "{" << s.kind << ", '" << s.raw << "', " << s.line << "}"; }

// The End value is kept in the list, so each test also pins the line on which the file ends.
std::vector<Seen> values(std::string_view bytes) {
    ValueReader r(bytes);
    std::vector<Seen> out;
    for (;;) {
        RawValue v = r.next();
        out.push_back({v.kind, std::string(v.raw), v.line});
        if (v.kind == RawValue::End) return out;
    }
}

constexpr auto P = RawValue::Plain;
constexpr auto Q = RawValue::Quoted;
constexpr auto E = RawValue::End;

TEST(ValueReader, CommasAndEveryKindOfLineEndSeparateValues) {
    std::vector<Seen> want{{P, "1", 1}, {P, "2", 1}, {P, "3", 2}, {P, "4", 3}, {P, "5", 4}, {E, "", 4}};
    EXPECT_EQ(values("1,2\r\n3\r4\n5"), want);
    EXPECT_EQ(values("1,2\r\n3\r4\n5\r\n"), want);  // a line end at the very end starts no line
}

TEST(ValueReader, BlanksEmptyLinesAndCommasAtLineEndsAddNoValue) {
    std::vector<Seen> want{{P, "1", 1}, {P, "-2", 1}, {P, "3", 4}, {E, "", 4}};
    EXPECT_EQ(values("  1 ,\t-2 ,\r\n\r\n\n 3,"), want);
}

TEST(ValueReader, TwoCommasHoldAnEmptyValue) {
    std::vector<Seen> want{{P, "1", 1}, {P, "", 1}, {P, "2", 1}, {E, "", 1}};
    EXPECT_EQ(values("1,,2"), want);
}

TEST(ValueReader, QuotedTextsKeepCommasAndDoubledQuotes) {
    // The raw text keeps its outer quotes and doubled quotes; unquote removes the first and halves
    // the second. A quoted empty text is thus "" in raw form, distinct from an empty plain value.
    std::vector<Seen> want{{Q, "\"a,b\"", 1}, {Q, "\"say \"\"hi\"\"\"", 1}, {Q, "\"\"", 2},
                           {P, "un quoted", 2}, {E, "", 2}};
    EXPECT_EQ(values("\"a,b\" ,\"say \"\"hi\"\"\"\n\"\",un quoted"), want);
    EXPECT_EQ(unquote("\"say \"\"hi\"\"\""), "say \"hi\"");
    EXPECT_EQ(unquote("\"\""), "");
}

TEST(ValueReader, BrokenQuotesAreReportedOnTheirLine) {
    std::vector<Seen> unclosed{{P, "1", 1}, {RawValue::Unclosed, "\"ab,c", 2}, {P, "3", 3}, {E, "", 3}};
    EXPECT_EQ(values("1\r\n\"ab,c\r\n3"), unclosed);
    // Text after a closing quote belongs to the same value up to the next comma, and reading goes
    // on with 2.
    std::vector<Seen> after{{RawValue::TextAfterQuote, "\"ab\"c d", 1}, {P, "2", 1}, {E, "", 1}};
    EXPECT_EQ(values("\"ab\"c d,2"), after);
    EXPECT_EQ(values("\"open"), (std::vector<Seen>{{RawValue::Unclosed, "\"open", 1}, {E, "", 1}}));
}

TEST(ValueReader, AnEmptyFileEndsOnLineOne) {
    EXPECT_EQ(values(""), (std::vector<Seen>{{E, "", 1}}));
    EXPECT_EQ(values("\r\n"), (std::vector<Seen>{{E, "", 1}}));
}

TEST(ValueReader, WholeNumbersArePlainDecimal) {
    EXPECT_EQ(parseWholeNumber("0"), 0);
    EXPECT_EQ(parseWholeNumber("-32768"), -32768);
    EXPECT_EQ(parseWholeNumber("007"), 7);
    // One more than a 32-bit signed integer can hold, so the result must be wider than that.
    EXPECT_EQ(parseWholeNumber("2147483648"), 2147483648LL);
    // Far too large numbers still read as numbers, past every field's range.
    EXPECT_GT(*parseWholeNumber("99999999999999999999999"), int64_t{1} << 40);
    EXPECT_LT(*parseWholeNumber("-99999999999999999999999"), -(int64_t{1} << 40));
    for (const char* bad : {"", "-", "+1", "1.5", "1e3", "12a", "0x10", "--1", "\"1\""})
        EXPECT_EQ(parseWholeNumber(bad), std::nullopt) << bad;
}

// Numbers read at once read as when read one by one, or not at all; the bytes after each input
// keep it from the file's end, near which nothing is read at once.
TEST(ValueReader, NumbersAtOnceReadAsOneByOne) {
    std::string after = "\r\n";
    for (int i = 0; i < 30; ++i) after += "0,0,";
    // count is how many numbers are asked for in one call, which may be fewer than the line holds.
    // Eleven digits are read at once and twelve are not; blanks before the first number are
    // accepted, but one before a comma is not, nor is a line end between two of the numbers.
    const struct {
        std::string bytes;
        size_t count;
        bool read;
    } cases[] = {
        {"1,22,-3,0\r\n", 4, true},
        {"\r\n\r\n  5,6\n", 2, true},
        {"7,8,9,", 3, true},
        {"1,2,3", 2, true},
        {"12345678901,-12345678901,0\r", 3, true},
        {"0,0,0,0,0,0,0,0,0\r\n", 9, true},
        {"1,0,0,0,0,0,0,0,0,2\n", 10, true},
        {"0,0,0,0,", 4, true},
        {"0,0,0,0,", 3, true},
        {"0,0,0,0\r\n", 4, true},
        {"0,0,0,0,,", 5, false},
        {"123456789012,1\r\n", 2, false},  // twelve digits
        {"1 ,2\r\n", 2, false},
        {"1,2\r\n3", 3, false},
        {"1,,2", 3, false},
        {"1,-,2", 3, false},
        {"1,a,2", 3, false},
        {"1,2 3,4", 3, false},
        {"1,\"2\",3", 3, false},
    };
    for (const auto& c : cases) {
        const std::string bytes = c.bytes + after;
        ValueReader many(bytes);
        // No number in the readable cases is -1, so a slot that was never filled shows up in the
        // comparison.
        std::vector<int64_t> got(c.count, -1);
        ASSERT_EQ(many.nextNumbers(got.data(), got.size()), c.read) << c.bytes;
        if (c.read) {
            ValueReader one(bytes);
            std::vector<int64_t> want(c.count);
            for (int64_t& v : want) ASSERT_TRUE(one.nextNumber(v)) << c.bytes;
            EXPECT_EQ(got, want) << c.bytes;
            EXPECT_EQ(many.last().raw, one.last().raw) << c.bytes;
            EXPECT_EQ(many.last().line, one.last().line) << c.bytes;
            // Equal numbers are not enough: both readers must also stand at the same place, so
            // each reads one more value and its line and text are compared.
            EXPECT_EQ(many.next().line, one.next().line) << c.bytes;
            EXPECT_EQ(many.last().raw, one.last().raw) << c.bytes;
        } else {
            // A refusal must consume nothing, so the next value is the one a new reader gives
            // first. A caller can then fall back to reading singly.
            EXPECT_EQ(many.next().raw, ValueReader(bytes).next().raw) << c.bytes;  // nothing read
        }
    }
    int64_t v[2];
    // These numbers are well formed and are refused only because the input ends too soon after
    // them, at 23 bytes in all.
    ValueReader nearTheEnd("1,2,0,0,0,0,0,0,0,0,0,0");
    EXPECT_FALSE(nearTheEnd.nextNumbers(v, 2));
    EXPECT_EQ(nearTheEnd.next().raw, "1");
}

TEST(Cp932, ConvertsBothWays) {
    // The halfwidth katakana take one byte each and the kanji two. Backslash and tilde keep their
    // ASCII bytes in both directions.
    const std::string utf8 = "ﾀｲﾄﾙ 周回\\~";
    const std::string sjis = "\xC0\xB2\xC4\xD9 \x8E\xFC\x89\xF1\\~";
    EXPECT_EQ(cp932ToUtf8(sjis).text, utf8);
    EXPECT_EQ(utf8ToCp932(utf8).text, sjis);
}

TEST(Cp932, TheWaveDashIsWrittenAsTheFullwidthTilde) {
    // U+301C and U+FF5E share the code 81 60, and reading gives U+FF5E, so a wave dash does not
    // survive a round trip.
    EXPECT_EQ(utf8ToCp932("\xE3\x80\x9C").text, "\x81\x60");
    EXPECT_EQ(cp932ToUtf8("\x81\x60").text, "\xEF\xBD\x9E");
}

TEST(Cp932, ReportsWhereConversionStops) {
    // failedAt is the offset of the first byte of the character that cannot be converted: 2 here,
    // just past ab.
    Conversion bad = cp932ToUtf8("ab\x85\x40");
    EXPECT_FALSE(bad.ok());
    EXPECT_EQ(bad.failedAt, 2u);
    EXPECT_EQ(cp932ToUtf8("ab\x82").failedAt, 2u);        // a lead byte with nothing after it
    EXPECT_EQ(utf8ToCp932("x\xF0\x9F\x98\x80").failedAt, 1u);  // an emoji
    EXPECT_EQ(utf8ToCp932("x\xC3").failedAt, 1u);          // broken UTF-8
}

}  // namespace
}  // namespace tw
