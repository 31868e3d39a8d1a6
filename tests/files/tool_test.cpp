// tallowin-tool check and resave, run as a user runs them.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>

#include "file_fixtures.h"
#include "files/save_file.h"
#include "files/stage_file.h"
#include "stage_maker.h"
#include "support/child.h"
#include "support/tool_run.h"

namespace tw {
namespace {

using test::ToolRun;

// Puts input files in a temporary directory, runs the tool on them and compares its exit status,
// output and error text exactly. Status 0 means success, 1 a file that could not be read or
// written, 2 wrong arguments. The fixture is built anew for each test, so files never carry over
// from one to the next, though runs within a test share the directory. The sample stage lies in
// the source tree and is only read.
class ToolTest : public testing::Test {
protected:
    ToolRun tool(const std::vector<std::string>& args) { return test::runTool(dir, args); }
    std::string write(const std::string& name, const std::string& bytes) {
        test::writeBytes(dir / name, bytes);
        return dir / name;
    }

    test::TempDir dir;
    const std::string sample = std::string(TALLOWIN_SOURCE_DIR) + "/stages/sample.TWS";
    const std::string example = test::sjisLines(test::exampleSaveLines());
};

TEST_F(ToolTest, CheckReportsEachFileOnOneLine) {
    std::string save = write("game.twv", example);
    std::string stage = write("bad.TWS", test::sjisLines(test::with(test::exampleStageLines(), 4, "1,0,0,12")));
    std::string big = write("big.TWS", formatStage(test::gridStage(68, 68)).value());

    ToolRun r = tool({"check", sample, save, big});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, sample + ": OK: \"ｻﾝﾌﾟﾙ周回ｺｰｽ\" 12x9, 4 seats\n" +
                         save + ": OK: \"ﾀｲﾄﾙ\" 2x2, 2 seats\n" +
                         big + ": OK: \"格子の周回 ｺｰｽ, 大\" 68x68, 4 seats\n");

    // A bad file does not stop the run: every file gets its line in argument order, errors
    // included, and one failure is enough for status 1.
    r = tool({"check", stage, sample, dir / "none.TWS"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, stage + ":4: square (1, 0) exitCount: 12 is outside 0..10\n" +
                         sample + ": OK: \"ｻﾝﾌﾟﾙ周回ｺｰｽ\" 12x9, 4 seats\n" +
                         dir / "none.TWS" + ": cannot open the file: No such file or directory\n");

    // A stage named .TWV is read as a save, and ends where the rules belong.
    std::string asSave = write("stage.TWV", test::sjisLines(test::exampleStageLines()));
    r = tool({"check", asSave});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, asSave + ":6: the file ends where amountMode belongs\n");
}

TEST_F(ToolTest, ResaveWritesTheGameLayoutByteForByte) {
    // The second game's names hold commas, quotes and wide characters, so equal bytes also show
    // that quoting and encoding survive reading and writing.
    for (const std::string& bytes : {example, formatSave(test::gridGame(68, 68)).value()}) {
        std::string in = write("in.TWV", bytes);
        ToolRun r = tool({"resave", in, dir / "out.TWV"});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out + r.err, "");
        EXPECT_EQ(test::readBytes(dir / "out.TWV"), bytes);
    }
    // Other layouts come out in the game's.
    std::string in = write("in.TWV", test::relayout(example, ",\n"));
    // out.TWV still holds the 68x68 game from the loop, so this run also replaces a longer file
    // with a shorter one.
    EXPECT_EQ(tool({"resave", in, dir / "out.TWV"}).status, 0);
    EXPECT_EQ(test::readBytes(dir / "out.TWV"), example);
}

