// What makes a stage play badly, though the game can load it: the findings of `tallowin-tool
// lint` and of the stage editor.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "session.h"

namespace tw {

enum class WarningKind : uint8_t {
    Unreached,       // `count` track squares that touch, from `square` on, that no piece reaches
    DeadEnd,         // a square where a piece coming from one of cameFrom has no allowed step
    DeadWarp,        // a working warp to `to`, where a piece from the warp has no allowed step
    OneWayStep,      // the step to `to` is a one-way join: the piece stays within `squares`
    OneWayWarp,      // squares and can no longer reach `lost`; the same for the warp to `to`
    NoMoneySquares,  // seat owns no money square
    Lopsided,        // seat owns plus and minus squares that differ by more than allowed
    GroundExits,     // a Ground square keeps `count` exits in use (groundWithExits)
    IdleMoney,       // seat, not in play, owns `count` money squares; the first is `square`
    FarExit,         // an exit to `to`, which is not one of the four squares beside `square`
};

struct StageWarning {
    WarningKind kind = WarningKind::Unreached;
    GridPoint square;                 // where it shows; for a seat's finding, the seat's start square
    std::vector<GridPoint> cameFrom{};  // DeadEnd, in file order
    bool startsHere = false;          // DeadEnd: a piece starts here, as if it came from (0, 0)
    GridPoint to{};                   // DeadWarp, OneWayStep, OneWayWarp, FarExit
    GridPoint lost{};                 // OneWayStep, OneWayWarp
    int squares = 0;                  // OneWayStep, OneWayWarp
    int seat = 0;                     // NoMoneySquares, Lopsided
    int plus = 0, minus = 0, allowed = 0;  // Lopsided
    int count = 0;                    // Unreached, GroundExits, IdleMoney
    friend bool operator==(const StageWarning&, const StageWarning&) = default;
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
// - a region of squares of any kind but Ground that no piece of a seat in play ever reaches:
//   such squares that are neighbours left, right, up or down make one region, named at its first;
// - a square a piece reaches where, for the square it came from, no step is allowed;
// - a working warp whose piece, arriving on the target, has no allowed step there;
// - a one-way join: a step (or warp) after which the squares a piece can go on circling for
//   ever lose some that it could circle before, while some circle still remains (falling into
//   a dead end instead is the second finding);
// - a seat in play that owns no money square, or whose plus and minus squares differ in number
//   by more than max(1, a quarter of its squares);
// - a Ground square with exits in use (groundWithExits);
// - a seat not in play that owns money squares (idleMoneySquare), named at the first of them;
// - an exit of a track square to a square that is not left, right, above or below it: the file
//   allows any square, and a piece jumps there, but it is seldom meant (one finding per exit).
// Empty for a stage with stageProblems: the reader refuses it before there is anything to play.
std::vector<StageWarning> stageWarnings(const Stage& s);

// A warning the stage's maker means: it covers every warning of its kind shown on its square.
struct IntendedWarning {
    WarningKind kind = WarningKind::Unreached;
    GridPoint square;
    friend bool operator==(const IntendedWarning&, const IntendedWarning&) = default;
};

// The mark that covers w.
inline IntendedWarning markOf(const StageWarning& w) { return {w.kind, w.square}; }

inline bool isIntended(const StageWarning& w, const std::vector<IntendedWarning>& marks) {
    return std::find(marks.begin(), marks.end(), markOf(w)) != marks.end();
}

}  // namespace tw
