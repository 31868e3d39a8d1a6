/*
 * Builds the three landing prompts on one shared dialog base and fills them from the game's state.
 * presentPrompt finds which prompt is pending, has the matching dialog rewrite its labels, and
 * hands that dialog back without showing it. Answers go the other way as signals: confirmed from
 * OK, and closeBoxPressed from the rest prompt's close box. The dialogs never close themselves,
 * because OK only emits and close events are ignored, so the receiver of the signals has to hide
 * them.
 */
#include "ui/prompts.h"

#include <QCloseEvent>

#include "ui/layout.h"

namespace tw::ui {

namespace {
// In twips; twipsRect converts it together with the button's position.
constexpr QSize kOkSize(1275, 315);

// Seats count from 0 here. at() throws for a seat out of range; a negative one turns into a huge
// size_t and throws too.
QString nameOf(const GameSession& s, int seat) { return QString::fromStdString(s.players.at(size_t(seat)).name); }
}  // namespace

LandingDialog::LandingDialog(QWidget* parent, const char* name, const QString& caption, QSize twips,
                             int lineTop, QPoint okAt, bool closeBox)
    : QDialog(parent) {
    setObjectName(name);
    setWindowTitle(caption);
    setDialogFrame(this, closeBox);
    setModal(true);
    setFont(pGothic(9));
    setFixedSize(px(twips.width()), px(twips.height()));
    makeLine(this, lineTop, twips.width());
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName("cmdOK");
    ok->setGeometry(twipsRect(okAt.x(), okAt.y(), kOkSize.width(), kOkSize.height()));
    ok->setDefault(true);
    // The click only passes the answer on. It does not call accept(), so the window stays up until
    // something else hides it.
    connect(ok, &QPushButton::clicked, this, &LandingDialog::confirmed);
}

MoneyDialog::MoneyDialog(QWidget* parent)
    : LandingDialog(parent, "frmMoney", tr("ｲﾍﾞﾝﾄ"), QSize(4215, 1380), 840, QPoint(2820, 960), false) {
    txtLeft_ = makeLabel(this, tr("あなた"), twipsRect(120, 120, 2175, 240), true);
    txtRight_ = makeLabel(this, tr("わたし"), twipsRect(120, 480, 2175, 240), true);
    lblPlus_ = makeLabel(this, "+", twipsRect(2400, 120, 150, 240), false);
    lblMinus_ = makeLabel(this, "-", twipsRect(2400, 480, 150, 240), false);
    for (int i = 0; i < 2; ++i) {
        // Rows lie 360 twips apart: the amount boxes at tops 60 and 420, their Gold labels at 180
        // and 540. The amount is a placeholder until present() runs.
        txtMoney_[size_t(i)] = makeLabel(this, "1000", twipsRect(2580, 60 + 360 * i, 1170, 300), true);
        txtMoney_[size_t(i)]->setFont(gothic(12, true));
        setBack(txtMoney_[size_t(i)], 0xFFFFFF);
        txtMoney_[size_t(i)]->setObjectName(QString("txtMoney%1").arg(i));
        lblYen_[size_t(i)] = makeLabel(this, tr("Gold"), twipsRect(3780, 180 + 360 * i, 420, 180), false);
        lblYen_[size_t(i)]->setFont(pGothic(9, true));
        lblYen_[size_t(i)]->setObjectName(QString("lblYen%1").arg(i));
        lblYen_[size_t(i)]->adjustSize();
    }
    for (QLabel* sign : {lblPlus_, lblMinus_}) sign->setFont(pGothic(12, true));
    setBack(txtLeft_, 0xFF8080);
    setBack(txtRight_, 0x80FFFF);
    txtLeft_->setObjectName("txtLeft");
    txtRight_->setObjectName("txtRight");
    lblPlus_->setObjectName("lblPlus");
    lblMinus_->setObjectName("lblMinus");
}

void MoneyDialog::present(const GameSession& s, const MoneyPrompt& m) {
    // On a plus square the lander receives, on a minus square the owner does. With lander 2 and
    // owner 0, plus puts seat 2 in the upper row and seat 0 in the lower; minus swaps them.
    const int upper = m.plus ? m.lander : m.owner;
    const int lower = m.plus ? m.owner : m.lander;
    txtLeft_->setText(nameOf(s, upper));
    txtRight_->setText(nameOf(s, lower));
    for (QLabel* l : {txtLeft_, txtMoney_[0]}) setBack(l, seatPaleColour(upper));
    for (QLabel* l : {txtRight_, txtMoney_[1]}) setBack(l, seatPaleColour(lower));
    for (QLabel* l : txtMoney_) l->setText(QString::number(m.amount));
    // Set on each call, not just when hiding: the dialog is reused, so a row hidden for an own
    // square must come back for the next prompt.
    for (QLabel* l : {txtRight_, txtMoney_[1], lblPlus_, lblMinus_, lblYen_[1]}) l->setVisible(!m.ownSquare);
}

void MoneyDialog::closeEvent(QCloseEvent* e) { e->ignore(); }

RestDialog::RestDialog(QWidget* parent)
    : LandingDialog(parent, "frmAbsence", tr("一回休み"), QSize(4275, 1245), 720, QPoint(2820, 840), true) {
    txtName_ = makeLabel(this, tr("わたし"), twipsRect(300, 240, 2175, 240), true);
    txtName_->setObjectName("txtName");
    setBack(txtName_, 0x80FFFF);
    makeLabel(this, tr("ｻﾝは一回休みです"), twipsRect(2580, 300, 1470, 180), false)->setObjectName("Label1");
    centreOnScreen(this);
}

void RestDialog::present(const GameSession& s, const RestPrompt& m) {
    txtName_->setText(nameOf(s, m.seat));
    setBack(txtName_, seatPaleColour(m.seat));
}

// The close box ends the prompt without the rest; the game decides and hides the window.
void RestDialog::closeEvent(QCloseEvent* e) {
    // Ignoring the event keeps the window open while the signal lets the game decide.
    e->ignore();
    emit closeBoxPressed();
}

EventDialog::EventDialog(QWidget* parent)
    : LandingDialog(parent, "frmEvent", tr("ｲﾍﾞﾝﾄ"), QSize(4755, 2805), 2280, QPoint(3360, 2400), false) {
    txtEvent_ = makeLabel(this, "", twipsRect(120, 120, 4515, 1995), true);
    txtEvent_->setObjectName("txtEvent");
    txtEvent_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    txtEvent_->setWordWrap(true);
    setBack(txtEvent_, 0xFFFFFF);
    centreOnScreen(this);
}

// Kinds 0..2 name a seat, 3..5 every square; of either sign, plus or minus squares.
void EventDialog::present(const GameSession& s, const EventPrompt& m) {
    // The order is the meaning of m.kind, which indexes this table directly; at() throws for a
    // kind outside 0..5.
    const std::array<QString, 6> texts{
        tr("%1ｻﾝのマスの金額を全て初期化します｡"),
        tr("%1ｻﾝのマス(ﾌﾟﾗｽ）の金額を全て初期化します｡"),
        tr("%1ｻﾝのマス(ﾏｲﾅｽ）の金額を全て初期化します｡"),
        tr("全てのマスの金額を初期化します｡"),
        tr("全てのマス(ﾌﾟﾗｽ）の金額を初期化します｡"),
        tr("全てのマス(ﾏｲﾅｽ）の金額を初期化します｡"),
    };
    const QString& text = texts.at(size_t(m.kind));
    // This prompt's seat counts from 1, unlike the other two: seat 1 names players[0]. Kinds 3 to
    // 5 do not read the seat at all.
    txtEvent_->setText(m.kind < 3 ? text.arg(nameOf(s, m.seat - 1)) : text);
}

void EventDialog::closeEvent(QCloseEvent* e) { e->ignore(); }

LandingDialog* presentPrompt(const GameSession& s, const Pending& pending, MoneyDialog& money, RestDialog& rest,
                             EventDialog& event) {
    // The comma runs present(), which returns nothing, and then yields the dialog's address as the
    // result.
    if (const auto* m = std::get_if<MoneyPrompt>(&pending)) return money.present(s, *m), &money;
    if (const auto* r = std::get_if<RestPrompt>(&pending)) return rest.present(s, *r), &rest;
    if (const auto* e = std::get_if<EventPrompt>(&pending)) return event.present(s, *e), &event;
    return nullptr;
}

}  // namespace tw::ui
