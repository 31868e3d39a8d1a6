// tallowin-tool replay, run as a user runs it: records that do not replay are reported at their
// line, as check reports files.
#include <gtest/gtest.h>

#include <fstream>

#include "support/tool_run.h"

namespace tw::test {
namespace {

const std::string kRecorded = std::string(TALLOWIN_SOURCE_DIR) + "/tests/tools/data/recorded.TWR";

// A newline ends a line and does not start another: "a\nb\n" gives two, because at equals the
// text's size after the last one.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find('\n', at);
        out.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

// Line 14 of the record is seat 1's first step, line 40 its save from the menu.
TEST(Replay, ARecordThatDoesNotReplayIsReportedAtItsLine) {
    const std::vector<std::string> lines = linesOf(readBytes(kRecorded));
    // The cases name lines by number, so these two checks stop the test if the record was made
    // anew and its lines have moved.
    ASSERT_EQ(lines[13], "1 step 1");
    ASSERT_TRUE(lines[39].starts_with("save "));
    struct Case {
        size_t line;  // 1-based
        std::string text;
        std::string report;
    };
    const Case cases[] = {
        {14, "2 step 1", "14: refused: not that seat's action"},
        {14, "1 step 9", "14: refused: that box is no allowed step"},
        {14, "1 answer money", "14: refused: the game does not wait for this now"},
        {14, "1 hop 1", "14: no such action"},
        {40, "save " + std::string(64, '0'), "40: the game here saves other bytes than the record's"},
        {40, "restore keep 00", "40: its save does not read"},
        {1, "tallowin-record 2", "1: not a game record (tallowin-record 1)"},
        {10, "random 7eb", "10: random and 16 hex digits belong here"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TempDir dir;
        std::string text;
        // Just the line c.line is swapped; the lines before it stay as recorded, so the replay
        // gets that far before it fails.
        for (size_t i = 0; i < lines.size(); ++i) text += (i + 1 == c.line ? c.text : lines[i]) + '\n';
        const std::string path = dir / "game.TWR";
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the tool opens it.
        std::ofstream(path, std::ios::binary) << text;
        const ToolRun r = runTool(dir, {"replay", path, "--save", dir / "end.TWV"});
        EXPECT_EQ(r.status, 1);
        // Faults in a record go to stdout, while a record that can't be opened is named on stderr,
        // as the next test shows.
        EXPECT_EQ(r.out, path + ":" + c.report + "\n");
        EXPECT_FALSE(std::ifstream(dir / "end.TWV").good());  // nothing is written
    }
}

TEST(Replay, UsageErrors) {
    TempDir dir;
    // No record, an option without its value, two records, and an option that replay refuses.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"replay"}, {"replay", kRecorded, "--save"},
                                                 {"replay", kRecorded, kRecorded}, {"replay", "--frames", kRecorded}}) {
        const ToolRun r = runTool(dir, args);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.err.starts_with("Usage: tallowin-tool replay")) << r.err;
    }
    const ToolRun missing = runTool(dir, {"replay", dir / "none.TWR"});
    // The command line itself is well formed here, so the status is 1 and not the 2 of a usage
    // error.
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("none.TWR"), std::string::npos) << missing.err;
}

}  // namespace
}  // namespace tw::test
