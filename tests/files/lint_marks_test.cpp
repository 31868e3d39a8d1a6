// The file of intended warnings beside a stage: what is written is read back; a line that names
// no warning, or is too long, is refused at its line; a file that cannot be read is an error; a
// rewrite keeps what the maker wrote by hand, and goes through no link out of the stage's folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "files/cp932.h"
#include "files/lint_marks.h"
#include "support/child.h"
#include "support/temp_dir.h"
#include "tools/words.h"

using namespace tw;
using namespace tw::test;

namespace {

const std::string kHeader =
    "# Warnings of this stage that its maker intends: a kind and a square's x and y a line.\n"
    "# Comments stay where they are when the marks change; a new mark goes at the end.\n";

TEST(IntendedWarnings, EveryKindIsWrittenAndReadBack) {
    TempDir dir;
    const std::string stage = dir / "s.TWS";
    auto none = readIntended(stage);
    ASSERT_TRUE(none) << inEnglish(none.error());
    EXPECT_TRUE(none.value().marks.empty());

    std::vector<IntendedWarning> marks;
    for (int k = 0; k <= static_cast<int>(WarningKind::FarExit); ++k)
        marks.push_back({static_cast<WarningKind>(k), {static_cast<int16_t>(k), static_cast<int16_t>(67 - k)}});
    ASSERT_FALSE(saveIntended(marks, stage));
    EXPECT_EQ(intendedFileFor(stage), stage + ".lint");
    auto back = readIntended(stage);
    ASSERT_TRUE(back) << inEnglish(back.error());
    EXPECT_EQ(back.value().marks, marks);
    EXPECT_EQ(back.value().lines, (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));  // after the header's two
}

// Comments (also indented ones) and blank lines are passed over; the marks keep their lines.
TEST(IntendedWarnings, CommentsBlanksAndLines) {
    auto r = parseIntended("\n   \n# all\n  # indented\n\t#tabbed\n\tground-exits  3\t-1\r\n#\nlopsided 0 0", "s.TWS.lint");
    ASSERT_TRUE(r) << inEnglish(r.error());
    EXPECT_EQ(r.value().marks, (std::vector<IntendedWarning>{{WarningKind::GroundExits, {3, -1}}, {WarningKind::Lopsided, {0, 0}}}));
    EXPECT_EQ(r.value().lines, (std::vector<int>{6, 8}));
}

TEST(IntendedWarnings, LinesThatNameNoWarningAreRefused) {
    const std::string sixty(60, 'x');
    struct Case {
        std::string line, error;  // the error after "s.TWS.lint:3: "
    };
    const std::string mark = " (a kind, then the square's x and y)";
    std::vector<Case> cases;
    for (const char* line : {"unreached 1", "unreached 1 2 3", "unknown 1 2", "unreached x 2", "unreached 1 2.5",
                             "unreached 1 40000", "Unreached 1 2", "dead-end 1 2 # a note"})
        cases.push_back({line, "not a mark of an intended warning: " + std::string(line) + mark});
    // The value cut short as a stage error cuts it: its first 60 bytes, then "...".
    cases.push_back({sixty, "not a mark of an intended warning: " + sixty + mark});
    cases.push_back({sixty + "y", "not a mark of an intended warning: " + sixty + "..." + mark});
    cases.push_back({"unreached 1 2 " + std::string(kMaxTextBytes - 14, '0'),
                     "not a mark of an intended warning: unreached 1 2 " + std::string(46, '0') + "..." + mark});
    // A line, comment or not, is as long as a stage's text may be.
    cases.push_back({"unreached 1 2 " + std::string(kMaxTextBytes - 13, '0'), "the line is too long: 1025 bytes, at most 1024"});
    cases.push_back({"#" + std::string(60 << 20, 'c'), "the line is too long: 62914561 bytes, at most 1024"});
    for (const Case& c : cases) {
        auto r = parseIntended("# marks\nlopsided 0 0\n" + c.line + "\nunreached 1 1\n", "s.TWS.lint");
        ASSERT_FALSE(r) << c.line.substr(0, 80);
        EXPECT_EQ(inEnglish(r.error()), "s.TWS.lint:3: " + c.error);
    }
    auto longest = parseIntended("#" + std::string(kMaxTextBytes - 1, 'c') + "\r\n", "s.TWS.lint");
    EXPECT_TRUE(longest) << inEnglish(longest.error());
}

// Only a missing file means no marks: a file that is there but cannot be read is an error.
TEST(IntendedWarnings, AFileThatCannotBeReadIsAnError) {
    TempDir dir;
    const std::string folder = dir / "folder.TWS";
    std::filesystem::create_directory(intendedFileFor(folder));
    auto r = readIntended(folder);
    ASSERT_FALSE(r);
    EXPECT_EQ(inEnglish(r.error()), intendedFileFor(folder) + ": not a regular file");

    const std::string dangling = dir / "dangling.TWS";
    std::filesystem::create_symlink(dir / "gone", intendedFileFor(dangling));
    r = readIntended(dangling);
    ASSERT_TRUE(r) << inEnglish(r.error());
    EXPECT_TRUE(r.value().marks.empty());

    if (!canBeNobody()) GTEST_SKIP() << "only root can act as another user";
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    const std::string locked = dir / "locked.TWS";
    writeBytes(intendedFileFor(locked), "dead-end 1 1\n");
    ASSERT_EQ(::chmod(intendedFileFor(locked).c_str(), 0600), 0);
    const std::optional<std::string> got = inChild(
        [&] {
            auto read = readIntended(locked);
            return read ? "read " + std::to_string(read.value().marks.size()) + " marks" : inEnglish(read.error());
        },
        true);
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, intendedFileFor(locked) + ": cannot open the file: Permission denied");
}

