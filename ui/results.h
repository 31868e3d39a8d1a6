// The results form frmFinish: every seat's name and money in seat order, and END. Shown with
// openModal; END is the only way on.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <array>

#include "core/session.h"

namespace tw::ui {

class ResultsForm : public QDialog {
    Q_OBJECT
public:
    explicit ResultsForm(QWidget* parent);

    // The presenter: the rows of the seats in play, in seat order.
    void present(const GameSession& s);

signals:
    void endPressed();

public slots:
    // END is the only way on.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    std::array<QLabel*, 4> txtName_{};
    std::array<QLabel*, 4> txtMoney_{};
    std::array<QLabel*, 4> lblYen_{};
    QPushButton* tabTemp_;  // Command2
};

}  // namespace tw::ui
