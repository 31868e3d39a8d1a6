#include "ui/prompts.h"

#include <QCloseEvent>

#include "ui/layout.h"

namespace tw::ui {

namespace {
constexpr QSize kOkSize(1275, 315);

void showLabel(QLabel* w, const Label& m) {
    w->setText(QString::fromStdString(m.caption));
    setBack(w, m.back);
    w->setVisible(m.visible);
}
}  // namespace

LandingPrompt::LandingPrompt(QWidget* parent, const char* name, const QString& caption, QSize twips,
                             int lineTop, QPoint okAt, bool closeBox)
    : QDialog(parent) {
    setObjectName(name);
    setWindowTitle(caption);
    setDialogFrame(this, closeBox);
    setModal(true);
    setFont(pGothic(9));
    setFixedSize(px(twips.width()), px(twips.height()));
    makeLine(this, lineTop, twips.width());
    ok_ = new QPushButton("OK", this);
    ok_->setObjectName("cmdOK");
    ok_->setGeometry(twipsRect(okAt.x(), okAt.y(), kOkSize.width(), kOkSize.height()));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &LandingPrompt::confirmed);
}

MoneyPrompt::MoneyPrompt(QWidget* parent)
    : LandingPrompt(parent, "frmMoney", "ｲﾍﾞﾝﾄ", QSize(4215, 1380), 840, QPoint(2820, 960), false) {
    txtLeft = makeLabel(this, "あなた", twipsRect(120, 120, 2175, 240), true);
    txtRight = makeLabel(this, "わたし", twipsRect(120, 480, 2175, 240), true);
    lblPlus = makeLabel(this, "+", twipsRect(2400, 120, 150, 240), false);
    lblMinus = makeLabel(this, "-", twipsRect(2400, 480, 150, 240), false);
    for (int i = 0; i < 2; ++i) {
        txtMoney[size_t(i)] = makeLabel(this, "1000", twipsRect(2580, 60 + 360 * i, 1170, 300), true);
        txtMoney[size_t(i)]->setFont(gothic(12, true));
        lblYen[size_t(i)] = makeLabel(this, "Gold", twipsRect(3780, 180 + 360 * i, 420, 180), false);
        lblYen[size_t(i)]->setFont(pGothic(9, true));
        lblYen[size_t(i)]->adjustSize();
    }
    for (QLabel* sign : {lblPlus, lblMinus}) sign->setFont(pGothic(12, true));
    txtLeft->setObjectName("txtLeft");
    txtRight->setObjectName("txtRight");
    txtMoney[0]->setObjectName("txtMoney0");
    txtMoney[1]->setObjectName("txtMoney1");
}

void MoneyPrompt::showModel(const MoneyPromptModel& m) {
    showLabel(txtLeft, m.txtLeft);
    showLabel(txtRight, m.txtRight);
    for (size_t i = 0; i < 2; ++i) {
        showLabel(txtMoney[i], m.txtMoney[i]);
        lblYen[i]->setVisible(m.lblYenVisible[i]);
    }
    lblPlus->setVisible(m.lblPlusVisible);
    lblMinus->setVisible(m.lblMinusVisible);
}

void MoneyPrompt::closeEvent(QCloseEvent* e) { e->ignore(); }

RestPrompt::RestPrompt(QWidget* parent)
    : LandingPrompt(parent, "frmAbsence", "一回休み", QSize(4275, 1245), 720, QPoint(2820, 840), true) {
    txtName = makeLabel(this, "わたし", twipsRect(300, 240, 2175, 240), true);
    txtName->setObjectName("txtName");
    makeLabel(this, "ｻﾝは一回休みです", twipsRect(2580, 300, 1470, 180), false);
    centreOnScreen(this);
}

void RestPrompt::showModel(const RestPromptModel& m) { showLabel(txtName, m.txtName); }

// The close box ends the prompt without the rest; the game decides and hides the window.
void RestPrompt::closeEvent(QCloseEvent* e) {
    e->ignore();
    emit closeBoxPressed();
}

EventPrompt::EventPrompt(QWidget* parent)
    : LandingPrompt(parent, "frmEvent", "ｲﾍﾞﾝﾄ", QSize(4755, 2805), 2280, QPoint(3360, 2400), false) {
    txtEvent = makeLabel(this, "", twipsRect(120, 120, 4515, 1995), true);
    txtEvent->setObjectName("txtEvent");
    txtEvent->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    txtEvent->setWordWrap(true);
    setBack(txtEvent, 0xFFFFFF);
    centreOnScreen(this);
}

void EventPrompt::showModel(const EventPromptModel& m) { txtEvent->setText(QString::fromStdString(m.txtEvent)); }

void EventPrompt::closeEvent(QCloseEvent* e) { e->ignore(); }

}  // namespace tw::ui