// A rewrite keeps the lines written by hand in their places: a mark taken away loses its line
// only, a mark kept keeps its line as written, a new one goes at the end.
TEST(IntendedWarnings, ARewriteKeepsTheCommentsInTheirPlaces) {
    const IntendedWarning spur{WarningKind::DeadEnd, {4, 0}}, rest{WarningKind::Unreached, {4, 4}},
        seat{WarningKind::Lopsided, {0, 0}};
    struct Case {
        std::string old;
        std::vector<IntendedWarning> marks;
        std::string written;
    };
    const Case cases[] = {
        {"# the spur is meant\r\n  dead-end   4 0\r\n\r\n# and the rest\r\nunreached 4 4\r\n", {spur},
         "# the spur is meant\n  dead-end   4 0\n\n# and the rest\n"},
        {"# the spur is meant\ndead-end 4 0\n  # the end", {rest, spur},
         "# the spur is meant\ndead-end 4 0\n  # the end\nunreached 4 4\n"},
        {"unreached 4 4\n# between\ndead-end 4 0\n", {spur, seat}, "# between\ndead-end 4 0\nlopsided 0 0\n"},
        {"dead-end 4 0\ndead-end 4 0\n#x\n", {spur}, "dead-end 4 0\n#x\n"},
        {"", {spur}, "dead-end 4 0\n"},
    };
    TempDir dir;
    const std::string stage = dir / "s.TWS";
    for (const Case& c : cases) {
        writeBytes(intendedFileFor(stage), c.old);
        ASSERT_FALSE(saveIntended(c.marks, stage));
        EXPECT_EQ(readBytes(intendedFileFor(stage)), c.written) << c.old;
    }
    // A new file says what it is.
    std::filesystem::remove(intendedFileFor(stage));
    ASSERT_FALSE(saveIntended({spur}, stage));
    EXPECT_EQ(readBytes(intendedFileFor(stage)), kHeader + "dead-end 4 0\n");

    // Another stage's file lends its lines; one that cannot be read lends none.
    const std::string copy = dir / "copy.TWS";
    writeBytes(intendedFileFor(stage), "# mine\ndead-end 4 0\n");
    ASSERT_FALSE(saveIntended({spur, rest}, copy, stage));
    EXPECT_EQ(readBytes(intendedFileFor(copy)), "# mine\ndead-end 4 0\nunreached 4 4\n");
    writeBytes(intendedFileFor(stage), "dead end 4 0\n");
    ASSERT_FALSE(saveIntended({spur}, copy, stage));
    EXPECT_EQ(readBytes(intendedFileFor(copy)), kHeader + "dead-end 4 0\n");

    // The stage's own file that does not read is never written over.
    const auto refused = saveIntended({rest}, stage);
    ASSERT_TRUE(refused);
    EXPECT_EQ(inEnglish(*refused),
              intendedFileFor(stage) + ":1: not a mark of an intended warning: dead end 4 0 (a kind, then the square's x and y)");
    EXPECT_EQ(readBytes(intendedFileFor(stage)), "dead end 4 0\n");
}

