/*
 * Builds the settings dialog and keeps it in step with the game in both directions. present()
 * copies the game's switches and controllers into the controls without echoing them back as
 * changes. Ticking a box or picking a controller emits a signal at once, while the two intervals
 * wait for OK, which validates both before it emits confirmed. controllerAt and itemOf translate
 * between list positions and controllers, so both depend on the item order set in fillControllers.
 */
#include "ui/settings.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>

#include <QSignalBlocker>

#include "core/settings.h"
#include "ui/layout.h"

namespace tw::ui {

namespace {
constexpr QSize kSizeTwips(6015, 4200);
constexpr QPoint kPlaceTwips(1170, 2295);
// A table because the lists are not evenly spaced: the gaps are 300, 300 and 315 twips.
constexpr int kComboTops[4] = {240, 540, 840, 1155};

QGroupBox* makeFrame(QWidget* parent, const char* name, const QString& caption, QRect place) {
    auto* f = new QGroupBox(caption, parent);
    f->setObjectName(name);
    f->setGeometry(place);
    return f;
}

QCheckBox* makeCheck(QWidget* parent, const char* name, const QString& caption, QRect place, bool ticked) {
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    c->setGeometry(place);
    c->setChecked(ticked);
    return c;
}

// Both interval boxes start at 1000; present() does not touch them, so they keep what was last
// typed.
QLineEdit* makeText(QWidget* parent, const char* name, QRect place) {
    auto* t = new QLineEdit("1000", parent);
    t->setObjectName(name);
    t->setGeometry(place);
    return t;
}

}  // namespace

SettingsDialog::SettingsDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("frmConf");
    setWindowTitle(tr("環境設定"));
    setDialogFrame(this, false);
    setModal(true);
    setFont(pGothic(9));
    setFixedSize(px(kSizeTwips.width()), px(kSizeTwips.height()));

    // Default switches give the first ticks; present() replaces them with the game's own.
    const Switches conf;
    QGroupBox* frame1 = makeFrame(this, "Frame1", tr("ﾏｯﾌﾟ画面"), twipsRect(120, 120, 3015, 1755));
    // Places inside a frame are relative to that frame, not to the dialog.
    chkMapMove_ = makeCheck(frame1, "chkMapMove", tr("ﾏｯﾌﾟの自動移動"), twipsRect(300, 420, 1575, 180), conf.mapMove);
    chkUnitMove_ = makeCheck(frame1, "chkUnitMove", tr("ｺﾏの自動移動"), twipsRect(300, 780, 1575, 180), conf.unitMove);
    makeLabel(frame1, tr("ｲﾝﾀｰﾊﾞﾙ"), twipsRect(555, 1080, 735, 195), false);
    txtInterval_ = makeText(frame1, "txtInterval", twipsRect(1380, 1020, 855, 270));
    txtInterval_->setEnabled(conf.unitMove);
    widenToText(makeLabel(frame1, tr("ﾐﾘ秒"), twipsRect(2280, 1080, 345, 180), false));
    widenToText(makeLabel(frame1, tr("(1000ﾐﾘ秒 = 1秒)"), twipsRect(1365, 1350, 1305, 180), false));

    QGroupBox* frame2 = makeFrame(this, "Frame2", tr("CPU （ESCで一時停止)"), twipsRect(3240, 120, 2655, 1755));
    makeLabel(frame2, tr("思考速度"), twipsRect(180, 360, 720, 180), false);
    txtCPUInterval_ = makeText(frame2, "txtCPUInterval", twipsRect(1020, 300, 855, 270));
    makeLabel(frame2, tr("値が小さいほど高速"), twipsRect(660, 660, 1545, 180), false);
    chkCpuButton_ = makeCheck(frame2, "chkCpuButton", tr("ﾎﾞﾀﾝも任せる"), twipsRect(180, 1200, 1575, 195), conf.cpuButton);
    widenToText(chkCpuButton_);

    QGroupBox* frame3 = makeFrame(this, "Frame3", tr("担当"), twipsRect(120, 1920, 3015, 1575));
    for (int i = 0; i < 4; ++i) {
        QLabel* name = makeLabel(frame3, tr("ﾌﾟﾚｲﾔｰ %1").arg(i + 1), twipsRect(420, 315 + 300 * i, 750, 180), false);
        name->setObjectName(QString("lblPlayer%1").arg(i));
        auto* cmb = new QComboBox(frame3);
        cmb->setObjectName(QString("cmbMC%1").arg(i));
        cmb->setGeometry(twipsRect(1380, kComboTops[i], 1215, 300));
        fillControllers(cmb);
        cmb->resize(cmb->width() + missingItemWidth(cmb), cmb->height());  // the frame has room
        QPalette pal = cmb->palette();
        // Both roles are coloured because styles differ in which one they paint a list's field
        // with.
        for (QPalette::ColorRole role : {QPalette::Button, QPalette::Base}) pal.setColor(role, toQColor(seatPaleColour(i)));
        cmb->setPalette(pal);
        cmbMC_[size_t(i)] = cmb;
        // activated fires only when the user picks an item, so setCurrentIndex in present() does
        // not send the choice back to the game. currentIndexChanged would.
        connect(cmb, &QComboBox::activated, this, [this, i](int item) {
            const auto [controller, strength] = controllerAt(item);
            emit controllerChosen(i, controller, strength);
        });
    }

