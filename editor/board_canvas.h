// The board as the editor shows it: the renderer's surface on the grass, zoomed without smoothing,
// with the exits as arrows, the warps as lines, the seats' pieces on their start squares, the
// selection and, after a simulation, a heatmap of where walks ended. Presses become edit requests.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/session.h"
#include "editor/heat_layer.h"
#include "editor/stage_edits.h"
#include "view/board_renderer.h"

namespace tw::editor {

// The stamp paints as the brush does, laying a sign and an amount with the kind.
enum class Tool { Paint, Rect, Fill, Exits, Path, Select, Pieces, Stamp };
// The tools that lay the palette's kind.
inline bool paints(Tool t) { return t == Tool::Paint || t == Tool::Rect || t == Tool::Fill || t == Tool::Stamp; }

// A square in board pixels.
QRectF squareRect(GridPoint p);

class BoardCanvas : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMarginPx = kSquarePx;  // grass around the board, at 1x

    explicit BoardCanvas(QWidget* parent = nullptr);

    // The stage shown; call stageChanged() after every change of it.
    void setStage(const Stage* s);
    void stageChanged();

    double zoom() const { return zoom_; }
    void setZoom(double z);
    // The zoom at which the whole board and its grass fit `room`.
    double fitZoom(QSize room) const;

    // Lines between the squares.
    void setGrid(bool on);
    bool grid() const { return grid_; }

    void setTool(Tool t);
    Tool tool() const { return tool_; }
    // The kind the painting tools lay, shown in a rectangle while it is dragged.
    void setBrush(int16_t kind) { brush_ = kind; }
    // While picking, the next left click names a warp target.
    void setPicking(bool on);
    bool picking() const { return picking_; }

    // The selected squares: one or more rectangles, in the order they were chosen (Ctrl and a
    // click adds one, Shift and a click stretches the last). selection() is the last rectangle,
    // empty when nothing is selected; chosen() is its first square.
    const std::vector<SquareRect>& rects() const { return rects_; }
    SquareRect selection() const { return rects_.empty() ? SquareRect{} : rects_.back(); }
    bool hasSelection() const { return !rects_.empty(); }
    GridPoint chosen() const { return selection().topLeft; }
    void setSelection(SquareRect r);
    void setRects(std::vector<SquareRect> rects);

    // Where the walks of a simulation ended; none: no overlay.
    void setHeat(HeatFigures f);
    bool hasHeat() const { return !heat_->empty(); }
    const HeatLayer& heat() const { return *heat_; }

    // The square under a point of the widget, if it is one of the stage's.
    std::optional<GridPoint> squareAt(QPoint pos) const;
    // The centre of a square, in widget pixels; and the middle of a seat's pawn.
    QPoint centreOf(GridPoint p) const;
    QPoint pieceCentre(int seat) const;
    // A seat's start disc, with its edge, in board pixels.
    QRectF markerBox(int seat) const;
    QSize sizeHint() const override;

signals:
    void painted(GridPoint p, bool strokeStart, bool shift);  // shift: Shift was held as the stroke began
    void kindPicked(GridPoint p);
    void rectPainted(SquareRect r);  // let go of with the rectangle tool
    void filled(GridPoint p);       // clicked with the fill tool
    void exitDrawn(GridPoint from, GridPoint to, bool bothWays);
    void pathDrawn(const std::vector<GridPoint>& squares, bool bothWays);  // exits from each to the next
    void warpPicked(GridPoint target);
    void startMoved(int seat, GridPoint to);  // a piece dragged with the pieces tool
    void selectionChanged();
    void zoomStep(int steps, QPoint at);  // Ctrl and the wheel at a point: + closer, - farther
    void panned(QPoint by);  // dragged with the middle button, or the left one while Space is held

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void wheelEvent(class QWheelEvent*) override;
    void keyPressEvent(class QKeyEvent*) override;
    void keyReleaseEvent(class QKeyEvent*) override;
    void focusOutEvent(class QFocusEvent*) override;

private:
    // A seat's start square, and the middle and radius of its marker there, in board pixels.
    QRectF pieceRect(int seat) const;
    QPointF markerCentre(int seat) const;
    double markerRadius(int seat) const;
    // The square shows a heatmap figure, which its markers keep clear of.
    bool showsFigure(GridPoint sq) const;
    std::optional<int> pieceAt(QPointF boardPx) const;
    QPointF toBoard(QPoint pos) const;
    std::optional<GridPoint> squareAtBoard(QPointF boardPx) const;
    void paintOverlay(class QPainter& p, const QRectF& shown) const;
    // Walks the squares on the line from the last one to p, so a quick drag leaves no gaps.
    void strokeTo(GridPoint p, const std::function<void(GridPoint)>& step);
    void drawMarker(QPainter& p, int seat, QPointF centre, double radius) const;
    // The last rectangle becomes the one from dragFrom_, its kept corner, to `to`.
    void stretchLast(GridPoint to);
    // The hand while panning or ready to, the cross while picking a warp target.
    void showCursor();

    const Stage* stage_ = nullptr;
    view::BoardRenderer renderer_;
    QImage grass_;
    std::array<QColor, 4> seatColours_;  // the colour of each seat's pawn
    bool grid_ = false;
    double zoom_ = 1;
    Tool tool_ = Tool::Paint;
    int16_t brush_ = PathCell;
    bool picking_ = false;
    std::vector<SquareRect> rects_;
    GridPoint anchor_;  // the corner of the last rectangle that Shift and a click keeps
    HeatLayer* heat_;
    bool space_ = false;  // held: the left button pans

    enum class Drag { None, Paint, Rect, Exit, Path, Select, Piece, Pan } drag_ = Drag::None;
    QPoint panFrom_;  // global pixels
    GridPoint dragFrom_;
    GridPoint dragLast_;
    bool dragShift_ = false;
    std::vector<GridPoint> path_;  // the squares a path drag has passed
    int dragSeat_ = -1;
    QPointF dragPoint_;  // board pixels
};

}  // namespace tw::editor
