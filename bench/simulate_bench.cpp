// tallowin-tool simulate's games: four CPU seats, 25 rounds, on the largest stage (68 x 68).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "stage_maker.h"
#include "tools/simulation.h"

namespace tw {
namespace {

void BM_Simulate1000Games(benchmark::State& state) {
    const Stage stage = test::gridStage(68, 68);
    tool::SimOptions o;
    o.games = 1000;
    o.seed = 2024;
    const bool traced = state.range(0) != 0;
    for (auto _ : state) {
        std::FILE* trace = traced ? std::fopen("/dev/null", "wb") : nullptr;
        tool::SimResult r;
        if (tool::simulate(stage, o, r, trace)) state.SkipWithError("a game did not finish");
        if (trace) std::fclose(trace);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Simulate1000Games)->Arg(0)->Arg(1)->ArgName("trace")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw

BENCHMARK_MAIN();
