/*
 * Draws the heatmap and the money plot with QPainter into images in memory and turns images into
 * PNG bytes. Both drawings only read the simulation's totals and divide them by the number of
 * games as they go. Encoding first tries to bring the picture down to a palette and falls back to
 * full colour. startGui must have run before the drawing functions, since they use fonts; they do
 * not call it themselves.
 */
#include "pictures.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

#include "view/board_renderer.h"
#include "view/heat_scale.h"

namespace tw::tool {
namespace {

constexpr int kMargin = 16;
// Qt works out the level as (100 - quality) * 9 / 91 in whole numbers: 21 * 9 / 91 gives 2.
constexpr int kPngQuality = 79;  // zlib level 2; Qt's default is level 6
const QColor kPaper(0xF7, 0xF7, 0xF4);
const QColor kInk(0x20, 0x20, 0x20);

QFont textFont(int px, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

}  // namespace

// Works in one pass: each pixel's colour is looked up in a hash table, gets the next free index if
// it is new, and the index is written to the output. Converting to RGB32 first drops any
// transparency and gives each pixel the same top byte, so equal colours compare equal as plain
// numbers.
QImage paletted(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    const int height = rgb.height();
    QImage out(rgb.size(), QImage::Format_Indexed8);
    view::preferHugePages(out);
    QList<QRgb> colours;  // in the order they first appear
    // Colour to index, open-addressed: 1024 slots for at most 256 colours keep the probes short.
    // A slot holds the colour above its index; an empty one, a value no colour makes.
    constexpr int kSlotBits = 10;
    constexpr uint64_t kEmpty = ~uint64_t{0};
    std::array<uint64_t, 1 << kSlotBits> table;
    table.fill(kEmpty);
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* line = out.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const QRgb c = in[x];
            // The product wraps at 32 bits and its top 10 bits pick the slot, from 0 to 1023.
            uint32_t slot = (c * 0x9E3779B1u) >> (32 - kSlotBits);
            // An empty slot shifted down is 56 one-bits, which no 32-bit colour equals, so the
            // loop body gets to see it. At most 256 slots are ever filled, so a probe always ends
            // at the colour or at an empty slot.
            while ((table[slot] >> 8) != c) {
                if (table[slot] == kEmpty) {
                    // A new colour with all 256 indexes in use: a byte per pixel no longer
                    // suffices, and the null image tells the caller to keep the original.
                    if (colours.size() == 256) return {};
                    // The third colour found, say 0xFF202020, has index 2 and is stored as
                    // 0xFF20202002.
                    table[slot] = uint64_t{c} << 8 | uint64_t(colours.size());
                    colours.append(c);
                    break;
                }
                // Another colour has this slot, so try the next one; the mask wraps 1023 round to
                // 0.
                slot = (slot + 1) & ((1u << kSlotBits) - 1);
            }
            // The cast keeps the lowest byte of the slot, which is the index, for new and known
            // colours alike.
            line[x] = static_cast<uchar>(table[slot]);
        }
    }
    out.setColorTable(colours);
    return out;
}

// The platform has to be in the environment before the application object is made, as Qt reads it
// while constructing. Qt also keeps references to argc and argv, so these are static and outlive
// the call.
void startGui() {
    if (QGuiApplication::instance()) return;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tallowin-tool";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);  // lives until the program ends
}

std::string pngBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(kPngQuality);
    const QImage few = paletted(picture);
    writer.write(few.isNull() ? picture : few);  // into memory: it cannot fail
    return bytes.toStdString();
}

