// The results form frmFinish: every seat's name and money in seat order, and END.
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

    // The rows of the seats in play, in seat order.
    void showModel(const GameSession& s);

    std::array<QLabel*, 4> txtName{};
    std::array<QLabel*, 4> txtMoney{};
    std::array<QLabel*, 4> lblYen{};
    QPushButton* Command1;  // END
    QPushButton* Command2;  // TabTemp

signals:
    void endPressed();

public slots:
    // END is the only way on.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
};

}  // namespace tw::ui
