#include "editor/problems.h"

#include <QStyle>

#include "core/lint.h"
#include "editor/problem_words.h"
#include "files/stage_file.h"

namespace tw::editor {

constexpr int kTitleRole = Qt::UserRole + 1;

std::vector<Problem> findProblems(const Stage& s) {
    std::vector<Problem> out;
    for (const StageProblem& p : stageProblems(s)) out.push_back({true, p.field.square, problemText(p)});
    if (out.empty()) {  // the title is the one text a stage file writes
        const Result<std::string> written = formatStage(s);
        if (!written) out.push_back({true, std::nullopt, fileErrorText(written.error()), true});
    }
    for (const StageWarning& w : stageWarnings(s)) out.push_back({false, w.square, warningText(w)});
    return out;
}

ProblemsPanel::ProblemsPanel(QWidget* parent) : QListWidget(parent) {
    setObjectName("problems");
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const QVariant square = item->data(Qt::UserRole);
        if (square.isValid()) emit squareChosen(GridPoint{int16_t(square.toPoint().x()), int16_t(square.toPoint().y())});
        if (item->data(kTitleRole).toBool()) emit titleChosen();
    });
}

void ProblemsPanel::show(const std::vector<Problem>& problems) {
    clear();
    const QIcon errorIcon = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    const QIcon warningIcon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (const Problem& p : problems) {
        auto* item = new QListWidgetItem(p.error ? errorIcon : warningIcon, p.text, this);
        if (p.square) item->setData(Qt::UserRole, QPoint(p.square->x, p.square->y));
        item->setData(kTitleRole, p.title);
    }
}

}  // namespace tw::editor