// Paints in layers, each over the last: the dimmed board, a shade and a figure for each square,
// then the legend below. The endings are indexed row by row and must cover the whole board, or
// at() throws.
QImage heatmap(const Stage& stage, const sim::SimResult& r, int64_t games, const std::string& caption) {
    view::BoardRenderer renderer;
    renderer.drawBoard(stage);
    const QImage& board = renderer.surface();
    // Small boards are drawn larger, pixel for pixel, so that the figures fit their squares.
    const int scale = std::clamp((720 + board.width() - 1) / std::max(1, board.width()), 1, 3);
    // The scale is 720 divided by the board's width, rounded up and kept from 1 to 3: a board 320
    // pixels wide gets 3, one of 640 gets 2, and from 720 on it stays at 1.
    const int square = kSquarePx * scale;
    const QSize boardSize = board.size() * scale;
    const int titleH = 34;
    const int legendH = 84;
    // A narrow board still gets 520 pixels, so that the caption and the legend have room.
    const int width = std::max(boardSize.width() + 2 * kMargin, 520);
    QImage out(width, titleH + boardSize.height() + legendH, QImage::Format_RGB32);
    out.fill(kPaper);
    QPainter p(&out);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(kInk);
    p.setFont(textFont(15, true));
    p.drawText(QRect(kMargin, 0, width - 2 * kMargin, titleH), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromStdString(caption));

    const QPoint origin(kMargin, titleH);
    // The board in grey and dimmed, so that only the shading is in colour.
    p.drawImage(QRect(origin, boardSize), board.convertToFormat(QImage::Format_Grayscale8));
    p.fillRect(QRect(origin, boardSize), QColor(0, 0, 0, 110));
    const int64_t most = r.endings.empty() ? 0 : *std::max_element(r.endings.begin(), r.endings.end());
    // Smaller squares have no room for readable figures. With 32-pixel tiles this means figures at
    // scale 2 and 3 but not at 1.
    const bool figures = square >= 48;
    p.setFont(textFont(square / 4, true));
    for (int y = 0; y < stage.boardHeight; ++y) {
        for (int x = 0; x < stage.boardWidth; ++x) {
            const int64_t n = r.endings.at(static_cast<size_t>(y * stage.boardWidth + x));
            // Leaves the square grey, and also guards the division below: once some count is above
            // zero, so is the highest.
            if (n == 0) continue;
            const QColor c = view::heatColour(static_cast<double>(n) / static_cast<double>(most));
            const QRect cell(origin + QPoint(x * square, y * square), QSize(square, square));
            QColor fill = c;
            // Partly see-through, so the board's own drawing stays visible under the shade.
            fill.setAlpha(170);
            p.fillRect(cell, fill);
            if (!figures) continue;
            // Dark figures on light shades and white ones on dark, judged on a lightness from 0 to
            // 255.
            p.setPen(c.lightness() > 140 ? kInk : Qt::white);
            p.drawText(cell, Qt::AlignCenter, view::shortFigure(sim::perGame(n, games)));
        }
    }

    // The legend: the colour scale from none to the most walks a square had.
    const int barTop = titleH + boardSize.height() + 14;
    const QRect bar(kMargin, barTop, std::min(360, width - 2 * kMargin), 16);
    QLinearGradient ramp(bar.topLeft(), bar.topRight());
    // Qt blends in straight lines between stops, so eleven samples make the bar follow the scale
    // that shades the squares.
    for (int i = 0; i <= 10; ++i) ramp.setColorAt(i / 10.0, view::heatColour(i / 10.0));
    p.fillRect(bar, ramp);
    p.setPen(kInk);
    // A one-pixel outline reaches one pixel past the rectangle's width and height; the adjustment
    // keeps it on the bar.
    p.drawRect(bar.adjusted(0, 0, -1, -1));
    p.setFont(textFont(12));
    const double top = sim::perGame(most, games);
    for (int i = 0; i <= 4; ++i) {
        // Width minus one puts the last tick on the bar's last pixel: for 360 pixels the offsets
        // are 0, 89, 179, 269 and 359.
        const int x = bar.left() + (bar.width() - 1) * i / 4;
        p.drawLine(x, bar.bottom() + 1, x, bar.bottom() + 5);
        const QRect label(x - 40, bar.bottom() + 6, 80, 16);
        p.drawText(label, Qt::AlignHCenter | Qt::AlignTop, view::shortFigure(top * i / 4));
    }
    p.drawText(QRect(kMargin, bar.bottom() + 26, width - 2 * kMargin, 18), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("Walks that ended on the square, per game (mean of %1 games); unshaded: none.").arg(games));
    return out;
}

