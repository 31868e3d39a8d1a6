// The Simulation panel: the run's progress and rules, each seat's final figures, the chart of
// the mean money, the heatmap's scale and the mean money after each round.
#pragma once

#include <QWidget>

#include "editor/simulation_run.h"

class QAction;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;
class QTableWidget;

namespace tw::editor {

class HeatScale;
class MoneyChart;
class RoundsModel;
struct HeatFigures;

class SimulationPanel : public QWidget {
    Q_OBJECT
public:
    // `heatmap` shows and hides the heatmap over the board.
    explicit SimulationPanel(QAction* heatmap, QWidget* parent = nullptr);

    void started(const sim::SimOptions& o);
    // `heat` is what the board shows: none while the heatmap is hidden.
    void showFigures(const SimFigures& f, const sim::SimOptions& o, const HeatFigures& heat);
    void ended(bool cancelled, int64_t games);
    // No figures, and why.
    void clear(const QString& why);

signals:
    void cancelClicked();

private:
    void showSeats(const SimFigures& f, const sim::SimOptions& o);

    QProgressBar* progress_;
    QPushButton* cancel_;
    QLabel* status_;
    QLabel* rules_;
    QTableWidget* seats_;
    MoneyChart* chart_;
    HeatScale* scale_;
    QTableView* rounds_;
    RoundsModel* roundsModel_;
};

}  // namespace tw::editor
