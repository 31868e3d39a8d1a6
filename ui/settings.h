// The settings dialog frmConf: the switches read live by the rules, the two pacing intervals set
// by OK, each seat's controller, and the button that ends the game with the results.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <array>

#include "core/game.h"

namespace tw::ui {

class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    SettingsDialog(Game& game, QWidget* parent);

    // Shows the switches and the seats' controllers as the game has them now.
    void showModel();

    QCheckBox* chkMapMove;
    QCheckBox* chkUnitMove;
    QCheckBox* chkCpuButton;
    QLineEdit* txtInterval;
    QLineEdit* txtCPUInterval;
    std::array<QComboBox*, 4> cmbMC{};
    QPushButton* Command1;  // OK
    QPushButton* Command2;  // results

signals:
    void resultsChosen();

public slots:
    // OK is the only way back: Esc does nothing.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void ok();

    Game& game_;
};

}  // namespace tw::ui
