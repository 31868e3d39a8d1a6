/*
 * Turns a stage and its marks into one list of problems, and shows that list in a panel.
 * findProblems builds the list in its final order; ProblemsPanel::show keeps a copy in shown_ and
 * adds one entry for each problem, so a row number is also an index into shown_. The click and
 * mark handlers depend on that match. They change no stage or mark themselves but emit signals for
 * the owner to act on.
 */
#include "editor/problems.h"

#include <QAction>
#include <QStyle>

#include <algorithm>

#include "editor/problem_words.h"
#include "files/stage_file.h"

namespace tw::editor {

std::vector<Problem> findProblems(const Stage& s, const std::vector<IntendedWarning>& marks, const IntendedMarks& file,
                                  const QString& fileName) {
    std::vector<Problem> out, intended;
    for (const StageProblem& p : stageProblems(s)) out.push_back({true, p.field.square, problemText(p)});
    // Writing is tried only once the reader's checks find nothing. The entry has no square but
    // sets title, so a click on it emits titleChosen.
    if (out.empty()) {  // the title is the one text a stage file writes
        const Result<std::string> written = formatStage(s);
        if (!written) out.push_back({true, std::nullopt, fileErrorText(written.error()), true});
    }
    const std::vector<StageWarning> found = stageWarnings(s);
    for (const StageWarning& w : found) {
        const bool marked = isIntended(w, marks);
        (marked ? intended : out).push_back({false, w.square, warningText(w), false, markOf(w), marked});
    }
    out.insert(out.end(), intended.begin(), intended.end());
    for (const IntendedWarning& m : marks) {
        if (std::any_of(found.begin(), found.end(), [&](const StageWarning& w) { return markOf(w) == m; })) continue;
        const QString text = QString::fromStdString(markText(m));
        const auto at = std::find(file.marks.begin(), file.marks.end(), m);
        // file.lines runs parallel to file.marks, so the mark's index in one finds its line in the
        // other. A mark off the stage gets no square, and a click on it then chooses nothing.
        out.push_back({false, s.onStage(m.square) ? std::optional(m.square) : std::nullopt,
                       at == file.marks.end()
                           ? ProblemsPanel::tr("Stale mark: %1 matches no warning.").arg(text)
                           : ProblemsPanel::tr("Stale mark: %1 on line %2 of %3 matches no warning.")
                                 .arg(text, QString::number(file.lines[size_t(at - file.marks.begin())]), fileName),
                       false, m, true, true});
    }
    return out;
}

ProblemsPanel::ProblemsPanel(QWidget* parent) : QListWidget(parent), mark_(new QAction(this)) {
    setObjectName("problems");
    mark_->setObjectName("markIntended");
    addAction(mark_);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    updateMarkAction();
    connect(this, &QListWidget::currentRowChanged, this, &ProblemsPanel::updateMarkAction);
    connect(mark_, &QAction::triggered, this, [this] {
        const int row = currentRow();
        // The row is -1 when nothing is current, and an error has no mark, so neither emits
        // anything.
        if (row >= 0 && size_t(row) < shown_.size() && shown_[size_t(row)].mark)
            emit markChosen(*shown_[size_t(row)].mark, !shown_[size_t(row)].intended);
    });
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const Problem& p = shown_[size_t(row(item))];
        if (p.square) emit squareChosen(*p.square);
        if (p.title) emit titleChosen();
    });
}

void ProblemsPanel::updateMarkAction() {
    const int row = currentRow();
    const bool warning = row >= 0 && size_t(row) < shown_.size() && shown_[size_t(row)].mark;
    mark_->setEnabled(warning);
    mark_->setText(warning && shown_[size_t(row)].intended ? tr("&Unmark") : tr("&Mark as Intended"));
}

void ProblemsPanel::show(const std::vector<Problem>& problems) {
    shown_ = problems;
    clear();
    const QIcon errorIcon = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    const QIcon warningIcon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    const QIcon intendedIcon = warningIcon.pixmap(iconSize().isValid() ? iconSize() : QSize(16, 16), QIcon::Disabled);
    for (const Problem& p : problems) {
        auto* item = new QListWidgetItem(p.error ? errorIcon : p.intended ? intendedIcon : warningIcon,
                                         p.intended && !p.stale ? tr("%1 (intended)").arg(p.text) : p.text, this);
        if (p.intended) item->setForeground(palette().brush(QPalette::Disabled, QPalette::Text));
    }
    // Called by hand because currentRowChanged stays silent when the row number is the same as
    // before, though another problem may now stand in that row.
    updateMarkAction();
}

}  // namespace tw::editor
