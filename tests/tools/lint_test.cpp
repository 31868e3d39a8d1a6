// tallowin-tool lint, run as a user runs it: each warning on the line where its square starts in
// the file, errors as check gives them, and the exit status.
#include <gtest/gtest.h>

#include <string>

#include "files/stage_file.h"
#include "support/stage_board.h"
#include "support/tool_run.h"
#include "tools/words.h"

using namespace tw;
using namespace tw::test;

namespace {

// The stage in the game's own layout, or one value to a line.
std::string stageBytes(const Stage& s, bool onePerLine) {
    Result<std::string> text = formatStage(s);
    if (!text) throw std::runtime_error(inEnglish(text.error()));
    std::string out;
    for (char c : text.value()) {
        if (onePerLine && c == ',') out += "\r\n";
        else out += c;
    }
    return out;
}

// Two faults: the spur (4, 0) off the one-way ring is a dead end, and (4, 4) is a track square
// nothing leads to.
Stage faultyStage() {
    Board b = soundBoard(false);
    b.add({3, 0}, {4, 0});
    b.exitsOf({4, 0}, {{3, 0}});
    b.s.cell(4, 4).kind = RestCell;
    return b.s;
}

TEST(LintTool, WarningsAtTheirSquaresLinesInEitherLayout) {
    TempDir dir;
    struct Layout {
        bool onePerLine;
        int spurLine, restLine;
    };
    // The game's layout: square (x, y) on line 3 + y * 6 + x. One value a line: the 20 header
    // values, then 45 lines a square.
    for (const Layout l : {Layout{false, 3 + 4, 3 + 28}, Layout{true, 21 + 45 * 4, 21 + 45 * 28}}) {
        const std::string file = dir / "faulty.TWS";
        writeBytes(file, stageBytes(faultyStage(), l.onePerLine));
        const ToolRun r = runTool(dir, {"lint", file});
        EXPECT_EQ(r.status, 3) << r.out << r.err;
        EXPECT_EQ(r.out, file + ":" + std::to_string(l.spurLine) +
                             ": warning: square (4, 0) offers no allowed step to a piece that came from (3, 0), so "
                             "a walk ends there early\n" +
                             file + ":" + std::to_string(l.restLine) +
                             ": warning: square (4, 4) is on the track but no piece of a seat in play ever reaches "
                             "it\n"
                             "2 warnings, 0 errors in 1 file\n");
    }
}

TEST(LintTool, SoundStageErrorsAndUsage) {
    TempDir dir;
    const std::string good = dir / "good.TWS";
    writeBytes(good, stageBytes(soundBoard().s, false));
    ToolRun r = runTool(dir, {"lint", good});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "0 warnings, 0 errors in 1 file\n");

    // An exit off the stage: the error exactly as check prints it; the other files still linted.
    Stage broken = soundBoard().s;
    broken.cell(2, 0).exits[0] = {6, 0};
    const std::string bad = dir / "bad.TWS";
    writeBytes(bad, stageBytes(broken, false));
    const std::string faulty = dir / "faulty.TWS";
    writeBytes(faulty, stageBytes(faultyStage(), false));
    const ToolRun check = runTool(dir, {"check", bad});
    r = runTool(dir, {"lint", bad, faulty, good});
    EXPECT_EQ(r.status, 1);
    ASSERT_EQ(check.out.rfind(bad + ":5: ", 0), 0u) << check.out;
    EXPECT_EQ(r.out.rfind(check.out, 0), 0u) << r.out;
    EXPECT_NE(r.out.find("\n" + faulty + ":7: warning: "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\n2 warnings, 1 error in 3 files\n"), std::string::npos) << r.out;

    EXPECT_EQ(runTool(dir, {"lint"}).status, 2);
    EXPECT_EQ(runTool(dir, {"lint", dir / "missing.TWS"}).status, 1);
}

// Warnings marked intended beside the stage are counted, not reported; with nothing else left,
// lint passes. A bad mark is an error, and the warnings are all reported.
TEST(LintTool, IntendedWarningsBesideTheStage) {
    TempDir dir;
    const std::string faulty = dir / "faulty.TWS";
    writeBytes(faulty, stageBytes(faultyStage(), false));
    const std::string restLine = faulty + ":31: warning: square (4, 4) is on the track but no piece of a seat in play ever reaches it\n";

    writeBytes(faulty + ".lint", "# the spur is meant\r\n\n  dead-end 4 0\r\nunreached 4 3\n");
    ToolRun r = runTool(dir, {"lint", faulty});
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.out, restLine + faulty + ".lint:4: stale mark: unreached 4 3 matches no warning\n" +
                         "1 warning, 1 intended, 0 errors in 1 file\n");

    writeBytes(faulty + ".lint", "dead-end 4 0\nunreached 4 4\n");
    r = runTool(dir, {"lint", faulty});
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out, "0 warnings, 2 intended, 0 errors in 1 file\n");

    writeBytes(faulty + ".lint", "dead-end 4 0\ndead end 4 4\n");
    r = runTool(dir, {"lint", faulty});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out.substr(0, r.out.find('\n') + 1),
              faulty + ".lint:2: not a mark of an intended warning: dead end 4 4 (a kind, then the square's x and y)\n");
    EXPECT_NE(r.out.find(restLine), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\n2 warnings, 1 error in 1 file\n"), std::string::npos) << r.out;
}

// A mark that covers no warning is reported at its line in the file of marks; it changes no
// exit status. A line longer than a stage's text may be is an error, not printed back.
TEST(LintTool, StaleMarksAndLongLines) {
    TempDir dir;
    const std::string faulty = dir / "faulty.TWS", good = dir / "good.TWS";
    writeBytes(faulty, stageBytes(faultyStage(), false));
    writeBytes(good, stageBytes(soundBoard().s, false));
    const std::string stale = ".lint:3: stale mark: dead-end 2 0 matches no warning\n";

    writeBytes(faulty + ".lint", "dead-end 4 0\nunreached 4 4\n  dead-end   2 0\n");
    ToolRun r = runTool(dir, {"lint", faulty});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, faulty + stale + "0 warnings, 2 intended, 0 errors in 1 file\n");

    writeBytes(faulty + ".lint", "dead-end 4 0\n# the rest\ndead-end 2 0\n");
    r = runTool(dir, {"lint", faulty});
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.out.find("\n" + faulty + stale + "1 warning, 1 intended, 0 errors in 1 file\n"), std::string::npos) << r.out;

    writeBytes(good + ".lint", "# none is meant any more\n\ndead-end 2 0\n");
    r = runTool(dir, {"lint", good});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, good + stale + "0 warnings, 0 errors in 1 file\n");

    writeBytes(good + ".lint", "dead-end 2 0 " + std::string(60 << 20, '0') + "\n");
    r = runTool(dir, {"lint", good});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, good + ".lint:1: the line is too long: 62914573 bytes, at most 1024\n0 warnings, 1 error in 1 file\n");
}

}  // namespace
