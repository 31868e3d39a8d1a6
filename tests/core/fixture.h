// Small in-memory boards and seat setups for the core tests.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "core/headless.h"

namespace tw::test {

inline void setExits(GameSession& s, GridPoint from, std::initializer_list<GridPoint> to) {
    Cell& c = s.cell(from);
    c.exitCount = static_cast<int16_t>(to.size());
    int i = 0;
    for (GridPoint p : to) c.exits[i++] = p;
}

// A one-way ring of `n` path squares along row 0: (i, 0) leads to (i + 1, 0), the last back to (0, 0).
inline void makeRing(GameSession& s, int n) {
    s.resetBoard(static_cast<int16_t>(n), 1);
    for (int i = 0; i < n; ++i) {
        s.cell(i, 0).kind = PathCell;
        setExits(s, {static_cast<int16_t>(i), 0}, {{static_cast<int16_t>((i + 1) % n), 0}});
    }
}

// Seats as the wizard sets them up: names, controllers (one letter each, M or C), start squares.
inline void setupSeats(Game& g, const std::string& controllers, int16_t turnLimit = 25) {
    GameSession& s = g.session;
    s.rules.seatCount = static_cast<int16_t>(controllers.size());
    s.rules.turnLimit = turnLimit;
    s.rules.amountMode = AmountMode::Random;
    s.rules.settleAmounts = 1;
    s.rules.minAmount = 10;
    s.rules.maxAmount = 500;
    s.rules.amountStep = 10;
    s.stageSeats = s.rules.seatCount;
    s.stageTitle = "Ring";
    for (int i = 0; i < 4; ++i) {
        Player& p = s.players[i];
        p.name = "ﾌﾟﾚｲﾔｰ " + std::to_string(i + 1);
        p.controller = (i < int(controllers.size()) && controllers[i] == 'C') ? Controller::Cpu : Controller::Man;
        p.pos = s.startPositions[i];
        p.prevPos = {0, 0};
        p.resting = 0;
    }
}

// Walks the current move to its end with random steps.
inline void finishWalk(Game& g) {
    while (g.session.phase == Phase::Moving) g.stepAtRandom();
}

// One whole turn of a MAN seat: GO, then random steps until the move has ended.
inline void playTurn(Game& g) {
    g.pressGo();
    finishWalk(g);
}

}  // namespace tw::test
