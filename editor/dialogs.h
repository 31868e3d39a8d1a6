// The stage's header (new stage and stage properties) and the rules of a simulation.
#pragma once

#include <QDialog>

#include <optional>
#include <vector>

#include "core/session.h"
#include "sim/simulation.h"

class QCheckBox;
class QComboBox;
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

// The rules of a simulation, as tallowin-tool simulate takes them, and each seat's CPU strength.
class SimulateDialog : public QDialog {
    Q_OBJECT
public:
    SimulateDialog(const sim::SimOptions& o, int seats, QWidget* parent = nullptr);
    // The seed is the box's, or the clock's when the box is empty.
    sim::SimOptions options() const;

    // The options chosen last time, kept in the settings; the tool's defaults and 100 games at first.
    static sim::SimOptions kept();
    static void keep(const sim::SimOptions& o);
    // The rules in one line, for the figures made with them.
    static QString describe(const sim::SimOptions& o);
    static QString strengthName(Strength s);

private:
    void fill(const sim::SimOptions& o);
    void check();

    QSpinBox* games_;
    QLineEdit* seed_;
    QSpinBox* rounds_;
    QSpinBox* money_;
    QComboBox* amounts_;
    QCheckBox* settle_;
    QSpinBox* max_;
    QSpinBox* min_;
    QSpinBox* step_;
    std::vector<QComboBox*> strengths_;
    QLabel* note_;
    QPushButton* ok_;
};

}  // namespace tw::editor