    auto* results = new QPushButton(tr("結果を表示してｹﾞｰﾑを終了する"), this);
    results->setObjectName("Command2");
    results->setGeometry(twipsRect(3240, 2040, 2655, 315));
    makeLine(this, 3660, 6000);
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName("Command1");
    ok->setGeometry(twipsRect(4560, 3780, 1335, 315));
    ok->setDefault(true);

    // The rules read the switches when they need them: every change goes into the game at once.
    for (QCheckBox* box : {chkMapMove_, chkUnitMove_, chkCpuButton_})
        connect(box, &QCheckBox::toggled, this, [this] {
            txtInterval_->setEnabled(chkUnitMove_->isChecked());
            emit switchesChanged(switches());
        });
    connect(ok, &QPushButton::clicked, this, &SettingsDialog::ok);
    // Only forwards the click; the dialog does not close itself here.
    connect(results, &QPushButton::clicked, this, &SettingsDialog::resultsChosen);

    move(px(kPlaceTwips.x()), px(kPlaceTwips.y()));  // its own place, not centred
}

// The values are matched by position, so they must follow the order in which Switches declares its
// members.
Switches SettingsDialog::switches() const {
    return Switches{chkMapMove_->isChecked(), chkUnitMove_->isChecked(), chkCpuButton_->isChecked()};
}

void SettingsDialog::present(const GameSession& s, const GameState& st) {
    const RemoteSeats& remote = st.remote;
    // Without the blockers the first changed box would emit switches() while the others still held
    // old ticks, and the game would take that mixture as the user's choice.
    const QSignalBlocker map(chkMapMove_), unit(chkUnitMove_), cpu(chkCpuButton_);
    chkMapMove_->setChecked(st.switches.mapMove);
    chkUnitMove_->setChecked(st.switches.unitMove);
    chkCpuButton_->setChecked(st.switches.cpuButton);
    // The blocked toggles do not run the handler that normally does this, so it is repeated here.
    txtInterval_->setEnabled(st.switches.unitMove);
    for (size_t i = 0; i < 4; ++i) {
        QComboBox* list = cmbMC_[i];
        // The basic list has four items, 0 to 3, so a count above 4 means the remote item is
        // already there. This keeps repeated calls from adding it twice.
        const bool hasRemote = list->count() > kRemoteItem;
        if (remote[i] && !hasRemote) list->addItem(remoteText());
        if (!remote[i] && hasRemote) list->removeItem(kRemoteItem);
        // Comes after the item is added or removed: index 4 must exist before it can be selected.
        list->setCurrentIndex(remote[i] ? kRemoteItem : itemOf(s.players[i].controller, st.strengths[i]));
        list->setEnabled(!remote[i]);
    }
}

// Exactly four items in this order: the remote item appended after them then lands on index 4,
// which is kRemoteItem. Adding or moving an entry means changing kRemoteItem, controllerAt and
// itemOf too.
void SettingsDialog::fillControllers(QComboBox* list) {
    list->addItems({"MAN", "CPU", tr("CPU ふつう"), tr("CPU つよい")});
}

QString SettingsDialog::remoteText() { return tr("ネット"); }

// Items 1 to 3 are the CPU's strengths in their order.
std::pair<Controller, Strength> SettingsDialog::controllerAt(int item) {
    // Item 0, a list with no selection (-1) and the remote item all give MAN; the strength is then
    // just a filler.
    if (item < 1 || item >= kRemoteItem) return {Controller::Man, Strength::Random};
    // Item 1 gives strength value 0 and item 3 gives value 2.
    return {Controller::Cpu, static_cast<Strength>(std::min(item, 3) - 1)};
}

// The inverse of controllerAt for items 0 to 3: a CPU of strength value 2 is item 3. The strength
// of a MAN is ignored, and the remote item is never returned, so present() picks that one itself.
int SettingsDialog::itemOf(Controller controller, Strength strength) {
    return controller == Controller::Cpu ? 1 + static_cast<int>(strength) : 0;
}

// An interval that cannot be applied: say so, and put the cursor in its box once the message is
// answered.
void SettingsDialog::refuse(QLineEdit* box, const QString& what) {
    openMessage(this, tr("%1には 0 から 65535 までの整数を入れて下さい").arg(what), tr("環境設定"), QMessageBox::Ok,
                [box](QMessageBox::StandardButton) {
                    box->setFocus();
                    box->selectAll();
                });
}

// Both intervals are read first; one that cannot be applied changes nothing and keeps the dialog.
void SettingsDialog::ok() {
    // When both texts are bad, only this first one is reported; the other comes up at the next OK.
    const std::optional<int32_t> move = moveIntervalFromText(txtInterval_->text().toStdString());
    if (!move) return refuse(txtInterval_, tr("ｲﾝﾀｰﾊﾞﾙ"));
    const std::optional<int32_t> cpu = cpuIntervalFromText(txtCPUInterval_->text().toStdString());
    if (!cpu) return refuse(txtCPUInterval_, tr("思考速度"));
    // Closes before emitting, so the receiver of confirmed already finds the dialog hidden.
    accept();
    emit confirmed(*move, *cpu);
}

// With reject() empty as well, a close request from the window manager changes nothing, and typed
// intervals cannot be dropped unnoticed.
void SettingsDialog::closeEvent(QCloseEvent* e) { e->ignore(); }

}  // namespace tw::ui
