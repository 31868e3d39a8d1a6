// The game wizard: its page flow and captions, the stage browse and preview, the seat rows,
// the number rule, the rules it refuses, completion and the continue path.
#include <QClipboard>
#include <QToolTip>
#include <QtTest>

#include <map>

#include "files/cp932.h"

#include "ui/game_windows.h"
#include "ui/wizard.h"
#include "find_window.h"
#include "wizard_support.h"

using namespace tw;
using namespace tw::test;
using tw::ui::GameWindows;
using tw::ui::Wizard;

class WizardTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<GameWindows> windows;
    std::unique_ptr<Wizard> wizard;

    // A control of the wizard by its name; one of a row by its name and index.
    template <class W, class... Index> W* control(const char* name, Index... i) {
        return find<W>(wizard.get(), name, size_t(i)...);
    }
    void next() { QTest::mouseClick(control<QPushButton>("cmdNext"), Qt::LeftButton); }
    // A key that types a character QTest has no key for.
    static void typeChar(QWidget* w, const QString& c) {
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, c, Qt::NoModifier);
    }
    void back() { QTest::mouseClick(control<QPushButton>("cmdBack"), Qt::LeftButton); }
    // Presses Next, which must stop on a "注意" box; seen keeps what the box showed.
    void nextWarns(SeenMessage& seen) {
        answerMessage(seen);
        next();
        QVERIFY(seen.seen);
        QCOMPARE(seen.title, QString("注意"));
    }
    // Through the pages to the rules page with the stage at path.
    void toRulesPage(const QString& path) {
        wizard->openOnStage(path);
        next();
        next();
        next();
        QCOMPARE(wizard->wizardPage(), 4);
    }

