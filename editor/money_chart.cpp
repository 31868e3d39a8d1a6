/*
 * Paints each seat's mean money as a line over the rounds, with grid, axes and legend.
 * setFigures() copies the means out of the simulation's figures and asks for a repaint;
 * paintEvent() later works from that copy alone. It first fits a scale around the means and 0,
 * then measures the texts to leave room for them, and draws last. Without any games the copy is
 * empty and just the background is painted.
 */
#include "editor/money_chart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "editor/inspector.h"
#include "view/heat_scale.h"

namespace tw::editor {
namespace {

const QColor kInk(0x20, 0x20, 0x20);

// A seat's line: its colour cased in dark ink, so that the yellow and green read on white.
void drawSeatLine(QPainter& p, int seat, const QPainterPath& line) {
    p.setBrush(Qt::NoBrush);
    // The ink is 4 wide and the colour over it 2, which leaves a dark edge of 1 on each side.
    p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(line);
    p.setPen(QPen(QColor::fromRgb(QRgb(seatColour(seat))), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(line);
}

}  // namespace

MoneyChart::MoneyChart(QWidget* parent) : QWidget(parent) { setMinimumSize(260, 140); }

void MoneyChart::setFigures(const SimFigures& f, int seats) {
    seats_ = f.games > 0 ? seats : 0;
    // One entry for the start and one for each round. An entry holds four seats, so seats must not
    // exceed 4.
    means_.assign(seats_ ? f.sums.roundMoney.size() : 0, {});
    for (size_t r = 0; r < means_.size(); ++r)
        for (int i = 0; i < seats_; ++i) means_[r][size_t(i)] = f.meanMoney(r, i);
    update();
}

QStringList MoneyChart::legend() const {
    QStringList names;
    for (int i = 0; i < seats_; ++i) names << Inspector::shortKindName(i + 1);
    return names;
}

void MoneyChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    if (means_.empty()) return;
    // Entry 0 is the start, so 41 entries make 40 rounds.
    const int rounds = int(means_.size()) - 1;
    double lo = 0, hi = 0;  // the scale always shows 0
    for (const auto& round : means_)
        for (int i = 0; i < seats_; ++i) {
            lo = std::min(lo, round[size_t(i)]);
            hi = std::max(hi, round[size_t(i)]);
        }
    // Aims at about four steps over the range. The step is a divisor below, so it has to be above
    // 0 even when all means are 0.
    const double yStep = view::niceStep((hi - lo) / 4);
    // Both ends move outwards to whole steps: with a step of 250, -130 and 820 become -250 and
    // 1000. The end above is at least one step higher, since yAt() divides by the difference.
    lo = std::floor(lo / yStep) * yStep;
    hi = std::max(lo + yStep, std::ceil(hi / yStep) * yStep);
    // At least 1, so that a short game gets no ticks between rounds.
    const double xStep = std::max(1.0, view::niceStep(rounds / 8.0));

    const QFontMetrics fm(font());
    const QStringList names = legend();
    // Measured with a fixed wide figure, not the real ones, so the plot keeps its width as the
    // means change.
    int legendWidth = 0;
    for (int i = 0; i < seats_; ++i)
        legendWidth = std::max(legendWidth, fm.horizontalAdvance(names[i] + "  " + view::shortFigure(-99999)));
    const int left = std::max(fm.horizontalAdvance(QString::number(lo, 'f', 0)),
                              fm.horizontalAdvance(QString::number(hi, 'f', 0))) + 10;
    // On the right, 16 to the swatch and 22 to its text take 38 of the 40 beside the text's width.
    // Below, there is room for the round numbers and the axis title.
    const QRectF plot = QRectF(rect()).adjusted(left, fm.height() / 2.0 + 2, -(legendWidth + 40),
                                                -(2 * fm.height() + 8));
    // Guards against dividing by 0 when there is a start but no round.
    const auto xAt = [&](double r) { return plot.left() + plot.width() * r / std::max(1, rounds); };
    // Widget y grows downwards, so lo lies at the bottom edge and hi at the top.
    const auto yAt = [&](double v) { return plot.bottom() - plot.height() * (v - lo) / (hi - lo); };

    // The grid, a darker line at 0, and the axes with their figures.
    const QColor text = palette().color(QPalette::Text);
    // Repeated adding can overshoot hi slightly; half a step of slack keeps the top line. The test
    // for the 0 line allows for the same error.
    for (double v = lo; v <= hi + yStep / 2; v += yStep) {
        p.setPen(std::abs(v) < yStep / 2 ? palette().color(QPalette::Mid) : palette().color(QPalette::Midlight));
        p.drawLine(QPointF(plot.left(), yAt(v)), QPointF(plot.right(), yAt(v)));
        p.setPen(text);
        p.drawText(QRectF(0, yAt(v) - fm.height() / 2.0, left - 6, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(v, 'f', 0));
    }
    p.setPen(text);
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    for (double r = 0; r <= rounds; r += xStep) {
        p.drawLine(QPointF(xAt(r), plot.bottom()), QPointF(xAt(r), plot.bottom() + 4));
        p.drawText(QRectF(xAt(r) - 30, plot.bottom() + 4, 60, fm.height()), Qt::AlignHCenter | Qt::AlignTop,
                   QString::number(r, 'f', 0));
    }
    p.drawText(QRectF(plot.left(), plot.bottom() + 4 + fm.height(), plot.width(), fm.height()), Qt::AlignHCenter,
               tr("Round (0: the start)"));

    p.setRenderHint(QPainter::Antialiasing);
    p.save();
    // Three pixels wider than the plot, so that a line running along the edge keeps its full
    // width. The clip is undone before the legend, which lies outside it.
    p.setClipRect(plot.adjusted(-3, -3, 3, 3));
    // About a point a pixel, however many rounds there are.
    const int every = std::max(1, rounds / std::max(1, int(plot.width())));
    for (int i = 0; i < seats_; ++i) {
        QPainterPath line;
        // Always ends on the last round: 1000 rounds on 300 pixels give steps of 3, so r runs 0,
        // 3, ... 999, 1000, and then 1001 ends the loop.
        for (int r = 0; r <= rounds; r = r < rounds ? std::min(r + every, rounds) : rounds + 1) {
            const QPointF at(xAt(r), yAt(means_[size_t(r)][size_t(i)]));
            if (r == 0) line.moveTo(at);
            else line.lineTo(at);
        }
        drawSeatLine(p, i, line);
    }
    p.restore();

    // The legend beside the plot: each seat's line, name and mean money at the end.
    const double legendX = plot.right() + 16;
    for (int i = 0; i < seats_; ++i) {
        // Entries are 1.4 text heights apart, the first centred half a height below the plot's
        // top.
        const double y = plot.top() + fm.height() * (0.5 + 1.4 * i);
        QPainterPath swatch;
        swatch.moveTo(legendX, y);
        swatch.lineTo(legendX + 16, y);
        drawSeatLine(p, i, swatch);
        p.setPen(text);
        p.drawText(QRectF(legendX + 22, y - fm.height() / 2.0, legendWidth + 10, fm.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, names[i] + "  " + view::shortFigure(means_.back()[size_t(i)]));
    }
}

}  // namespace tw::editor
