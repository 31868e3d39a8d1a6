// Tests set up positions that the operations alone reach only slowly, or not at all.
#pragma once

#include "core/game.h"

namespace tw {

struct GameTestAccess {
    static GameSession& session(Game& g) { return g.session_; }
    static GameState& state(Game& g) { return g.state_; }
    static RandomSource& random(Game& g) { return g.random_; }
    static Player& current(Game& g) { return g.currentPlayer(); }
};

namespace test {
inline GameSession& sessionOf(Game& g) { return GameTestAccess::session(g); }
inline GameState& stateOf(Game& g) { return GameTestAccess::state(g); }
}  // namespace test

}  // namespace tw