TEST_F(ToolTest, ResaveOfABadFileMakesNoOutput) {
    // The sixth value on the rules line is seatCount, here 9.
    std::string in = write("in.TWV", test::sjisLines(test::with(test::exampleSaveLines(), 7, "1,0,1,25,10,9,500,10")));
    ToolRun r = tool({"resave", in, dir / "out.TWV"});
    EXPECT_EQ(r.status, 1);
    // resave reports a bad file on stderr, where check uses stdout.
    EXPECT_EQ(r.err, in + ":7: seatCount: 9 is outside 1..4\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "out.TWV"));
}

// The file size limit (ulimit -f) makes a save fail, not end the tool: the old file stays whole
// and no temporary file is left.
TEST_F(ToolTest, ResavePastTheFileSizeLimitIsAnError) {
    std::string in = write("in.TWV", formatSave(test::gridGame(10, 10)).value());
    std::string out = write("out.TWV", example);
    // The child keeps the lowered limit and the signal setting out of the test process. By default
    // SIGXFSZ ends a process, so the tool gets a write error only if it deals with the signal
    // itself.
    const std::optional<std::string> got = test::inChild([&] {
        ::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit drops; the hard one goes back as it was read. The 100-square save
        // outgrows 4096 bytes, while the short error message still fits in the stderr file.
        limit.rlim_cur = 4096;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const ToolRun r = tool({"resave", in, out});
        return std::to_string(r.status) + " " + r.err;
    });
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, "1 " + out + ": cannot write the file: File too large\n");
    EXPECT_EQ(test::readBytes(out), example);
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    // stderr and stdout are the files that catch the tool's output; any further name would be a
    // leftover.
    EXPECT_EQ(names, (std::vector<std::string>{"in.TWV", "out.TWV", "stderr", "stdout"}));
}

// What a file holds reaches the terminal with control bytes escaped, and so does a file name;
// all else, a backslash too, is printed as it stands.
TEST_F(ToolTest, ControlBytesAreEscapedInWhatTheToolPrints) {
    // The literal is split before "b" because a hex escape takes in every hex digit that follows,
    // making \x07b one value. The zero byte is added as a char, since a string built from a
    // literal stops at the first one.
    const std::string title = std::string("a\x1b]0;pwned\x07" "b") + '\0' + "c\td\x7f\\e ﾀｲﾄﾙ";
    const std::string shown = "a\\x1B]0;pwned\\x07b\\x00c\\x09d\\x7F\\e ﾀｲﾄﾙ";
    std::string stage = write("esc.TWS", test::sjisLines(test::with(test::exampleStageLines(), 1,
                                                                   "2,2,2,\"" + title + "\",0,0,0,0,0,0,0,0")));
    // Eight zero bytes with no comma or line end form a single field, so all of them land in
    // boardWidth and are quoted in its error.
    std::string nul = write("nul.TWS", std::string(8, '\0'));
    // 0xFF cannot occur in UTF-8, so it is escaped like a control byte.
    const std::string badName = dir / "e\x1b[2J\xFF.TWS";
    // A no-break space (U+00A0, just past the C1 controls) is text; an encoded surrogate is not UTF-8.
    const std::string unicodeName = dir / "nb\xC2\xA0sp\xED\xA0\x80.TWS";
    const std::string nulMessage = nul + ":1: boardWidth: " + test::repeated("\\x00", 8) + " is text where a number belongs";

    ToolRun r = tool({"check", stage, nul, badName, unicodeName});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, stage + ": OK: \"" + shown + "\" 2x2, 2 seats\n" +
                         nulMessage + "\n" +
                         dir / "e\\x1B[2J\\xFF.TWS" + ": cannot open the file: No such file or directory\n" +
                         dir / "nb\xC2\xA0sp\\xED\\xA0\\x80.TWS" + ": cannot open the file: No such file or directory\n");

    // The other commands must escape too. Only the first line is compared, as more may follow it.
    r = tool({"lint", nul});
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), nulMessage);
    r = tool({"simulate", stage, "--games", "1", "--turns", "1", "--seed", "1"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "\"" + shown + "\" 2x2, 2 seats; 1 games of 1 rounds, seed 1");
    r = tool({"resave", nul, dir / "out.TWV"});
    // Errors on stderr are escaped the same way.
    EXPECT_EQ(r.err, nulMessage + "\n");
}

TEST_F(ToolTest, HelpAndUsageErrors) {
    ToolRun r = tool({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("  check "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("  resave "), std::string::npos) << r.out;
    for (const char* command : {"check", "resave"}) {
        r = tool({command, "--help"});
        EXPECT_EQ(r.status, 0);
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the output begins with the usage line.
        EXPECT_EQ(r.out.rfind(std::string("Usage: tallowin-tool ") + command, 0), 0u) << r.out;
    }
    // check needs at least one file and resave exactly two. The count is refused before any file
    // is opened, or these missing names would give status 1.
    EXPECT_EQ(tool({"check"}).status, 2);
    EXPECT_EQ(tool({"resave", "a.TWV"}).status, 2);
    EXPECT_EQ(tool({"resave", "a.TWV", "b.TWV", "c.TWV"}).status, 2);
}

}  // namespace
}  // namespace tw
