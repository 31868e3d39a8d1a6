// The planning CPU's decisions on the largest sample stage (grand.TWS, 68 x 68, four seats, the
// wizard's rules) and on any stage files named before the benchmark's own flags (such as the
// maze of bench/make_maze.py): whole games of four planning seats, each decision timed as the
// game meets it. The time shown is the mean time of a decision; `worst_ms` is the slowest of
// all. Beside them the first decision of a game from nothing: every table built, all rounds
// ahead, on each stage and on a board of grand's size crossed everywhere.
//   planner_bench [STAGE.TWS...] --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "core/headless.h"
#include "core/planner.h"
#include "files/stage_file.h"
#include "stage_maker.h"

namespace tw {
namespace {

NewGame planners(const Stage& stage, Strength strength) {
    NewGame g = kWizardDefaults;
    g.stage = stage;
    for (SeatSetup& seat : g.seats) {
        seat.controller = Controller::Cpu;
        seat.strength = strength;
    }
    return g;
}

// Each step the game's own planner takes is asked of a planner of the bench's first, which
// keeps its tables from step to step as the game's does.
void decisions(benchmark::State& state, const Stage& stage, Strength strength) {
    uint64_t seed = 1;
    double worst = 0;
    int64_t made = 0;
    for (auto _ : state) {
        HeadlessGame h(seed++);
        h.showsWindows = false;
        h.game.startGame(planners(stage, strength));
        Planner planner;
        double total = 0;
        int64_t game = 0;
        const Game& g = h.game;
        while (!h.resultsShown) {
            if (g.session().phase == Phase::Moving && !g.state().waitsForPrompt() && g.session().movesLeft > 0 &&
                g.hasAllowedStep()) {
                const auto start = std::chrono::steady_clock::now();
                benchmark::DoNotOptimize(planner.choose(g.session(), strength));
                const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                total += took;
                worst = std::max(worst, took);
                ++game;
            }
            if (!h.fireNextTimer()) return state.SkipWithError("the game stopped");
        }
        state.SetIterationTime(total / static_cast<double>(std::max<int64_t>(game, 1)));
        made += game;
    }
    state.counters["worst_ms"] = worst * 1e3;
    state.counters["decisions"] = benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
}

// The slowest decision a game can ask for.
void firstDecision(benchmark::State& state, const Stage& stage) {
    HeadlessGame h(1);
    h.game.startGame(planners(stage, Strength::Strong));
    h.game.pressGo();
    for (auto _ : state) {
        Planner planner;
        benchmark::DoNotOptimize(planner.choose(h.game.session(), Strength::Strong));
    }
}

void add(const std::string& name, const Stage& stage) {
    for (const Strength strength : {Strength::Normal, Strength::Strong})
        benchmark::RegisterBenchmark(("Decisions/" + name + (strength == Strength::Strong ? "/strong" : "/normal")).c_str(),
                                     [&stage, strength](benchmark::State& st) { decisions(st, stage, strength); })
            ->UseManualTime()
            ->Iterations(8)  // games; the manual time of one is far below its run time
            ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("FirstDecision/" + name).c_str(), [&stage](benchmark::State& st) { firstDecision(st, stage); })
        ->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace tw

int main(int argc, char** argv) {
    using namespace tw;
    // The stages: grand.TWS, the files named first, and (first decision only) the crossed board.
    std::vector<std::string> files{TALLOWIN_SOURCE_DIR "/stages/grand.TWS"};
    int flags = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]).rfind("--", 0) == 0)
            argv[flags++] = argv[i];
        else
            files.emplace_back(argv[i]);
    }
    argc = flags;
    static std::vector<Stage> stages;  // they outlive the run
    stages.reserve(files.size() + 1);
    for (const std::string& file : files) {
        Result<Stage> s = readStage(file);
        if (!s) {
            std::fprintf(stderr, "%s cannot be read\n", file.c_str());
            return 1;
        }
        stages.push_back(std::move(s.value()));
        add(file.substr(file.find_last_of('/') + 1), stages.back());
    }
    stages.push_back(test::gridStage(kMaxBoardSide, kMaxBoardSide));
    benchmark::RegisterBenchmark("FirstDecision/crossed", [](benchmark::State& st) { firstDecision(st, stages.back()); })
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
