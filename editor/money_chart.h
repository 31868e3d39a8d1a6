// Each seat's mean money after each round, as one line per seat in the seat's colour.
#pragma once

#include <QWidget>

#include "editor/simulation_run.h"

namespace tw::editor {

class MoneyChart : public QWidget {
    Q_OBJECT
public:
    explicit MoneyChart(QWidget* parent = nullptr);
    void show(const SimFigures& f, int seats);
    QSize sizeHint() const override { return {320, 160}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::vector<std::array<double, 4>> means_;
    int seats_ = 0;
};

}  // namespace tw::editor
