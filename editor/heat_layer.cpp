/*
 * Turns row-by-row landing counts into colours, figures and tooltips over a BoardCanvas.
 * HeatLayer::setFigures stores the counts and keeps their maximum, and both paint methods divide
 * by that maximum to choose a shade, so the two must change together. figureAt yields the text
 * that figureBox measures and paintFigures draws. The layer filters the canvas's events to answer
 * tooltip requests itself. HeatScale keeps no counts, just the highest rate per game, so it must
 * be given the same figures for its ramp to match the board.
 */
#include "editor/heat_layer.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

#include "editor/board_canvas.h"
#include "view/heat_scale.h"

namespace tw::editor {
namespace {

const QColor kInk(0x20, 0x20, 0x20);

// Text on a shade: dark on the pale ones, white on the deep ones.
QColor inkOn(const QColor& shade) { return shade.lightness() > 140 ? kInk : QColor(Qt::white); }

}  // namespace

// With no squares max_element would return the end iterator, which may not be dereferenced, so
// empty figures give 0.
int64_t HeatFigures::most() const { return landings.empty() ? 0 : *std::max_element(landings.begin(), landings.end()); }

// The canvas is the QObject parent as well, so it deletes the layer with itself and canvas_ needs
// no other owner.
HeatLayer::HeatLayer(BoardCanvas* canvas) : QObject(canvas), canvas_(canvas) { canvas->installEventFilter(this); }

void HeatLayer::setFigures(HeatFigures f) {
    f_ = std::move(f);
    // Read from f_, since f has just been moved from.
    most_ = f_.most();
}

// The board is veiled, so that only the shading is in colour: a square with no landings stays grey.
void HeatLayer::paintShading(QPainter& p, const QRectF& shown) const {
    // The width test keeps the division on the next line from dividing by zero.
    if (empty() || f_.width <= 0) return;
    // Rounds down, so that landingsAt, which checks no bounds, is asked for complete rows only:
    // 200 counts at width 20 give rows 0 to 9.
    const int height = int(f_.landings.size() / size_t(f_.width));
    p.fillRect(QRectF(0, 0, f_.width * kSquarePx, height * kSquarePx).intersected(shown), QColor(70, 70, 70, 150));
    for (int16_t y = 0; y < height; ++y)
        for (int16_t x = 0; x < f_.width; ++x) {
            const int64_t n = landingsAt({x, y});
            // A count that passes is above 0, so most_ is too, and the ratio below lies above 0
            // and at most 1.
            if (n <= 0 || !squareRect({x, y}).intersects(shown)) continue;
            QColor shade = view::heatColour(double(n) / double(most_));
            shade.setAlpha(200);
            p.fillRect(squareRect({x, y}), shade);
        }
}

// Figures are Latin digits: a Latin face where there is one, since a Japanese face made bold at
// 10 px draws the decimal point like a comma.
QFont HeatLayer::figureFont() const {
    QFont font = canvas_->font();
    font.setFamilies({QStringLiteral("DejaVu Sans"), font.family()});
    font.setPixelSize(10);
    font.setBold(true);
    return font;
}

QRectF HeatLayer::figureBox(GridPoint sq) const {
    const QString text = figureAt(sq);
    if (text.isEmpty()) return {};
    // The rectangle is relative to the start of the baseline, and paintFigures subtracts that
    // offset again. If the ink's top left is (1, -8) and the box lands at (100, 40), the text is
    // drawn from (99, 48).
    QRectF ink = QFontMetricsF(figureFont()).tightBoundingRect(text);
    ink.moveCenter(squareRect(sq).center());
    return ink;
}

// The shade again over the exits, so that they recede behind the figures, while the squares are
// big enough to read a figure.
void HeatLayer::paintFigures(QPainter& p, const QRectF& shown) const {
    // m11 is the painter's horizontal scale, which serves as the zoom here.
    if (empty() || f_.width <= 0 || !figuresShow(p.transform().m11())) return;
    const QFont font = figureFont();
    const QFontMetricsF metrics(font);
    p.setFont(font);
    const int height = int(f_.landings.size() / size_t(f_.width));
    for (int16_t y = 0; y < height; ++y)
        for (int16_t x = 0; x < f_.width; ++x) {
            const QString text = figureAt({x, y});
            const QRectF square = squareRect({x, y});
            if (text.isEmpty() || !square.intersects(shown)) continue;
            QColor shade = view::heatColour(double(landingsAt({x, y})) / double(most_));
            p.setPen(inkOn(shade));
            shade.setAlpha(170);
            p.fillRect(square, shade);
            // At the baseline that puts the ink where figureBox says.
            p.drawText(figureBox({x, y}).topLeft() - metrics.tightBoundingRect(text).topLeft(), text);
        }
}

QString HeatLayer::figureAt(GridPoint sq) const {
    const int64_t n = landingsAt(sq);
    return n > 0 ? view::shortFigure(f_.perGame(n)) : QString();
}

QString HeatLayer::toolTipAt(GridPoint sq) const {
    // Both vectors are read at this index without a check, so the square must lie on the board: at
    // width 10, square (3, 2) is entry 23.
    const size_t i = size_t(sq.y) * size_t(f_.width) + size_t(sq.x);
    // The plural count of tr is an int, so a larger number of games is cut to the greatest int.
    const int games = int(std::min<int64_t>(f_.games, INT32_MAX));
    return tr("Square (%1, %2)").arg(sq.x).arg(sq.y) + '\n' +
           tr("Landings: %1 per game (%2 in %n game(s))", "", games)
               .arg(view::shortFigure(f_.perGame(f_.landings[i])))
               .arg(f_.landings[i]) +
           '\n' +
           tr("Money that changed hands: %1 per game (%2 in all)")
               .arg(view::shortFigure(f_.perGame(f_.moved[i])))
               .arg(f_.moved[i]);
}

bool HeatLayer::eventFilter(QObject* watched, QEvent* e) {
    // False lets the canvas handle the event itself, as it must for everything but a tooltip over
    // a board with figures.
    if (watched != canvas_ || e->type() != QEvent::ToolTip || empty()) return false;
    const auto* help = static_cast<QHelpEvent*>(e);
    const std::optional<GridPoint> sq = canvas_->squareAt(help->pos());
    if (!sq) {
        QToolTip::hideText();
        return true;
    }
    // Half a square back from the centre, in widget pixels. Qt hides the tip once the cursor
    // leaves this area, so the next square gets its own tip.
    const QPoint corner = canvas_->centreOf(*sq) - QPoint(1, 1) * int(kSquarePx * canvas_->zoom() / 2);
    const QRect area(corner, QSize(1, 1) * int(kSquarePx * canvas_->zoom()));
    QToolTip::showText(help->globalPos(), toolTipAt(*sq), canvas_, area);
    return true;
}

HeatScale::HeatScale(QWidget* parent) : QWidget(parent) { setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed); }

