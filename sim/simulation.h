// Whole games of CPU seats on one stage, played headless through the game's own operations.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/frontend.h"
#include "core/game.h"
#include "core/random_source.h"
#include "core/session.h"

namespace tw::sim {

// The wizard's defaults, but for the seed. kWizardDefaults is built at start-up: make no
// SimOptions before main.
struct SimOptions {
    int64_t games = 1;
    uint64_t seed = 0;
    int16_t turns = kWizardDefaults.rules.turnLimit;
    int32_t money = kWizardDefaults.seats[0].money;
    bool fixed = kWizardDefaults.rules.amountMode == AmountMode::Fixed;  // 定額制 instead of ﾗﾝﾀﾞﾑ
    bool settle = kWizardDefaults.rules.settleAmounts != 0;             // 金額の定着
    int32_t minAmount = kWizardDefaults.rules.minAmount;
    int32_t maxAmount = kWizardDefaults.rules.maxAmount;
    int16_t step = kWizardDefaults.rules.amountStep;
    // The strength of each seat; the last one given goes on for the seats after it. None: every
    // seat steps at random.
    std::vector<Strength> strengths;
    // Games played at once, each on a thread of its own; the figures and the trace are the same
    // for any number.
    int jobs = 1;
};

// The cores this process may run on (its affinity mask), at least 1.
int availableCores();

struct SeatStats {
    int64_t sum = 0;
    int32_t min = 0;
    int32_t max = 0;
    int64_t richest = 0;  // games the seat ended with the most money, ties counting for each
};

struct SimResult {
    int seats = 0;
    std::array<SeatStats, 4> seat{};
    std::map<int, int64_t> landings;  // walks ended on each kind of square, over all games
    std::vector<int64_t> endings;     // walks ended on each square (y * boardWidth + x), over all games
    std::vector<int64_t> moved;       // money that changed hands on each square, over all games
    // Each seat's money summed over the games: at the start (0), then after every round.
    std::vector<std::array<int64_t, 4>> roundMoney;
};

// A total over `games` games, per game: n / games, or 0 with no games. The editor and the tool's
// pictures show their figures through it, so that both round the same value.
inline double perGame(int64_t n, int64_t games) { return games > 0 ? static_cast<double>(n) / static_cast<double>(games) : 0.0; }

// Told of the games as they are played, for a live view.
struct SimObserver {
    virtual ~SimObserver() = default;
    // After each game, with the figures of the games so far; false stops the run there.
    virtual bool gameEnded(int64_t game, const SimResult& soFar) = 0;
};

// The names of the strengths on the command line and in traces: random, normal, strong.
const char* strengthName(Strength s);
std::optional<Strength> strengthNamed(std::string_view name);

// Takes the trace's lines, one JSON object a line, a game's lines at a time.
using TraceLines = std::function<void(std::string_view lines)>;

// One event as a line of the JSON Lines trace.
void addTraceLine(std::string& out, const TraceEvent& e);

// The seed of game `game` (1, 2, ...) of a run seeded with `seed`: SplitMix64's output of that
// number, so each game draws from a stream of its own, whichever game was played before it.
inline uint64_t gameSeed(uint64_t seed, int64_t game) {
    RandomSource mix(seed);
    mix.discard(static_cast<uint64_t>(game - 1));
    return mix.nextBits();
}

// Plays opts.games games on `stage`.
// Game n draws from RandomSource(gameSeed(opts.seed, n)). With `trace`, gives
// it one JSON object per line for every event. Returns an error text when a game cannot finish.
std::optional<std::string> simulate(const Stage& stage, const SimOptions& opts, SimResult& result,
                                    const TraceLines& trace = {}, SimObserver* observer = nullptr);

}  // namespace tw::sim
