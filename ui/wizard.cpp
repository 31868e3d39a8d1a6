#include "ui/wizard.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QTimer>
#include <QToolTip>
#include <QValidator>

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <tuple>
#include <utility>

#include "files/cp932.h"
#include "files/stage_file.h"
#include "net/limits.h"
#include "net/message.h"
#include "ui/file_words.h"
#include "ui/game_windows.h"
#include "ui/language.h"
#include "ui/layout.h"
#include "ui/paths.h"
#include "ui/settings.h"
#include "view/file_dialogs.h"

namespace tw::ui {

namespace {

const char* const kNext = QT_TRANSLATE_NOOP("tw::ui::Wizard", "次へ(&N) >");
const char* const kFinish = QT_TRANSLATE_NOOP("tw::ui::Wizard", "完了(&F)");
const char* const kNoFile = QT_TRANSLATE_NOOP("tw::ui::Wizard", "ﾌｧｲﾙ名");
const char* const kStageFilter = QT_TRANSLATE_NOOP("tw::ui::Wizard", "TallowinStageﾌｧｲﾙ (*.TWS)");
const char* const kTitleChoose = QT_TRANSLATE_NOOP("tw::ui::Wizard", "ﾌｧｲﾙの選択");
constexpr QSize kSizeTwips(5775, 3540);
constexpr int kLineTopTwips = 3000;
constexpr int kLineRightTwips = 5760;
constexpr int kRowTwips = 300;
constexpr std::array<int, 4> kComboTops{825, 1125, 1425, 1740};

constexpr int64_t kInt16Min = std::numeric_limits<int16_t>::min();
constexpr int64_t kInt16Max = std::numeric_limits<int16_t>::max();
constexpr int64_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

// A control at a place in twips, sized to its text when no size is given.
template <class W> W* place(W* w, int left, int top, int width = 0, int height = 0) {
    if (width > 0) {
        w->setGeometry(twipsRect(left, top, width, height));
    } else {
        w->move(px(left), px(top));
        w->adjustSize();
    }
    return w;
}

QLabel* label(QWidget* parent, const QString& text, int left, int top) {
    return place(new QLabel(text, parent), left, top);
}

// The places fit the Japanese texts, to the pixel. Translated labels get their texts' width and
// a gap before the boxes at their right, which give up as much of their width (their right edges
// stay); a column of boxes moves as one.
constexpr int kLabelGapPx = 5;
using Labelled = std::pair<const QLabel*, QWidget*>;
void roomAfter(std::initializer_list<Labelled> column) {
    if (spokenLanguage() == Language::Japanese) return;
    int need = 0;
    for (const auto& [label, box] : column) need = std::max(need, label->x() + label->width() + kLabelGapPx - box->x());
    for (const auto& [label, box] : column) box->setGeometry(box->geometry().adjusted(need, 0, 0, 0));
}

// A translated hint too wide for the room left in its frame wraps; its last line stays where
// the one line was.
void wrapInFrame(QLabel* hint) {
    const int room = hint->parentWidget()->contentsRect().right() - kLabelGapPx - hint->x();
    if (spokenLanguage() == Language::Japanese || hint->width() <= room) return;
    const int oneLine = hint->height();
    hint->setWordWrap(true);
    const int height = hint->heightForWidth(room);
    hint->setGeometry(hint->x(), hint->y() + oneLine - height, room, height);
}

// A white label with a single border, as the stage page shows its values.
QLabel* valueBox(QWidget* parent, const QString& text, QRect at, bool centred) {
    QLabel* l = makeLabel(parent, text, at, true);
    l->setTextFormat(Qt::PlainText);
    if (!centred) l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setBack(l, 0xFFFFFF);
    return l;
}

QLineEdit* textBox(QWidget* parent, const QString& text, QRect at, Colour back) {
    auto* t = new QLineEdit(text, parent);
    t->setGeometry(at);
    QPalette pal = t->palette();
    pal.setColor(QPalette::Base, toQColor(back));
    pal.setColor(QPalette::Button, toQColor(back));
    t->setPalette(pal);
    return t;
}

// A line one or two pixels thick from (left, top) to (right, top).
QFrame* line(QWidget* parent, int left, int top, int right, int thickness) {
    auto* f = new QFrame(parent);
    f->setGeometry(px(left), px(top) - thickness / 2, px(right) - px(left), thickness);
    setBack(f, 0x000000);
    return f;
}

QString number(int64_t v) { return QString::number(v); }

// Refuses an edit that would make the text longer than a file may hold.
class FileTextValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& text, int&) const override {
        return fileTextBytes(text.toStdString()) <= kMaxTextBytes ? Acceptable : Invalid;
    }
};

bool isNumber(const QLineEdit* box) { return wholeNumber(box->text().toStdString()).has_value(); }

