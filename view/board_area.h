// The board area (Field): the grass background, the board surface (Main) at the view offset,
// the pieces and the target boxes over it, and the view's dragging and double-clicks.
#pragma once

#include <QFrame>
#include <QImage>
#include <QWidget>

#include <array>
#include <functional>

#include "core/game.h"
#include "core/session.h"
#include "view/board_geometry.h"
#include "view/board_renderer.h"

namespace tw::view {

class BoardArea;

// The board surface `Main`: shows the renderer's image; its presses go to click-to-move.
class BoardSurface : public QWidget {
    Q_OBJECT
public:
    explicit BoardSurface(BoardArea& area, QWidget* parent);

protected:
    bool event(QEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    BoardArea& area_;
};

// A seat's piece `Unit(i)`: its pointer events are handed on to the surface at the seat's square.
class PieceImage : public QWidget {
    Q_OBJECT
public:
    PieceImage(BoardArea& area, int seat, QWidget* parent);

protected:
    bool event(QEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    BoardArea& area_;
    int seat_;
    QImage image_;
};

// A target box `ToBox(i)`: a 3-pixel outline inside its square, lined inside with a dark pixel;
// the mouse goes through it. Once asked to, it shows its key (1..9, 0 for box 10) in its top
// left corner, above the money box.
class TargetOutline : public QWidget {
    Q_OBJECT
public:
    TargetOutline(int box, QWidget* parent);
    void setColour(Colour c);
    void showKey();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor colour_;
    int key_;
    bool keyShown_ = false;
};

// A square's tooltip: its kind and, for a money square, its sign, its owner and its amount.
// Empty for Ground.
QString squareToolTip(const GameSession& s, GridPoint square);

class BoardArea : public QFrame {
    Q_OBJECT
public:
    explicit BoardArea(QWidget* parent = nullptr);

    // The game whose seats, phase and board the area shows. Set before any event arrives.
    void setSession(const GameSession* s) { session_ = s; }
    // Click-to-move: a button pressed on the board surface, with the square under the pointer.
    std::function<void(MouseButton, GridPoint)> boardPressed;

    BoardRenderer& renderer() { return renderer_; }
    BoardSurface* surface() { return surface_; }
    PieceImage* piece(int seat) { return pieces_.at(size_t(seat)); }
    TargetOutline* targetBox(int i) { return boxes_.at(size_t(i - 1)); }
    // From now on every target box shows its key: for a player who steps with the digit keys.
    void showBoxKeys();
    QWidget* inner() { return inner_; }

    // Lays the grass background, once per run.
    void drawFieldBackground();
    // The position of the surface's top-left corner in the area's inner coordinates, twips.
    TwipsPlace viewOffset() const { return offset_; }
    void setViewOffset(TwipsPlace p);
    void centreView(int16_t x, int16_t y);
    bool dragging() const { return dragging_; }

    // Shows the pieces and the target boxes on the surface, and the surface's size.
    void showState(const GameSession& s, const GameState& st);
    // The surface's new pixels, shown at once.
    void present(const QRect& r);

    // Pointer events on the surface, in twips of the surface.
    void surfacePress(double x, double y, Qt::MouseButton button, Qt::KeyboardModifiers mods);
    void surfaceMove(double x, double y);
    void surfaceRelease();
    void surfaceDoubleClick();
    // The piece's point handed on to the surface: the seat's square, plus the point in the image.
    QPointF handedOn(int seat, QPointF inImagePx) const;
    // A square's tooltip: squareToolTip's, and the digit key of a lit box that stands on it.
    QString tipAt(GridPoint square) const;
    // Shows the tooltip of the square at (x, y) twips of the surface, for the pointer at
    // `global` over `widget`, while the pointer stays within `within` of the widget.
    void showSquareTip(double x, double y, QPoint global, QWidget* widget, const QRect& within);

protected:
    void resizeEvent(QResizeEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitSurface();
    void placeSurface();

    const GameSession* session_ = nullptr;
    BoardRenderer renderer_;
    bool fieldShown_ = false;
    QWidget* inner_;
    BoardSurface* surface_;
    std::array<PieceImage*, 4> pieces_{};
    std::array<TargetOutline*, kSlots> boxes_{};
    std::array<GridPoint, kSlots> boxSquares_{};  // where each lit box stands
    TwipsPlace offset_;
    bool dragging_ = false;
    double dragStartX_ = -1;
    int16_t dragStartY_ = -1;
};

}  // namespace tw::view
