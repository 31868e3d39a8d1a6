// Stages and games made in memory, for the files tests and benchmarks.
#pragma once

#include <string>

#include "core/session.h"

namespace tw::test {

// A w x h stage on which every square is on the track: each leads right and down (wrapping
// round the edges) and back left and up, so every square has four exits. The kinds cycle
// through the owned, path, warp, rest, event and blank squares; warps lead to the opposite
// corner. Values are made to look like a real stage's (two-digit squares, three-digit amounts).
inline Stage gridStage(int16_t w, int16_t h) {
    Stage s;
    s.resetBoard(w, h);
    s.stageSeats = 4;
    s.stageTitle = "格子の周回 ｺｰｽ, 大";
    s.startPositions = {GridPoint{0, 0}, GridPoint{int16_t(w - 1), 0}, GridPoint{0, int16_t(h - 1)},
                        GridPoint{int16_t(w - 1), int16_t(h - 1)}};
    s.stagePairs = {{{1, 2}, {3, 4}, {-5, 6}, {7, -8}}};
    auto wrap = [](int v, int n) { return static_cast<int16_t>((v + n) % n); };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Cell& c = s.cell(x, y);
            c.kind = static_cast<int16_t>(1 + (x + 3 * y) % 9);
            c.sign = static_cast<int16_t>((x + y) % 2);
            c.amount = isOwnedKind(c.kind) ? 100 + 10 * ((x * 7 + y) % 50) : 0;
            c.exitCount = 4;
            c.exits[0] = {wrap(x + 1, w), static_cast<int16_t>(y)};
            c.exits[1] = {static_cast<int16_t>(x), wrap(y + 1, h)};
            c.exits[2] = {wrap(x - 1, w), static_cast<int16_t>(y)};
            c.exits[3] = {static_cast<int16_t>(x), wrap(y - 1, h)};
            if (c.kind == WarpCell) {
                c.warpCount = 1;
                c.warpTargets[0] = {static_cast<int16_t>(w - 1 - x), static_cast<int16_t>(h - 1 - y)};
            }
        }
    }
    return s;
}

// The same stage with a game under way on it: rules, four seats, a move in progress.
inline GameSession gridGame(int16_t w, int16_t h) {
    GameSession s;
    static_cast<Stage&>(s) = gridStage(w, h);
    s.rules = RuleSettings{AmountMode::Random, 0, 1, 25, 10, 3, 500, 10};
    const char* names[4] = {"ﾌﾟﾚｲﾔｰ 1", "太郎, 次郎", "say \"hi\"", "～波～"};
    for (int i = 0; i < 4; ++i) {
        Player& p = s.players[static_cast<size_t>(i)];
        p.name = names[i];
        p.controller = static_cast<Controller>(i % 2);
        p.money = 1000 - 750 * i;
        p.pos = {static_cast<int16_t>(i), static_cast<int16_t>(h - 1)};
        p.prevPos = {static_cast<int16_t>(i + 1), static_cast<int16_t>(h - 1)};
    }
    s.movesLeft = 3;
    s.currentSeat = 2;
    s.turnNumber = 7;
    s.phase = Phase::Moving;
    s.captionBase = "Tallowin  <" + s.stageTitle + ">";
    return s;
}

}  // namespace tw::test