// A number in the box that lies outside lo..hi.
bool outside(const QLineEdit* box, int64_t lo, int64_t hi) {
    const std::optional<int64_t> v = wholeNumber(box->text().toStdString());
    return v && (*v < lo || *v > hi);
}

QString range(const QString& name, int64_t lo, int64_t hi) {
    return QCoreApplication::translate("tw::ui::Wizard", "%1は %2 から %3 までにして下さい").arg(name).arg(lo).arg(hi);
}

QString notNumber(const QString& name) { return QCoreApplication::translate("tw::ui::Wizard", "%1は数値で入力して下さい").arg(name); }

// Gives each control its name; one of a row carries its index too (txtName0 to txtName3).
void name(std::initializer_list<std::pair<QWidget*, QString>> controls) {
    for (const auto& [w, n] : controls) w->setObjectName(n);
}
QString name(const char* row, int i) { return row + QString::number(i); }

void setText(QWidget* w, Colour c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, toQColor(c));
    w->setPalette(pal);
}


}  // namespace

std::optional<int64_t> wholeNumber(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const size_t dot = text.find('.');
    const std::string_view whole = text.substr(0, dot);
    const std::string_view fraction = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
    const auto digits = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (whole.empty() && fraction.empty()) return std::nullopt;
    if (!digits(whole) || !digits(fraction)) return std::nullopt;
    // The magnitude, stopping at the 64-bit end; the fraction decides the rounding exactly.
    uint64_t v = 0;
    constexpr uint64_t kTop = uint64_t(std::numeric_limits<int64_t>::max()) + 1;
    for (char c : whole) v = v > kTop / 10 ? kTop : std::min<uint64_t>(kTop, v * 10 + uint64_t(c - '0'));
    if (!fraction.empty()) {
        const bool pastHalf = fraction[0] > '5' ||
                              (fraction[0] == '5' && fraction.find_first_not_of('0', 1) != std::string_view::npos);
        const bool half = fraction[0] == '5' && !pastHalf;
        if (pastHalf || (half && v % 2 == 1)) v = std::min(kTop, v + 1);
    }
    if (negative) return v >= kTop ? std::numeric_limits<int64_t>::min() : -int64_t(v);
    return int64_t(std::min(v, kTop - 1));
}

int64_t fieldNumber(std::string_view text, int64_t lo, int64_t hi) {
    const std::optional<int64_t> v = wholeNumber(text);
    return v && *v >= lo && *v <= hi ? *v : 0;
}

QString stagesFolder() {
    const QString dir = dataFile(QStringLiteral("stages"));
    return QFileInfo(dir).isDir() ? QDir(dir).canonicalPath() : QDir::currentPath();
}

Wizard::Wizard(std::function<GameWindows&()> windows, bool pagesLater) : windows_(std::move(windows)) {
    setObjectName("frmWiz");
    setWindowTitle(tr("ｹﾞｰﾑｳｨｻﾞｰﾄﾞ"));
    // Fixed size, a title bar and nothing else: no close box, no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    withoutWindowButtons(this);  // the close box stays: see closeEvent
    setFont(pGothic(9));
    setFixedSize(px(kSizeTwips.width()), px(kSizeTwips.height()));

    cmdBack = place(new QPushButton(tr("< 戻る(&B)"), this), 1920, 3120, 1215, 315);
    cmdNext = place(new QPushButton(tr(kNext), this), 3120, 3120, 1215, 315);
    Command2 = place(new QPushButton(tr("ｷｬﾝｾﾙ"), this), 4440, 3120, 1215, 315);
    cmdNext->setDefault(true);
    cmdBack->setEnabled(false);
    connect(cmdNext, &QPushButton::clicked, this, &Wizard::next);
    connect(cmdBack, &QPushButton::clicked, this, &Wizard::back);
    connect(Command2, &QPushButton::clicked, this, &Wizard::cancelled);
    for (QPushButton* b : {cmdBack, cmdNext, Command2}) b->installEventFilter(this);
    name({{cmdBack, "cmdBack"}, {cmdNext, "cmdNext"}, {Command2, "Command2"}});

    const char* headings[6] = {nullptr, QT_TR_NOOP("ｽﾃｰｼﾞﾌｧｲﾙの選択"), QT_TR_NOOP("各ﾌﾟﾚｲﾔｰの名前"), QT_TR_NOOP("ｹﾞｰﾑ開始時の各ﾌﾟﾚｲﾔｰの所持金"), QT_TR_NOOP("ﾙｰﾙの設定"), QT_TR_NOOP("ネットの対戦に参加")};
    for (int i = 0; i < 6; ++i) {
        Pal[size_t(i)] = place(new QWidget(this), 120, 120, 5535, 2715);
        Pal[size_t(i)]->setObjectName(name("Pal", i));
        if (headings[i]) place(new QLabel(tr(headings[i]), Pal[size_t(i)]), 420, 120, 3495, 195);
        Pal[size_t(i)]->setVisible(i == 0);
    }
    buildStartPage();
    if (!pagesLater) buildPages();
    makeLine(this, kLineTopTwips, kLineRightTwips);
    centreOnScreen(this);
}

