// Games played at once: the figures, the trace and what an observer is told are those of one
// game after the other, and a stop stops at the game it was told of.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/stage_file.h"
#include "sim/simulation.h"

using namespace tw;

namespace {

Stage forks() {
    Result<Stage> s = readStage(std::string(TALLOWIN_SOURCE_DIR) + "/tests/tools/data/forks.TWS");
    EXPECT_TRUE(s) << "forks.TWS";
    return s.value();
}

// `jobs` takes no part in the comparison; it only labels a failure with the run that differed.
void expectSame(const sim::SimResult& a, const sim::SimResult& b, int jobs) {
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(a.seat[i].sum, b.seat[i].sum) << jobs;
        EXPECT_EQ(a.seat[i].min, b.seat[i].min) << jobs;
        EXPECT_EQ(a.seat[i].max, b.seat[i].max) << jobs;
        EXPECT_EQ(a.seat[i].richest, b.seat[i].richest) << jobs;
    }
    EXPECT_EQ(a.landings, b.landings) << jobs;
    EXPECT_EQ(a.endings, b.endings) << jobs;
    EXPECT_EQ(a.moved, b.moved) << jobs;
    EXPECT_EQ(a.roundMoney, b.roundMoney) << jobs;
}

// Notes the games it is told of, with the first seat's sum so far; stops after `last`.
struct Watcher : sim::SimObserver {
    explicit Watcher(int64_t stopAt) : last(stopAt) {}
    // The game is noted before the answer is given, so the one that stops the run is in `told`
    // too: with `last` 7, games 1 to 6 return true and game 7 returns false.
    bool gameEnded(int64_t game, const sim::SimResult& soFar) override {
        told.push_back(game);
        // A running sum for each game shows results added in another order, which the final totals
        // would hide.
        sums.push_back(soFar.seat[0].sum);
        return game < last;
    }
    int64_t last;
    std::vector<int64_t> told;
    std::vector<int64_t> sums;
};

// Seed and strengths are fixed, so two runs differ only in `jobs`.
sim::SimOptions options(int jobs) {
    sim::SimOptions o;
    o.games = 40;
    o.seed = 5;
    o.strengths = {Strength::Random, Strength::Strong, Strength::Normal};
    o.jobs = jobs;
    return o;
}

TEST(Simulation, JobsPlayTheGamesOfOne) {
    const Stage stage = forks();
    sim::SimResult one;
    std::string oneTrace;
    // Beyond the 40 games, so this watcher never asks for a stop.
    Watcher oneWatcher(1000);
    ASSERT_FALSE(sim::simulate(stage, options(1), one, [&](std::string_view l) { oneTrace += l; }, &oneWatcher));
    // 40 games split evenly among 2 or 4 jobs, but not among 9.
    for (int jobs : {2, 4, 9}) {
        sim::SimResult r;
        std::string trace;
        Watcher w(1000);
        ASSERT_FALSE(sim::simulate(stage, options(jobs), r, [&](std::string_view l) { trace += l; }, &w));
        expectSame(r, one, jobs);
        EXPECT_EQ(trace, oneTrace) << jobs;
        EXPECT_EQ(w.told, oneWatcher.told) << jobs;
        EXPECT_EQ(w.sums, oneWatcher.sums) << jobs;
    }
    // Without this, the comparisons above would also hold if no observer were ever called.
    EXPECT_EQ(oneWatcher.told.size(), 40u);
}

TEST(Simulation, AStopEndsTheRunAtItsGame) {
    const Stage stage = forks();
    sim::SimOptions seven = options(1);
    // The reference is a run of just seven games that ends by itself.
    seven.games = 7;
    sim::SimResult first;
    ASSERT_FALSE(sim::simulate(stage, seven, first));
    for (int jobs : {1, 4}) {
        sim::SimResult r;
        Watcher w(7);
        // 40 games are asked for, so only the watcher can end the run at 7; a stop is not reported
        // as an error.
        ASSERT_FALSE(sim::simulate(stage, options(jobs), r, {}, &w));
        EXPECT_EQ(w.told, (std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7})) << jobs;
        expectSame(r, first, jobs);
    }
}

}  // namespace
