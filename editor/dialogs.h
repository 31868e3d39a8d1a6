// The stage's header (new stage and stage properties) and the options of a simulation.
#pragma once

#include <QDialog>

#include "core/session.h"

class QLabel;
class QLineEdit;
class QSpinBox;

namespace tw::editor {

class StageDialog : public QDialog {
    Q_OBJECT
public:
    StageDialog(const QString& caption, const Stage& s, QWidget* parent = nullptr);
    int16_t boardWidth() const;
    int16_t boardHeight() const;
    int16_t seats() const;
    std::string title() const;

private:
    QLineEdit* title_;
    QLabel* titleNote_;
    QSpinBox* width_;
    QSpinBox* height_;
    QSpinBox* seats_;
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
