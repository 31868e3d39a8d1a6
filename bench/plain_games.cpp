// The floor for `tallowin-tool simulate STAGE --games N --seed S`: the same games as one plain
// loop (bench/plain_games.h). Prints each seat's mean money as simulate prints it, so the two
// can be checked to play the same games; bench/simulate_floor.py times them by turns.
#include <charconv>
#include <cstdio>
#include <cstring>

#include "files/stage_file.h"
#include "plain_games.h"
#include "tools/words.h"

int main(int argc, char** argv) {
    tw::sim::SimOptions o;
    if (argc != 4 || std::from_chars(argv[2], argv[2] + std::strlen(argv[2]), o.games).ec != std::errc() ||
        std::from_chars(argv[3], argv[3] + std::strlen(argv[3]), o.seed).ec != std::errc() || o.games < 1) {
        std::fprintf(stderr, "Usage: plain_games STAGE GAMES SEED\n");
        return 2;
    }
    const tw::Result<tw::Stage> stage = tw::readStage(argv[1]);
    if (!stage) {
        std::fprintf(stderr, "%s\n", tw::inEnglish(stage.error()).c_str());
        return 1;
    }
    const std::array<int64_t, 4> sums = tw::bench::plainGames(stage.value(), o);
    for (int i = 0; i < std::clamp<int>(stage.value().stageSeats, 1, 4); ++i)
        std::printf("ﾌﾟﾚｲﾔｰ %-5d %14.2f\n", i + 1, static_cast<double>(sums[size_t(i)]) / static_cast<double>(o.games));
    return 0;
}