void HeatScale::setFigures(const HeatFigures& f) {
    shown_ = !f.landings.empty() && f.games > 0;
    top_ = f.perGame(f.most());
    updateGeometry();
    update();
}

QStringList HeatScale::ticks() const {
    QStringList out;
    // Even quarters of the top rate: a top of 6 gives 0, 1.5, 3, 4.5 and 6.
    for (int i = 0; i <= 4; ++i) out << view::shortFigure(top_ * i / 4);
    return out;
}

// The bar and ticks take 18 pixels above two lines of text, which leaves 4 below. A change to the
// offsets in paintEvent must be made here too.
QSize HeatScale::sizeHint() const { return {260, fontMetrics().height() * 2 + 22}; }

void HeatScale::paintEvent(QPaintEvent*) {
    if (!shown_) return;
    QPainter p(this);
    const QFontMetrics fm(font());
    p.setPen(palette().color(QPalette::WindowText));
    const QStringList labels = ticks();
    // Room at each end for half a figure.
    const int half = fm.horizontalAdvance(labels.last()) / 2 + 2;
    const QRect bar(half, 2, std::min(width() - 2 * half, 320), 12);
    QLinearGradient ramp(bar.topLeft(), bar.topRight());
    for (int i = 0; i <= 10; ++i) ramp.setColorAt(i / 10.0, view::heatColour(i / 10.0));
    p.fillRect(bar, ramp);
    p.drawRect(bar.adjusted(0, 0, -1, -1));
    for (int i = 0; i < labels.size(); ++i) {
        // The last tick falls on the bar's last pixel: a bar 237 wide puts the ticks 0, 59, 118,
        // 177 and 236 from its left.
        const int x = bar.left() + (bar.width() - 1) * i / 4;
        p.drawLine(x, bar.bottom() + 1, x, bar.bottom() + 4);
        p.drawText(QRect(x - 40, bar.bottom() + 5, 80, fm.height()), Qt::AlignHCenter | Qt::AlignTop, labels[i]);
    }
    p.drawText(QRect(0, bar.bottom() + 5 + fm.height(), width(), fm.height()), Qt::AlignLeft | Qt::AlignVCenter,
               tr("Landings on the square per game; unshaded: none"));
}

}  // namespace tw::editor
