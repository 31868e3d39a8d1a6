// Whole games pinned by the hash of their trace and printed statistics: any change to the
// rules' behaviour, or to the order in which they draw random numbers, changes a hash.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>

#include "support/tool_run.h"

namespace tw::test {
namespace {

uint64_t fnv1a(const std::string& bytes) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) h = (h ^ c) * 0x100000001b3ull;
    return h;
}

struct Golden {
    const char* stage;  // under the source folder
    std::vector<std::string> options;
    uint64_t hash;
};

// sample.TWS is a copy of the first sample stage, kept here so the stages folder may change.
// forks.TWS has a fork into a two-way spur with dead ends (one warps out, one has no exits),
// a join, warps (one into a dead end, one inert with two targets), rest and event squares;
// its game with planning seats pins every choice they make.
const Golden kGames[] = {
    {"tests/tools/data/sample.TWS", {"--games", "3", "--seed", "1"}, 0xb516401844add78aull},
    {"tests/tools/data/sample.TWS", {"--games", "3", "--seed", "2", "--fixed"}, 0xc1c0f2498f5652f2ull},
    {"tests/tools/data/forks.TWS", {"--games", "5", "--seed", "3"}, 0x105fb802e7436c1full},
    {"tests/tools/data/forks.TWS", {"--games", "5", "--seed", "4", "--fixed", "--no-settle", "--money", "500"}, 0x800a70ef9329af27ull},
    {"tests/tools/data/forks.TWS", {"--games", "5", "--seed", "5", "--cpu", "normal,strong"}, 0xa361284c86a8a4c6ull},
};

TEST(Golden, SimulatedGamesKeepTheirTraces) {
    TempDir dir;
    for (const Golden& g : kGames) {
        std::vector<std::string> args{"simulate", std::string(TALLOWIN_SOURCE_DIR) + "/" + g.stage};
        args.insert(args.end(), g.options.begin(), g.options.end());
        args.insert(args.end(), {"--trace", dir / "trace"});
        const ToolRun r = runTool(dir, args);
        ASSERT_EQ(r.status, 0) << r.err;
        const uint64_t hash = fnv1a(readBytes(dir / "trace") + r.out);
        EXPECT_EQ(hash, g.hash) << g.stage << " " << g.options[3] << std::hex << ": 0x" << hash;
    }
}

// recorded.TWR was played in the windows: seat 1 by keys and mouse, a CPU seat of each strength,
// a save from the menu in round 2. Its replay keeps its end, save file and trace.
TEST(Golden, ARecordedGameKeepsItsEnd) {
    TempDir dir;
    const ToolRun r = runTool(dir, {"replay", std::string(TALLOWIN_SOURCE_DIR) + "/tests/tools/data/recorded.TWR",
                                    "--save", dir / "end.TWV", "--trace", dir / "trace"});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(r.out, "round 3, seat on turn 0\nseat 1: 0\nseat 2: 0\nseat 3: 510\nseat 4: -510\n");
    const uint64_t hash = fnv1a(readBytes(dir / "end.TWV") + readBytes(dir / "trace"));
    EXPECT_EQ(hash, 0xc8f1564fb0c764e9ull) << std::hex << "0x" << hash;
}

}  // namespace
}  // namespace tw::test
