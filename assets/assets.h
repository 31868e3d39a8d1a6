// The game's pictures, compiled into the program.
#pragma once

#include <QIcon>
#include <QImage>

namespace tw::assets {

QImage tileStrip();        // ten 32 x 32 tiles, top to bottom in TileKind order
QImage dieStrip();         // six 32 x 32 faces, one pip at the top to six at the bottom
QImage piece(int seat);    // 32 x 32, transparent but for the seat's pawn
QIcon windowIcon();

// The dark line around pawns and inside target boxes, so they show on every tile.
inline constexpr unsigned kOutline = 0x101010;

}  // namespace tw::assets
