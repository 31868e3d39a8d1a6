#include "editor/board_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "assets/assets.h"

namespace tw::editor {
namespace {

QPointF centre(GridPoint p) { return QPointF((p.x + 0.5) * kSquarePx, (p.y + 0.5) * kSquarePx); }

// An arrow from square a to square b, set off to its right so that a way back shows beside it.
void drawArrow(QPainter& p, GridPoint a, GridPoint b) {
    QPointF from = centre(a), to = centre(b);
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    if (len < 1) return;
    const QPointF u = d / len, side(-u.y() * 3, u.x() * 3);
    from += side + u * 6;
    to += side - u * 8;
    p.drawLine(from, to);
    const QPointF back = to - u * 7;
    QPolygonF head{to, back + QPointF(-u.y(), u.x()) * 4, back - QPointF(-u.y(), u.x()) * 4};
    p.drawPolygon(head);
}

}  // namespace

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
    if (!all.contains(selection_.topLeft)) selection_ = SquareRect{};
    selection_.width = static_cast<int16_t>(std::min<int>(selection_.width, stage_->boardWidth - selection_.topLeft.x));
    selection_.height = static_cast<int16_t>(std::min<int>(selection_.height, stage_->boardHeight - selection_.topLeft.y));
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
    setCursor(on ? Qt::CrossCursor : Qt::ArrowCursor);
}

