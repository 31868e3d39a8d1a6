// Where a piece may go: the rule of a step and the rule of a warp, which the game, the planner
// and lint all follow.
#pragma once

#include <optional>

#include "session.h"

namespace tw {

// Exit slot `slot` (0-based) of `c` is an allowed step for a piece that came from `from`: any
// exit in use but the way back. A piece that came by no exit (after a warp, from a save, at the
// start) keeps the same rule with the square it came from.
inline bool allowedStep(const Cell& c, int slot, GridPoint from) {
    return slot < usedSlots(c.exitCount) && !(c.exits[static_cast<size_t>(slot)] == from);
}

// The square a landing on `c` sends the piece on to: a warp square's one target, when that
// stands on the stage. Any other warp square leaves the piece where it is.
inline std::optional<GridPoint> warpTarget(const Stage& s, const Cell& c) {
    if (!warpWorks(c) || !s.onStage(c.warpTargets[0])) return std::nullopt;
    return c.warpTargets[0];
}

}  // namespace tw