void Wizard::buildPages() {
    if (pagesBuilt_) return;
    pagesBuilt_ = true;
    buildStagePage();
    buildSeatPages();
    buildRulesPage();
    buildJoinPage();
}

QFileDialog& Wizard::cdFile() {
    if (!cdFile_) {
        view::mendFileDialogs();
        cdFile_ = new QFileDialog(this);
        cdFile_->setOption(QFileDialog::DontUseNativeDialog);
        cdFile_->setWindowTitle(tr(kTitleChoose));
    }
    return *cdFile_;
}

// The browse first opens in the sample stages' folder, the continue where saves were last used.
QFileDialog& Wizard::cdFile(bool& opened, const QString& firstFolder) {
    if (!opened) cdFile().setDirectory(firstFolder);
    opened = true;
    return cdFile();
}

void Wizard::buildStartPage() {
    QWidget* page = Pal[0];
    for (auto [left, top, colour] : {std::tuple{360, 240, 0x00FFFF}, std::tuple{375, 255, 0x000000}}) {
        QLabel* series = place(new QLabel(tr("「Brasketo」ｼﾘｰｽﾞ 第一弾"), page), left, top, 4755, 285);
        series->setFont(pGothic(14.25, true));
        setText(series, colour);
    }
    QWidget* picture1 = place(new QWidget(page), 360, 600, 4845, 1515);
    picture1->setObjectName("Picture1");
    setBack(picture1, 0xFFFFFF);
    // 72 points, or the largest size at which the name fits the box with its shadow.
    // Widths grow with the size, so one measure gives the size nearly; each size measured loads a
    // font of its own, which takes long.
    QFont big = pGothic(72, true);
    const int room = picture1->width() - px(120);
    const int wide = QFontMetrics(big).horizontalAdvance("Tallowin");
    if (wide > room) big.setPixelSize(std::max(1, big.pixelSize() * room / wide));
    while (big.pixelSize() > 1 && QFontMetrics(big).horizontalAdvance("Tallowin") > room) big.setPixelSize(big.pixelSize() - 1);
    for (auto [at, colour] : {std::pair{0, 0xFF0000}, std::pair{60, 0x000000}}) {
        QLabel* title = place(new QLabel("Tallowin", picture1), at, at);
        title->setFont(big);
        setText(title, colour);
        if (at == 0) {
            title->setFrameStyle(QFrame::Box | QFrame::Plain);
            title->setIndent(0);
        }
        title->adjustSize();
    }
    optNew = place(new QRadioButton(tr("はじめから"), page), 2340, 2280, 1155, 180);
    optContinue = place(new QRadioButton(tr("続き"), page), 2340, 2520, 675, 180);
    // In the free room under the picture, on 続き's row; a longer translation grows to the left.
    optJoin = place(new QRadioButton(tr("ネットの対戦に参加"), page), 360, 2520, 1875, 180);
    for (QRadioButton* r : {optNew, optContinue, optJoin}) widenToText(r);
    optJoin->move(std::min(optJoin->x(), optContinue->x() - kLabelGapPx - optJoin->width()), optJoin->y());
    // In the room right of 続き, for 続き alone.
    chkHost = place(new QCheckBox(tr("ﾈｯﾄで開く"), page), 3240, 2520, 1275, 180);
    widenToText(chkHost);
    chkHost->move(std::max(chkHost->x(), optContinue->x() + optContinue->width() + kLabelGapPx), chkHost->y());
    chkHost->setEnabled(false);
    name({{optNew, "optNew"}, {optContinue, "optContinue"}, {optJoin, "optJoin"}, {chkHost, "chkHost"}});
    optNew->setChecked(true);
    for (QRadioButton* o : {optNew, optContinue, optJoin})
        connect(o, &QRadioButton::toggled, this, [this] {
            chkHost->setEnabled(optContinue->isChecked());
            showPage(page_);
        });
}

