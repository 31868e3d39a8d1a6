// The planning CPU's decisions on the largest sample stage (grand.TWS, 68 x 68, four seats, the
// wizard's rules): whole games of four planning seats, each decision timed as the game meets
// it. The time shown is the mean time of a decision; `worst_ms` is the slowest of all. Beside
// them the first decision of a game from nothing: every table built, all rounds ahead.
//   planner_bench --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "core/headless.h"
#include "core/planner.h"
#include "files/stage_file.h"
#include "stage_maker.h"

namespace tw {
namespace {

const Stage& grand() {
    static const Stage stage = [] {
        Result<Stage> s = readStage(TALLOWIN_SOURCE_DIR "/stages/grand.TWS");
        return s ? std::move(s.value()) : Stage{};
    }();
    return stage;
}

NewGame planners(Strength strength) {
    NewGame g = kWizardDefaults;
    g.stage = grand();
    for (SeatSetup& seat : g.seats) {
        seat.controller = Controller::Cpu;
        seat.strength = strength;
    }
    return g;
}

// Each step the game's own planner takes is asked of a planner of the bench's first, which
// keeps its tables from step to step as the game's does.
void BM_Decisions(benchmark::State& state) {
    if (grand().board.empty()) return state.SkipWithError("stages/grand.TWS cannot be read");
    const auto strength = static_cast<Strength>(state.range(0));
    uint64_t seed = 1;
    double worst = 0;
    int64_t decisions = 0;
    for (auto _ : state) {
        HeadlessGame h(seed++);
        h.showsWindows = false;
        h.game.startGame(planners(strength));
        Planner planner;
        double total = 0;
        int made = 0;
        const Game& g = h.game;
        while (!h.resultsShown) {
            if (g.session().phase == Phase::Moving && !g.state().waitsForPrompt() && g.session().movesLeft > 0 &&
                g.hasAllowedStep()) {
                const auto start = std::chrono::steady_clock::now();
                benchmark::DoNotOptimize(planner.choose(g.session(), strength));
                const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                total += took;
                worst = std::max(worst, took);
                ++made;
            }
            if (!h.fireNextTimer()) return state.SkipWithError("the game stopped");
        }
        state.SetIterationTime(total / std::max(made, 1));
        decisions += made;
    }
    state.counters["worst_ms"] = worst * 1e3;
    state.counters["decisions"] = benchmark::Counter(static_cast<double>(decisions), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Decisions)
    ->Arg(int(Strength::Normal))
    ->Arg(int(Strength::Strong))
    ->ArgName("strength")
    ->UseManualTime()
    ->Iterations(8)  // games; the manual time of one is far below its run time
    ->Unit(benchmark::kMicrosecond);

// On grand.TWS, and on a board of the same size crossed everywhere (four exits to every square,
// ten times grand's walk states): the slowest decision a game can ask for.
void BM_FirstDecision(benchmark::State& state) {
    if (grand().board.empty()) return state.SkipWithError("stages/grand.TWS cannot be read");
    NewGame setup = planners(Strength::Strong);
    if (state.range(0) == 1) setup.stage = test::gridStage(kMaxBoardSide, kMaxBoardSide);
    HeadlessGame h(1);
    h.game.startGame(setup);
    h.game.pressGo();
    for (auto _ : state) {
        Planner planner;
        benchmark::DoNotOptimize(planner.choose(h.game.session(), Strength::Strong));
    }
}
BENCHMARK(BM_FirstDecision)->Arg(0)->Arg(1)->ArgName("crossed")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw

BENCHMARK_MAIN();
