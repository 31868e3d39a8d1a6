// The stage's problems: what the game's reader would refuse (errors) and what makes a poor
// stage (warnings), listed in a panel whose entries choose their square.
#pragma once

#include <QListWidget>

#include <optional>
#include <vector>

#include "core/session.h"

namespace tw::editor {

struct Problem {
    bool error = false;
    std::optional<GridPoint> square;
    QString text;
    bool title = false;  // the title cannot be written: Stage > Properties mends it
};

// Errors first: those the reader refuses, then what the writer cannot write; then warnings.
std::vector<Problem> findProblems(const Stage& s);

class ProblemsPanel : public QListWidget {
    Q_OBJECT
public:
    explicit ProblemsPanel(QWidget* parent = nullptr);
    void show(const std::vector<Problem>& problems);

signals:
    void squareChosen(GridPoint p);
    void titleChosen();
};

}  // namespace tw::editor
