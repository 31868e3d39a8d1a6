/*
 * Lays out a simulation's progress, rules and figures, and updates them as games are played. A run
 * goes through started(), then showFigures() as often as there are new figures, then ended();
 * clear() empties the panel and is also the first step of a run. Each showFigures() hands the full
 * figures to the seat table, chart, heat scale and rounds model, which replace what they showed
 * before. The panel plays no games itself: its button passes the wish to cancel on as a signal.
 */
#include "editor/simulation_panel.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QAbstractTableModel>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "editor/dialogs.h"
#include "editor/heat_layer.h"
#include "editor/inspector.h"
#include "editor/money_chart.h"

namespace tw::editor {
namespace {

QTableWidget* figureTable(const char* name) {
    auto* t = new QTableWidget;
    t->setObjectName(name);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 6);
    return t;
}

// The cell's item, made once and then only given new text; figures to the right.
void setCell(QTableWidget* t, int row, int column, const QString& text, Qt::Alignment align = Qt::AlignRight) {
    // The alignment counts when the item is made; later calls for the same cell change its text
    // and ignore align.
    QTableWidgetItem* item = t->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment(align | Qt::AlignVCenter);
        t->setItem(row, column, item);
    }
    item->setText(text);
}

}  // namespace

// The mean money after each round, a row a round and a column a seat; a view asks only for the
// cells it shows, however many rounds there are.
class RoundsModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    void setFigures(const SimFigures& f) {
        // The reset tells the view to drop its indexes and ask for the counts again, as both rows
        // and columns may change. The figures are copied, so the model does not depend on the
        // caller's object.
        beginResetModel();
        f_ = f;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        // Entry 0 of roundMoney is the start and gets no row: 41 entries make 40 rows. The test
        // for empty keeps the count from becoming -1, and a valid parent has no rows because a
        // table is no tree.
        return parent.isValid() || f_.sums.roundMoney.empty() ? 0 : int(f_.sums.roundMoney.size()) - 1;
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : f_.sums.seats; }
    QVariant data(const QModelIndex& i, int role) const override {
        if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole) return {};
        // Row 0 is round 1, so adding 1 steps over the start.
        return QString::number(f_.meanMoney(size_t(i.row()) + 1, i.column()), 'f', 1);
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (role != Qt::DisplayRole) return {};
        // This class has no Q_OBJECT, so its own tr() would look the text up under its Qt base
        // class; the panel's context is named instead.
        return o == Qt::Horizontal ? Inspector::shortKindName(section + 1) : SimulationPanel::tr("Round %1").arg(section + 1);
    }

private:
    SimFigures f_;
};