void Wizard::buildStagePage() {
    QWidget* page = Pal[1];
    const QLabel* fileLabel = label(page, tr(kNoFile), 660, 720);
    txtFileName = valueBox(page, tr(kNoFile), twipsRect(1500, 660, 3975, 240), false);
    Command1 = place(new QPushButton(tr("参照"), page), 4260, 960, 1215, 315);
    connect(Command1, &QPushButton::clicked, this, &Wizard::browse);
    Command1->installEventFilter(this);
    const QLabel* titleLabel = label(page, tr("ﾀｲﾄﾙ"), 660, 1560);
    txtTitle = valueBox(page, tr("ﾀｲﾄﾙ"), twipsRect(1500, 1500, 3975, 240), false);
    const QLabel* widthLabel = label(page, tr("横幅"), 1500, 1860);
    txtWidth = valueBox(page, "15", twipsRect(1980, 1800, 915, 240), true);
    const QLabel* heightLabel = label(page, tr("縦幅"), 1500, 2100);
    txtHeight = valueBox(page, "10", twipsRect(1980, 2040, 915, 240), true);
    roomAfter({{fileLabel, txtFileName}, {titleLabel, txtTitle}});
    roomAfter({{widthLabel, txtWidth}, {heightLabel, txtHeight}});
    txtMany = valueBox(page, "4", twipsRect(3660, 1800, 915, 240), true);
    label(page, tr("人用"), 4620, 1860);
    name({{txtFileName, "txtFileName"}, {Command1, "Command1"}, {txtTitle, "txtTitle"}, {txtWidth, "txtWidth"},
          {txtHeight, "txtHeight"}, {txtMany, "txtMany"}});
    preview_.boardWidth = 15;
    preview_.boardHeight = 10;
    preview_.stageSeats = 4;
    preview_.stageTitle = tr("ﾀｲﾄﾙ").toStdString();
}

QString defaultSeatName(int seat) { return QCoreApplication::translate("tw::ui::Wizard", "ﾌﾟﾚｲﾔｰ %1").arg(seat + 1); }

void Wizard::buildSeatPages() {
    for (int k = 0; k < 4; ++k) {
        const size_t i = size_t(k);
        const SeatSetup& seat = kWizardDefaults.seats[i];
        const QString player = defaultSeatName(k);
        const int row = kRowTwips * k;
        lblPlayer[i] = place(new QLabel(player, Pal[2]), 660, 900 + row, 1515, 255);
        txtName[i] = textBox(Pal[2], player, twipsRect(1680, 840 + row, 2535, 270),
                             seatPaleColour(k));
        // A name stops at the longest a save file holds; an edit past it is refused, and said so.
        txtName[i]->setValidator(new FileTextValidator(txtName[i]));
        connect(txtName[i], &QLineEdit::inputRejected, this, [box = txtName[i]] {
            QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())),
                               tr("名前は %1 ﾊﾞｲﾄ (全角で %2 文字) までです").arg(kMaxTextBytes).arg(kMaxTextBytes / 2),
                               box);
        });
        cmbMC[i] = new QComboBox(Pal[2]);
        SettingsDialog::fillControllers(cmbMC[i]);
        cmbMC[i]->addItem(SettingsDialog::remoteText());
        cmbMC[i]->setCurrentIndex(SettingsDialog::itemOf(seat.controller, seat.strength));
        cmbMC[i]->setGeometry(twipsRect(4260, kComboTops[i], 1215, 300));
        // The page ends at the list's right edge: a list whose items need more room takes it
        // from the name box.
        if (const int more = missingItemWidth(cmbMC[i]); more > 0) {
            txtName[i]->resize(txtName[i]->width() - more, txtName[i]->height());
            cmbMC[i]->setGeometry(cmbMC[i]->geometry().adjusted(-more, 0, 0, 0));
        }
        QPalette pal = cmbMC[i]->palette();
        pal.setColor(QPalette::Button, toQColor(seatPaleColour(k)));
        pal.setColor(QPalette::Base, toQColor(seatPaleColour(k)));
        cmbMC[i]->setPalette(pal);

        lblPlayer2[i] = place(new QLabel(player, Pal[3]), 660, 900 + row, 1515, 255);
        txtMoney[i] = textBox(Pal[3], number(seat.money), twipsRect(1860, 840 + row, 1215, 270), seatPaleColour(k));
        scrlMoney[i] = place(new QScrollBar(Qt::Horizontal, Pal[3]), 3240, 840 + row, 2295, 255);
        scrlMoney[i]->setRange(0, 100);
        scrlMoney[i]->setSingleStep(1);
        scrlMoney[i]->setPageStep(10);
        // The bar gives 0 to 10000 in steps of 100; typing in the box leaves the bar alone.
        connect(scrlMoney[i], &QScrollBar::valueChanged, this, [this, i](int v) { txtMoney[i]->setText(number(v * 100)); });
        name({{lblPlayer[i], name("lblPlayer", k)}, {txtName[i], name("txtName", k)}, {cmbMC[i], name("cmbMC", k)},
              {lblPlayer2[i], name("lblPlayer2", k)}, {txtMoney[i], name("txtMoney", k)}, {scrlMoney[i], name("scrlMoney", k)}});
    }
}

