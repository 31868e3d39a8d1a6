// The stage's problems: what the game's reader would refuse (errors) and what makes a poor
// stage (warnings), listed in a panel whose entries choose their square. A warning its maker
// marks as intended is listed apart, greyed, and so is a mark that matches no warning (stale).
#pragma once

#include <QListWidget>

#include <optional>
#include <vector>

#include "core/lint.h"
#include "files/lint_marks.h"

class QAction;

namespace tw::editor {

struct Problem {
    bool error = false;
    std::optional<GridPoint> square;
    QString text;
    bool title = false;                     // the title cannot be written: Stage > Properties mends it
    std::optional<IntendedWarning> mark{};  // a warning: the mark that would cover it
    bool intended = false;                  // a warning so marked, or a stale mark
    bool stale = false;                     // a mark that matches no warning: Unmark takes it away
};

// Errors first: those the reader refuses, then what the writer cannot write; then the warnings
// not marked, then those marked intended, then the stale marks, each at its line in file (whose
// name is fileName) when it has one there.
std::vector<Problem> findProblems(const Stage& s, const std::vector<IntendedWarning>& marks,
                                  const IntendedMarks& file = {}, const QString& fileName = {});

class ProblemsPanel : public QListWidget {
    Q_OBJECT
public:
    explicit ProblemsPanel(QWidget* parent = nullptr);
    void show(const std::vector<Problem>& problems);
    // Marks the current warning intended, or takes its mark away; in the panel's context menu.
    QAction* markAction() const { return mark_; }

signals:
    void squareChosen(GridPoint p);
    void titleChosen();
    void markChosen(IntendedWarning mark, bool intended);

private:
    void updateMarkAction();

    std::vector<Problem> shown_;
    QAction* mark_;
};

}  // namespace tw::editor
