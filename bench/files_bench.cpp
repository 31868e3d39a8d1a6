// Reading and writing the largest stage and save files (68 x 68 squares).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "files/field_reader.h"
#include "files/save_file.h"
#include "files/stage_file.h"
#include "stage_maker.h"

namespace tw {
namespace {

// Owns a temporary folder with one stage file and one save file of the same 68 x 68 game, which
// the benchmarks share. The destructor removes the folder with everything written into it,
// including what a benchmark adds.
class Files {
public:
    Files() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "tallowin-bench-XXXXXX").string();
        // mkdtemp overwrites the six X's in place, so it needs the string's own buffer; afterwards
        // tmpl holds the real folder name.
        if (!::mkdtemp(tmpl.data())) std::abort();
        dir = tmpl;
        stage = (dir / "big.TWS").string();
        save = (dir / "big.TWV").string();
        game = test::gridGame(68, 68);
        // The unnamed stream closes at the end of this statement, so the bytes are in the file
        // before a benchmark opens it.
        std::ofstream(stage, std::ios::binary) << formatStage(game).value();
        if (saveGame(game, save)) std::abort();
    }
    ~Files() { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
    std::string stage;
    std::string save;
    GameSession game;
};

// Built at the first call and kept until the program exits normally, when its destructor clears
// the folder.
Files& files() {
    static Files f;
    return f;
}

// The cost of getting the file into memory with no parsing; what BM_ReadStage68 takes beyond this
// is spent on making the Stage.
void BM_ReadStageBytesOnly(benchmark::State& state) {
    for (auto _ : state) {
        Result<std::string> bytes = readFileBytes(files().stage);
        benchmark::DoNotOptimize(bytes.value().data());
    }
    // Iterations times file size, from which the library reports bytes per second.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * std::filesystem::file_size(files().stage)));
}
BENCHMARK(BM_ReadStageBytesOnly)->Unit(benchmark::kMicrosecond);

// Every byte looked at once, as a floor for any reader: counts the values.
void BM_ScanStageBytes(benchmark::State& state) {
    for (auto _ : state) {
        Result<std::string> bytes = readFileBytes(files().stage);
        size_t values = 0;
        // Adds one for each comma or line end, so "3,4" with its line end counts as 2.
        for (char c : bytes.value()) values += c == ',' || c == '\n';
        benchmark::DoNotOptimize(values);
    }
}
BENCHMARK(BM_ScanStageBytes)->Unit(benchmark::kMicrosecond);

void BM_ReadStage68(benchmark::State& state) {
    for (auto _ : state) {
        Result<Stage> r = readStage(files().stage);
        if (!r) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(r.value().board.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * std::filesystem::file_size(files().stage)));
}
BENCHMARK(BM_ReadStage68)->Unit(benchmark::kMicrosecond);

// Reads back the save that the Files constructor wrote.
void BM_ReadSave68(benchmark::State& state) {
    for (auto _ : state) {
        Result<GameSession> r = readSave(files().save);
        if (!r) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(r.value().board.data());
    }
}
BENCHMARK(BM_ReadSave68)->Unit(benchmark::kMicrosecond);

// The bytes alone, without the file.
void BM_FormatSave68(benchmark::State& state) {
    for (auto _ : state) {
        Result<std::string> bytes = formatSave(files().game);
        benchmark::DoNotOptimize(bytes.value().data());
    }
}
BENCHMARK(BM_FormatSave68)->Unit(benchmark::kMicrosecond);

// The whole save: a new file beside, written, flushed to the disk and renamed.
void BM_WriteSave68(benchmark::State& state) {
    // A name of its own, so the save that BM_ReadSave68 reads stays untouched. From the second
    // round on, the save replaces an existing file.
    std::string path = (files().dir / "out.TWV").string();
    for (auto _ : state) {
        if (saveGame(files().game, path)) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_WriteSave68)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw

BENCHMARK_MAIN();
