// Paints the board surface: a tile per square and, on money squares, the money box and amount.
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/session.h"

class QPainter;

namespace tw::view {

// The game's two font names: a fixed-pitch and a proportional Japanese Gothic.
inline constexpr const char* kGothic = "ＭＳ ゴシック";
inline constexpr const char* kPGothic = "ＭＳ Ｐゴシック";

// Maps the game's font names to the installed Japanese Gothic faces. Call before any QFont of
// the game is made; calling it again does nothing.
void installFontSubstitutions();

constexpr QRgb kSurfaceBack = 0xFFFF80FF;
constexpr QRgb kPlusBox = 0xFF3C64FF;
constexpr QRgb kMinusBox = 0xFFFF2D2D;

// The amount as drawn in a money box: right-aligned in five characters, or empty when its
// decimal text has six characters or more.
QString amountText(int32_t amount);

// Keeps what each square shows, and paints any rectangle of the board from it: the game paints
// what its view shows; a whole picture is kept for those who ask for it.
class BoardRenderer {
public:
    BoardRenderer();

    // Paints every square of the stage, row by row. Sizes the board to the stage first.
    // The amounts are the stage's: any drawing of fixed amounts is the game's, before. With
    // fixedAmounts, amounts of 0 or below are written too, as a fixed-amount game drew them.
    void drawBoard(const Stage& s, bool fixedAmounts = false);
    void drawBoard(const GameSession& s) { drawBoard(s, s.rules.amountMode == AmountMode::Fixed); }
    // Paints one square again; a box with a sign of no colour of its own is black here.
    void redrawCell(const Stage& s, int16_t x, int16_t y);
    // Writes the square's amount over its money box, without clearing what lies beneath.
    void drawCellAmount(const Stage& s, int16_t x, int16_t y);

    // The board's size in pixels.
    QSize size() const { return QSize(width_ * kSquarePx, height_ * kSquarePx); }
    // The pixels of rectangle r of the board (the part of r on the board).
    QImage picture(const QRect& r) const;
    // Paints the part of r on the board at its place on p, a row of squares at a time, so that
    // little is painted aside at once.
    void paint(QPainter& p, const QRect& r) const;
    // The whole board's picture: made at the first call and kept up to date from then on.
    const QImage& surface();
    const QImage& tiles() const { return tiles_; }
    const QFont& font() const { return font_; }
    // Told of every change, with the pixels that changed, so a view can show them at once.
    std::function<void(const QRect&)> present;

private:
    // What a square shows: its tile, its money box and the characters written over it.
    struct Look {
        int16_t kind = 0;                // the tile; the surface's back colour for no such tile
        QRgb box = 0;                    // the money box's colour; 0 for no box
        std::array<uint16_t, 5> ink{};   // each character place's glyphs written, one bit each
    };
    Look& look(int x, int y) { return looks_[size_t(y * width_ + x)]; }
    static Look squareLook(const Cell& c, QRgb& boxColour);
    static void write(Look& l, int32_t amount);
    // Paints the squares in the rectangle of squares, at their places on the board.
    void paintSquares(QPainter& p, const QRect& squares) const;
    void paintKept(const QRect& squares);
    void changed(const QRect& squares);
    const std::array<QImage, 11>& glyphs() const;

    QImage tiles_;
    QFont font_;
    mutable std::array<QImage, 11> glyphs_;  // '-' and the digits in the surface's font
    int width_ = 0, height_ = 0;
    std::vector<Look> looks_;
    bool keepSurface_ = false;
    QImage surface_;
};

// Asks for huge pages behind a large image not yet painted: a 68 x 68 board's surface is 19 MB,
// thousands of page faults in small pages. Does nothing where the system has them off.
void preferHugePages(QImage& image);

// The board area's background: 101 x 76 copies of the tile strip's top-left 16 x 16 pixels,
// from the painter's origin.
void paintField(QPainter& p, const QImage& tiles);

}  // namespace tw::view