void Wizard::buildRulesPage() {
    QWidget* page = Pal[4];
    const RuleSettings& rules = kWizardDefaults.rules;
    auto* amounts = place(new QGroupBox(tr("ﾏｽの金額"), page), 540, 420, 2775, 2115);
    optRand[1] = place(new QRadioButton(tr("ﾗﾝﾀﾞﾑ"), amounts), 300, 300);
    optRand[0] = place(new QRadioButton(tr("定額制"), amounts), 1440, 300);
    optRand[rules.amountMode == AmountMode::Random ? 1 : 0]->setChecked(true);
    line(amounts, 120, 600, 2640, 1);
    chkNoAgain = place(new QCheckBox(tr("金額の定着"), amounts), 240, 780);
    chkNoAgain->setChecked(rules.settleAmounts == 1);
    // Fixed amounts never change, so 金額の定着 does not apply; its tick stays for a return to ﾗﾝﾀﾞﾑ.
    connect(optRand[1], &QRadioButton::toggled, chkNoAgain, &QCheckBox::setEnabled);
    chkNoAgain->setEnabled(optRand[1]->isChecked());
    const QLabel* maxLabel = label(amounts, tr("最高額"), 240, 1140);
    txtMax = textBox(amounts, number(rules.maxAmount), twipsRect(900, 1080, 735, 270), 0xFFFFFF);
    const QLabel* minLabel = label(amounts, tr("最低額"), 240, 1440);
    txtMin = textBox(amounts, number(rules.minAmount), twipsRect(900, 1380, 735, 270), 0xFFFFFF);
    roomAfter({{maxLabel, txtMax}, {minLabel, txtMin}});
    wrapInFrame(label(amounts, tr("( 5桁まで )"), 1680, 1440));
    const QLabel* stepLabel = label(amounts, tr("金額の変化の割合"), 120, 1800);
    txtPer = textBox(amounts, number(rules.amountStep), twipsRect(1620, 1740, 735, 270), 0xFFFFFF);
    roomAfter({{stepLabel, txtPer}});
    label(amounts, "Gold", 2370, 1800);

    auto* give = place(new QGroupBox(tr("お金の授受"), page), 3360, 420, 1815, 975);
    optGive[0] = place(new QRadioButton(tr("その場で"), give), 180, 300);
    optGive[1] = place(new QRadioButton(tr("ﾏｽにためる"), give), 180, 600);
    optGive[size_t(rules.paymentMode == 1)]->setChecked(true);
    optGive[1]->setEnabled(false);

    auto* turns = place(new QGroupBox(tr("ﾀｰﾝ"), page), 3360, 1440, 1815, 1095);
    chkTurn = place(new QCheckBox(tr("ﾀｰﾝの制限"), turns), 180, 300);
    chkTurn->setChecked(rules.turnLimit != -1);
    txtTurn = textBox(turns, number(rules.turnLimit), twipsRect(180, 660, 915, 270), 0xFFFFFF);
    connect(chkTurn, &QCheckBox::toggled, txtTurn, &QLineEdit::setEnabled);
    label(turns, tr("ﾀｰﾝ", "after the number of rounds"), 1200, 720);
    name({{optRand[0], "optRand0"}, {optRand[1], "optRand1"}, {chkNoAgain, "chkNoAgain"}, {txtMax, "txtMax"},
          {txtMin, "txtMin"}, {txtPer, "txtPer"}, {optGive[0], "optGive0"}, {optGive[1], "optGive1"},
          {chkTurn, "chkTurn"}, {txtTurn, "txtTurn"}});
}

// The start page is on screen: the other pages can be built now.
void Wizard::paintEvent(QPaintEvent*) {
    if (!pagesBuilt_) QTimer::singleShot(0, this, &Wizard::buildPages);
}

void Wizard::closeEvent(QCloseEvent* e) {
    e->ignore();
    emit cancelled();
}

// An arrow key on a button would walk the focus on to the next button, ｷｬﾝｾﾙ among them, whose
// Enter ends the program: on the wizard's buttons the arrows do nothing.
bool Wizard::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress && qobject_cast<QPushButton*>(watched)) {
        switch (static_cast<QKeyEvent*>(e)->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down: return true;
        default: break;
        }
    }
    return QDialog::eventFilter(watched, e);
}

// The focus of a page that goes goes to 次へ: left to itself it would fall on 戻る, and the next
// Enter would go back.
void Wizard::showPage(int page) {
    buildPages();
    const bool focusGoes = Pal[size_t(page_)]->isAncestorOf(focusWidget());
    Pal[size_t(page_)]->hide();
    Pal[size_t(page)]->show();
    if (focusGoes) cmdNext->setFocus();
    if (page == 5) txtAddress->setFocus();  // the join page is typed into from its first box
    page_ = page;
    cmdBack->setEnabled(page > 0);
    const bool finishes = page == 4 || page == 5 || (page == 0 && optContinue->isChecked()) || (page == 2 && marking_);
    cmdNext->setText(finishes ? tr(kFinish) : tr(kNext));
}

