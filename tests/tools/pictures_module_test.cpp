// tallowin-tool loads Qt only to draw, and finds its picture module beside it or in ../lib/tallowin/.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "file_fixtures.h"
#include "support/tool_run.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::ToolRun;

const std::string kStage = TALLOWIN_SOURCE_DIR "/stages/sample.TWS";

class PicturesModuleTest : public testing::Test {
protected:
    // The tool copied alone into bin/ (or games/, as the Debian package has it) of a tree of
    // its own, as an install moved elsewhere.
    std::string copyTool(const std::string& folder = "bin") {
        fs::create_directories(dir.path() / folder);
        fs::copy_file(TALLOWIN_TOOL, dir.path() / folder / "tallowin-tool");
        return dir / (folder + "/tallowin-tool");
    }
    // The libraries the dynamic loader reports for a run: one "find library" line each.
    ToolRun traced(const std::vector<std::string>& args) { return test::runTool(dir, args, {}, {"LD_DEBUG=libs"}); }

    test::TempDir dir;
};

TEST_F(PicturesModuleTest, OnlyDrawingLoadsQt) {
    test::writeBytes(dir / "game.TWV", test::sjisLines(test::exampleSaveLines()));
    const struct {
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {{"check", kStage}, 0},
        {{"lint", kStage}, 0},
        {{"resave", dir / "game.TWV", dir / "again.TWV"}, 0},
        {{"simulate", kStage, "--games", "3", "--seed", "1", "--trace", dir / "trace.jsonl"}, 0},
        {{"render", "--help"}, 0},
    };
    for (const auto& c : cases) {
        const ToolRun r = traced(c.args);
        EXPECT_EQ(r.status, c.status) << c.args[0] << ": " << r.err;
        EXPECT_NE(r.err.find("find library=libc.so.6"), std::string::npos) << "LD_DEBUG had no effect";
        EXPECT_EQ(r.err.find("libQt"), std::string::npos) << c.args[0] << " loaded Qt";
    }
    const ToolRun drawn = traced({"simulate", kStage, "--games", "3", "--seed", "1", "--plot", dir / "plot.png"});
    EXPECT_EQ(drawn.status, 0) << drawn.err;
    EXPECT_NE(drawn.err.find("libQt6Gui"), std::string::npos);
}

TEST_F(PicturesModuleTest, WithoutTheModuleOnlyDrawingFails) {
    const std::string tool = copyTool();
    const auto run = [&](const std::vector<std::string>& args) { return test::runTool(dir, args, {}, {}, tool); };
    const std::string missing = "tallowin-tool: the picture module is missing: neither " + (dir / "bin") +
                                "/tallowin-pictures.so nor " + (dir / "bin") +
                                "/../lib/tallowin/tallowin-pictures.so exists\n";

    ToolRun r = run({"render", kStage, "--out", dir / "board.png"});
    EXPECT_EQ(r.status, 4);
    EXPECT_EQ(r.err, missing);
    r = run({"simulate", kStage, "--games", "2", "--seed", "1", "--heatmap", dir / "heat.png", "--trace",
             dir / "trace.jsonl"});
    EXPECT_EQ(r.status, 4);
    EXPECT_EQ(r.err, missing);
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(fs::exists(dir / "trace.jsonl"));  // nothing done before it gave up
    EXPECT_FALSE(fs::exists(dir / "board.png"));

    r = run({"simulate", kStage, "--games", "2", "--seed", "1"});
    EXPECT_EQ(r.status, 0) << r.err;
    r = run({"render", kStage});
    EXPECT_EQ(r.status, 2);  // a usage error is told first

    // A file of that name that is no module is refused in one line.
    test::writeBytes(dir / "bin/tallowin-pictures.so", "not a library");
    r = run({"render", kStage, "--out", dir / "board.png"});
    EXPECT_EQ(r.status, 4);
    EXPECT_EQ(r.err.rfind("tallowin-tool: the picture module cannot be opened: " + (dir / "bin/tallowin-pictures.so"), 0), 0u)
        << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

TEST_F(PicturesModuleTest, AnInstalledTreeFindsTheModuleFromItsOwnPlace) {
    fs::create_directories(dir.path() / "lib/tallowin");
    fs::copy_file(TALLOWIN_PICTURES, dir.path() / "lib/tallowin/tallowin-pictures.so");
    for (const char* folder : {"bin", "games"}) {
        const std::string tool = copyTool(folder);
        const ToolRun r = test::runTool(dir, {"render", kStage, "--out", dir / "board.png"}, {}, {}, tool);
        EXPECT_EQ(r.status, 0) << folder << ": " << r.err;
        EXPECT_EQ(test::readBytes(dir / "board.png").substr(1, 3), "PNG") << folder;
        fs::remove(dir / "board.png");
    }
}

}  // namespace
}  // namespace tw
