/*
 * Shows up to four rows of name and money, each in its seat's colour, and waits for END. The
 * constructor builds all four rows once; present() fills them and hides those of seats not in
 * play, so it should run before the form is shown. Each showing puts the focus back on the dummy
 * button, and only a click on END, or a key that presses it, accepts the dialog and emits
 * endPressed().
 */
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
    setWindowTitle(tr("結果発表"));
    setDialogFrame(this, false);
    setModal(true);
    setFont(pGothic(9));
    setFixedSize(px(kSizeTwips.width()), px(kSizeTwips.height()));

    // TabTemp comes first in the tab order and takes the focus, so Enter presses a button that
    // does nothing; it lies outside the visible area.
    tabTemp_ = new QPushButton("TabTemp", this);
    tabTemp_->setObjectName("Command2");
    // The left edge, 9720, is beyond the form's width of 8655 twips. The button is not hidden,
    // since a hidden widget could not take the focus.
    tabTemp_->setGeometry(twipsRect(9720, 2340, 855, 315));
    tabTemp_->setDefault(true);

    for (int i = 0; i < 4; ++i) {
        // Row 3 starts at 120 + 660 * 3 = 2100 and ends at 2655, just above the line at 2820.
        const int top = 120 + kRowTwips * i;
        QLabel* name = makeLabel(this, "", twipsRect(120, top, 5775, 555), true);
        name->setObjectName(QString("txtName%1").arg(i));
        name->setFont(pGothic(24, true));
        QLabel* money = makeLabel(this, "", twipsRect(6000, top, 2100, 555), true);
        money->setObjectName(QString("txtMoney%1").arg(i));
        money->setFont(gothic(24, true));
        money->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (QLabel* l : {name, money}) setBack(l, seatPaleColour(i));
        QLabel* yen = makeLabel(this, tr("Gold"), twipsRect(8160, 420 + kRowTwips * i, 450, 195), false);
        yen->setObjectName(QString("lblYen%1").arg(i));
        yen->setFont(pGothic(9.75, true));
        txtName_[size_t(i)] = name;
        txtMoney_[size_t(i)] = money;
        lblYen_[size_t(i)] = yen;
    }

    makeLine(this, 2820, 8640);
    auto* end = new QPushButton(tr("END"), this);
    end->setObjectName("Command1");
    end->setGeometry(twipsRect(120, 2940, 8415, 315));
    setTabOrder(tabTemp_, end);
    connect(end, &QPushButton::clicked, this, [this] {
        // The form is hidden before the signal goes out, so a directly connected receiver can open
        // another window without this modal one in front.
        accept();
        emit endPressed();
    });
    centreOnScreen(this);
}

void ResultsForm::present(const GameSession& s) {
    // With two seats in play, rows 0 and 1 show and 2 and 3 are hidden. All four players are read
    // either way, so the list must hold four entries.
    const int seats = seatsInPlay(s);
    for (int i = 0; i < 4; ++i) {
        const Player& p = s.players[size_t(i)];
        txtName_[size_t(i)]->setText(QString::fromStdString(p.name));
        txtMoney_[size_t(i)]->setText(QString::number(p.money));
        for (QLabel* l : {txtName_[size_t(i)], txtMoney_[size_t(i)], lblYen_[size_t(i)]}) l->setVisible(i < seats);
    }
}

void ResultsForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Done at every showing, as the focus could otherwise still be on END from last time, where a
    // stray Enter or Space would press it.
    tabTemp_->setFocus();
}

void ResultsForm::closeEvent(QCloseEvent* e) { e->ignore(); }

}  // namespace tw::ui