void Wizard::next() {
    switch (page_) {
    case 0:
        if (optNew->isChecked())
            showPage(1);
        else if (optJoin->isChecked())
            showPage(5);
        else
            continueChosen();
        return;
    case 1:
        if (txtFileName->text() == tr(kNoFile)) {
            notice(this, tr("ﾌｧｲﾙを指定して下さい"));
            return;
        }
        showPage(2);
        return;
    case 2:
        if (!marking_) return showPage(3);
        startOrHost(NewGame{}, *marking_);
        return;
    case 3:
        if (!refused(moneyProblem())) showPage(4);
        return;
    case 4:
        complete();
        return;
    case 5:
        joinChosenHere();
        return;
    default:
        showPage(page_ + 1);
    }
}

void Wizard::back() {
    if (page_ == 0) return;
    if (marking_) return leaveMarking();
    showPage(page_ == 5 ? 0 : page_ - 1);
}

// The title stays as the dialog last had it: after a continue it reads ﾌｧｲﾙの読み込み here too.
void Wizard::browse() {
    cdFile(browsed_, stagesFolder()).setNameFilter(tr(kStageFilter));
    cdFile().setAcceptMode(QFileDialog::AcceptOpen);
    cdFile().setFileMode(QFileDialog::ExistingFile);
    if (cdFile().exec() != QDialog::Accepted || cdFile().selectedFiles().isEmpty()) return;
    chooseStage(cdFile().selectedFiles().first());
}

void Wizard::chooseStage(const QString& path) {
    buildPages();
    txtFileName->setText(path);
    // Each header value on its own: one that cannot be read keeps the value shown before.
    previewStageHeader(path.toStdString(), preview_);
    txtTitle->setText(QString::fromStdString(preview_.stageTitle));
    txtWidth->setText(number(preview_.boardWidth));
    txtHeight->setText(number(preview_.boardHeight));
    txtMany->setText(number(preview_.stageSeats));
    showSeatRows(preview_.stageSeats);
}

// The rows of the seats the stage is made for; the main window's follow the game's seat count.
void Wizard::showSeatRows(int seats) {
    for (size_t i = 0; i < 4; ++i) {
        const bool shown = int(i) < seats;
        for (QWidget* w : std::initializer_list<QWidget*>{lblPlayer[i], txtName[i], cmbMC[i], lblPlayer2[i],
                                                          txtMoney[i], scrlMoney[i]})
            w->setVisible(shown);
    }
}

void Wizard::openOnStage(const QString& path) {
    showPage(1);
    Result<Stage> stage = readStage(path.toStdString());
    if (!stage) {
        notice(this, fileErrorText(tr("ｽﾃｰｼﾞﾌｧｲﾙを読み込めません"), stage.error()));
        return;
    }
    chooseStage(path);
}

NewGame Wizard::setup() const {
    NewGame g;
    for (size_t i = 0; i < 4; ++i) {
        SeatSetup& seat = g.seats[i];
        seat.name = txtName[i]->text().toStdString();
        std::tie(seat.controller, seat.strength) = SettingsDialog::controllerAt(cmbMC[i]->currentIndex());
        seat.money = int32_t(fieldNumber(txtMoney[i]->text().toStdString(), kInt32Min, kInt32Max));
    }
    RuleSettings& r = g.rules;
    r.amountMode = optRand[1]->isChecked() ? AmountMode::Random : AmountMode::Fixed;
    r.paymentMode = optGive[1]->isChecked() ? 1 : 0;
    r.settleAmounts = chkNoAgain->isChecked() ? 1 : 0;
    r.amountStep = int16_t(fieldNumber(txtPer->text().toStdString(), kInt16Min, kInt16Max));
    r.maxAmount = int32_t(fieldNumber(txtMax->text().toStdString(), kInt32Min, kInt32Max));
    r.minAmount = int32_t(fieldNumber(txtMin->text().toStdString(), kInt32Min, kInt32Max));
    r.turnLimit = chkTurn->isChecked() ? int16_t(fieldNumber(txtTurn->text().toStdString(), kInt16Min, kInt16Max)) : -1;
    return g;
}

RemoteSeats Wizard::remoteSeats() const {
    RemoteSeats remote{};
    for (size_t i = 0; i < 4; ++i)
        remote[i] = !cmbMC[i]->isHidden() && cmbMC[i]->currentIndex() == SettingsDialog::kRemoteItem;
    return remote;
}

// Starting money past 32 bits, which would read as 0. A text that is not a number reads as 0.
std::optional<Wizard::Refusal> Wizard::moneyProblem() const {
    for (size_t i = 0; i < 4; ++i)
        if (!txtMoney[i]->isHidden() && outside(txtMoney[i], kInt32Min, kInt32Max))
            return Refusal{txtMoney[i], range(tr("%1の所持金").arg(lblPlayer2[i]->text()), kInt32Min, kInt32Max)};
    return std::nullopt;
}