namespace {

QLabel* heading(const QString& text) {
    auto* label = new QLabel(text);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

}  // namespace

SimulationPanel::SimulationPanel(QAction* heatmap, QWidget* parent) : QWidget(parent) {
    progress_ = new QProgressBar;
    cancel_ = new QPushButton(tr("Cancel"));
    // Enabled by started() and disabled again by ended() and clear(), so it can be pressed during
    // a run alone.
    cancel_->setEnabled(false);
    connect(cancel_, &QPushButton::clicked, this, &SimulationPanel::cancelClicked);
    status_ = new QLabel(tr("Stage > Simulate plays CPU games on this stage."));
    status_->setObjectName("simStatus");
    rules_ = new QLabel;
    rules_->setObjectName("simRules");
    rules_->setWordWrap(true);
    rules_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    seats_ = figureTable("seatFigures");
    seats_->setColumnCount(5);
    seats_->setHorizontalHeaderLabels({tr("CPU"), tr("Mean"), tr("Lowest"), tr("Highest"), tr("Richest")});
    seats_->horizontalHeaderItem(4)->setToolTip(tr("Games the seat ended with the most money, a tie counting for each"));
    seats_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    chart_ = new MoneyChart;
    chart_->setObjectName("moneyChart");
    scale_ = new HeatScale;
    scale_->setObjectName("heatScale");
    auto* toggle = new QCheckBox(tr("Show on the board"));
    toggle->setObjectName("heatmapShown");
    toggle->setChecked(heatmap->isChecked());
    // These two connections keep the box and the action equal in both directions. They do not go
    // round forever, because toggled is emitted when the state changes, not when it is set to what
    // it was.
    connect(toggle, &QCheckBox::toggled, heatmap, &QAction::setChecked);
    connect(heatmap, &QAction::toggled, toggle, &QCheckBox::setChecked);
    roundsModel_ = new RoundsModel(this);
    rounds_ = new QTableView;
    rounds_->setObjectName("meanMoney");
    rounds_->setModel(roundsModel_);
    rounds_->setSelectionMode(QAbstractItemView::NoSelection);
    rounds_->verticalHeader()->setDefaultSectionSize(rounds_->fontMetrics().height() + 6);
    rounds_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Four seats' rows show whole.
    seats_->setFixedHeight(seats_->horizontalHeader()->sizeHint().height() +
                           4 * seats_->verticalHeader()->defaultSectionSize() + 2 * seats_->frameWidth());

    auto* top = new QHBoxLayout;
    top->addWidget(progress_, 1);
    top->addWidget(cancel_);
    auto* left = new QVBoxLayout;
    left->addWidget(heading(tr("Money at the end")));
    left->addWidget(seats_);
    auto* heat = new QHBoxLayout;
    heat->addWidget(heading(tr("Heatmap")));
    heat->addStretch(1);
    heat->addWidget(toggle);
    left->addLayout(heat);
    left->addWidget(scale_);
    left->addStretch(1);
    auto* middle = new QVBoxLayout;
    middle->addWidget(heading(tr("Mean money over the rounds")));
    middle->addWidget(chart_, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(heading(tr("Mean money after each round")));
    right->addWidget(rounds_, 1);
    auto* figures = new QHBoxLayout;
    figures->addLayout(left, 3);
    figures->addLayout(middle, 4);
    figures->addLayout(right, 3);
    // Setting the layout on the panel makes the widgets placed in it, also through nested layouts,
    // children of the panel, which then deletes them.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    auto* run = new QHBoxLayout;
    run->addWidget(status_);
    run->addSpacing(12);
    run->addWidget(rules_, 1);
    layout->addLayout(run);
    layout->addLayout(figures, 1);
}

void SimulationPanel::started(const sim::SimOptions& o) {
    // Must come first: clear() also empties the rules and disables the Cancel button, both of
    // which are set below.
    clear(tr("Playing..."));
    progress_->setRange(0, int(o.games));
    progress_->setValue(0);
    cancel_->setEnabled(true);
    rules_->setText(tr("Rules: %1").arg(SimulateDialog::describe(o)));
}

void SimulationPanel::showFigures(const SimFigures& f, const sim::SimOptions& o, const HeatFigures& heat) {
    progress_->setValue(int(f.games));
    // When all games are played the status is left alone; ended() writes the final text.
    if (f.games < o.games) status_->setText(tr("%1 of %2 games played...").arg(f.games).arg(o.games));
    chart_->setFigures(f, f.sums.seats);
    scale_->setFigures(heat);
    showSeats(f, o);
    roundsModel_->setFigures(f);
}

// As tallowin-tool simulate prints them.
void SimulationPanel::showSeats(const SimFigures& f, const sim::SimOptions& o) {
    const int seats = f.sums.seats;
    seats_->setRowCount(seats);
    QStringList names;
    for (int i = 0; i < seats; ++i) names << Inspector::shortKindName(i + 1);
    seats_->setVerticalHeaderLabels(names);
    // The divisor for the mean and the share, so at least one game must be counted before figures
    // are shown.
    const double games = double(f.games);
    for (int i = 0; i < seats; ++i) {
        const sim::SeatStats& st = f.sums.seat[size_t(i)];
        // Seats beyond the list take its last strength: with two strengths, seats 0 to 3 use
        // entries 0, 1, 1, 1. For an empty list the maximum keeps the subtraction from wrapping
        // below 0, and the entry is not read, since the next line then shows Random.
        const size_t level = std::min(size_t(i), std::max<size_t>(o.strengths.size(), 1) - 1);
        setCell(seats_, i, 0, SimulateDialog::strengthName(o.strengths.empty() ? Strength::Random : o.strengths[level]),
                Qt::AlignLeft);
        setCell(seats_, i, 1, QString::number(double(st.sum) / games, 'f', 2));
        setCell(seats_, i, 2, QString::number(st.min));
        setCell(seats_, i, 3, QString::number(st.max));
        // A tie counts for each seat in it, so the shares can add up to more than 100%.
        setCell(seats_, i, 4, tr("%1 (%2%)").arg(st.richest).arg(100.0 * double(st.richest) / games, 0, 'f', 1));
    }
}

// Leaves the figures and the progress bar as they are, so a cancelled run still shows the games it
// played.
void SimulationPanel::ended(bool cancelled, int64_t games) {
    cancel_->setEnabled(false);
    status_->setText(cancelled ? tr("Cancelled after %n game(s).", "", int(games))
                               : tr("%n game(s) played.", "", int(games)));
}

void SimulationPanel::clear(const QString& why) {
    cancel_->setEnabled(false);
    progress_->reset();
    status_->setText(why);
    rules_->clear();
    // Removing the rows deletes their items; setCell() makes new ones for the next figures.
    seats_->setRowCount(0);
    // Empty figures have no rounds, which gives the model no rows, and no games, which leaves the
    // chart blank.
    roundsModel_->setFigures(SimFigures{});
    chart_->setFigures(SimFigures{}, 0);
    scale_->setFigures(HeatFigures{});
}

}  // namespace tw::editor
