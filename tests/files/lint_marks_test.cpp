// The file of intended warnings beside a stage: what is written is read back, and a line that
// names no warning is refused at its line.
#include <gtest/gtest.h>

#include "support/temp_dir.h"
#include "files/lint_marks.h"
#include "tools/words.h"

using namespace tw;
using namespace tw::test;

namespace {

TEST(IntendedWarnings, EveryKindIsWrittenAndReadBack) {
    TempDir dir;
    const std::string stage = dir / "s.TWS";
    auto none = readIntended(stage);
    ASSERT_TRUE(none) << inEnglish(none.error());
    EXPECT_TRUE(none.value().empty());

    std::vector<IntendedWarning> marks;
    for (int k = 0; k <= static_cast<int>(WarningKind::FarExit); ++k)
        marks.push_back({static_cast<WarningKind>(k), {static_cast<int16_t>(k), static_cast<int16_t>(67 - k)}});
    ASSERT_FALSE(saveIntended(marks, stage));
    EXPECT_EQ(intendedFileFor(stage), stage + ".lint");
    auto back = readIntended(stage);
    ASSERT_TRUE(back) << inEnglish(back.error());
    EXPECT_EQ(back.value(), marks);
}

TEST(IntendedWarnings, LinesThatNameNoWarningAreRefused) {
    for (const char* line : {"unreached 1", "unreached 1 2 3", "unknown 1 2", "unreached x 2", "unreached 1 2.5",
                             "unreached 1 40000", "Unreached 1 2"}) {
        auto r = parseIntended(std::string("# marks\nlopsided 0 0\n") + line + "\n", "s.TWS.lint");
        ASSERT_FALSE(r) << line;
        EXPECT_EQ(inEnglish(r.error()),
                  "s.TWS.lint:3: not a mark of an intended warning: " + std::string(line) + " (a kind, then the square's x and y)");
    }
    auto r = parseIntended("\n   \n# all\n\tground-exits  3\t-1\r\n", "s.TWS.lint");
    ASSERT_TRUE(r);
    EXPECT_EQ(r.value(), (std::vector<IntendedWarning>{{WarningKind::GroundExits, {3, -1}}}));
}

}  // namespace
