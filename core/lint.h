// What makes a stage play badly, though the game can load it: the findings of `tallowin-tool
// lint` and of the stage editor.
#pragma once

#include <string>
#include <vector>

#include "session.h"

namespace tw {

struct StageWarning {
    GridPoint square;    // where it shows; for a seat's finding, the seat's start square
    std::string reason;  // one sentence, naming the square or seat
};

// Ground is off the track, yet this square keeps exits.
inline bool groundWithExits(const Cell& c) { return c.kind == Ground && c.exitCount > 0; }
// A money square of a seat not in play: landing there moves money that no seat gives or takes.
inline bool idleMoneySquare(const Stage& s, const Cell& c) { return isOwnedKind(c.kind) && !seatInPlay(s, c.kind - 1); }

// The findings, in file order of their squares. A piece is followed as the rules move it: it
// starts on its seat's start square as if it came from (0, 0); a step goes to an exit in use
// other than the square it came from; a walk of 1 to 6 steps ends early on a square with no
// allowed step; a working warp where a walk ends moves the piece on, coming from the warp.
// Findings:
// - a square of any kind but Ground that no piece of a seat in play ever reaches;
// - a square a piece reaches where, for the square it came from, no step is allowed;
// - a working warp whose piece, arriving on the target, has no allowed step there;
// - a one-way join: a step (or warp) after which the squares a piece can go on circling for
//   ever lose some that it could circle before, while some circle still remains (falling into
//   a dead end instead is the second finding);
// - a seat in play that owns no money square, or whose plus and minus squares differ in number
//   by more than max(1, a quarter of its squares);
// - a Ground square with exits in use (groundWithExits);
// - a seat not in play that owns money squares (idleMoneySquare), named at the first of them.
// Empty for a stage with stageProblems: the reader refuses it before there is anything to play.
std::vector<StageWarning> stageWarnings(const Stage& s);

}  // namespace tw