// A file of marks that is a link is read and written through to a file in the stage's folder
// (or one below it), and the link stays; a link out of the folder, or to no file, is refused and
// nothing is made or changed; one out of the folder is not read either.
TEST(IntendedWarnings, ALinkIsFollowedOnlyInsideTheStagesFolder) {
    namespace fs = std::filesystem;
    TempDir dir;
    fs::create_directories(dir / "stages/shared");
    fs::create_directory(dir / "elsewhere");
    const std::string stage = dir / "stages/s.TWS", file = intendedFileFor(stage);
    const std::vector<IntendedWarning> marks{{WarningKind::DeadEnd, {4, 0}}};
    struct Case {
        std::string target;  // where the link leads, from the stages folder
        bool written;
        std::string error;
    };
    const Case cases[] = {
        {"other.lint", true, ""},
        {"shared/s.lint", true, ""},
        {"../stages/other.lint", true, ""},
        {dir / "stages/shared/s.lint", true, ""},
        {"../elsewhere/s.lint", false, "cannot save: the link leads out of the stage's folder, to " + dir.path().string() + "/elsewhere/s.lint"},
        {dir / "elsewhere/s.lint", false, "cannot save: the link leads out of the stage's folder, to " + dir.path().string() + "/elsewhere/s.lint"},
        {"gone.lint", false, "cannot save: the link leads to no file"},
        {"../elsewhere/gone.lint", false, "cannot save: the link leads to no file"},
    };
    for (const Case& c : cases) {
        const fs::path target = fs::path(dir / "stages") / c.target;
        if (!c.target.ends_with("gone.lint")) writeBytes(target, "# old\n");
        fs::remove(file);
        fs::create_symlink(c.target, file);
        const std::optional<FileError> e = saveIntended(marks, stage);
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file))) << c.target;
        // Read as written: a link out of the folder is not read either, and one to no file
        // holds no marks, as no file does.
        const Result<IntendedMarks> read = readIntended(stage);
        const bool outside = !c.written && !c.target.ends_with("gone.lint");
        if (outside)
            EXPECT_EQ(read ? "read" : inEnglish(read.error()), file + ": " + c.error.substr(std::string("cannot save: ").size()));
        else
            EXPECT_TRUE(read && read.value().marks == (c.written ? marks : std::vector<IntendedWarning>{}))
                << c.target << ": " << (read ? "" : inEnglish(read.error()));
        if (c.written) {
            EXPECT_FALSE(e) << c.target << ": " << inEnglish(*e);
            EXPECT_EQ(readBytes(target), "# old\ndead-end 4 0\n") << c.target;
        } else {
            EXPECT_EQ(e ? inEnglish(*e) : "written", file + ": " + c.error);
            if (fs::exists(target)) {
                EXPECT_EQ(readBytes(target), "# old\n") << c.target;
            }
        }
        fs::remove(target);
    }
    EXPECT_FALSE(fs::exists(dir / "stages/gone.lint"));
    EXPECT_FALSE(fs::exists(dir / "elsewhere/gone.lint"));
}

// A file of marks that is the stage itself, under another name, is never written over, even
// when its lines come from another stage's file (a stage saved under a new name).
TEST(IntendedWarnings, TheStageIsNeverItsOwnFileOfMarks) {
    namespace fs = std::filesystem;
    TempDir dir;
    const std::string stage = dir / "s.TWS", before = dir / "old.TWS";
    writeBytes(stage, "the stage\n");
    writeBytes(intendedFileFor(before), "# kept\n");
    const std::vector<IntendedWarning> marks{{WarningKind::DeadEnd, {4, 0}}};
    for (const std::string& link : {std::string("s.TWS"), stage}) {
        fs::remove(intendedFileFor(stage));
        fs::create_symlink(link, intendedFileFor(stage));
        const std::optional<FileError> e = saveIntended(marks, stage, before);
        EXPECT_EQ(e ? inEnglish(*e) : "written", intendedFileFor(stage) + ": cannot save: the file is " + stage + ", which is being read");
        EXPECT_EQ(readBytes(stage), "the stage\n") << link;
    }
}

}  // namespace
