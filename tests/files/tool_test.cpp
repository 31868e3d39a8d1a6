// tallowin-tool check and resave, run as a user runs them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "file_fixtures.h"
#include "files/save_file.h"
#include "stage_maker.h"
#include "support/tool_run.h"

namespace tw {
namespace {

using test::ToolRun;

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
    for (const std::string& bytes : {example, formatSave(test::gridGame(68, 68)).value()}) {
        std::string in = write("in.TWV", bytes);
        ToolRun r = tool({"resave", in, dir / "out.TWV"});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out + r.err, "");
        EXPECT_EQ(test::readBytes(dir / "out.TWV"), bytes);
    }
    // Other layouts come out in the game's.
    std::string in = write("in.TWV", test::relayout(example, ",\n"));
    EXPECT_EQ(tool({"resave", in, dir / "out.TWV"}).status, 0);
    EXPECT_EQ(test::readBytes(dir / "out.TWV"), example);
}

TEST_F(ToolTest, ResaveOfABadFileMakesNoOutput) {
    std::string in = write("in.TWV", test::sjisLines(test::with(test::exampleSaveLines(), 7, "1,0,1,25,10,9,500,10")));
    ToolRun r = tool({"resave", in, dir / "out.TWV"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, in + ":7: seatCount: 9 is outside 1..4\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "out.TWV"));
}

TEST_F(ToolTest, HelpAndUsageErrors) {
    ToolRun r = tool({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("  check "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("  resave "), std::string::npos) << r.out;
    for (const char* command : {"check", "resave"}) {
        r = tool({command, "--help"});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out.rfind(std::string("Usage: tallowin-tool ") + command, 0), 0u) << r.out;
    }
    EXPECT_EQ(tool({"check"}).status, 2);
    EXPECT_EQ(tool({"resave", "a.TWV"}).status, 2);
    EXPECT_EQ(tool({"resave", "a.TWV", "b.TWV", "c.TWV"}).status, 2);
}

}  // namespace
}  // namespace tw
