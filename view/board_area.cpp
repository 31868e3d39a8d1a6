/*
 * Turns the board into Qt widgets and turns pointer input on them into squares. The area holds an
 * inner widget, the inner widget holds the surface, and the pieces and target boxes are children
 * of the surface, so moving the surface by offset_ carries them all. Surface and piece events are
 * converted to twips of the surface and meet in the same BoardArea methods, which drag the view or
 * call boardPressed. In the other direction the renderer reports changed pixels through present,
 * and the surface's next paint event fetches them. The session must be set before a pointer event
 * reaches a piece, since handedOn dereferences it.
 */
#include "view/board_area.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>
#include <cstdint>

#include "assets/assets.h"

namespace tw::view {

namespace {

// Shift must be the only one held of Shift, Control and Alt; other modifier flags are masked out,
// so they neither help nor hinder.
bool exactlyShift(Qt::KeyboardModifiers mods) {
    return (mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ShiftModifier;
}
}  // namespace

// --- the board surface ---

BoardSurface::BoardSurface(BoardArea& area, QWidget* parent) : QWidget(parent), area_(area) {
    setObjectName("Main");
}

bool BoardSurface::event(QEvent* e) {
    if (e->type() != QEvent::ToolTip) return QWidget::event(e);
    const auto* help = static_cast<QHelpEvent*>(e);
    const GridPoint sq = squareAtTwips(pxToTwips(help->pos().x()), pxToTwips(help->pos().y()));
    // The rectangle is the square under the pointer. Qt drops the tip once the pointer leaves it,
    // so the neighbouring square can then show its own.
    area_.showSquareTip(pxToTwips(help->pos().x()), pxToTwips(help->pos().y()), help->globalPos(), this,
                        QRect(sq.x * kSquarePx, sq.y * kSquarePx, kSquarePx, kSquarePx));
    return true;
}

void BoardSurface::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    area_.renderer().paint(p, e->rect());
}

void BoardSurface::mousePressEvent(QMouseEvent* e) {
    area_.surfacePress(pxToTwips(e->position().x()), pxToTwips(e->position().y()), e->button(), e->modifiers());
}

void BoardSurface::mouseMoveEvent(QMouseEvent* e) {
    area_.surfaceMove(pxToTwips(e->position().x()), pxToTwips(e->position().y()));
}

void BoardSurface::mouseReleaseEvent(QMouseEvent*) { area_.surfaceRelease(); }

// The second press of a double-click is no press of its own.
void BoardSurface::mouseDoubleClickEvent(QMouseEvent*) { area_.surfaceDoubleClick(); }

// --- the pieces ---

PieceImage::PieceImage(BoardArea& area, int seat, QWidget* parent)
    : QWidget(parent), area_(area), seat_(seat), image_(assets::piece(seat)) {
    setObjectName(QString("Unit%1").arg(seat));
    resize(kSquarePx, kSquarePx);
}

// A piece shows the tooltip of the square it stands on.
bool PieceImage::event(QEvent* e) {
    if (e->type() != QEvent::ToolTip) return QWidget::event(e);
    const auto* help = static_cast<QHelpEvent*>(e);
    // The square comes from the session's player position, not from where this widget stands;
    // showState places the widget from the GameState instead.
    const QPointF at = area_.handedOn(seat_, help->pos());
    area_.showSquareTip(at.x(), at.y(), help->globalPos(), this, rect());
    return true;
}

void PieceImage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

void PieceImage::mousePressEvent(QMouseEvent* e) {
    const QPointF at = area_.handedOn(seat_, e->position());
    area_.surfacePress(at.x(), at.y(), e->button(), e->modifiers());
}

// Qt keeps sending moves to the widget that took the press, so a drag begun on a piece arrives
// here and has to be passed on.
void PieceImage::mouseMoveEvent(QMouseEvent* e) {
    const QPointF at = area_.handedOn(seat_, e->position());
    area_.surfaceMove(at.x(), at.y());
}

void PieceImage::mouseReleaseEvent(QMouseEvent*) { area_.surfaceRelease(); }

// A double-click on a piece does nothing, and does not reach the surface either.
void PieceImage::mouseDoubleClickEvent(QMouseEvent* e) { e->accept(); }

// --- the target boxes ---

TargetOutline::TargetOutline(int box, QWidget* parent) : QWidget(parent), colour_(Qt::blue), key_(box % 10) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(kSquarePx, kSquarePx);
    hide();
}

