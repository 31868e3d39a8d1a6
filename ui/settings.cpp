#include "ui/settings.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>

#include "core/settings.h"
#include "ui/layout.h"

namespace tw::ui {

namespace {
constexpr QSize kSizeTwips(6015, 4200);
constexpr QPoint kPlaceTwips(1170, 2295);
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

QLineEdit* makeText(QWidget* parent, const char* name, QRect place) {
    auto* t = new QLineEdit("1000", parent);
    t->setObjectName(name);
    t->setGeometry(place);
    return t;
}

// A label at its laid-out width, or wider where its text needs it.
void fitText(QLabel* l) { l->resize(std::max(l->width(), l->sizeHint().width()), l->height()); }

// An interval that cannot be applied: say so, and put the cursor in its box.
void refuse(QWidget* parent, QLineEdit* box, const char* what) {
    askMessage(parent, QString::fromUtf8(what) + "には 0 から 65535 までの整数を入れて下さい", "環境設定");
    box->setFocus();
    box->selectAll();
}
}  // namespace

SettingsDialog::SettingsDialog(Game& game, QWidget* parent) : QDialog(parent), game_(game) {
    setObjectName("frmConf");
    setWindowTitle("環境設定");
    setDialogFrame(this, false);
    setModal(true);
    setFont(pGothic(9));
    setFixedSize(px(kSizeTwips.width()), px(kSizeTwips.height()));

    const ConfModel& conf = game.ui.frmConf;
    QGroupBox* frame1 = makeFrame(this, "Frame1", "ﾏｯﾌﾟ画面", twipsRect(120, 120, 3015, 1755));
    chkMapMove = makeCheck(frame1, "chkMapMove", "ﾏｯﾌﾟの自動移動", twipsRect(300, 420, 1575, 180), conf.chkMapMove);
    chkUnitMove = makeCheck(frame1, "chkUnitMove", "ｺﾏの自動移動", twipsRect(300, 780, 1575, 180), conf.chkUnitMove);
    makeLabel(frame1, "ｲﾝﾀｰﾊﾞﾙ", twipsRect(555, 1080, 735, 195), false);
    txtInterval = makeText(frame1, "txtInterval", twipsRect(1380, 1020, 855, 270));
    txtInterval->setEnabled(conf.chkUnitMove);
    makeLabel(frame1, "ﾐﾘ秒", twipsRect(2280, 1080, 345, 180), false);
    fitText(makeLabel(frame1, "(1000ﾐﾘ秒 = 1秒)", twipsRect(1365, 1350, 1305, 180), false));

    QGroupBox* frame2 = makeFrame(this, "Frame2", "CPU （ESCで一時停止)", twipsRect(3240, 120, 2655, 1755));
    makeLabel(frame2, "思考速度", twipsRect(180, 360, 720, 180), false);
    txtCPUInterval = makeText(frame2, "txtCPUInterval", twipsRect(1020, 300, 855, 270));
    makeLabel(frame2, "値が小さいほど高速", twipsRect(660, 660, 1545, 180), false);
    chkCpuButton = makeCheck(frame2, "chkCpuButton", "ﾎﾞﾀﾝも任せる", twipsRect(180, 1200, 1575, 195), conf.chkCpuButton);

    QGroupBox* frame3 = makeFrame(this, "Frame3", "担当", twipsRect(120, 1920, 3015, 1575));
    for (int i = 0; i < 4; ++i) {
        QLabel* name = makeLabel(frame3, QString("ﾌﾟﾚｲﾔｰ %1").arg(i + 1), twipsRect(420, 315 + 300 * i, 750, 180), false);
        name->setObjectName(QString("lblPlayer%1").arg(i));
        auto* cmb = new QComboBox(frame3);
        cmb->setObjectName(QString("cmbMC%1").arg(i));
        cmb->setGeometry(twipsRect(1380, kComboTops[i], 1215, 300));
        cmb->addItems({"MAN", "CPU"});
        QPalette pal = cmb->palette();
        for (QPalette::ColorRole role : {QPalette::Button, QPalette::Base}) pal.setColor(role, toQColor(seatPaleColour(i)));
        cmb->setPalette(pal);
        cmbMC[size_t(i)] = cmb;
        connect(cmb, &QComboBox::activated, this, [this, i](int index) {
            game_.session.players[size_t(i)].controller = index == 1 ? Controller::Cpu : Controller::Man;
        });
    }

    Command2 = new QPushButton("結果を表示してｹﾞｰﾑを終了する", this);
    Command2->setObjectName("Command2");
    Command2->setGeometry(twipsRect(3240, 2040, 2655, 315));
    makeLine(this, 3660, 6000);
    Command1 = new QPushButton("OK", this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(twipsRect(4560, 3780, 1335, 315));
    Command1->setDefault(true);

    // The rules read the switches when they need them: every change goes into the game at once.
    connect(chkMapMove, &QCheckBox::toggled, this, [this](bool on) { game_.ui.frmConf.chkMapMove = on; });
    connect(chkUnitMove, &QCheckBox::toggled, this, [this](bool on) {
        game_.ui.frmConf.chkUnitMove = on;
        txtInterval->setEnabled(on);
    });
    connect(chkCpuButton, &QCheckBox::toggled, this, [this](bool on) { game_.ui.frmConf.chkCpuButton = on; });
    connect(Command1, &QPushButton::clicked, this, &SettingsDialog::ok);
    connect(Command2, &QPushButton::clicked, this, &SettingsDialog::resultsChosen);

    move(px(kPlaceTwips.x()), px(kPlaceTwips.y()));  // its own place, not centred
}

void SettingsDialog::showModel() {
    const ConfModel& conf = game_.ui.frmConf;
    chkMapMove->setChecked(conf.chkMapMove);
    chkUnitMove->setChecked(conf.chkUnitMove);
    chkCpuButton->setChecked(conf.chkCpuButton);
    txtInterval->setEnabled(conf.chkUnitMove);
    for (size_t i = 0; i < 4; ++i)
        cmbMC[i]->setCurrentIndex(game_.session.players[i].controller == Controller::Cpu ? 1 : 0);
}

// Both intervals are read first; one that cannot be applied changes nothing and keeps the dialog.
void SettingsDialog::ok() {
    const std::optional<int32_t> move = moveIntervalFromText(txtInterval->text().toStdString());
    if (!move) return refuse(this, txtInterval, "ｲﾝﾀｰﾊﾞﾙ");
    const std::optional<int32_t> cpu = cpuIntervalFromText(txtCPUInterval->text().toStdString());
    if (!cpu) return refuse(this, txtCPUInterval, "思考速度");
    confirmSettings(game_, *move, *cpu);
    accept();
}

void SettingsDialog::closeEvent(QCloseEvent* e) { e->ignore(); }

}  // namespace tw::ui
