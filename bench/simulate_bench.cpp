// tallowin-tool simulate's games: four CPU seats, 25 rounds, on the largest stage (68 x 68);
// beside them the floor, the same rules as one plain loop (plain_games.h), whose money is
// checked against simulate's. Compare with
//   simulate_bench --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>

#include <cstdio>

#include "plain_games.h"
#include "stage_maker.h"

namespace tw {
namespace {

sim::SimOptions options() {
    sim::SimOptions o;
    o.games = 1000;
    o.seed = 2024;
    return o;
}

void BM_Simulate1000Games(benchmark::State& state) {
    const Stage stage = test::gridStage(68, 68);
    const sim::SimOptions o = options();
    const bool traced = state.range(0) != 0;
    for (auto _ : state) {
        std::FILE* trace = traced ? std::fopen("/dev/null", "wb") : nullptr;
        sim::SimResult r;
        const sim::TraceLines lines = [&](std::string_view l) { std::fwrite(l.data(), 1, l.size(), trace); };
        if (sim::simulate(stage, o, r, traced ? lines : sim::TraceLines{}))
            state.SkipWithError("a game did not finish");
        if (trace) std::fclose(trace);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Simulate1000Games)->Arg(0)->Arg(1)->ArgName("trace")->Unit(benchmark::kMillisecond);

void BM_PlainLoop1000Games(benchmark::State& state) {
    const Stage stage = test::gridStage(68, 68);
    const sim::SimOptions o = options();
    sim::SimResult r;
    sim::simulate(stage, o, r);
    for (auto _ : state) {
        const std::array<int64_t, 4> sums = bench::plainGames(stage, o);
        for (size_t i = 0; i < 4; ++i)
            if (sums[i] != r.seat[i].sum) state.SkipWithError("the plain loop played other games than simulate");
        benchmark::DoNotOptimize(sums);
    }
}
BENCHMARK(BM_PlainLoop1000Games)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw

BENCHMARK_MAIN();