void TargetOutline::setColour(Colour c) {
    const QColor next = QColor::fromRgb(QRgb(c));
    // showState sets the colour of each lit box on every call, so an unchanged colour must not
    // cost a repaint.
    if (next == colour_) return;
    colour_ = next;
    update();
}

void TargetOutline::showKey() {
    if (keyShown_) return;
    keyShown_ = true;
    update();
}

// The seat's colour three pixels wide, with a dark line inside it, so that a yellow box shows
// on a grey square too. The key stands on a tag of the outline's colour in the top left corner,
// clear of the money box below, lined like the outline.
void TargetOutline::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor dark = QColor::fromRgb(QRgb(assets::kOutline));
    // The top and bottom bars take the full width and the side bars fit between them.
    // QRect::bottom() is the last row inside, hence the + 1: in a box 32 pixels high with width 3
    // the lower bar starts at 31 - 3 + 1 = 29 and fills rows 29 to 31.
    const auto ring = [&p](QRect r, int width, QColor c) {
        p.fillRect(r.left(), r.top(), r.width(), width, c);
        p.fillRect(r.left(), r.bottom() - width + 1, r.width(), width, c);
        p.fillRect(r.left(), r.top() + width, width, r.height() - 2 * width, c);
        p.fillRect(r.right() - width + 1, r.top() + width, width, r.height() - 2 * width, c);
    };
    ring(rect(), 3, colour_);
    ring(rect().adjusted(3, 3, -3, -3), 1, dark);
    if (!keyShown_) return;
    // Digits of 4 x 7 pixels, a row to a hex digit, the top row first, the left pixel its top bit.
    static constexpr std::array<uint32_t, 10> kDigits{0x6999996, 0x2622227, 0x691248F, 0xE11611E, 0x26AAF22,
                                                      0xF8E1196, 0x688E996, 0xF122444, 0x6996996, 0x6997116};
    // The tag covers the corner of the dark inner ring, so the next two fills lead that line
    // around the tag's right and lower edges. They start at 3 because the outer three pixels
    // already have the outline's colour.
    p.fillRect(0, 0, 6, 9, colour_);
    p.fillRect(6, 3, 1, 7, dark);
    p.fillRect(3, 9, 3, 1, dark);
    // Ink follows the brightness of the tag: pure yellow has a qGray of 215 and gets dark digits,
    // pure blue has 39 and gets white ones.
    const QColor ink = qGray(colour_.rgb()) > 128 ? dark : QColor(Qt::white);
    // Row 0, column 0 is bit 27 and row 6, column 3 is bit 0. For key 1 the top hex digit is 2,
    // binary 0010, so only column 2 is inked in that row.
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 4; ++col)
            if (kDigits[size_t(key_)] >> (4 * (6 - row) + 3 - col) & 1) p.fillRect(1 + col, 1 + row, 1, 1, ink);
}

// --- the board area ---

BoardArea::BoardArea(QWidget* parent) : QFrame(parent) {
    setObjectName("Field");
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    inner_ = new QWidget(this);
    // The filter lets this class paint the inner widget and take its double-clicks without a
    // subclass of its own.
    inner_->installEventFilter(this);
    surface_ = new BoardSurface(*this, inner_);
    for (int i = 0; i < 4; ++i) pieces_[size_t(i)] = new PieceImage(*this, i, surface_);
    // Made after the pieces on purpose: Qt stacks later siblings higher, so the outlines lie over
    // the pieces.
    for (size_t i = 0; i < boxes_.size(); ++i) boxes_[i] = new TargetOutline(int(i) + 1, surface_);
    renderer_.present = [this](const QRect& r) { present(r); };
    placeSurface();
}

