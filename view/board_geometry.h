// Where the board's pieces and target boxes stand, in twips, and what a mouse press on the board
// is: the view's side of the board, without Qt.
#pragma once

#include <optional>

#include "core/game.h"

namespace tw::view {

enum class MouseButton { Left, Right, Middle };

// Positions in twips, relative to the board surface.
struct TwipsPlace {
    double left = 0;
    double top = 0;
    friend bool operator==(const TwipsPlace&, const TwipsPlace&) = default;
};

// Where a target box on `square` is drawn, and a piece standing there: 100 twips higher.
inline TwipsPlace boxPlace(GridPoint square) {
    return TwipsPlace{double(square.x) * cellTwips, double(square.y) * cellTwips};
}
inline TwipsPlace piecePlace(GridPoint square) {
    const TwipsPlace box = boxPlace(square);
    return TwipsPlace{box.left, box.top - kPieceLiftTwips};
}

// A point inside the image of seat `seat`'s piece, as the same point of the board surface over
// the square the piece stands on: a press anywhere on a piece lands on the piece's own square.
inline TwipsPlace pieceToBoard(const GameSession& s, int seat, double ix, double iy) {
    const TwipsPlace at = boxPlace(s.players.at(static_cast<size_t>(seat)).pos);
    return TwipsPlace{at.left + ix, at.top + iy};
}

// A press on the board as the person's action: a left press on the square of an allowed step.
inline std::optional<Action> boardPress(const Game& g, MouseButton button, GridPoint square) {
    if (button != MouseButton::Left || g.session().currentSeat < 0) return std::nullopt;
    const int box = g.boxOn(square);
    if (box == 0) return std::nullopt;
    return stepAction(g.seatFor(Verb::Step), box);
}

}  // namespace tw::view
