// Tests set up positions that the operations alone reach only slowly, or not at all.
#pragma once

#include "core/game.h"
#include "view/board_geometry.h"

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

// A press on the board's surface as the windows make it: the person's step, if it is one.
inline void pressBoard(Game& g, view::MouseButton button, GridPoint square) {
    if (std::optional<Action> a = view::boardPress(g, button, square)) g.apply(*a);
}

}  // namespace tw