void BoardArea::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    // Only the inner widget follows the new size. The view offset stays as it was, so a resize
    // does not centre the view again.
    inner_->setGeometry(contentsRect());
}

bool BoardArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched != inner_) return QFrame::eventFilter(watched, event);
    if (event->type() == QEvent::Paint) {
        if (fieldShown_) {
            QPainter p(inner_);
            paintField(p, renderer_.tiles());
        }
        // The paint event is consumed even before the background has been asked for.
        return true;
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        setViewOffset(TwipsPlace{0, 0});  // outside the surface: always back home
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void BoardArea::showBoxKeys() {
    for (TargetOutline* box : boxes_) box->showKey();
}

void BoardArea::drawFieldBackground() {
    if (fieldShown_) return;
    fieldShown_ = true;
    inner_->update();
}

void BoardArea::placeSurface() { surface_->move(twipsToPx(offset_.left), twipsToPx(offset_.top)); }

void BoardArea::setViewOffset(TwipsPlace p) {
    offset_ = p;
    placeSurface();
}

// Puts the middle of square (x, y) in the middle of the inner widget. With cells of 480 twips and
// a width of 9600, x = 10 gives -4800 + 4800 - 240 = -240, so the square spans 4560 to 5040 around
// 4800. Nothing is clamped, so a square at the edge leaves field showing beside the board.
void BoardArea::centreView(int16_t x, int16_t y) {
    const double w = pxToTwips(inner_->width()), h = pxToTwips(inner_->height());
    setViewOffset(TwipsPlace{-double(cellTwips) * x + w / 2 - cellTwips / 2.0,
                             -double(cellTwips) * y + h / 2 - cellTwips / 2.0});
}

// The surface widget takes the size of the renderer's board.
void BoardArea::fitSurface() {
    if (surface_->size() != renderer_.size()) surface_->resize(renderer_.size());
}

void BoardArea::showState(const GameSession& s, const GameState& st) {
    fitSurface();
    for (int i = 0; i < 4; ++i) {
        PieceImage* piece = pieces_[size_t(i)];
        const Piece& p = st.pieces[size_t(i)];
        const TwipsPlace at = piecePlace(p.square);
        piece->move(twipsToPx(at.left), twipsToPx(at.top));
        piece->setVisible(p.visible);
    }
    // The boxes stand on the exits of the moving seat's square, once the die has stopped.
    const bool shown = s.currentSeat >= 0 && !st.rolling();
    // Index i means the same exit throughout: lit[i], exits[i] and boxes_[i] belong together. An
    // unlit box keeps its old entry in boxSquares_, so that entry counts only while the box is
    // showing.
    for (size_t i = 0; i < boxes_.size(); ++i) {
        const bool lit = shown && st.lit[i];
        if (lit) {
            const int seat = s.currentSeat;
            boxSquares_[i] = s.cell(s.players[size_t(seat)].pos).exits[i];
            const TwipsPlace at = boxPlace(boxSquares_[i]);
            boxes_[i]->move(twipsToPx(at.left), twipsToPx(at.top));
            boxes_[i]->setColour(seatColour(seat));
        }
        boxes_[i]->setVisible(lit);
    }
}

void BoardArea::present(const QRect& r) {
    // The size comes first, because update() clips to the widget's present rectangle and would
    // lose squares of a board that has just grown.
    fitSurface();
    surface_->update(r);
}

// A piece is drawn higher than its square, so its own top edge lies over the square above. Adding
// the image point to the unlifted square keeps the result on the piece's square.
QPointF BoardArea::handedOn(int seat, QPointF inImagePx) const {
    const TwipsPlace at = pieceToBoard(*session_, seat, pxToTwips(inImagePx.x()), pxToTwips(inImagePx.y()));
    return QPointF(at.left, at.top);
}

QString squareToolTip(const GameSession& s, GridPoint square) {
    // Tested before the cell is looked up, so a point off the stage gives an empty tip.
    if (!s.onStage(square)) return {};
    const Cell& c = s.cell(square);
    switch (c.kind) {
    case Ground: return {};
    case PathCell: return BoardArea::tr("道のマス");
    case WarpCell: return BoardArea::tr("ﾜｰﾌﾟのマス");
    case RestCell: return BoardArea::tr("一回休みのマス");
    case EventCell: return BoardArea::tr("ｲﾍﾞﾝﾄのマス");
    case BlankCell: return BoardArea::tr("空白のマス");
    default: break;
    }
    if (!isOwnedKind(c.kind)) return BoardArea::tr("種類 %1 のマス").arg(c.kind);
    // Owned kinds count from 1 and seats from 0: kind 1 belongs to players[0], and an empty name
    // is replaced by the kind's number.
    const std::string& name = s.players[static_cast<size_t>(c.kind - 1)].name;
    const QString owner = name.empty() ? BoardArea::tr("ﾌﾟﾚｲﾔｰ %1").arg(c.kind) : QString::fromStdString(name);
    const QString sign = c.sign == 0 ? BoardArea::tr("お金のマス(ﾌﾟﾗｽ）: 止まった人が金額を受け取ります")
                                     : BoardArea::tr("お金のマス(ﾏｲﾅｽ）: 止まった人が金額を支払います");
    const QString amount = c.amount > 0 ? BoardArea::tr("金額: %1 Gold").arg(c.amount)
                                        : BoardArea::tr("金額: まだなし (ここで止まった時に決まります)");
    return sign + '\n' + BoardArea::tr("持ち主: %1").arg(owner) + '\n' + amount;
}

QString BoardArea::tipAt(GridPoint square) const {
    const QString tip = session_ ? squareToolTip(*session_, square) : QString();
    for (size_t i = 0; i < boxes_.size(); ++i) {
        // Hidden boxes are passed over first because their squares may be out of date. The first
        // match wins, and i = 9 gives key 0, as on the outline.
        if (boxes_[i]->isHidden() || !(boxSquares_[i] == square)) continue;
        const QString key = tr("数字ｷｰ %1 でここへ進めます").arg((i + 1) % 10);
        return tip.isEmpty() ? key : tip + '\n' + key;
    }
    return tip;
}

void BoardArea::showSquareTip(double x, double y, QPoint global, QWidget* widget, const QRect& within) {
    const QString tip = tipAt(squareAtTwips(x, y));
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(global, tip, widget, within);
}

void BoardArea::surfacePress(double x, double y, Qt::MouseButton button, Qt::KeyboardModifiers mods) {
    MouseButton b;
    switch (button) {
    case Qt::LeftButton: b = MouseButton::Left; break;
    case Qt::RightButton: b = MouseButton::Right; break;
    case Qt::MiddleButton: b = MouseButton::Middle; break;
    default: return;  // the game knows three buttons
    }
    // Starting a drag does not swallow the press; boardPressed is still called for it below.
    if (b == MouseButton::Left && exactlyShift(mods)) {
        dragging_ = true;
        dragStartX_ = x;
        dragStartY_ = int16_t(std::nearbyint(y));
    }
    if (boardPressed) boardPressed(b, squareAtTwips(x, y));
}

void BoardArea::surfaceMove(double x, double y) {
    if (!dragging_) return;
    // x and y are measured on the surface, which moves along with the drag. Grabbed at 300 and
    // read at 450, the offset grows by 150; the surface then follows, the same pointer position
    // reads 300 again, and the view rests.
    setViewOffset(TwipsPlace{offset_.left + x - dragStartX_, offset_.top + y - dragStartY_});
}

// The release of whichever button ends the drag, as the button is not passed on.
void BoardArea::surfaceRelease() { dragging_ = false; }

void BoardArea::surfaceDoubleClick() {
    // Over the surface the view goes home only in the Waiting phase, unlike a double-click on the
    // field around it.
    if (session_ && session_->phase == Phase::Waiting) setViewOffset(TwipsPlace{0, 0});
}

}  // namespace tw::view
