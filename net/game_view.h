// What a client's windows draw, as JSON: the snapshot's `game` and each `did`'s `view`
// (docs/protocol.md shows both). Never the timers or the random state.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "core/game.h"

namespace tw::net {

// The part both carry: seats, pieces, the turn, what GO does, the die, the lit boxes, the prompt.
nlohmann::json playJson(const Game& g);

// The whole game for a joining client: playJson, the stage as it started (its Shift-JIS file in
// base64) and every square whose amount play has changed. Nothing if the stage does not format.
std::optional<nlohmann::json> gameJson(const Game& g, const Stage& started);

// After an action: playJson, the squares whose amounts changed since `changedBefore` entries of
// Game::changedAmounts, and for a step the square it reached.
nlohmann::json viewJson(const Game& g, const Action& a, size_t changedBefore);

// A client's copy: the snapshot's game with each view laid over it (the amounts square by
// square), as the host's gameJson would give it.
void applyView(nlohmann::json& game, const nlohmann::json& view);

}  // namespace tw::net