private slots:
    // As the game makes it: pages 1 to 4 come once the start page has been painted.
    void init() {
        windows = std::make_unique<GameWindows>(5);
        wizard = std::make_unique<Wizard>([this]() -> GameWindows& { return *windows; }, true);
        wizard->show();
        QVERIFY(QTest::qWaitForWindowExposed(wizard.get()));
        QTRY_VERIFY(control<QWidget>("Pal", 1)->findChild<QPushButton*>());
    }
    void cleanup() {
        wizard.reset();
        windows.reset();
    }

    // Tests and checks find the controls by name: no two share one.
    void controlsHaveNamesOfTheirOwn() {
        std::map<QString, int> seen;
        for (const QWidget* w : wizard->findChildren<QWidget*>())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_")) ++seen[w->objectName()];
        for (const auto& [name, times] : seen) QVERIFY2(times == 1, qPrintable(name));
        for (const char* name : {"cmdBack", "cmdNext", "Command1", "Command2", "optNew", "optContinue", "txtFileName",
                                 "txtTitle", "txtWidth", "txtHeight", "txtMany", "chkNoAgain", "txtMax", "txtMin",
                                 "txtPer", "chkTurn", "txtTurn", "txtName3", "cmbMC3", "txtMoney3", "scrlMoney3",
                                 "lblPlayer3", "lblPlayer23", "optRand1", "optGive1", "Pal4"})
            QVERIFY2(seen.count(name), name);
    }

    void opensOnItsStartPage() {
        QCOMPARE(wizard->windowTitle(), QString("ｹﾞｰﾑｳｨｻﾞｰﾄﾞ"));
        QCOMPARE(wizard->size(), QSize(385, 236));
        QVERIFY(!(wizard->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                           Qt::WindowCloseButtonHint)));
        QCOMPARE(wizard->wizardPage(), 0);
        QVERIFY(control<QWidget>("Pal", 0)->isVisible());
        for (int i = 1; i < 5; ++i) QVERIFY(!control<QWidget>("Pal", i)->isVisible());
        QVERIFY(control<QRadioButton>("optNew")->isChecked());
        QVERIFY(!control<QPushButton>("cmdBack")->isEnabled());
        QCOMPARE(control<QPushButton>("cmdNext")->text(), QString("次へ(&N) >"));
        QVERIFY(control<QPushButton>("cmdNext")->isDefault());
    }

    // The join page reads the address, the code and the name, and refuses what would not join.
    void joinPageGathersAJoin() {
        control<QRadioButton>("optJoin")->setChecked(true);
        next();
        QCOMPARE(wizard->wizardPage(), 5);
        QCOMPARE(control<QLineEdit>("txtJoinName")->text(), QString());  // the player's to give
        // Joined, the page waits for the host's game and takes no second join.
        QVERIFY(!control<QLabel>("txtWaiting")->isVisible());
        wizard->waitForHost(true);
        QVERIFY(control<QLabel>("txtWaiting")->isVisible());
        QVERIFY(!control<QPushButton>("cmdNext")->isEnabled() && !control<QLineEdit>("txtAddress")->isEnabled());
        QVERIFY(control<QPushButton>("Command2")->isEnabled());
        wizard->waitForHost(false);
        QVERIFY(!control<QLabel>("txtWaiting")->isVisible());
        QVERIFY(control<QPushButton>("cmdNext")->isEnabled() && control<QComboBox>("cmbSeat")->isEnabled());
        std::optional<ui::JoinRequest> joined;
        connect(wizard.get(), &Wizard::joinChosen, this, [&joined](const ui::JoinRequest& r) { joined = r; });
        struct Case {
            const char* address;
            const char* code;
            const char* name;
            int seatItem;
            const char* refusal;  // nullptr: joins
            const char* host;
            int port, seat;
            bool watch;
        };
        const Case cases[] = {
            {"192.0.2.5:7430", "k7mx2q", "はなこ", 0, nullptr, "192.0.2.5", 7430, 0, false},
            {" [::1]:80 ", "K7MX2Q", "はなこ", 3, nullptr, "::1", 80, 3, false},
            {"127.0.0.1:1", "K7MX2Q", "みる", 5, nullptr, "127.0.0.1", 1, 0, true},
            {"127.0.0.1", "K7MX2Q", "はなこ", 0, "ｱﾄﾞﾚｽは ﾎｽﾄ:ﾎﾟｰﾄ の形で入力して下さい", "", 0, 0, false},
            {"127.0.0.1:65536", "K7MX2Q", "はなこ", 0, "ｱﾄﾞﾚｽは ﾎｽﾄ:ﾎﾟｰﾄ の形で入力して下さい", "", 0, 0, false},
            {":7430", "K7MX2Q", "はなこ", 0, "ｱﾄﾞﾚｽは ﾎｽﾄ:ﾎﾟｰﾄ の形で入力して下さい", "", 0, 0, false},
            {"127.0.0.1:7430", "K7MX2", "はなこ", 0, "参加ｺｰﾄﾞは6文字です", "", 0, 0, false},
            {"127.0.0.1:7430", "K7MX2Q", "", 0, "この名前では参加できません", "", 0, 0, false},
        };
        for (const Case& c : cases) {
            joined.reset();
            control<QLineEdit>("txtAddress")->setText(QString::fromUtf8(c.address));
            control<QLineEdit>("txtCode")->setText(c.code);
            control<QLineEdit>("txtJoinName")->setText(QString::fromUtf8(c.name));
            control<QComboBox>("cmbSeat")->setCurrentIndex(c.seatItem);
            if (c.refusal) {
                SeenMessage seen;
                nextWarns(seen);
                QCOMPARE(seen.text, QString::fromUtf8(c.refusal));
                QVERIFY2(!joined, c.address);
                continue;
            }
            next();
            QVERIFY2(joined, c.address);
            QCOMPARE(joined->host, QString(c.host));
            QCOMPARE(int(joined->port), c.port);
            QCOMPARE(joined->code, QString("K7MX2Q"));
            QCOMPARE(joined->name, QString::fromUtf8(c.name));
            QCOMPARE(joined->seat, c.seat);
            QCOMPARE(joined->watch, c.watch);
        }
        control<QPushButton>("cmdBack")->click();
        QCOMPARE(wizard->wizardPage(), 0);
    }

    // Page 1 refuses to go on until a stage is chosen.
    void stagePageWantsAFile() {
        next();
        QCOMPARE(wizard->wizardPage(), 1);
        SeenMessage seen;
        nextWarns(seen);
        QCOMPARE(seen.text, QString("ﾌｧｲﾙを指定して下さい"));
        QCOMPARE(seen.buttons.size(), 1);
        QCOMPARE(wizard->wizardPage(), 1);

        wizard->openOnStage(writeStage(dir, "ring.TWS", ringStage(4)));
        next();
        QCOMPARE(wizard->wizardPage(), 2);
    }

    void captionsFollowThePages() {
        QTest::mouseClick(control<QRadioButton>("optContinue"), Qt::LeftButton);
        QCOMPARE(control<QPushButton>("cmdNext")->text(), QString("完了(&F)"));
        QTest::mouseClick(control<QRadioButton>("optNew"), Qt::LeftButton);
        QCOMPARE(control<QPushButton>("cmdNext")->text(), QString("次へ(&N) >"));
        wizard->openOnStage(writeStage(dir, "ring.TWS", ringStage(4)));
        next();
        next();
        QCOMPARE(wizard->wizardPage(), 3);
        QCOMPARE(control<QPushButton>("cmdNext")->text(), QString("次へ(&N) >"));
        next();
        QCOMPARE(control<QPushButton>("cmdNext")->text(), QString("完了(&F)"));
        back();
        QCOMPARE(wizard->wizardPage(), 3);
        QVERIFY(control<QWidget>("Pal", 3)->isVisible() && !control<QWidget>("Pal", 4)->isVisible());
        QCOMPARE(control<QPushButton>("cmdNext")->text(), QString("次へ(&N) >"));
        next();
        QCOMPARE(control<QPushButton>("cmdNext")->text(), QString("完了(&F)"));
        for (int page = 3; page >= 0; --page) {
            back();
            QCOMPARE(wizard->wizardPage(), page);
        }
        QVERIFY(!control<QPushButton>("cmdBack")->isEnabled());
        QCOMPARE(control<QPushButton>("cmdNext")->text(), QString("次へ(&N) >"));
    }

    // 参照: the stage dialog's title and filter, its first folder, and the header preview.
    void browseChoosesAndPreviews() {
        next();
        Stage two = ringStage(2);
        two.stageTitle = "二人, 用";
        const QString path = writeStage(dir, "two.TWS", two);
        SeenDialog seen;
        answerFileDialog(seen, path);
        QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
        QVERIFY(seen.seen);
        QCOMPARE(seen.title, QString("ﾌｧｲﾙの選択"));
        QCOMPARE(seen.filters, QStringList{"TallowinStageﾌｧｲﾙ (*.TWS)"});
        QCOMPARE(seen.directory, ui::stagesFolder());
        QVERIFY(!QDir(seen.directory).entryList({"*.TWS"}, QDir::Files).isEmpty());  // the sample stages
        QCOMPARE(control<QLabel>("txtFileName")->text(), path);
        QCOMPARE(control<QLabel>("txtTitle")->text(), QString("二人, 用"));
        QCOMPARE(control<QLabel>("txtWidth")->text(), QString("8"));
        QCOMPARE(control<QLabel>("txtHeight")->text(), QString("1"));
        QCOMPARE(control<QLabel>("txtMany")->text(), QString("2"));

        // Cancelling leaves all as it was.
        SeenDialog cancelled;
        answerFileDialog(cancelled, "");
        QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
        QVERIFY(cancelled.seen);
        QCOMPARE(control<QLabel>("txtFileName")->text(), path);
        QCOMPARE(control<QLabel>("txtMany")->text(), QString("2"));
    }

    // A 2-seat stage hides rows 2 and 3 on pages 2 and 3; a 4-seat one shows them again.
    void seatRowsFollowTheStage() {
        wizard->openOnStage(writeStage(dir, "two.TWS", ringStage(2)));
        next();
        for (size_t i = 0; i < 4; ++i) {
            const bool shown = i < 2;
            QCOMPARE(control<QLineEdit>("txtName", i)->isVisible(), shown);
            QCOMPARE(control<QComboBox>("cmbMC", i)->isVisible(), shown);
            QCOMPARE(control<QLabel>("lblPlayer", i)->isVisible(), shown);
        }
        next();
        for (size_t i = 0; i < 4; ++i) {
            QCOMPARE(control<QLineEdit>("txtMoney", i)->isVisible(), i < 2);
            QCOMPARE(control<QScrollBar>("scrlMoney", i)->isVisible(), i < 2);
            QCOMPARE(control<QLabel>("lblPlayer2", i)->isVisible(), i < 2);
        }
        wizard->openOnStage(writeStage(dir, "four.TWS", ringStage(4)));
        next();
        next();
        for (size_t i = 0; i < 4; ++i) QVERIFY(control<QScrollBar>("scrlMoney", i)->isVisible());
    }

    // The bar gives 100 a step: dragged to its end 10000, one large step 1000; typing in the
    // box does not move the bar.
    void moneyBarsCountInHundreds() {
        wizard->openOnStage(writeStage(dir, "ring.TWS", ringStage(4)));
        next();
        next();
        QScrollBar* bar = control<QScrollBar>("scrlMoney", 0);
        QStyleOptionSlider opt;
        opt.initFrom(bar);
        opt.orientation = Qt::Horizontal;
        opt.minimum = bar->minimum();
        opt.maximum = bar->maximum();
        opt.sliderPosition = bar->sliderPosition();
        opt.sliderValue = bar->value();
        opt.pageStep = bar->pageStep();
        opt.singleStep = bar->singleStep();
        opt.subControls = QStyle::SC_All;
        const QRect handle = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, bar);
        QTest::mousePress(bar, Qt::LeftButton, {}, handle.center());
        QTest::mouseMove(bar, QPoint(bar->width() + 50, handle.center().y()));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->width() + 50, handle.center().y()));
        QCOMPARE(bar->value(), 100);
        QCOMPARE(control<QLineEdit>("txtMoney", 0)->text(), QString("10000"));

        QScrollBar* other = control<QScrollBar>("scrlMoney", 1);
        QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(other->width() - 30, other->height() / 2));
        QCOMPARE(other->value(), 10);
        QCOMPARE(control<QLineEdit>("txtMoney", 1)->text(), QString("1000"));

        control<QLineEdit>("txtMoney", 1)->setText("");
        QTest::keyClicks(control<QLineEdit>("txtMoney", 1), "2345");
        QCOMPARE(other->value(), 10);
        QCOMPARE(wizard->setup().seats[1].money, 2345);
    }

    void turnLimitOffGivesMinusOne() {
        QCOMPARE(wizard->setup().rules.turnLimit, int16_t(25));
        control<QCheckBox>("chkTurn")->click();
        QVERIFY(!control<QLineEdit>("txtTurn")->isEnabled());
        control<QLineEdit>("txtTurn")->setText("40");
        QCOMPARE(wizard->setup().rules.turnLimit, int16_t(-1));
        control<QCheckBox>("chkTurn")->click();
        QVERIFY(control<QLineEdit>("txtTurn")->isEnabled());
        QCOMPARE(wizard->setup().rules.turnLimit, int16_t(40));
    }

    // 定額制 disables 金額の定着 and keeps its tick; ﾗﾝﾀﾞﾑ enables it again.
    void fixedAmountsKeepTheSettleTick() {
        control<QRadioButton>("optRand", 0)->click();
        QVERIFY(!control<QCheckBox>("chkNoAgain")->isEnabled());
        QVERIFY(control<QCheckBox>("chkNoAgain")->isChecked());
        NewGame g = wizard->setup();
        QCOMPARE(g.rules.amountMode, AmountMode::Fixed);
        QCOMPARE(g.rules.settleAmounts, int16_t(1));
        control<QRadioButton>("optRand", 1)->click();
        QVERIFY(control<QCheckBox>("chkNoAgain")->isEnabled());
        control<QCheckBox>("chkNoAgain")->click();
        QCOMPARE(wizard->setup().rules.settleAmounts, int16_t(0));
        QCOMPARE(wizard->setup().rules.amountMode, AmountMode::Random);
        QVERIFY(!control<QRadioButton>("optGive", 1)->isEnabled());
        QCOMPARE(wizard->setup().rules.paymentMode, int16_t(0));
    }

    // The defaults are the wizard's defaults, seat by seat and rule by rule.
    void controlsStartAtTheDefaults() {
        const NewGame g = wizard->setup();
        for (size_t i = 0; i < 4; ++i) {
            QCOMPARE(QString::fromStdString(g.seats[i].name), ui::defaultSeatName(int(i)));
            QCOMPARE(g.seats[i].controller, Controller::Man);
            QCOMPARE(g.seats[i].money, 0);
            QCOMPARE(control<QComboBox>("cmbMC", i)->count(), 5);
            QCOMPARE(control<QComboBox>("cmbMC", i)->itemText(1), QString("CPU"));
            QCOMPARE(control<QComboBox>("cmbMC", i)->itemText(3), QString("CPU つよい"));
            QCOMPARE(control<QComboBox>("cmbMC", i)->itemText(4), QString("ネット"));
        }
        QVERIFY(g.rules == kWizardDefaults.rules);
        QCOMPARE(wizard->remoteSeats(), (RemoteSeats{}));
    }

    // ネット plays as MAN and marks its seat remote; a row the stage has no seat for is none.
    void remoteItemMarksItsSeat() {
        wizard->openOnStage(writeStage(dir, "three.TWS", ringStage(3)));
        for (int i : {1, 3}) control<QComboBox>("cmbMC", i)->setCurrentIndex(4);
        control<QComboBox>("cmbMC", 2)->setCurrentIndex(2);
        const NewGame g = wizard->setup();
        QCOMPARE(g.seats[1].controller, Controller::Man);
        QCOMPARE(g.seats[2].controller, Controller::Cpu);
        QCOMPARE(g.seats[2].strength, Strength::Normal);
        QCOMPARE(wizard->remoteSeats(), (RemoteSeats{false, true, false, false}));
    }

    // 続き with ﾈｯﾄで開く: the seat page shows the save's seats with their names fixed and 完了;
    // 戻る leaves the new game's rows as they were; 完了 with no remote seat continues here.
    void continuedGameMarksItsRemoteSeats() {
        QVERIFY(!control<QCheckBox>("chkHost")->isEnabled());
        control<QRadioButton>("optContinue")->click();
        QVERIFY(control<QCheckBox>("chkHost")->isEnabled());
        control<QCheckBox>("chkHost")->click();
        GameSession s;
        static_cast<Stage&>(s) = ringStage(3);
        s.rules = kWizardDefaults.rules;
        s.rules.seatCount = 3;
        for (size_t i = 0; i < 3; ++i) s.players[i].name = "席" + std::to_string(i + 1);
        s.players[2].controller = Controller::Cpu;
        const QString path = writeFile(dir, "three.TWV", QByteArray::fromStdString(formatSave(s).value()));
        QVERIFY(wizard->continueGame(path));
        QCOMPARE(wizard->wizardPage(), 2);
        QVERIFY(wizard->isVisible());
        QCOMPARE(control<QPushButton>("cmdNext")->text(), QString("完了(&F)"));
        QCOMPARE(control<QLineEdit>("txtName", 0)->text(), QString("席1"));
        QVERIFY(control<QLineEdit>("txtName", 0)->isReadOnly());
        QCOMPARE(control<QComboBox>("cmbMC", 2)->currentText(), QString("CPU"));
        QVERIFY(!control<QComboBox>("cmbMC", 3)->isVisible());
        back();
        QCOMPARE(wizard->wizardPage(), 0);
        QCOMPARE(control<QLineEdit>("txtName", 0)->text(), QString("ﾌﾟﾚｲﾔｰ 1"));
        QVERIFY(!control<QLineEdit>("txtName", 0)->isReadOnly());
        QCOMPARE(control<QComboBox>("cmbMC", 2)->currentText(), QString("MAN"));
        QVERIFY(!windows->mainWindow().isVisible());

        // With no seat marked remote, 完了 goes on with the game here, as the lists say.
        QVERIFY(wizard->continueGame(path));
        control<QComboBox>("cmbMC", 0)->setCurrentIndex(3);
        next();
        QVERIFY(windows->mainWindow().isVisible());
        QVERIFY(!wizard->isVisible());
        QVERIFY(!windows->hosting());
        const GameSession& going = windows->game().session();
        QCOMPARE(going.players[1].name, std::string("席2"));
        QCOMPARE(going.players[0].controller, Controller::Cpu);
        QCOMPARE(windows->game().state().strengths[0], Strength::Strong);
        QCOMPARE(going.players[2].controller, Controller::Cpu);
    }

    // Halves to even; not a number, or past its field, gives 0.
    void numberRule() {
        struct Case {
            const char* text;
            int64_t int32;
            int64_t int16;
        };
        const Case cases[] = {
            {"500", 500, 500},  // plain
            {" +42 ", 42, 42},  // blanks and sign
            {"-7", -7, -7},  // negative
            {"2.5", 2, 2},  // half down to even
            {"3.5", 4, 4},  // half up to even
            {"-2.5", -2, -2},  // negative half
            {"2.5000001", 3, 3},  // past the half
            {"2.4999", 2, 2},  // below the half
            {".5", 0, 0},  // a bare fraction
            {"12.", 12, 12},  // a trailing dot
            {"abc", 0, 0},  // not a number
            {"12abc", 0, 0},  // digits then text
            {"", 0, 0},  // empty
            {".", 0, 0},  // a lone dot
            {"32768", 32768, 0},  // past 16 bits
            {"-32768", -32768, -32768},  // 16-bit end
            {"2147483647", 2147483647, 0},  // 32-bit end
            {"2147483647.5", 0, 0},  // rounds past 32 bits
            {"99999999999999999999999", 0, 0},  // far past 64 bits
        };
        for (const Case& c : cases) {
            QCOMPARE(ui::fieldNumber(c.text, INT32_MIN, INT32_MAX), c.int32);
            QCOMPARE(ui::fieldNumber(c.text, INT16_MIN, INT16_MAX), c.int16);
        }
    }

    // Rules the game cannot play as meant are refused on the rules page with a message, and the
    // box to put right (named in it) takes the focus. A text that is not a number reads as 0; a
    // refusal it causes names its own box.
    void rulesRefused_data() {
        QTest::addColumn<QStringList>("texts");  // box=text, the first one the box refused
        QTest::addColumn<QString>("message");
        const auto row = [](const char* name, QStringList texts, const char* message) {
            QTest::newRow(name) << texts << QString(message);
        };
        row("max past 32 bits", {"max=3000000000"}, "最高額は -2147483648 から 2147483647 までにして下さい");
        row("min past 32 bits", {"min=-2147483649"}, "最低額は -2147483648 から 2147483647 までにして下さい");
        row("min above max", {"min=501"}, "最低額は最高額以下にして下さい");
        row("max not a number", {"max=many"}, "最高額は数値で入力して下さい");
        row("min not a number", {"min=few", "max=-5"}, "最低額は数値で入力して下さい");
        row("negative step", {"per=-10"}, "金額の変化の割合は 0 から 32767 までにして下さい");
        row("step past 16 bits", {"per=40000"}, "金額の変化の割合は 0 から 32767 までにして下さい");
        row("no rounds", {"turn=0"}, "ﾀｰﾝの制限は 1 から 32767 までにして下さい");
        row("rounds not a number", {"turn=x"}, "ﾀｰﾝの制限は数値で入力して下さい");
    }
    void rulesRefused() {
        QFETCH(QStringList, texts);
        QFETCH(QString, message);
        toRulesPage(writeStage(dir, "ring.TWS", ringStage(4)));
        const std::map<QString, QLineEdit*> boxes{
            {"max", control<QLineEdit>("txtMax")},
            {"min", control<QLineEdit>("txtMin")},
            {"per", control<QLineEdit>("txtPer")},
            {"turn", control<QLineEdit>("txtTurn")}};
        for (const QString& t : texts) boxes.at(t.section('=', 0, 0))->setText(t.section('=', 1));
        QLineEdit* refused = boxes.at(texts.first().section('=', 0, 0));
        SeenMessage seen;
        nextWarns(seen);
        QCOMPARE(seen.text, message);
        QCOMPARE(wizard->wizardPage(), 4);
        QVERIFY(wizard->isVisible());
        QVERIFY(!windows->mainWindow().isVisible());
        QCOMPARE(wizard->focusWidget(), refused);
    }

    // Starting money past 32 bits is refused on the money page as the rules page refuses
    // amounts; money that is not a number reads as 0 and goes through.
    void startingMoneyRefused() {
        wizard->openOnStage(writeStage(dir, "ring.TWS", ringStage(4)));
        next();
        next();
        control<QLineEdit>("txtMoney", 1)->setText("3000000000");
        SeenMessage seen;
        nextWarns(seen);
        QCOMPARE(seen.text, QString("ﾌﾟﾚｲﾔｰ 2の所持金は -2147483648 から 2147483647 までにして下さい"));
        QCOMPARE(wizard->wizardPage(), 3);
        QCOMPARE(wizard->focusWidget(), control<QLineEdit>("txtMoney", 1));

        control<QLineEdit>("txtMoney", 1)->setText("abc");
        next();
        QCOMPARE(wizard->wizardPage(), 4);
        QCOMPARE(wizard->setup().seats[1].money, 0);
    }

    // What the game can play goes through: a step of 0, min equal to max, no limit at all.
    void playableEdgesStart() {
        toRulesPage(writeStage(dir, "ring.TWS", ringStage(4)));
        control<QLineEdit>("txtPer")->setText("0");
        control<QLineEdit>("txtMin")->setText("500");
        control<QLineEdit>("txtTurn")->setText("0");
        control<QCheckBox>("chkTurn")->click();
        next();
        QVERIFY(windows->mainWindow().isVisible());
        QCOMPARE(windows->game().session().rules.turnLimit, int16_t(-1));
        QCOMPARE(windows->game().session().rules.amountStep, int16_t(0));
    }

    // A stage that cannot be read at completion: a message naming the file (a % in its name kept as
    // it is), the line and the reason; the wizard stays open on page 4 and no game starts. Another
    // choice then starts.
    void brokenStageAtCompletion() {
        const QString path = writeStage(dir, "ring %1.TWS", ringStage(4));
        toRulesPage(path);
        // The file changes after the preview: its squares are cut short.
        const QByteArray bytes = fileBytes(path);
        const qsizetype secondLine = bytes.indexOf("\r\n") + 2;
        writeFile(dir, "ring %1.TWS", bytes.left(bytes.indexOf("\r\n", secondLine) + 2 + 40));
        SeenMessage seen;
        nextWarns(seen);
        QVERIFY2(seen.text.startsWith("ｽﾃｰｼﾞﾌｧｲﾙを読み込めません\n" + path + " の 3 行目\nﾏｽ (0, 0) の"), qPrintable(seen.text));
        QVERIFY2(seen.text.endsWith(" の前でﾌｧｲﾙが終わっています"), qPrintable(seen.text));
        QCOMPARE(wizard->wizardPage(), 4);
        QVERIFY(wizard->isVisible());
        QVERIFY(!windows->mainWindow().isVisible());
        QVERIFY(windows->game().session().board.empty());

        back();
        back();
        back();
        wizard->openOnStage(writeStage(dir, "good.TWS", ringStage(3)));
        next();
        control<QComboBox>("cmbMC", 2)->setCurrentIndex(1);
        control<QComboBox>("cmbMC", 0)->setCurrentIndex(3);
        control<QLineEdit>("txtName", 1)->setText("あおい");
        next();
        control<QLineEdit>("txtMoney", 1)->setText("1200.5");
        next();
        next();
        QVERIFY(!wizard->isVisible());
        QVERIFY(windows->mainWindow().isVisible());
        const GameSession& s = windows->game().session();
        QCOMPARE(s.rules.seatCount, int16_t(3));
        QCOMPARE(s.players[1].name, std::string("あおい"));
        QCOMPARE(s.players[1].money, 1200);
        QCOMPARE(s.players[2].controller, Controller::Cpu);
        QCOMPARE(s.players[0].controller, Controller::Cpu);
        const std::array<Strength, 4> strengths{Strength::Strong, Strength::Random, Strength::Random, Strength::Random};
        QCOMPARE(windows->game().state().strengths, strengths);
        QCOMPARE(windows->mainWindow().windowTitle(), QString("Tallowin  <輪の ｺｰｽ> 第1ﾀｰﾝ"));
        QCOMPARE(windows->mainWindow().goButton()->text(), QString("ﾌﾟﾚｲﾔｰ 1"));
        QVERIFY(!windows->mainWindow().findChild<QLabel*>("txtName3")->isVisible());
        QVERIFY(windows->mainWindow().findChild<QLabel*>("txtName2")->isVisible());
    }

    // tallowin STAGE.TWS opens the stage page before the wizard has ever been painted.
    void stagePageBeforeTheFirstPaint() {
        Wizard later([this]() -> GameWindows& { return *windows; }, true);
        QVERIFY(!find<QWidget>(&later, "Pal", 1)->findChild<QPushButton*>());
        later.openOnStage(writeStage(dir, "ring.TWS", ringStage(2)));
        QCOMPARE(later.wizardPage(), 1);
        QCOMPARE(find<QLabel>(&later, "txtMany")->text(), QString("2"));
        QVERIFY(!find<QComboBox>(&later, "cmbMC", 2)->isVisibleTo(&later));
    }

    // tallowin STAGE.TWS: a stage that cannot be read is reported and not chosen.
    void openOnAStageThatCannotBeRead() {
        const QString missing = dir.filePath("missing.TWS");
        SeenMessage seen;
        answerMessage(seen);
        wizard->openOnStage(missing);
        QVERIFY(seen.seen);
        QVERIFY2(seen.text.startsWith("ｽﾃｰｼﾞﾌｧｲﾙを読み込めません\n" + missing + "\nﾌｧｲﾙを開けません ("), qPrintable(seen.text));
        QCOMPARE(wizard->wizardPage(), 1);
        QCOMPARE(control<QLabel>("txtFileName")->text(), QString("ﾌｧｲﾙ名"));
    }

    // 続き: the dialog's title and filter; cancelling stays on page 0 with 続き chosen; the browse
    // dialog then shows the continue title too.
    void continueCancelledStays() {
        control<QRadioButton>("optContinue")->click();
        SeenDialog seen;
        answerFileDialog(seen, "");
        next();
        QVERIFY(seen.seen);
        QCOMPARE(seen.title, QString("ﾌｧｲﾙの読み込み"));
        QCOMPARE(seen.filters, QStringList{"Tallowin ｾｰﾌﾞﾌｧｲﾙ (*.TWV)"});
        QCOMPARE(wizard->wizardPage(), 0);
        QVERIFY(control<QRadioButton>("optContinue")->isChecked());
        QVERIFY(wizard->isVisible());

        control<QRadioButton>("optNew")->click();
        next();
        SeenDialog browse;
        answerFileDialog(browse, "");
        QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
        QCOMPARE(browse.title, QString("ﾌｧｲﾙの読み込み"));
        QCOMPARE(browse.filters, QStringList{"TallowinStageﾌｧｲﾙ (*.TWS)"});
    }

    // A save file that cannot be read: the message names file, line and reason; the wizard
    // stays on page 0 and the main window stays hidden.
    void continueWithABrokenSave() {
        GameSession s;
        static_cast<Stage&>(s) = ringStage(2);
        s.rules = kWizardDefaults.rules;
        s.rules.seatCount = 2;
        std::string bytes = formatSave(s).value();
        bytes.replace(bytes.rfind("\r\n", bytes.size() - 3), 2, "\r\n9,");  // movesLeft 9
        const QString path = writeFile(dir, "broken.TWV", QByteArray::fromStdString(bytes));
        control<QRadioButton>("optContinue")->click();
        SeenDialog seen;
        answerFileDialog(seen, path);
        SeenMessage message;
        answerMessage(message);
        next();
        QVERIFY(message.seen);
        const int lastLine = int(std::count(bytes.begin(), bytes.end(), '\n'));
        QCOMPARE(message.text, "ﾌｧｲﾙを読み込めません\n" + path + QString(" の %1 行目\n").arg(lastLine) +
                                   "残りの歩数: 9 は 0 から 6 までの範囲にありません");
        QCOMPARE(wizard->wizardPage(), 0);
        QVERIFY(wizard->isVisible());
        QVERIFY(!windows->mainWindow().isVisible());
    }

    // The arrow keys leave the focus on its button: after them, Enter on 次へ goes on, and never
    // reaches ｷｬﾝｾﾙ.
    void arrowsKeepTheButton() {
        QSignalSpy cancelled(wizard.get(), &Wizard::cancelled);
        next();
        for (const char* name : {"cmdBack", "cmdNext", "Command2", "Command1"}) {
            QPushButton* b = control<QPushButton>(name);
            b->setFocus();
            for (Qt::Key k : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Left, Qt::Key_Up, Qt::Key_Left}) {
                QTest::keyClick(wizard->focusWidget(), k);
                QCOMPARE(wizard->focusWidget(), b);
            }
        }
        wizard->openOnStage(writeStage(dir, "ring.TWS", ringStage(4)));
        control<QPushButton>("cmdNext")->setFocus();
        QTest::keyClick(wizard->focusWidget(), Qt::Key_Right);
        QTest::keyClick(wizard->focusWidget(), Qt::Key_Return);
        QCOMPARE(wizard->wizardPage(), 2);
        QCOMPARE(cancelled.count(), 0);
    }

    // Enter in a box goes on, and the focus goes on with it to 次へ: the next Enter goes on
    // again, never back through 戻る.
    void enterGoesOnFromABox() {
        wizard->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(wizard.get()));
        wizard->openOnStage(writeStage(dir, "ring.TWS", ringStage(4)));
        next();
        next();
        control<QLineEdit>("txtMoney", 0)->setFocus();
        QTest::keyClick(control<QLineEdit>("txtMoney", 0), Qt::Key_Return);
        QCOMPARE(wizard->wizardPage(), 4);
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>("cmdNext"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(windows->mainWindow().isVisible());
    }

    // A name stops at the longest a save file holds, in bytes of Shift-JIS: a key or a paste past
    // it is refused, and a tip at the box says so.
    void namesStopAtTheFileLimit() {
        wizard->openOnStage(writeStage(dir, "ring.TWS", ringStage(4)));
        next();
        QLineEdit* name = control<QLineEdit>("txtName", 2);
        const QString full(int(kMaxTextBytes) - 1, 'a');
        name->setText(full);
        name->setFocus();
        name->end(false);
        typeChar(name, "ｱ");  // half-width kana: one byte
        QCOMPARE(fileTextBytes(name->text().toStdString()), kMaxTextBytes);
        QVERIFY(!QToolTip::isVisible());
        QTest::keyClicks(name, "b");
        QCOMPARE(name->text(), full + "ｱ");
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QString("名前は 1024 ﾊﾞｲﾄ (全角で 512 文字) までです"));
        QToolTip::hideText();

        name->setText(full);
        name->end(false);
        typeChar(name, "あ");  // two bytes
        QCOMPARE(name->text(), full);

        QGuiApplication::clipboard()->setText(QString(int(kMaxTextBytes) / 2 + 1, QChar(0x3042)));  // あ
        name->setText("x");
        name->selectAll();
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(name->text(), QString("x"));
        QTRY_VERIFY(QToolTip::isVisible());
        QGuiApplication::clipboard()->setText(QString(int(kMaxTextBytes) / 2, QChar(0x3042)));
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(name->text(), QString(int(kMaxTextBytes) / 2, QChar(0x3042)));
    }

    void cancelEndsTheProgram() {
        QSignalSpy cancelled(wizard.get(), &Wizard::cancelled);
        QTest::keyClick(wizard.get(), Qt::Key_Escape);
        QVERIFY(wizard->isVisible());
        QCOMPARE(cancelled.count(), 0);
        QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton);
        QCOMPARE(cancelled.count(), 1);
        wizard->close();  // the window manager's close box, where it draws one anyway
        QCOMPARE(cancelled.count(), 2);
        QVERIFY(wizard->isVisible());
    }
};

QTEST_MAIN(WizardTest)
#include "wizard_test.moc"
