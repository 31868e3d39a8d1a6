#include "ui/results.h"

#include <QCloseEvent>

#include "core/game.h"
#include "ui/layout.h"

namespace tw::ui {

namespace {
constexpr QSize kSizeTwips(8655, 3360);
constexpr int kRowTwips = 660;
}  // namespace

ResultsForm::ResultsForm(QWidget* parent) : QDialog(parent) {
    setObjectName("frmFinish");
    setWindowTitle("結果発表");
    setDialogFrame(this, false);
    setModal(true);
    setFont(pGothic(9));
    setFixedSize(px(kSizeTwips.width()), px(kSizeTwips.height()));

    // TabTemp comes first in the tab order and takes the focus, so Enter presses a button that
    // does nothing; it lies outside the visible area.
    Command2 = new QPushButton("TabTemp", this);
    Command2->setObjectName("Command2");
    Command2->setGeometry(twipsRect(9720, 2340, 855, 315));
    Command2->setDefault(true);

    for (int i = 0; i < 4; ++i) {
        const int top = 120 + kRowTwips * i;
        QLabel* name = makeLabel(this, "", twipsRect(120, top, 5775, 555), true);
        name->setObjectName(QString("txtName%1").arg(i));
        name->setFont(pGothic(24, true));
        QLabel* money = makeLabel(this, "", twipsRect(6000, top, 2100, 555), true);
        money->setObjectName(QString("txtMoney%1").arg(i));
        money->setFont(gothic(24, true));
        money->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (QLabel* l : {name, money}) setBack(l, seatPaleColour(i));
        QLabel* yen = makeLabel(this, "Gold", twipsRect(8160, 420 + kRowTwips * i, 450, 195), false);
        yen->setObjectName(QString("lblYen%1").arg(i));
        yen->setFont(pGothic(9.75, true));
        txtName[size_t(i)] = name;
        txtMoney[size_t(i)] = money;
        lblYen[size_t(i)] = yen;
    }

    makeLine(this, 2820, 8640);
    Command1 = new QPushButton("END", this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(twipsRect(120, 2940, 8415, 315));
    setTabOrder(Command2, Command1);
    connect(Command1, &QPushButton::clicked, this, [this] {
        accept();
        emit endPressed();
    });
    centreOnScreen(this);
}

void ResultsForm::showModel(const GameSession& s) {
    const int seats = seatsInPlay(s);
    for (int i = 0; i < 4; ++i) {
        const Player& p = s.players[size_t(i)];
        txtName[size_t(i)]->setText(QString::fromStdString(p.name));
        txtMoney[size_t(i)]->setText(QString::number(p.money));
        for (QLabel* l : {txtName[size_t(i)], txtMoney[size_t(i)], lblYen[size_t(i)]}) l->setVisible(i < seats);
    }
}

void ResultsForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Command2->setFocus();
}

void ResultsForm::closeEvent(QCloseEvent* e) { e->ignore(); }

}  // namespace tw::ui
