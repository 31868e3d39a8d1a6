// tallowin-tool simulate, run as a user runs it, on the sample stage (four seats).
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "support/tool_run.h"

namespace {

using tw::test::readBytes;
using tw::test::ToolRun;

// Takes a last line without a newline too, and gives no empty line after a final newline.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// tool() runs the subcommand and trace() builds on it. The fixture is made anew for each test, so
// each test has its own folder, but the runs within one test share it.
class SimulateTool : public testing::Test {
protected:
    ToolRun tool(std::vector<std::string> args) {
        args.insert(args.begin(), "simulate");
        return tw::test::runTool(dir, args);
    }
    // Runs the sample stage with a trace and gives the trace's lines.
    std::vector<std::string> trace(std::vector<std::string> args, ToolRun* run = nullptr) {
        args.insert(args.begin(), sample);
        args.insert(args.end(), {"--trace", path("trace")});
        ToolRun r = tool(args);
        EXPECT_EQ(r.status, 0) << r.err;
        if (run) *run = r;
        // The next run writes to the same path. A test that compares two runs byte for byte must
        // read the file before it starts the second.
        return lines(readBytes(path("trace")));
    }
    std::string path(const std::string& name) const { return dir / name; }

    tw::test::TempDir dir;
    const std::string sample = std::string(TALLOWIN_SOURCE_DIR) + "/stages/sample.TWS";
};

const std::string N = "(-?[0-9]+)";
const std::string P = "\\[[0-9]+,[0-9]+\\]";
const std::string SEAT = "\"seat\":([0-3])";

// Every line of a trace has exactly the keys of its kind, in order.
const std::map<std::string, std::regex> kShapes{
    {"start", std::regex("\\{\"e\":\"start\",\"game\":([0-9]+),\"money\":\\[" + N + "," + N + "," + N + "," + N +
                         "\\],\"pos\":\\[" + P + "," + P + "," + P + "," + P + "\\]\\}")},
    {"turn", std::regex("\\{\"e\":\"turn\",\"turn\":([0-9]+)," + SEAT + "\\}")},
    {"roll", std::regex("\\{\"e\":\"roll\"," + SEAT + ",\"moves\":([1-6])\\}")},
    {"skip", std::regex("\\{\"e\":\"skip\"," + SEAT + "\\}")},
    {"step", std::regex("\\{\"e\":\"step\"," + SEAT + ",\"to\":" + P + "\\}")},
    {"money", std::regex("\\{\"e\":\"money\"," + SEAT + ",\"owner\":([0-3]),\"at\":" + P + ",\"amount\":" + N +
                         ",\"drawn\":(true|false),\"settled\":(true|false)\\}")},
    {"rest", std::regex("\\{\"e\":\"rest\"," + SEAT + "\\}")},
    {"warp", std::regex("\\{\"e\":\"warp\"," + SEAT + ",\"to\":" + P + "\\}")},
    {"event", std::regex("\\{\"e\":\"event\"," + SEAT + ",\"eventKind\":([0-5]),\"eventSeat\":([1-5]),\"cleared\":\\[(" +
                         P + "(," + P + ")*)?\\]\\}")},
    {"end", std::regex("\\{\"e\":\"end\",\"game\":([0-9]+),\"turn\":([0-9]+),\"money\":\\[" + N + "," + N + "," + N +
                       "," + N + "\\]\\}")},
};

// Gives an empty string for a line that does not open with the e key; no shape has that name, so
// the lookup in the trace test fails there. The regex is static so that it is built once and not
// for each line.
std::string kindOf(const std::string& line) {
    static const std::regex e("^\\{\"e\":\"([a-z]+)\"");
    std::smatch m;
    return std::regex_search(line, m, e) ? m[1].str() : "";
}

TEST_F(SimulateTool, SameSeedGivesTheSameTraceByteForByte) {
    ToolRun first, second, other;
    trace({"--games", "3", "--seed", "7"}, &first);
    const std::string a = readBytes(path("trace"));
    trace({"--games", "3", "--seed", "7"}, &second);
    EXPECT_EQ(readBytes(path("trace")), a);
    EXPECT_EQ(second.out, first.out);
    trace({"--games", "3", "--seed", "8"}, &other);
    // Without this a tool that ignored its seed would pass the checks above.
    EXPECT_NE(readBytes(path("trace")), a);
    EXPECT_NE(first.out.find("seed 7"), std::string::npos);
}

// Games played at once come out as one after the other: the same trace in game order, the
// same figures, whatever the number of jobs and the order in which games finish.
TEST_F(SimulateTool, JobsPrintTheSameBytes) {
    const std::string forks = std::string(TALLOWIN_SOURCE_DIR) + "/tests/tools/data/forks.TWS";
    std::string firstTrace, firstOut;
    // The run with one job sets the standard for the other two. Four jobs can't share 30 games out
    // evenly, so some play more games than others.
    for (const char* jobs : {"1", "4", "3"}) {
        const ToolRun r = tool({forks, "--games", "30", "--seed", "11", "--cpu", "random,strong,normal",
                                "--trace", path("trace"), "--jobs", jobs});
        ASSERT_EQ(r.status, 0) << r.err;
        if (firstOut.empty()) {
            firstTrace = readBytes(path("trace"));
            firstOut = r.out;
            continue;
        }
        EXPECT_EQ(readBytes(path("trace")), firstTrace) << jobs;
        EXPECT_EQ(r.out, firstOut) << jobs;
    }
    // Equal traces could all be cut short; this makes sure that the last game is in them.
    EXPECT_NE(firstTrace.find("{\"e\":\"end\",\"game\":30,"), std::string::npos);
}

// The shape of every line, and the story they tell: four seats taking turns for 25 rounds,
// each walk as long as its roll, money changing hands but never made or lost.
TEST_F(SimulateTool, TraceLinesHaveTheirKeysAndTellTheGames) {
    // The number of rounds is left to its default, which the end event must give as 25.
    const std::vector<std::string> t = trace({"--games", "2", "--seed", "11", "--money", "1000"});
    ASSERT_FALSE(t.empty());
    int game = 0, turns = 0, stepsLeft = 0, nextSeat = 0;
    std::map<std::string, int> seen;
    for (const std::string& line : t) {
        const std::string kind = kindOf(line);
        ASSERT_TRUE(kShapes.count(kind)) << line;
        std::smatch m;
        ASSERT_TRUE(std::regex_match(line, m, kShapes.at(kind))) << line;
        ++seen[kind];
        if (kind == "start") {
            EXPECT_EQ(std::stoi(m[1]), ++game);
            for (int i = 2; i <= 5; ++i) EXPECT_EQ(m[i], "1000");
            turns = 0;
            nextSeat = 0;
        } else if (kind == "turn") {
            EXPECT_EQ(std::stoi(m[2]), nextSeat) << line;
            // A round is one turn of each of the four seats: turns 0 to 3 are round 1, turn 4
            // opens round 2 and turn 99 falls in round 25.
            EXPECT_EQ(std::stoi(m[1]), turns / 4 + 1) << line;
            nextSeat = (nextSeat + 1) % 4;
            ++turns;
            // Checked when the next turn opens, so the walk before it took exactly as many steps
            // as were rolled. A skipped turn leaves the count at 0.
            EXPECT_EQ(stepsLeft, 0);
        } else if (kind == "roll") {
            stepsLeft = std::stoi(m[2]);
        } else if (kind == "step") {
            --stepsLeft;
        } else if (kind == "money") {
            EXPECT_TRUE(m[4] == "true" || m[5] == "false") << "settled without a draw: " << line;
            EXPECT_GT(std::stoi(m[3]), 0);
        } else if (kind == "end") {
            EXPECT_EQ(std::stoi(m[1]), game);
            EXPECT_EQ(std::stoi(m[2]), 25);
            EXPECT_EQ(turns, 100);
            long long sum = 0;
            for (int i = 3; i <= 6; ++i) sum += std::stoll(m[i]);
            // Four seats with 1000 each. A seat may go below zero, as the shape allows a minus,
            // but the sum still holds.
            EXPECT_EQ(sum, 4000);
        }
    }
    EXPECT_EQ(game, 2);
    EXPECT_EQ(kindOf(t.back()), "end");
    // These kinds must turn up in the two games; skip, rest, warp and event may be absent without
    // failing the test.
    for (const char* kind : {"start", "turn", "roll", "step", "money", "end"}) EXPECT_GT(seen[kind], 0) << kind;
}

// The summary agrees with the trace: final money per seat, and one landing per walk.
TEST_F(SimulateTool, SummaryAgreesWithTheTrace) {
    ToolRun r;
    const std::vector<std::string> t = trace({"--games", "5", "--seed", "3"}, &r);
    // Indexed by seat, then by game; best below holds the highest final money of each game.
    std::vector<std::vector<long long>> finals(4);
    int rolls = 0;
    for (const std::string& line : t) {
        std::smatch m;
        if (std::regex_match(line, m, kShapes.at("end")))
            for (int i = 0; i < 4; ++i) finals[i].push_back(std::stoll(m[3 + i]));
        rolls += kindOf(line) == "roll";
    }
    std::vector<long long> best(5, LLONG_MIN);
    for (int g = 0; g < 5; ++g)
        for (int i = 0; i < 4; ++i) best[g] = std::max(best[g], finals[i][g]);
    for (int i = 0; i < 4; ++i) {
        long long sum = 0, lo = LLONG_MAX, hi = LLONG_MIN, richest = 0;
        for (int g = 0; g < 5; ++g) {
            sum += finals[i][g];
            lo = std::min(lo, finals[i][g]);
            hi = std::max(hi, finals[i][g]);
            // Seats that tie for the most money are each counted, so the column can add up to more
            // than the five games.
            richest += finals[i][g] == best[g];
        }
        char row[128];
        // The row has to match the tool's own format to the blank. The name takes 18 bytes in
        // UTF-8 and the whole row 77 with its terminator, well inside the buffer as long as no
        // number outgrows its column.
        std::snprintf(row, sizeof row, "ﾌﾟﾚｲﾔｰ %-5d %14.2f %12lld %12lld %9lld\n", i + 1, double(sum) / 5, lo, hi,
                      richest);
        EXPECT_NE(r.out.find(row), std::string::npos) << row << r.out;
    }
    double landings = 0;
    // Matches the rows of the landings table: a digit, a name, a seat number on some rows, and a
    // mean per game, which is group 2.
    static const std::regex row("  [0-9] [A-Za-z]+( [1-4])? +([0-9.]+)");
    for (const std::string& line : lines(r.out)) {
        std::smatch m;
        if (std::regex_match(line, m, row)) landings += std::stod(m[2]);
    }
    // The printed figures are rounded means over the five games, so their sum is set against rolls
    // / 5 with some slack.
    EXPECT_NEAR(landings, rolls / 5.0, 0.01);
}

TEST_F(SimulateTool, OptionsReachTheRules) {
    // Step 0 draws as step 1: with minimum and maximum 0 every drawn amount is 1.
    int drawn = 0;
    for (const std::string& line : trace({"--games", "2", "--seed", "5", "--min", "0", "--max", "0", "--step", "0"})) {
        std::smatch m;
        if (std::regex_match(line, m, kShapes.at("money")) && m[4] == "true") {
            EXPECT_EQ(m[3], "1") << line;
            ++drawn;
        }
    }
    // Fails the test when no drawn amount came up, in which case the loop above compared nothing.
    EXPECT_GT(drawn, 0);
    // Without settling no amount stays; in fixed mode the board holds amounts before any event.
    for (const std::string& line : trace({"--games", "3", "--seed", "5", "--no-settle"}))
        EXPECT_EQ(line.find("\"settled\":true"), std::string::npos) << line;
    bool eventYet = false;
    int money = 0;
    for (const std::string& line : trace({"--games", "1", "--seed", "5", "--fixed"})) {
        // Once true it stays true, so just the money lines before the first event are looked at.
        eventYet = eventYet || kindOf(line) == "event";
        std::smatch m;
        if (!eventYet && std::regex_match(line, m, kShapes.at("money"))) {
            EXPECT_EQ(m[4], "false") << line;
            ++money;
        }
    }
    EXPECT_GT(money, 0);
    const std::vector<std::string> t = trace({"--seed", "5", "--turns", "3"});
    // Three rounds of four seats make 12 turns; that also shows that one game is played when
    // --games is left out.
    EXPECT_EQ(std::count_if(t.begin(), t.end(), [](const std::string& l) { return kindOf(l) == "turn"; }), 12);
    EXPECT_NE(t.back().find("\"turn\":3,"), std::string::npos);
}

// --cpu names each seat's level in its row and in the start events; the random level plays
// the very games of the tool without --cpu.
TEST_F(SimulateTool, CpuLevelsAreNamedAndRandomIsTheDefault) {
    ToolRun levels;
    const std::vector<std::string> t = trace({"--games", "2", "--seed", "4", "--cpu", "strong,normal,random"}, &levels);
    const std::vector<std::string> out = lines(levels.out);
    // The rows of the four seats are out[2] to out[5], so six lines must be there before they are
    // indexed.
    ASSERT_GT(out.size(), 5u);
    EXPECT_TRUE(std::regex_match(out[1], std::regex("seat +mean +min +max cpu +richest"))) << out[1];
    // Three levels are given for four seats: the seat left over plays at the random level.
    const char* named[4] = {"strong", "normal", "random", "random"};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(std::regex_match(out[size_t(2 + i)], std::regex("ﾌﾟﾚｲﾔｰ " + std::to_string(i + 1) + " .* " +
                                                                     named[i] + " +[0-2]")))
            << out[size_t(2 + i)];
    EXPECT_NE(t.front().find(",\"cpu\":[\"strong\",\"normal\",\"random\",\"random\"]}"), std::string::npos) << t.front();

    const std::vector<std::string> plain = trace({"--games", "2", "--seed", "4"});
    std::vector<std::string> random = trace({"--games", "2", "--seed", "4", "--cpu", "random"});
    // The start lines may differ by the cpu key alone, which is cut out here. After that the two
    // traces must agree line by line.
    for (std::string& line : random)
        if (kindOf(line) == "start") line = std::regex_replace(line, std::regex(",\"cpu\":\\[[^\\]]*\\]"), "");
    EXPECT_EQ(random, plain);
}

TEST_F(SimulateTool, BadStageAndBadUsage) {
    {
        std::ofstream(path("short.TWS"), std::ios::binary) << readBytes(sample).substr(0, 200);
        ToolRun r = tool({path("short.TWS"), "--seed", "1"});
        EXPECT_EQ(r.status, 1);
        const std::string prefix = path("short.TWS") + ":";
        // rfind at position 0 is a test for a prefix. The path is taken off as plain text, since
        // its characters could mean something in a regex. The dot matches no newline, so a single
        // line is all that may follow.
        ASSERT_EQ(r.err.rfind(prefix, 0), 0u) << r.err;
        EXPECT_TRUE(std::regex_match(r.err.substr(prefix.size()), std::regex("[0-9]+: .+\n"))) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
    ToolRun help = tool({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: tallowin-tool simulate STAGE", 0), 0u);
    // Among these are a call with no arguments, a count of 0, a word for a number, an option
    // without its value, an unknown option, two stages and a level list with an empty last entry.
    const std::vector<std::vector<std::string>> bad{
        {},
        {sample, "--turns", "0"},
        {sample, "--games", "0"},
        {sample, "--games", "x"},
        {sample, "--step", "40000"},
        {sample, "--seed"},
        {sample, "--speed", "2"},
        {sample, sample},
        {sample, "--cpu", "strong,"},
        {sample, "--cpu", "best"},
        {sample, "--jobs", "0"},
    };
    for (const auto& args : bad) {
        ToolRun r = tool(args);
        EXPECT_EQ(r.status, 2) << (args.size() > 1 ? args[1] : "no args");
        EXPECT_NE(r.err.find("Usage:"), std::string::npos);
    }
}

}  // namespace
