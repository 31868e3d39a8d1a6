// The editor's changes to a stage, as plain functions over a Stage (no Qt). Each one keeps the
// stage loadable: exits and warp targets in use stay on the stage, and so do the start squares
// of the seats in play. Values the game never reads (spare slots, the start squares of seats
// not in play, the stage pairs) are left as they stand. The edits that move squares (lines put
// in or taken out, a cut's paste, a new size) move the marks of intended warnings with them;
// a mark whose square is taken away or pasted over is dropped.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/lint.h"
#include "core/session.h"

namespace tw::editor {

struct SquareRect {
    GridPoint topLeft;
    int16_t width = 0;
    int16_t height = 0;
    bool contains(GridPoint p) const {
        return p.x >= topLeft.x && p.y >= topLeft.y && p.x < topLeft.x + width && p.y < topLeft.y + height;
    }
    bool empty() const { return width <= 0 || height <= 0; }
    // The rectangle spanned by two corner squares, either way round.
    static SquareRect spanning(GridPoint a, GridPoint b);
    friend bool operator==(const SquareRect&, const SquareRect&) = default;
};

// A new stage: every square Ground, every start square (0, 0).
Stage newStage(int16_t width, int16_t height, int16_t seats, const std::string& title);

// A square takes a kind; its money box, exits and warp targets stay.
void paintSquare(Stage& s, GridPoint p, int16_t kind);
// The same for every square of r.
void paintRect(Stage& s, SquareRect r, int16_t kind);
// The same for p and every square joined to it, neighbour by neighbour across its four sides,
// that has its kind. Only the kind tells squares apart, as only the kind is painted.
void fill(Stage& s, GridPoint p, int16_t kind);
// The money squares of r take a sign, or an amount; the other squares keep theirs.
void setSign(Stage& s, SquareRect r, int16_t sign);
void setAmount(Stage& s, SquareRect r, int32_t amount);
// The squares of r for which `is` holds.
int countSquares(const Stage& s, SquareRect r, const std::function<bool(const Cell&)>& is);
// The squares of r that are not Ground: the track squares an edit that takes r away drops.
int trackSquares(const Stage& s, SquareRect r);

// Adds `to` as an exit of `from`. False when it is one already, when from is to, or when the
// square has all ten exits in use.
bool addExit(Stage& s, GridPoint from, GridPoint to);
// Removes exit `slot` (1..exitCount); the later exits move up one slot.
void removeExit(Stage& s, GridPoint p, int slot);

// For the exits between squares of r: each gains its way back; or each turns round, where the
// square it leads to has room (a pair that goes both ways stays as it is).
void makeTwoWay(Stage& s, SquareRect r);
void reverseExits(Stage& s, SquareRect r);

// Makes a warp lead to target: one target in use, in slot 1. clearWarp leaves none in use.
void setWarpTarget(Stage& s, GridPoint warp, GridPoint target);
void clearWarp(Stage& s, GridPoint warp);

void moveStart(Stage& s, int seat, GridPoint to);

// A rectangle of squares taken from a stage. From a cut, the first paste moves it: the exits and
// warps of other squares that led into it, and the start squares on it, follow it. That holds
// while the cut's squares lie cleared on a stage of the size it was cut from; else (an undo
// brought them back, lines went in or out) the paste is a copy.
struct Clip {
    SquareRect from;
    std::vector<Cell> cells;  // row by row
    bool cut = false;
    int16_t boardWidth = 0, boardHeight = 0;  // of the stage it was taken from
};
Clip copyRect(const Stage& s, SquareRect r);
// Puts empty Ground squares in the rectangle.
void clearRect(Stage& s, SquareRect r);
// Pastes with its top-left at `at`, moved up and left as needed to fit the stage. Exits and
// warps that led inside the clip lead to the same squares of the pasted copy; other exits are
// dropped, but those of a cut's first paste stay, as the squares only moved. Warp targets
// outside the clip stay where they are. The marks of a cut's first paste move with it (a copy
// takes none: its warnings are new). Returns where the clip was put.
SquareRect paste(Stage& s, std::vector<IntendedWarning>& marks, Clip& clip, GridPoint at);
// The same, but only kinds, signs and amounts change: the squares keep their exits and warps.
SquareRect pasteKinds(Stage& s, const Clip& clip, GridPoint at);

// Ground squares with exits in use lose them.
void clearGroundExits(Stage& s);
// Money squares of seats not in play become path squares.
void freeIdleMoneySquares(Stage& s);

// Changes the size, seat count and title. The squares that still fit keep everything; exits and
// warp targets in use that leave the stage are dropped; start squares of the seats in play that
// leave it move to the nearest square.
void setHeader(Stage& s, std::vector<IntendedWarning>& marks, int16_t width, int16_t height, int16_t seats,
               const std::string& title);

// Rows or columns put in or taken out anywhere. The squares after them move, and the exits and
// warp targets in use and the start squares on the stage move with their squares. Refused, and
// nothing changes, when the stage would have more than kMaxBoardSide lines or none.
enum class Lines { Rows, Columns };
// `count` lines of Ground squares before line `at` (0..size: at the end). A road across the
// boundary, an exit between two track squares that are side neighbours, is stretched: the new
// squares between them become path squares that lead on each way the road went, so the stage
// plays as before.
bool insertLines(Stage& s, std::vector<IntendedWarning>& marks, Lines which, int16_t at, int16_t count);
// Lines at..at + count - 1, which must be on the stage; start squares on them go to the line
// that takes their place, or the last one. A road that runs straight across them (from a track
// square before them through each of its column's or row's squares in them, all on the track,
// to the one after) is joined across the gap, each way it ran. Any other exit or warp target into
// them is dropped. Returns how many roads that cuts (the dropped exits of track squares and
// targets of warps); none when refused.
std::optional<int> deleteLines(Stage& s, std::vector<IntendedWarning>& marks, Lines which, int16_t at, int16_t count);

}  // namespace tw::editor
