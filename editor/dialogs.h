// The stage's header (new stage and stage properties) and the options of a simulation.
#pragma once

#include <QDialog>

#include <optional>

#include "core/session.h"

class QLabel;
class QPushButton;
class QLineEdit;
class QSpinBox;

namespace tw::editor {

// The title box refuses a title that a stage file cannot hold, and tells how a stage file holds
// one that it changes; title() is the title as it will be written. A smaller size tells how many
// track squares it drops.
class StageDialog : public QDialog {
    Q_OBJECT
public:
    StageDialog(const QString& caption, const Stage& s, QWidget* parent = nullptr);
    int16_t boardWidth() const;
    int16_t boardHeight() const;
    int16_t seats() const;
    std::string title() const;

private:
    struct TitleFault {
        QString reason;
        int at = -1;  // where it lies in the box's text; -1: the whole title
        int length = 0;
    };
    static std::optional<TitleFault> faultOf(const QString& title);
    void check();

    const Stage& stage_;
    QLineEdit* title_;
    QLabel* titleNote_;
    QSpinBox* width_;
    QSpinBox* height_;
    QSpinBox* seats_;
    QLabel* sizeNote_;
    QPushButton* ok_;
};

class SimulateDialog : public QDialog {
    Q_OBJECT
public:
    SimulateDialog(int games, int rounds, QWidget* parent = nullptr);
    int games() const;
    int rounds() const;

private:
    QSpinBox* games_;
    QSpinBox* rounds_;
};

}  // namespace tw::editor
