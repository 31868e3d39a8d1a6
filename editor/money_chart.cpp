#include "editor/money_chart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace tw::editor {

MoneyChart::MoneyChart(QWidget* parent) : QWidget(parent) { setMinimumSize(200, 100); }

void MoneyChart::show(const SimFigures& f, int seats) {
    seats_ = seats;
    means_.assign(f.roundGames.size(), {});
    for (size_t r = 0; r < f.roundGames.size(); ++r)
        for (int i = 0; i < seats; ++i) means_[r][size_t(i)] = f.meanMoney(r, i);
    update();
}

void MoneyChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    if (means_.empty()) return;
    double lo = 0, hi = 0;  // the scale always shows 0
    for (const auto& round : means_)
        for (int i = 0; i < seats_; ++i) {
            lo = std::min(lo, round[size_t(i)]);
            hi = std::max(hi, round[size_t(i)]);
        }
    if (hi - lo < 1) hi = lo + 1;
    const QFontMetrics fm(font());
    const int left = fm.horizontalAdvance(QString::number(-99999)) + 6;
    const QRectF plot = QRectF(rect()).adjusted(left, fm.height() / 2.0, -6, -fm.height() / 2.0 - 2);
    const auto xAt = [&](size_t r) {
        return plot.left() + (means_.size() > 1 ? plot.width() * double(r) / double(means_.size() - 1) : 0);
    };
    const auto yAt = [&](double v) { return plot.bottom() - plot.height() * (v - lo) / (hi - lo); };
    p.setPen(palette().color(QPalette::Mid));
    p.drawLine(QPointF(plot.left(), yAt(0)), QPointF(plot.right(), yAt(0)));
    p.setPen(palette().color(QPalette::Text));
    for (double v : {lo, 0.0, hi})
        p.drawText(QRectF(0, yAt(v) - fm.height() / 2.0, left - 4, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(v, 'f', 0));
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < seats_; ++i) {
        QPainterPath line;
        for (size_t r = 0; r < means_.size(); ++r) {
            const QPointF pt(xAt(r), yAt(means_[r][size_t(i)]));
            if (r == 0) line.moveTo(pt);
            else line.lineTo(pt);
        }
        p.setPen(QPen(QColor::fromRgb(QRgb(seatColour(i))).darker(i == 2 ? 130 : 100), 2));
        p.drawPath(line);
    }
}

}  // namespace tw::editor
