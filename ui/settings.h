// The settings dialog frmConf: the switches read live by the rules, the two pacing intervals set
// by OK, each seat's controller, and the button that ends the game with the results. Shown with
// openModal; what is chosen goes to the game through the signals.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <utility>

#include "core/session.h"
#include "core/state.h"

namespace tw {
// Which seats (0..3) a player at another machine plays.
using RemoteSeats = std::array<bool, 4>;
}  // namespace tw

namespace tw::ui {

class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit SettingsDialog(QWidget* parent);

    // The presenter: the switches and the seats' controllers as the game has them now. A remote
    // seat's list shows ネット and cannot be changed.
    void present(const GameSession& s, const GameState& st);

    // A seat's list of controllers, here and in the wizard: "MAN", "CPU" and the CPU's two
    // planning strengths, each item a controller and a strength. The wizard's lists, and the
    // list of a remote seat here, end with the remote item (kRemoteItem), which plays as MAN.
    static void fillControllers(QComboBox* list);
    static std::pair<Controller, Strength> controllerAt(int item);
    static int itemOf(Controller controller, Strength strength);
    static constexpr int kRemoteItem = 4;
    static QString remoteText();

signals:
    void switchesChanged(tw::Switches switches);
    void controllerChosen(int seat, tw::Controller controller, tw::Strength strength);
    // OK with both intervals readable; the dialog has closed.
    void confirmed(int32_t moveMs, int32_t cpuMs);
    void resultsChosen();

public slots:
    // OK is the only way back: Esc does nothing.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void ok();
    void refuse(QLineEdit* box, const QString& what);
    Switches switches() const;

    QCheckBox* chkMapMove_;
    QCheckBox* chkUnitMove_;
    QCheckBox* chkCpuButton_;
    QLineEdit* txtInterval_;
    QLineEdit* txtCPUInterval_;
    std::array<QComboBox*, 4> cmbMC_{};
};

}  // namespace tw::ui