// Rules the game cannot play as meant: amounts past 32 bits (which would read as 0), a minimum
// above the maximum, a negative step (its draws fall below the minimum), and a turn limit that
// would never end the game. A text that is not a number still reads as 0; when the rule it then
// breaks is refused, the message names its box.
std::optional<Wizard::Refusal> Wizard::rulesProblem() const {
    if (outside(txtMax, kInt32Min, kInt32Max)) return Refusal{txtMax, range(tr("最高額"), kInt32Min, kInt32Max)};
    if (outside(txtMin, kInt32Min, kInt32Max)) return Refusal{txtMin, range(tr("最低額"), kInt32Min, kInt32Max)};
    const RuleSettings r = setup().rules;
    if (r.minAmount > r.maxAmount) {
        for (auto [box, name] : {std::pair{txtMax, tr("最高額")}, std::pair{txtMin, tr("最低額")}})
            if (!isNumber(box)) return Refusal{box, notNumber(name)};
        return Refusal{txtMin, tr("最低額は最高額以下にして下さい")};
    }
    if (outside(txtPer, 0, kInt16Max)) return Refusal{txtPer, range(tr("金額の変化の割合"), 0, kInt16Max)};
    if (chkTurn->isChecked() && r.turnLimit < 1)
        return Refusal{txtTurn, isNumber(txtTurn) ? range(tr("ﾀｰﾝの制限"), 1, kInt16Max) : notNumber(tr("ﾀｰﾝの制限"))};
    return std::nullopt;
}

// A refusal is shown, and its box takes the focus with its text selected, ready to be typed over.
bool Wizard::refused(const std::optional<Refusal>& r) {
    if (!r) return false;
    notice(this, r->message);
    r->box->setFocus();
    r->box->selectAll();
    return true;
}

// The stage is read whole first: one that cannot be read is reported and the wizard stays.
void Wizard::complete() {
    if (refused(rulesProblem())) return;
    Result<Stage> stage = readStage(txtFileName->text().toStdString());
    if (!stage) {
        notice(this, fileErrorText(tr("ｽﾃｰｼﾞﾌｧｲﾙを読み込めません"), stage.error()));
        return;
    }
    NewGame g = setup();
    g.stage = std::move(stage.value());
    startOrHost(std::move(g), std::nullopt);
}

// A continued game's seats are played as their lists say.
void Wizard::startOrHost(NewGame game, std::optional<GameSession> save) {
    GameWindows& w = windows_();
    const RemoteSeats remote = remoteSeats();
    const NewGame seats = setup();
    if (save)
        for (size_t i = 0; i < 4; ++i) save->players[i].controller = seats.seats[i].controller;
    if (std::none_of(remote.begin(), remote.end(), [](bool r) { return r; })) {
        if (save) {
            w.run([](Game& g) { g.startNewGame(); });
            w.mainWindow().show();
            w.restore(std::move(*save), false);
            for (size_t i = 0; i < 4; ++i)  // the strengths, which no save holds
                if (seats.seats[i].controller == Controller::Cpu)
                    w.chooseController(int(i), Controller::Cpu, seats.seats[i].strength);
        } else {
            w.run([&](Game& g) { g.startGame(std::move(game)); });
            w.mainWindow().show();
        }
        hide();
        return;
    }
    HostPlan plan;
    plan.remote = remote;
    for (size_t i = 0; i < 4; ++i) plan.strengths[i] = seats.seats[i].strength;
    if (save)
        plan.save = std::move(*save);
    else
        plan.game = std::move(game);
    // Hosting stopped before the game began brings the wizard back as it was.
    connect(&w, &GameWindows::hostingCancelled, this, &QWidget::show, Qt::UniqueConnection);
    if (w.host(std::move(plan), this)) hide();
}

