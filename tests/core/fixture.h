// Small in-memory boards and seat setups for the core tests.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "core/headless.h"
#include "support/game_access.h"
#include "support/ring.h"

namespace tw::test {

inline void setExits(GameSession& s, GridPoint from, std::initializer_list<GridPoint> to) {
    Cell& c = s.cell(from);
    c.exitCount = static_cast<int16_t>(to.size());
    int i = 0;
    for (GridPoint p : to) c.exits[i++] = p;
}

// A one-way ring of `n` path squares along row 0.
inline void makeRing(GameSession& s, int n) { layRing(s, std::vector<int16_t>(static_cast<size_t>(n), PathCell)); }

// The names the wizard gives the seats.
inline std::string seatName(int seat) { return "ﾌﾟﾚｲﾔｰ " + std::to_string(seat + 1); }

// Seats as the wizard sets them up: names, controllers (one letter each, M or C), start squares.
inline void setupSeats(Game& g, const std::string& controllers, int16_t turnLimit = 25) {
    GameSession& s = sessionOf(g);
    s.rules = kWizardDefaults.rules;
    s.rules.seatCount = static_cast<int16_t>(controllers.size());
    s.rules.turnLimit = turnLimit;
    s.stageSeats = s.rules.seatCount;
    s.stageTitle = "Ring";
    for (int i = 0; i < 4; ++i) {
        Player& p = s.players[i];
        p.name = seatName(i);
        p.controller = (i < int(controllers.size()) && controllers[i] == 'C') ? Controller::Cpu : Controller::Man;
        p.pos = s.startPositions[i];
        p.prevPos = {0, 0};
        p.resting = 0;
    }
}

// Walks the current move to its end with random steps, answering its landing's prompt as a
// person pressing OK would (or the prompt's own timer, for a CPU seat).
inline void finishWalk(HeadlessGame& h) {
    Game& g = h.game;
    while (g.session().phase == Phase::Moving) {
        if (g.state().waitsForPrompt())
            h.answerPrompt();
        else
            g.stepAtRandom();
    }
}

// One whole turn of a MAN seat: GO, then random steps until the move has ended.
inline void playTurn(HeadlessGame& h) {
    h.game.pressGo();
    finishWalk(h);
}

}  // namespace tw::test
