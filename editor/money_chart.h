// Each seat's mean money at the start and after each round, one line per seat in the seat's
// colour, over an axis of rounds, with a legend beside it.
#pragma once

#include <QWidget>

#include <array>
#include <vector>

#include "editor/simulation_run.h"

namespace tw::editor {

class MoneyChart : public QWidget {
    Q_OBJECT
public:
    explicit MoneyChart(QWidget* parent = nullptr);
    void setFigures(const SimFigures& f, int seats);
    // The seats the legend names, in its order.
    QStringList legend() const;
    QSize sizeHint() const override { return {420, 200}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::vector<std::array<double, 4>> means_;  // round 0 is the start
    int seats_ = 0;
};

}  // namespace tw::editor
