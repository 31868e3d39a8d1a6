// The floor for simulate: the same rules as one plain loop, with no windows' model, timers or
// prompts. It draws the same random numbers in the same order as simulate, so it plays the same
// games; a game resets only the amounts the one before it changed.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/random_source.h"
#include "sim/simulation.h"

namespace tw::bench {

// Clamps to the int32 range, so callers add in 64 bits first: 2147483647 + 1 stays 2147483647
// instead of overflowing.
inline int32_t saturate(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Each seat's money at the end of each game, summed over the games.
inline std::array<int64_t, 4> plainGames(const Stage& stage, const sim::SimOptions& o) {
    RandomSource random;  // each game's own, as simulate seeds it
    const int seats = std::clamp<int>(stage.stageSeats, 1, 4);
    const int w = stage.boardWidth + 1;  // cells a row, the spare column included
    std::vector<int32_t> amounts(stage.board.size());
    for (size_t i = 0; i < amounts.size(); ++i) amounts[i] = stage.board[i].amount;
    std::vector<size_t> changed;  // squares whose amount a game changed, maybe more than once
    const auto setAmount = [&](size_t i, int32_t v) {
        amounts[i] = v;
        changed.push_back(i);
    };
    struct Seat {
        int32_t money;
        bool resting;
        GridPoint pos, prev;
    };
    // With minAmount 100, maxAmount 1000 and step 100, a random 0.5 gives b = 450, then (4 + 1) *
    // 100 + 100 = 600. A step of 0 counts as 1, which avoids dividing by zero.
    const auto draw = [&] {
        const int64_t range = int64_t{o.maxAmount} - int64_t{o.minAmount};
        const auto b = static_cast<int64_t>(std::nearbyint(random.next() * static_cast<double>(range)));
        const int64_t step = o.step == 0 ? 1 : o.step;
        return saturate((b / step + 1) * step + o.minAmount);
    };
    std::array<int64_t, 4> sums{};
    for (int64_t game = 1; game <= o.games; ++game) {
        random = RandomSource(sim::gameSeed(o.seed, game));
        // Must run before the fixed amounts are drawn, as those too go through setAmount and are
        // undone here before the next game. A square listed twice is just restored twice.
        for (size_t i : changed) amounts[i] = stage.board[i].amount;
        changed.clear();
        if (o.fixed)
            for (size_t i = 0; i < amounts.size(); ++i)
                if (isOwnedKind(stage.board[i].kind) && amounts[i] <= 0) setAmount(i, draw());
        std::array<Seat, 4> seat{};
        // All four seats get money, even those that take no turns, because a square may still
        // belong to one of them.
        for (size_t i = 0; i < 4; ++i) seat[i] = Seat{o.money, false, stage.startPositions[i], GridPoint{}};
        for (int round = 1; round <= o.turns; ++round) {
            for (int si = 0; si < seats; ++si) {
                Seat& me = seat[static_cast<size_t>(si)];
                // A resting seat draws no random numbers; drawing here would shift every later
                // result.
                if (me.resting) {
                    me.resting = false;
                    continue;
                }
                random.discard(50);  // the die's frames before the last
                int moves = static_cast<int>(random.next() * 6) + 1;
                while (moves > 0) {
                    const Cell& c = stage.board[static_cast<size_t>(me.pos.y * w + me.pos.x)];
                    const int n = usedSlots(c.exitCount);
                    // Ends the walk at a dead end and drops the moves left. It also holds when
                    // there are no exits, so the redraw loop below can always finish.
                    if (std::all_of(c.exits.begin(), c.exits.begin() + n, [&](GridPoint e) { return e == me.prev; }))
                        break;
                    GridPoint to;
                    // Each rejected exit uses up a random number, so choosing from a filtered list
                    // would change the games.
                    do to = c.exits[static_cast<size_t>(random.next() * n)];
                    while (to == me.prev);
                    me.prev = me.pos;
                    me.pos = to;
                    --moves;
                }
                auto at = [&] { return static_cast<size_t>(me.pos.y * w + me.pos.x); };
                const Cell* c = &stage.board[at()];
                if (isOwnedKind(c->kind)) {
                    const int owner = c->kind - 1;
                    const bool has = amounts[at()] > 0;
                    // Drawn even when the seat lands on its own square, where no money moves.
                    const int32_t amount = has ? amounts[at()] : draw();
                    if (owner != si) {
                        // With amount 300, sign 0 moves 300 from the owner to the lander; any
                        // other sign moves it the other way.
                        const int64_t delta = c->sign == 0 ? amount : -int64_t{amount};
                        me.money = saturate(int64_t{me.money} + delta);
                        seat[static_cast<size_t>(owner)].money =
                            saturate(int64_t{seat[static_cast<size_t>(owner)].money} - delta);
                    }
                    if (!has && o.settle) setAmount(at(), amount);
                }
                if (c->kind == RestCell) me.resting = true;
                // Only the event check below sees the square warped to: its money or rest has no
                // effect.
                if (c->kind == WarpCell && c->warpCount == 1 && stage.onStage(c->warpTargets[0])) {
                    me.prev = me.pos;
                    me.pos = c->warpTargets[0];
                    c = &stage.board[at()];
                }
                // k picks all squares, sign 0 or sign 1; who equal to seats means every owner. A
                // cleared square counts as having no amount, so the next landing draws a new one.
                if (c->kind == EventCell) {
                    const int k = static_cast<int>(random.next() * 3);
                    const int who = static_cast<int>(random.next() * (seats + 1));
                    for (size_t i = 0; i < amounts.size(); ++i) {
                        const Cell& e = stage.board[i];
                        const bool ofSeat = who < seats ? e.kind == who + 1 : isOwnedKind(e.kind);
                        if (ofSeat && (k == 0 || (k == 1 && e.sign == 0) || (k == 2 && e.sign == 1)) && amounts[i] != 0)
                            setAmount(i, 0);
                    }
                }
            }
        }
        for (size_t i = 0; i < 4; ++i) sums[i] += seat[i].money;
    }
    return sums;
}

}  // namespace tw::bench
