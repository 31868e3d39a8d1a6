#include "editor/board_canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "assets/assets.h"
#include "view/board_renderer.h"

namespace tw::editor {
namespace {

QPointF centre(GridPoint p) { return QPointF((p.x + 0.5) * kSquarePx, (p.y + 0.5) * kSquarePx); }

// The radius of a start marker: in its quarter of the square, or in its corner; and its edge.
constexpr double kMarker = kSquarePx / 4.0 - 0.5;
constexpr double kCornerMarker = 5;
constexpr double kMarkerEdge = 1.5;

// What a square shows that lines keep off: the symbol of a warp, rest or event square, or the
// figures of a money box; empty for the others.
QRectF faceOf(const Stage& s, GridPoint p) {
    const Cell& c = s.cell(p);
    const QPointF at = squareRect(p).topLeft();
    if (c.kind == WarpCell || c.kind == RestCell || c.kind == EventCell) return QRectF(at + QPointF(6, 6), QSizeF(20, 20));
    if (isOwnedKind(c.kind) && c.amount > 0 && !view::amountText(c.amount).isEmpty())
        return QRectF(at + QPointF(1, 22), QSizeF(30, 8));
    return {};
}

// The stretch [t0, t1] of the line o + t u that runs inside r, if any.
std::optional<std::pair<double, double>> inside(const QRectF& r, QPointF o, QPointF u) {
    double t0 = -1e9, t1 = 1e9;
    const auto clip = [&](double lo, double hi, double from, double step) {
        if (std::abs(step) < 1e-9) return from >= lo && from <= hi;
        double a = (lo - from) / step, b = (hi - from) / step;
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        return t0 < t1;
    };
    if (r.isEmpty() || !clip(r.left(), r.right(), o.x(), u.x()) || !clip(r.top(), r.bottom(), o.y(), u.y()))
        return std::nullopt;
    return std::pair(t0, t1);
}

// Exits keep to the band round a square's edge, where the tiles show least: each is a short
// arrow across the edge it crosses, on the line between points above the squares' middles
// (clear of the money box), cut back where it would reach a face. An arrow is set off to its
// right, so that a way back shows beside it.
constexpr double kLaneY = 12;       // the line between two squares, from a square's top
constexpr double kArrowHalf = 5.5;  // how far an arrow reaches either side of the edge
constexpr double kHeadLength = 4.5, kHeadHalfWidth = 3;
constexpr double kArrowSide = 3.5;  // from the line to the arrow
constexpr double kShaft = 1.5;
constexpr double kRim = 1;          // the light rim round an arrow

QPointF lanePoint(GridPoint p) { return QPointF((p.x + 0.5) * kSquarePx, p.y * kSquarePx + kLaneY); }

// An arrow from square a to square b: across their shared edge, or for squares apart, from a's
// edge to b's. `rim` draws the light rim that goes beneath, else the dark arrow.
void drawArrow(QPainter& p, const Stage& s, GridPoint a, GridPoint b, bool rim) {
    const QPointF d = lanePoint(b) - lanePoint(a);
    const double len = std::hypot(d.x(), d.y());
    if (len < 1) return;
    const QPointF u = d / len, right(-u.y(), u.x());
    const QPointF o = lanePoint(a) + right * kArrowSide;
    double tail = inside(squareRect(a), o, u)->second - kArrowHalf;
    double tip = inside(squareRect(b), o, u)->first + kArrowHalf;
    // A face grows by the arrow's half width across the arrow and by its rim along it.
    const double across = kHeadHalfWidth + kRim;
    const double growX = std::abs(u.x()) * kRim + std::abs(u.y()) * across;
    const double growY = std::abs(u.y()) * kRim + std::abs(u.x()) * across;
    if (const auto f = inside(faceOf(s, a).adjusted(-growX, -growY, growX, growY), o, u)) tail = std::max(tail, f->second);
    if (const auto f = inside(faceOf(s, b).adjusted(-growX, -growY, growX, growY), o, u)) tip = std::min(tip, f->first);
    tail = std::min(tail, tip - kHeadLength);
    const QPointF from = o + u * tail, to = o + u * tip, base = to - u * kHeadLength;
    const QPolygonF head{to, base + right * kHeadHalfWidth, base - right * kHeadHalfWidth};
    const QColor colour = rim ? QColor(255, 255, 255) : QColor(20, 20, 20);
    p.setPen(QPen(colour, kShaft + (rim ? 2 * kRim : 0), Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from - (rim ? u * kRim : QPointF()), base);
    p.setPen(rim ? QPen(colour, 2 * kRim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(head);
}

// A working warp: a dashed line from its square to a frame just inside its target's edge,
// passing beneath the faces of the squares it crosses.
void drawWarp(QPainter& p, const Stage& s, GridPoint from, GridPoint to) {
    const QColor colour(200, 0, 200);
    const QPointF a = centre(from), d = centre(to) - a;
    const double len = std::hypot(d.x(), d.y());
    if (len >= 1) {
        const QPointF end = a + d / len * inside(squareRect(to), a, d / len)->first;
        const QRect span = QRectF(a, end).normalized().toAlignedRect();
        QRegion open = span.adjusted(-2, -2, 2, 2);
        for (int y = span.top() / kSquarePx; y <= std::min<int>(span.bottom() / kSquarePx, s.boardHeight - 1); ++y)
            for (int x = span.left() / kSquarePx; x <= std::min<int>(span.right() / kSquarePx, s.boardWidth - 1); ++x)
                open -= faceOf(s, {int16_t(x), int16_t(y)}).adjusted(-1, -1, 1, 1).toAlignedRect();
        QPen line(colour, 2, Qt::DashLine);
        line.setCosmetic(true);
        p.save();
        p.setClipRegion(open, Qt::IntersectClip);
        p.setPen(line);
        p.drawLine(a, end);
        p.restore();
    }
    QPen frame(colour, 2);
    frame.setCosmetic(true);
    p.setPen(frame);
    p.setBrush(Qt::NoBrush);
    p.drawRect(squareRect(to).adjusted(1, 1, -1, -1));
}

}  // namespace

QRectF squareRect(GridPoint p) { return QRectF(p.x * kSquarePx, p.y * kSquarePx, kSquarePx, kSquarePx); }

BoardCanvas::BoardCanvas(QWidget* parent)
    : QWidget(parent), grass_(renderer_.tiles().copy(0, 0, 16, 16)), heat_(new HeatLayer(this)) {
    for (int i = 0; i < 4; ++i) {
        const QImage piece = assets::piece(i);
        QRect box;
        for (int y = 0; y < piece.height(); ++y)
            for (int x = 0; x < piece.width(); ++x)
                if (qAlpha(piece.pixel(x, y)) > 0) box |= QRect(x, y, 1, 1);
        seatColours_[size_t(i)] = piece.pixelColor(box.center());
    }
}

void BoardCanvas::setStage(const Stage* s) {
    stage_ = s;
    stageChanged();
}

void BoardCanvas::stageChanged() {
    if (!stage_) return;
    renderer_.drawBoard(*stage_);
    const SquareRect all{{0, 0}, stage_->boardWidth, stage_->boardHeight};
    std::erase_if(rects_, [&](const SquareRect& r) { return !all.contains(r.topLeft); });
    for (SquareRect& r : rects_) {
        r.width = static_cast<int16_t>(std::min<int>(r.width, stage_->boardWidth - r.topLeft.x));
        r.height = static_cast<int16_t>(std::min<int>(r.height, stage_->boardHeight - r.topLeft.y));
    }
    if (heat_->figures().landings.size() != size_t(stage_->boardWidth) * size_t(stage_->boardHeight))
        heat_->setFigures({});
    setFixedSize(sizeHint());
    update();
}

QSize BoardCanvas::sizeHint() const {
    if (!stage_) return {};
    return QSize(int(std::ceil((stage_->boardWidth * kSquarePx + 2 * kMarginPx) * zoom_)),
                 int(std::ceil((stage_->boardHeight * kSquarePx + 2 * kMarginPx) * zoom_)));
}

void BoardCanvas::setZoom(double z) {
    zoom_ = std::clamp(z, 0.05, 8.0);
    setFixedSize(sizeHint());
    update();
}

double BoardCanvas::fitZoom(QSize room) const {
    if (!stage_) return 1;
    const double w = stage_->boardWidth * kSquarePx + 2 * kMarginPx;
    const double h = stage_->boardHeight * kSquarePx + 2 * kMarginPx;
    return std::min(room.width() / w, room.height() / h);
}

void BoardCanvas::setGrid(bool on) {
    grid_ = on;
    update();
}

void BoardCanvas::setTool(Tool t) {
    tool_ = t;
    drag_ = Drag::None;
}

void BoardCanvas::setPicking(bool on) {
    picking_ = on;
    showCursor();
}

void BoardCanvas::showCursor() {
    setCursor(drag_ == Drag::Pan ? Qt::ClosedHandCursor
              : space_           ? Qt::OpenHandCursor
              : picking_         ? Qt::CrossCursor
                                 : Qt::ArrowCursor);
}

void BoardCanvas::setSelection(SquareRect r) { setRects(r.empty() ? std::vector<SquareRect>{} : std::vector{r}); }

void BoardCanvas::setRects(std::vector<SquareRect> rects) {
    anchor_ = rects.empty() ? GridPoint{} : rects.back().topLeft;
    if (rects == rects_) return;
    rects_ = std::move(rects);
    update();
    emit selectionChanged();
}

void BoardCanvas::stretchLast(GridPoint to) {
    std::vector<SquareRect> rects = rects_;
    const SquareRect r = SquareRect::spanning(dragFrom_, to);
    if (rects.empty()) rects.push_back(r);
    else rects.back() = r;
    setRects(std::move(rects));
    anchor_ = dragFrom_;
}

void BoardCanvas::setHeat(HeatFigures f) {
    heat_->setFigures(std::move(f));
    update();
}

QPointF BoardCanvas::toBoard(QPoint pos) const { return QPointF(pos) / zoom_ - QPointF(kMarginPx, kMarginPx); }

std::optional<GridPoint> BoardCanvas::squareAtBoard(QPointF b) const {
    if (!stage_ || b.x() < 0 || b.y() < 0) return std::nullopt;
    const GridPoint p{static_cast<int16_t>(b.x() / kSquarePx), static_cast<int16_t>(b.y() / kSquarePx)};
    if (!stage_->onStage(p)) return std::nullopt;
    return p;
}

std::optional<GridPoint> BoardCanvas::squareAt(QPoint pos) const { return squareAtBoard(toBoard(pos)); }

QPoint BoardCanvas::centreOf(GridPoint p) const {
    return ((centre(p) + QPointF(kMarginPx, kMarginPx)) * zoom_).toPoint();
}

QPoint BoardCanvas::pieceCentre(int seat) const {
    return ((markerCentre(seat) + QPointF(kMarginPx, kMarginPx)) * zoom_).toPoint();
}

QRectF BoardCanvas::pieceRect(int seat) const { return squareRect(stage_->startPositions[size_t(seat)]); }

bool BoardCanvas::showsFigure(GridPoint sq) const {
    return HeatLayer::figuresShow(zoom_) && !heat_->empty() && !heat_->figureAt(sq).isEmpty();
}

// Each seat's marker has its own quarter of the square, so four on a square all show. Where the
// square shows a heatmap figure across its middle, the markers are smaller, in its corners.
QPointF BoardCanvas::markerCentre(int seat) const {
    const QPointF corner = pieceRect(seat).topLeft();
    if (showsFigure(stage_->startPositions[size_t(seat)])) {
        const double near = kCornerMarker + kMarkerEdge / 2, far = kSquarePx - near;
        return corner + QPointF(seat % 2 ? far : near, seat / 2 ? far : near);
    }
    const double q = kSquarePx / 4.0;
    return corner + QPointF(q * (1 + 2 * (seat % 2)), q * (1 + 2 * (seat / 2)));
}

double BoardCanvas::markerRadius(int seat) const {
    return showsFigure(stage_->startPositions[size_t(seat)]) ? kCornerMarker : kMarker;
}

QRectF BoardCanvas::markerBox(int seat) const {
    const double r = markerRadius(seat) + kMarkerEdge / 2;
    return QRectF(markerCentre(seat) - QPointF(r, r), QSizeF(2 * r, 2 * r));
}

// A press takes the marker nearest to it on that square.
std::optional<int> BoardCanvas::pieceAt(QPointF b) const {
    std::optional<int> best;
    double bestDistance = 0;
    for (int seat = 0; seat < stage_->stageSeats; ++seat) {
        const QRectF square = pieceRect(seat);
        if (!square.contains(b)) continue;
        const QPointF d = markerCentre(seat) - b;
        const double distance = d.x() * d.x() + d.y() * d.y();
        if (!best || distance < bestDistance) {
            best = seat;
            bestDistance = distance;
        }
    }
    return best;
}

void BoardCanvas::paintEvent(QPaintEvent* e) {
    if (!stage_) return;
    QPainter p(this);
    p.scale(zoom_, zoom_);
    // The grass around the board is dimmed and the board framed, so the margin does not pass for squares.
    const QRectF all(0, 0, width() / zoom_ + 1, height() / zoom_ + 1);
    p.fillRect(all, QBrush(grass_));
    p.fillRect(all, QColor(0, 0, 0, 110));
    p.translate(kMarginPx, kMarginPx);
    const QRectF board(0, 0, stage_->boardWidth * kSquarePx, stage_->boardHeight * kSquarePx);
    // At 1x, 2x and 4x the board is painted where it shows, each pixel a block of the zoom's
    // size; at any other zoom (out, or to fit), from its whole picture.
    const QRectF shown = QRectF(QPointF(e->rect().topLeft()) / zoom_, QSizeF(e->rect().size()) / zoom_)
                             .translated(-kMarginPx, -kMarginPx);
    if (zoom_ == 1.0 || zoom_ == 2.0 || zoom_ == 4.0)
        renderer_.paint(p, shown.toAlignedRect());
    else
        p.drawImage(board, renderer_.surface());
    QPen frame(QColor(255, 255, 255), 2);
    frame.setCosmetic(true);
    frame.setJoinStyle(Qt::MiterJoin);
    p.setPen(frame);
    p.drawRect(board.adjusted(-1 / zoom_, -1 / zoom_, 1 / zoom_, 1 / zoom_));
    paintOverlay(p, shown);
}

// Only what reaches the exposed part `shown` (board pixels) is drawn: a big stage has thousands
// of arrows.
void BoardCanvas::paintOverlay(QPainter& p, const QRectF& shown) const {
    const Stage& s = *stage_;
    const auto reaches = [&](GridPoint a, GridPoint b) {
        return QRectF(centre(a), centre(b)).normalized().adjusted(-16, -16, 16, 16).intersects(shown);
    };
    heat_->paintShading(p, shown);
    if (grid_) {
        QPen line(QColor(0, 0, 0, 90), 1);
        line.setCosmetic(true);
        p.setPen(line);
        for (int x = 1; x < s.boardWidth; ++x) p.drawLine(QPointF(x * kSquarePx, 0), QPointF(x * kSquarePx, s.boardHeight * kSquarePx));
        for (int y = 1; y < s.boardHeight; ++y) p.drawLine(QPointF(0, y * kSquarePx), QPointF(s.boardWidth * kSquarePx, y * kSquarePx));
    }
    p.setRenderHint(QPainter::Antialiasing);
    // Warps first, then the exits over them.
    for (int16_t y = 0; y < s.boardHeight; ++y)
        for (int16_t x = 0; x < s.boardWidth; ++x) {
            const Cell& c = s.cell(x, y);
            if (warpWorks(c) && reaches({x, y}, c.warpTargets[0])) drawWarp(p, s, {x, y}, c.warpTargets[0]);
        }
    for (const bool rim : {true, false})
        for (int16_t y = 0; y < s.boardHeight; ++y)
            for (int16_t x = 0; x < s.boardWidth; ++x) {
                const Cell& c = s.cell(x, y);
                for (int k = 0; k < std::min<int>(c.exitCount, kSlots); ++k)
                    if (reaches({x, y}, c.exits[size_t(k)])) drawArrow(p, s, {x, y}, c.exits[size_t(k)], rim);
            }
    heat_->paintFigures(p, shown);
    for (int seat = 0; seat < s.stageSeats; ++seat)
        if (!(drag_ == Drag::Piece && seat == dragSeat_))
            drawMarker(p, seat, markerCentre(seat), markerRadius(seat));
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen selPen(QColor(255, 255, 0), 2);
    selPen.setCosmetic(true);
    p.setPen(selPen);
    p.setBrush(Qt::NoBrush);
    const auto inPixels = [](const SquareRect& r) {
        return QRectF(r.topLeft.x * kSquarePx, r.topLeft.y * kSquarePx, r.width * kSquarePx, r.height * kSquarePx);
    };
    const SquareRect r = selection();
    const QRectF selected = inPixels(r);
    if (drag_ == Drag::Rect) {
        p.setOpacity(0.6);
        const QImage tile = renderer_.tiles().copy(0, brush_ * kSquarePx, kSquarePx, kSquarePx);
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x) p.drawImage(selected.topLeft() + QPointF(x, y) * kSquarePx, tile);
        p.setOpacity(1);
    }
    for (const SquareRect& each : rects_) p.drawRect(inPixels(each));
    if (drag_ == Drag::Exit || drag_ == Drag::Path) {
        QPen band(QColor(20, 20, 20), 2, Qt::DashLine);
        band.setCosmetic(true);
        p.setPen(band);
        QPolygonF line;
        if (drag_ == Drag::Exit) line << centre(dragFrom_) << dragPoint_;
        else
            for (GridPoint sq : path_) line << centre(sq);
        p.drawPolyline(line);
    } else if (drag_ == Drag::Piece) {
        p.setRenderHint(QPainter::Antialiasing);
        drawMarker(p, dragSeat_, dragPoint_, kMarker);
    }
}

// A seat's start: a disc of its pawn's colour with its number, so colour is not all that tells them apart.
void BoardCanvas::drawMarker(QPainter& p, int seat, QPointF at, double r) const {
    QPen edge(QColor(20, 20, 20), kMarkerEdge);
    edge.setCosmetic(true);
    p.setPen(edge);
    p.setBrush(seatColours_[size_t(seat)]);
    p.drawEllipse(at, r, r);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(int(r * 1.6));
    p.setFont(f);
    p.setPen(qGray(seatColours_[size_t(seat)].rgb()) > 130 ? Qt::black : Qt::white);
    p.drawText(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r), Qt::AlignCenter, QString::number(seat + 1));
}

void BoardCanvas::mousePressEvent(QMouseEvent* e) {
    if (!stage_) return;
    const QPointF b = toBoard(e->position().toPoint());
    const std::optional<GridPoint> square = squareAtBoard(b);
    dragPoint_ = b;
    if (e->button() == Qt::MiddleButton || (e->button() == Qt::LeftButton && space_)) {
        drag_ = Drag::Pan;
        panFrom_ = e->globalPosition().toPoint();
        showCursor();
        return;
    }
    if (e->button() == Qt::LeftButton && picking_) {
        if (square) emit warpPicked(*square);
        return;
    }
    // The pieces tool takes up a piece, or else selects; the other tools reach the square beneath.
    if (e->button() == Qt::LeftButton && tool_ == Tool::Pieces) {
        if (const std::optional<int> seat = pieceAt(b)) {
            drag_ = Drag::Piece;
            dragSeat_ = *seat;
            update();
            return;
        }
    }
    if (!square) return;
    if (e->button() == Qt::RightButton) {
        if (paints(tool_)) emit kindPicked(*square);
        return;
    }
    if (e->button() != Qt::LeftButton) return;
    dragFrom_ = dragLast_ = *square;
    // Selecting, Ctrl adds a rectangle and Shift stretches the last one from its kept corner.
    const bool selects = tool_ == Tool::Select || tool_ == Tool::Pieces;
    if (selects && e->modifiers().testFlag(Qt::ShiftModifier) && hasSelection()) {
        dragFrom_ = anchor_;
        stretchLast(*square);
    } else if (selects && e->modifiers().testFlag(Qt::ControlModifier)) {
        std::vector<SquareRect> rects = rects_;
        rects.push_back(SquareRect{*square, 1, 1});
        setRects(std::move(rects));
    } else {
        setSelection(SquareRect{*square, 1, 1});
    }
    anchor_ = dragFrom_;  // the corner a drag from here keeps
    switch (tool_) {
    case Tool::Paint:
    case Tool::Stamp:
        drag_ = Drag::Paint;
        dragShift_ = e->modifiers().testFlag(Qt::ShiftModifier);
        emit painted(*square, true, dragShift_);
        break;
    case Tool::Rect:
        drag_ = Drag::Rect;
        break;
    case Tool::Fill:
        emit filled(*square);
        break;
    case Tool::Exits:
        drag_ = Drag::Exit;
        break;
    case Tool::Path:
        drag_ = Drag::Path;
        path_ = {*square};
        break;
    case Tool::Select:
    case Tool::Pieces:
        drag_ = Drag::Select;
        break;
    }
    update();
}

void BoardCanvas::strokeTo(GridPoint to, const std::function<void(GridPoint)>& step) {
    int x = dragLast_.x, y = dragLast_.y;
    const int dx = std::abs(to.x - x), dy = -std::abs(to.y - y);
    const int sx = x < to.x ? 1 : -1, sy = y < to.y ? 1 : -1;
    int err = dx + dy;
    while (x != to.x || y != to.y) {
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
        step(GridPoint{static_cast<int16_t>(x), static_cast<int16_t>(y)});
    }
    dragLast_ = to;
}

void BoardCanvas::mouseMoveEvent(QMouseEvent* e) {
    if (drag_ == Drag::None) return;
    if (drag_ == Drag::Pan) {
        const QPoint now = e->globalPosition().toPoint();
        emit panned(now - std::exchange(panFrom_, now));
        return;
    }
    dragPoint_ = toBoard(e->position().toPoint());
    const std::optional<GridPoint> square = squareAtBoard(dragPoint_);
    if (drag_ == Drag::Paint && square && !(*square == dragLast_))
        strokeTo(*square, [this](GridPoint p) { emit painted(p, false, dragShift_); });
    if (drag_ == Drag::Path && square && !(*square == dragLast_))
        strokeTo(*square, [this](GridPoint p) { path_.push_back(p); });
    if ((drag_ == Drag::Select || drag_ == Drag::Rect) && square) stretchLast(*square);
    update();
}

void BoardCanvas::mouseReleaseEvent(QMouseEvent* e) {
    const Drag drag = std::exchange(drag_, Drag::None);
    showCursor();
    if (drag == Drag::None || drag == Drag::Pan || e->button() != Qt::LeftButton) return;
    const std::optional<GridPoint> square = squareAtBoard(toBoard(e->position().toPoint()));
    if (drag == Drag::Exit && square && !(*square == dragFrom_))
        emit exitDrawn(dragFrom_, *square, e->modifiers().testFlag(Qt::ShiftModifier));
    if (drag == Drag::Path && path_.size() > 1) emit pathDrawn(path_, e->modifiers().testFlag(Qt::ShiftModifier));
    if (drag == Drag::Piece && square) emit startMoved(dragSeat_, *square);
    if (drag == Drag::Rect) emit rectPainted(selection());
    update();
}

void BoardCanvas::wheelEvent(QWheelEvent* e) {
    if (!e->modifiers().testFlag(Qt::ControlModifier) || e->angleDelta().y() == 0) {
        e->ignore();  // the scroll area scrolls
        return;
    }
    emit zoomStep(e->angleDelta().y() > 0 ? 1 : -1, e->position().toPoint());
}

void BoardCanvas::keyPressEvent(QKeyEvent* e) {
    if (e->key() != Qt::Key_Space) return QWidget::keyPressEvent(e);
    if (!e->isAutoRepeat()) {
        space_ = true;
        showCursor();
    }
}

void BoardCanvas::keyReleaseEvent(QKeyEvent* e) {
    if (e->key() != Qt::Key_Space) return QWidget::keyReleaseEvent(e);
    if (e->isAutoRepeat()) return;
    space_ = false;
    showCursor();
}

void BoardCanvas::focusOutEvent(QFocusEvent* e) {
    space_ = false;
    showCursor();
    QWidget::focusOutEvent(e);
}

}  // namespace tw::editor