void BoardCanvas::setSelection(SquareRect r) {
    if (r == selection_) return;
    selection_ = r;
    update();
    emit selectionChanged();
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

QRectF BoardCanvas::pieceRect(int seat) const {
    const GridPoint at = stage_->startPositions[size_t(seat)];
    return QRectF(at.x * kSquarePx, at.y * kSquarePx, kSquarePx, kSquarePx);
}

// Each seat's marker has its own quarter of the square, so four on a square all show.
QPointF BoardCanvas::markerCentre(int seat) const {
    const double q = kSquarePx / 4.0;
    return pieceRect(seat).topLeft() + QPointF(q * (1 + 2 * (seat % 2)), q * (1 + 2 * (seat / 2)));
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
    p.drawImage(board, renderer_.surface());
    QPen frame(QColor(255, 255, 255), 2);
    frame.setCosmetic(true);
    frame.setJoinStyle(Qt::MiterJoin);
    p.setPen(frame);
    p.drawRect(board.adjusted(-1 / zoom_, -1 / zoom_, 1 / zoom_, 1 / zoom_));
    const QRectF r = e->rect();
    paintOverlay(p, QRectF(r.topLeft() / zoom_, r.size() / zoom_).translated(-kMarginPx, -kMarginPx));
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
    QPen warpPen(QColor(200, 0, 200), 2, Qt::DashLine);
    warpPen.setCosmetic(true);
    for (int16_t y = 0; y < s.boardHeight; ++y) {
        for (int16_t x = 0; x < s.boardWidth; ++x) {
            const Cell& c = s.cell(x, y);
            if (!warpWorks(c) || !reaches({x, y}, c.warpTargets[0])) continue;
            p.setPen(warpPen);
            p.setBrush(Qt::NoBrush);
            p.drawLine(centre({x, y}), centre(c.warpTargets[0]));
            p.drawEllipse(centre(c.warpTargets[0]), 6, 6);
        }
    }
    for (int pass = 0; pass < 2; ++pass) {
        QPen pen(pass == 0 ? QColor(255, 255, 255) : QColor(20, 20, 20), pass == 0 ? 4 : 1.5);
        pen.setCosmetic(true);
        p.setPen(pen);
        p.setBrush(pass == 0 ? QColor(255, 255, 255) : QColor(20, 20, 20));
        for (int16_t y = 0; y < s.boardHeight; ++y)
            for (int16_t x = 0; x < s.boardWidth; ++x) {
                const Cell& c = s.cell(x, y);
                for (int k = 0; k < std::min<int>(c.exitCount, kSlots); ++k)
                    if (reaches({x, y}, c.exits[size_t(k)])) drawArrow(p, {x, y}, c.exits[size_t(k)]);
            }
    }
    heat_->paintFigures(p, shown);
    for (int seat = 0; seat < s.stageSeats; ++seat)
        if (!(drag_ == Drag::Piece && seat == dragSeat_))
            drawMarker(p, seat, markerCentre(seat));
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen selPen(QColor(255, 255, 0), 2);
    selPen.setCosmetic(true);
    p.setPen(selPen);
    p.setBrush(Qt::NoBrush);
    const SquareRect r = selection_;
    if (!r.empty())
        p.drawRect(QRectF(r.topLeft.x * kSquarePx, r.topLeft.y * kSquarePx, r.width * kSquarePx, r.height * kSquarePx));
    if (drag_ == Drag::Exit) {
        QPen band(QColor(20, 20, 20), 2, Qt::DashLine);
        band.setCosmetic(true);
        p.setPen(band);
        p.drawLine(centre(dragFrom_), dragPoint_);
    } else if (drag_ == Drag::Path) {
        QPen band(QColor(20, 20, 20), 2, Qt::DashLine);
        band.setCosmetic(true);
        p.setPen(band);
        QPolygonF line;
        for (GridPoint sq : path_) line << centre(sq);
        p.drawPolyline(line);
    } else if (drag_ == Drag::Piece) {
        p.setRenderHint(QPainter::Antialiasing);
        drawMarker(p, dragSeat_, dragPoint_);
    }
}

// A seat's start: a disc of its pawn's colour with its number, so colour is not all that tells them apart.
void BoardCanvas::drawMarker(QPainter& p, int seat, QPointF at) const {
    const double r = kSquarePx / 4.0 - 0.5;
    QPen edge(QColor(20, 20, 20), 1.5);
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
        if (tool_ == Tool::Paint) emit kindPicked(*square);
        return;
    }
    if (e->button() != Qt::LeftButton) return;
    dragFrom_ = dragLast_ = *square;
    setSelection(SquareRect{*square, 1, 1});
    switch (tool_) {
    case Tool::Paint:
        drag_ = Drag::Paint;
        emit painted(*square, true);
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
    dragPoint_ = toBoard(e->position().toPoint());
    const std::optional<GridPoint> square = squareAtBoard(dragPoint_);
    if (drag_ == Drag::Paint && square && !(*square == dragLast_))
        strokeTo(*square, [this](GridPoint p) { emit painted(p, false); });
    if (drag_ == Drag::Path && square && !(*square == dragLast_))
        strokeTo(*square, [this](GridPoint p) { path_.push_back(p); });
    if (drag_ == Drag::Select && square) setSelection(SquareRect::spanning(dragFrom_, *square));
    update();
}

void BoardCanvas::mouseReleaseEvent(QMouseEvent* e) {
    const Drag drag = std::exchange(drag_, Drag::None);
    if (drag == Drag::None || e->button() != Qt::LeftButton) return;
    const std::optional<GridPoint> square = squareAtBoard(toBoard(e->position().toPoint()));
    if (drag == Drag::Exit && square && !(*square == dragFrom_))
        emit exitDrawn(dragFrom_, *square, e->modifiers().testFlag(Qt::ShiftModifier));
    if (drag == Drag::Path && path_.size() > 1) emit pathDrawn(path_, e->modifiers().testFlag(Qt::ShiftModifier));
    if (drag == Drag::Piece && square) emit startMoved(dragSeat_, *square);
    update();
}

void BoardCanvas::wheelEvent(QWheelEvent* e) {
    if (!e->modifiers().testFlag(Qt::ControlModifier) || e->angleDelta().y() == 0) {
        e->ignore();  // the scroll area scrolls
        return;
    }
    emit zoomStep(e->angleDelta().y() > 0 ? 1 : -1, e->position().toPoint());
}

}  // namespace tw::editor