// roundMoney is read as round, then seat, with the start in row 0, so it needs at least that row,
// and its size is one more than the rounds played. The value range is found first, because the
// axes, the grid and the lines all go through px and py, which depend on it.
QImage moneyPlot(const sim::SimResult& r, int64_t games, const std::string& caption) {
    const int width = 960;
    const int height = 560;
    // The margins hold the rest of the picture: money figures at the left, the legend in 200
    // pixels at the right, the caption above and the round numbers below. That leaves 664 by 444
    // pixels.
    const QRect area(96, 52, width - 96 - 200, height - 52 - 64);
    const int rounds = static_cast<int>(r.roundMoney.size()) - 1;
    const auto mean = [&](int round, int seat) {
        return sim::perGame(r.roundMoney[static_cast<size_t>(round)][static_cast<size_t>(seat)], games);
    };
    // Starting both at 0 keeps the zero line in the plot even when all the means lie on one side
    // of it.
    double lo = 0;
    double hi = 0;
    for (int round = 0; round <= rounds; ++round)
        for (int seat = 0; seat < r.seats; ++seat) {
            lo = std::min(lo, mean(round, seat));
            hi = std::max(hi, mean(round, seat));
        }
    const double yStep = view::niceStep((hi - lo) / 6);
    // Both ends move outwards to whole steps: with a step of 500, means from -120 to 1430 give an
    // axis from -500 to 1500.
    lo = std::floor(lo / yStep) * yStep;
    // At least one step of height, or py would divide by zero when all the money is 0.
    hi = std::max(lo + yStep, std::ceil(hi / yStep) * yStep);
    // Never below 1, so that a short game gets no grid lines between whole rounds.
    const double xStep = std::max(1.0, view::niceStep(rounds / 10.0));
    // The lower bound of 1 avoids a division by zero when there is only the start.
    const auto px = [&](double round) { return area.left() + area.width() * round / std::max(1, rounds); };
    // Pixel rows count downwards, so more money means subtracting more from the bottom edge.
    const auto py = [&](double money) { return area.bottom() - area.height() * (money - lo) / (hi - lo); };

    QImage out(width, height, QImage::Format_RGB32);
    out.fill(kPaper);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(kInk);
    p.setFont(textFont(15, true));
    p.drawText(QRect(area.left(), 0, width - area.left() - kMargin, 40), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromStdString(caption));

    // Grid and axes, with a darker line at 0 Gold.
    p.setFont(textFont(12));
    // Adding the step again and again gathers rounding errors; the half step of slack makes sure
    // the line at hi is drawn. The loop over rounds below does the same.
    for (double v = lo; v <= hi + yStep / 2; v += yStep) {
        const double y = py(v);
        // For the same reason zero is recognised by being nearer than half a step, not by
        // equality.
        p.setPen(QPen(std::abs(v) < yStep / 2 ? QColor(0x80, 0x80, 0x80) : QColor(0xDD, 0xDD, 0xD8), 1));
        p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        p.setPen(kInk);
        p.drawText(QRectF(0, y - 9, area.left() - 8, 18), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(v, 'f', 0));
    }
    for (double round = 0; round <= rounds + xStep / 2; round += xStep) {
        const double x = px(round);
        p.setPen(QColor(0xDD, 0xDD, 0xD8));
        p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        p.setPen(kInk);
        p.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + 5));
        p.drawText(QRectF(x - 30, area.bottom() + 7, 60, 16), Qt::AlignHCenter | Qt::AlignTop,
                   QString::number(round, 'f', 0));
    }
    p.setPen(QPen(kInk, 1));
    p.drawLine(area.bottomLeft(), area.bottomRight());
    p.drawLine(area.bottomLeft(), area.topLeft());
    p.drawText(QRect(area.left(), height - 30, area.width(), 20), Qt::AlignHCenter,
               QStringLiteral("round (0: the start)"));
    p.save();
    // Moves the origin to the middle of the axis and turns it, so the text runs upwards and its
    // rectangle is centred on the origin. The restore after it brings back plain coordinates for
    // the lines.
    p.translate(18, area.center().y());
    p.rotate(-90);
    p.drawText(QRect(-area.height() / 2, -10, area.height(), 20), Qt::AlignHCenter,
               QStringLiteral("mean money (Gold) over %1 games").arg(games));
    p.restore();

    // One line a seat, in its colour, cased in dark ink so that yellow and green read on paper.
    const bool marks = rounds <= 60;
    for (int seat = 0; seat < r.seats; ++seat) {
        QPainterPath line;
        for (int round = 0; round <= rounds; ++round) {
            const QPointF at(px(round), py(mean(round, seat)));
            if (round == 0) line.moveTo(at);
            else line.lineTo(at);
        }
        const QColor colour = QColor::fromRgb(seatColour(seat));
        // The dots of the seat before left its colour in the brush, and drawPath would fill the
        // open line with it.
        p.setBrush(Qt::NoBrush);
        // The dark line is 5 wide and the coloured one on top 3, which leaves one pixel of casing
        // on each side.
        p.setPen(QPen(kInk, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(line);
        p.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(line);
        // Beyond 60 rounds the dots would crowd: at 60 the plot's 664 pixels give about 11 to a
        // round, and a dot takes 6.
        if (!marks) continue;
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(colour);
        for (int round = 0; round <= rounds; ++round) p.drawEllipse(QPointF(px(round), py(mean(round, seat))), 3, 3);
    }

    // The legend: each seat's colour, name and mean money at the end.
    const int legendX = area.right() + 24;
    p.setFont(textFont(13));
    for (int seat = 0; seat < r.seats; ++seat) {
        const int y = area.top() + 10 + seat * 44;
        const QColor colour = QColor::fromRgb(seatColour(seat));
        p.setPen(QPen(kInk, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(legendX, y, legendX + 28, y);
        p.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(legendX, y, legendX + 28, y);
        p.setPen(kInk);
        p.drawText(QRect(legendX + 38, y - 10, 150, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("ﾌﾟﾚｲﾔｰ %1").arg(seat + 1));
        // The last row of roundMoney, the same value at which the seat's line ends.
        p.drawText(QRect(legendX + 38, y + 8, 150, 18), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("end: %1").arg(view::shortFigure(mean(rounds, seat))));
    }
    return out;
}

}  // namespace tw::tool
