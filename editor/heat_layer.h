// After a simulation, where the walks ended, over the board: each square shaded by its landings
// and given its figure (landings per game), with a tooltip of its landings and the money that
// changed hands there; and the scale that tells what the shades mean.
#pragma once

#include <QFont>
#include <QObject>
#include <QRectF>
#include <QWidget>

#include <cstdint>
#include <vector>

#include "core/session.h"
#include "sim/simulation.h"

class QPainter;

namespace tw::editor {

class BoardCanvas;

struct HeatFigures {
    int64_t games = 0;
    int16_t width = 0;              // squares in a row
    std::vector<int64_t> landings;  // walks ended on each square, row by row, over the games
    std::vector<int64_t> moved;     // money that changed hands on each square, over the games
    int64_t most() const;
    double perGame(int64_t n) const { return sim::perGame(n, games); }
};

class HeatLayer : public QObject {
    Q_OBJECT
public:
    explicit HeatLayer(BoardCanvas* canvas);
    void setFigures(HeatFigures f);
    const HeatFigures& figures() const { return f_; }
    bool empty() const { return f_.landings.empty(); }

    // Painted in board pixels, the shading under the exits and the figures over them; only what
    // reaches `shown`.
    void paintShading(QPainter& p, const QRectF& shown) const;
    void paintFigures(QPainter& p, const QRectF& shown) const;
    // The figure a square shows, empty where no walk ended; and its tooltip.
    QString figureAt(GridPoint sq) const;
    // Squares drawn this large, at `zoom`, carry their figures.
    static bool figuresShow(double zoom) { return kSquarePx * zoom >= 24; }
    // The ink of a square's figure, its digits centred in the square, in board pixels; empty
    // where it has none.
    QRectF figureBox(GridPoint sq) const;
    QString toolTipAt(GridPoint sq) const;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QFont figureFont() const;
    int64_t landingsAt(GridPoint sq) const { return f_.landings[size_t(sq.y) * size_t(f_.width) + size_t(sq.x)]; }

    BoardCanvas* canvas_;
    HeatFigures f_;
    int64_t most_ = 0;
};

// The colours from none to the most landings a square had, with their figures per game.
class HeatScale : public QWidget {
    Q_OBJECT
public:
    explicit HeatScale(QWidget* parent = nullptr);
    void setFigures(const HeatFigures& f);
    // The figures under the ticks, from 0 to the most.
    QStringList ticks() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    double top_ = 0;  // the most landings of a square, per game
    bool shown_ = false;
};

}  // namespace tw::editor