void Wizard::buildJoinPage() {
    QWidget* page = Pal[5];
    const QLabel* addressLabel = label(page, tr("ｱﾄﾞﾚｽ"), 660, 720);
    txtAddress = textBox(page, QString(), twipsRect(1680, 660, 2535, 270), 0xFFFFFF);
    txtAddress->setPlaceholderText(tr("ﾎｽﾄ:ﾎﾟｰﾄ"));
    const QLabel* codeLabel = label(page, tr("参加ｺｰﾄﾞ"), 660, 1080);
    txtCode = textBox(page, QString(), twipsRect(1680, 1020, 1215, 270), 0xFFFFFF);
    txtCode->setMaxLength(int(net::kCodeLength));
    const QLabel* nameLabel = label(page, tr("名前"), 660, 1440);
    // No name at first: a seat's default name is the host's own for its seat 1, and refused.
    txtJoinName = textBox(page, QString(), twipsRect(1680, 1380, 2535, 270), 0xFFFFFF);
    const QLabel* seatLabel = label(page, tr("席"), 660, 1800);
    cmbSeat = place(new QComboBox(page), 1680, 1740, 2535, 300);
    cmbSeat->addItem(tr("空いている席"));
    for (int i = 0; i < 4; ++i) cmbSeat->addItem(defaultSeatName(i));
    cmbSeat->addItem(tr("観戦"));
    txtWaiting = label(page, tr("ﾎｽﾄがｹﾞｰﾑを始めるのを待っています"), 660, 2280);
    txtWaiting->hide();
    roomAfter({{addressLabel, txtAddress}, {codeLabel, txtCode}, {nameLabel, txtJoinName}, {seatLabel, cmbSeat}});
    name({{txtAddress, "txtAddress"}, {txtCode, "txtCode"}, {txtJoinName, "txtJoinName"}, {cmbSeat, "cmbSeat"},
          {txtWaiting, "txtWaiting"}});
}

void Wizard::waitForHost(bool waiting) {
    txtWaiting->setVisible(waiting);
    for (QWidget* w : std::initializer_list<QWidget*>{txtAddress, txtCode, txtJoinName, cmbSeat, cmdBack, cmdNext})
        w->setEnabled(!waiting);
}

// The address is a host and its port; the name follows the rules of a seat's name.
void Wizard::joinChosenHere() {
    const QString address = txtAddress->text().trimmed();
    const qsizetype colon = address.lastIndexOf(':');
    QString host = address.left(colon);
    if (host.startsWith('[') && host.endsWith(']')) host = host.mid(1, host.size() - 2);
    bool ok = false;
    const uint port = address.mid(colon + 1).toUInt(&ok);
    if (colon <= 0 || !ok || port == 0 || port > 65535) {
        notice(this, tr("ｱﾄﾞﾚｽは ﾎｽﾄ:ﾎﾟｰﾄ の形で入力して下さい"));
        txtAddress->setFocus();
        return;
    }
    if (txtCode->text().trimmed().size() != qsizetype(net::kCodeLength)) {
        notice(this, tr("参加ｺｰﾄﾞは%1文字です").arg(net::kCodeLength));
        txtCode->setFocus();
        return;
    }
    if (!net::seatNameBytes(txtJoinName->text().toStdString())) {
        notice(this, tr("この名前では参加できません"));
        txtJoinName->setFocus();
        return;
    }
    JoinRequest r;
    r.host = host;
    r.port = quint16(port);
    r.code = txtCode->text().trimmed().toUpper();
    r.name = txtJoinName->text();
    r.watch = cmbSeat->currentIndex() == cmbSeat->count() - 1;
    r.seat = r.watch ? 0 : cmbSeat->currentIndex();
    emit joinChosen(r);
}

void Wizard::continueChosen() {
    cdFile(continued_, saveFolder()).setWindowTitle(tr("ﾌｧｲﾙの読み込み"));
    cdFile().setNameFilter(saveFilter());
    cdFile().setAcceptMode(QFileDialog::AcceptOpen);
    cdFile().setFileMode(QFileDialog::ExistingFile);
    if (cdFile().exec() != QDialog::Accepted || cdFile().selectedFiles().isEmpty()) return;
    continueGame(cdFile().selectedFiles().first());
}

void Wizard::markRemoteSeats(GameSession saved) {
    buildPages();
    const int seats = seatsInPlay(saved);
    for (size_t i = 0; i < 4; ++i) {
        seatsBefore_[i] = {txtName[i]->text(), cmbMC[i]->currentIndex()};
        txtName[i]->setText(QString::fromStdString(saved.players[i].name));
        txtName[i]->setReadOnly(true);
        cmbMC[i]->setCurrentIndex(SettingsDialog::itemOf(saved.players[i].controller, Strength::Random));
    }
    showSeatRows(seats);
    marking_ = std::move(saved);
    showPage(2);
}

// Back to the start page with the new game's seats as they were.
void Wizard::leaveMarking() {
    marking_.reset();
    for (size_t i = 0; i < 4; ++i) {
        txtName[i]->setText(seatsBefore_[i].first);
        txtName[i]->setReadOnly(false);
        cmbMC[i]->setCurrentIndex(seatsBefore_[i].second);
    }
    showSeatRows(preview_.stageSeats);
    showPage(0);
}

bool Wizard::continueGame(const QString& path) {
    GameWindows& w = windows_();
    std::optional<GameSession> saved = w.readGame(path, this, true);
    if (!saved) return false;
    if (chkHost->isChecked()) {
        markRemoteSeats(std::move(*saved));
        return true;
    }
    w.run([](Game& game) { game.startNewGame(); });
    w.mainWindow().show();
    w.restore(std::move(*saved), false);
    hide();
    return true;
}

}  // namespace tw::ui
