// The game's windows with the real core: GO, the die, the prompts and their confirmations, the
// Esc pause, and what each window's presenter shows.
#include <QMessageBox>
#include <QtTest>

#include <functional>

#include "support/game_access.h"
#include "find_window.h"
#include "new_game.h"
#include "support/ring.h"
#include "ui/game_windows.h"

using namespace tw;
using namespace tw::view;
using tw::test::sessionOf;
using tw::ui::GameWindows;

namespace {

// A one-way ring of six squares along row 0: a path square, seat 1's plus square with 120 on it,
// a rest square, an event square, then two path squares back to the start.
void startOnRing(Game& g, const std::string& controllers) {
    Stage s;
    test::layRing(s, {PathCell, 2, RestCell, EventCell, PathCell, PathCell});
    s.cell(1, 0).amount = 120;
    s.stageSeats = int16_t(controllers.size());
    s.stageTitle = "Ring";
    g.startGame(test::wizardGame(std::move(s), controllers));
}

// Puts the current seat on a square in the middle of a move, ready to land.
void standOn(Game& g, int seat, int16_t x) {
    sessionOf(g).currentSeat = int16_t(seat);
    sessionOf(g).phase = Phase::Moving;
    sessionOf(g).players[size_t(seat)].pos = GridPoint{x, 0};
}

QColor back(const QWidget* w) { return w->palette().color(QPalette::Window); }

}  // namespace

class WindowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<GameWindows> w;

    void start(const std::string& controllers, GameWindows::Options options = {}) {
        w = std::make_unique<GameWindows>(7, options);
        w->run([&](Game& g) { startOnRing(g, controllers); });
        w->mainWindow().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w->mainWindow()));
    }
    QWidget* window(const char* name) { return test::findWindow(*w, name); }
    template <class T = QLabel> T* in(const char* window, const char* name) { return test::findIn<T>(*w, window, name); }
    QPushButton* goButton() { return w->mainWindow().goButton(); }
    void landOn(int seat, int16_t x) {
        w->run([&](Game& g) {
            standOn(g, seat, x);
            g.landOnCell();
        });
    }

private slots:
    void cleanup() { w.reset(); }

    // GO by Enter: the die rolls its frames on a timer while the window goes on taking events;
    // then the target box stands on the exit and "あと" counts the steps.
    void enterRollsTheDieOnATimer() {
        start("MM");
        QTest::keyClick(&w->mainWindow(), Qt::Key_Return);
        const Game& g = w->game();
        QVERIFY(g.state().rolling());
        QCOMPARE(g.session().phase, tw::Phase::Moving);  // the outcome is known at the press
        QVERIFY(g.session().movesLeft >= 1);
        QCOMPARE(in("frmMain", "txtMove")->text(), QString("0"));
        QVERIFY(!w->mainWindow().field()->targetBox(1)->isVisible());
        QVERIFY(!goButton()->isEnabled());
        // The event loop runs during the roll: a zero timer fires while frames are still left.
        int framesLeftAtZeroTimer = -1;
        QTimer::singleShot(0, [&] {
            if (const auto* roll = std::get_if<DieRoll>(&g.state().pending)) framesLeftAtZeroTimer = roll->framesLeft;
        });
        QTRY_VERIFY(!g.state().rolling());
        QVERIFY(framesLeftAtZeroTimer > 0);
        QCOMPARE(in("frmMain", "txtMove")->text(), QString::number(g.session().movesLeft));
        QCOMPARE(w->mainWindow().die()->face(), g.state().die);
        QCOMPARE(g.state().die + 1, int(g.session().movesLeft));
        QWidget* box = w->mainWindow().field()->targetBox(1);
        QVERIFY(box->isVisible());
        QCOMPARE(box->pos(), QPoint(32, 0));
        // A click on the die switches automatic moving on while the seat moves.
        QTest::mouseClick(w->mainWindow().die(), Qt::LeftButton);
        QVERIFY(g.state().switches.unitMove);
    }

    // While the die rolls, GO, board clicks, digit keys and die clicks do nothing; Esc and the
    // menus answer at once.
    void inputDuringARoll() {
        start("MM", {true, 50});
        QTest::keyClick(&w->mainWindow(), Qt::Key_Return);
        const Game& g = w->game();
        QVERIFY(g.state().rolling());
        const GameSession before = g.session();
        QTest::keyClick(&w->mainWindow(), Qt::Key_Return);
        QTest::keyClick(&w->mainWindow(), Qt::Key_1);
        QTest::mouseClick(w->mainWindow().die(), Qt::LeftButton);
        w->run([](Game& game) { pressBoard(game, MouseButton::Left, GridPoint{1, 0}); });
        QVERIFY(g.session() == before);
        QVERIFY(!g.state().switches.unitMove);
        w->mainWindow().findChild<QAction*>("mnuFileItem3")->trigger();
        QVERIFY(window("frmConf")->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), window("frmConf"));
        QVERIFY(g.state().rolling());
        QTest::mouseClick(in<QPushButton>("frmConf", "Command1"), Qt::LeftButton);
        QTRY_VERIFY(!g.state().rolling());
        QTest::keyClick(&w->mainWindow(), Qt::Key_1);  // the die has stopped: the key takes box 1
        QCOMPARE(g.session().players[0].pos, (GridPoint{1, 0}));
    }

    // A CPU lander's prompt confirms itself on its timer; the money moves and the labels follow.
    void cpuMoneyPromptConfirmsItself() {
        start("CM");
        w->run([](Game& g) { g.applyCpuInterval(20); });
        landOn(0, 1);
        QWidget* money = window("frmMoney");
        QVERIFY(money->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), money);
        QCOMPARE(in("frmMoney", "txtLeft")->text(), QString("ﾌﾟﾚｲﾔｰ 1"));
        QCOMPARE(in("frmMoney", "txtRight")->text(), QString("ﾌﾟﾚｲﾔｰ 2"));
        QCOMPARE(in("frmMoney", "txtMoney0")->text(), QString("120"));
        QCOMPARE(back(in("frmMoney", "txtLeft")), QColor(0x80, 0xFF, 0xFF));
        QCOMPARE(back(in("frmMoney", "txtRight")), QColor(0xFF, 0x80, 0x80));
        QVERIFY(in("frmMoney", "lblMinus")->isVisible());
        QTRY_VERIFY(!money->isVisible());
        QCOMPARE(w->game().session().players[0].money, 120);
        QCOMPARE(in("frmMain", "txtMoney1")->text(), QString("-120"));
    }

    // The prompt names seats by their number: two seats of one name keep their own colours.
    void moneyRowsTakeTheSeatsColours() {
        start("MMM");
        w->run([](Game& g) {
            sessionOf(g).players[0].name = "A";
            sessionOf(g).players[2].name = "A";
            sessionOf(g).cell(1, 0).kind = 1;  // seat 0's plus square
        });
        landOn(2, 1);
        QCOMPARE(in("frmMoney", "txtLeft")->text(), QString("A"));
        QCOMPARE(back(in("frmMoney", "txtLeft")), QColor(0xFF, 0xFF, 0x80));
        QCOMPARE(back(in("frmMoney", "txtMoney0")), QColor(0xFF, 0xFF, 0x80));
        QCOMPARE(back(in("frmMoney", "txtRight")), QColor(0x80, 0xFF, 0xFF));
        QCOMPARE(back(in("frmMoney", "txtMoney1")), QColor(0x80, 0xFF, 0xFF));
        QTest::keyClick(window("frmMoney"), Qt::Key_Return);
        QVERIFY(!window("frmMoney")->isVisible());
    }

    // A Shift+left press on the last step both drags and moves; the prompt that opens takes the
    // pointer and its release, so the drag ends there.
    void promptEndsADrag() {
        start("MM");
        w->run([](Game& g) {
            standOn(g, 0, 0);
            sessionOf(g).movesLeft = 1;
        });
        QWidget* surface = w->mainWindow().field()->surface();
        QTest::mousePress(w->mainWindow().windowHandle(), Qt::LeftButton, Qt::ShiftModifier,
                          surface->mapTo(&w->mainWindow(), QPoint(40, 10)));
        QCOMPARE(w->game().session().players[0].pos, (GridPoint{1, 0}));
        QVERIFY(window("frmMoney")->isVisible());
        QVERIFY(!w->mainWindow().field()->dragging());
        QTest::mouseClick(in<QPushButton>("frmMoney", "cmdOK"), Qt::LeftButton);
        QCOMPARE(w->game().session().phase, Phase::Waiting);
    }

    // A person's prompt waits: Esc leaves it open, Enter confirms it.
    void manConfirmsWithEnter() {
        start("MM");
        landOn(1, 1);  // seat 1 on its own square with an amount: no prompt at all
        QVERIFY(!window("frmMoney")->isVisible());

        w->run([](Game& g) { sessionOf(g).cell(1, 0).amount = 0; });  // now the reduced prompt with a drawn amount
        landOn(1, 1);
        QWidget* money = window("frmMoney");
        QVERIFY(money->isVisible());
        for (const char* hidden : {"txtRight", "txtMoney1", "lblPlus", "lblMinus", "lblYen1"})
            QVERIFY2(!in("frmMoney", hidden)->isVisible(), hidden);
        QTest::keyClick(money, Qt::Key_Escape);
        QVERIFY(money->isVisible());
        QTest::keyClick(money, Qt::Key_Return);
        QVERIFY(!money->isVisible());
        QVERIFY(w->game().session().cell(1, 0).amount > 0);  // settled on the square
        // The next full prompt shows both rows again.
        landOn(0, 1);
        for (const char* shown : {"txtRight", "txtMoney1", "lblPlus", "lblMinus", "lblYen1"})
            QVERIFY2(in("frmMoney", shown)->isVisible(), shown);
    }

    // The rest prompt's close box ends it without the rest, and the next rest prompt is made anew.
    void restPromptCloseBox() {
        start("MM");
        w->run([](Game& g) {  // seat 0's last step lands on the rest square
            standOn(g, 0, 1);
            sessionOf(g).movesLeft = 1;
            pressBoard(g, MouseButton::Left, GridPoint{2, 0});
        });
        QPointer<QWidget> first = window("frmAbsence");
        QVERIFY(first->isVisible());
        QCOMPARE(in("frmAbsence", "txtName")->text(), QString("ﾌﾟﾚｲﾔｰ 1"));
        QCOMPARE(back(in("frmAbsence", "txtName")), QColor(0x80, 0xFF, 0xFF));
        QCOMPARE(in("frmAbsence", "Label1")->text(), QString("ｻﾝは一回休みです"));
        first->close();
        QVERIFY(!w->game().state().waitsForPrompt());
        QCOMPARE(w->game().session().players[0].resting, false);
        QCOMPARE(w->game().session().phase, Phase::Waiting);  // handed over once, to seat 1
        QCOMPARE(w->game().state().goSeat, 1);

        landOn(1, 2);
        QWidget* second = window("frmAbsence");
        QVERIFY(second != first);
        QCOMPARE(in("frmAbsence", "txtName")->text(), QString("ﾌﾟﾚｲﾔｰ 2"));
        QCOMPARE(back(in("frmAbsence", "txtName")), QColor(0xFF, 0x80, 0x80));
        QTest::mouseClick(in<QPushButton>("frmAbsence", "cmdOK"), Qt::LeftButton);
        QVERIFY(w->game().session().players[1].resting);
    }

    // The event prompt words each kind of event, naming the seat where it names one.
    void eventPromptWordsTheEvent() {
        const char* const texts[] = {
            "ﾌﾟﾚｲﾔｰ 2ｻﾝのマスの金額を全て初期化します｡",
            "ﾌﾟﾚｲﾔｰ 2ｻﾝのマス(ﾌﾟﾗｽ）の金額を全て初期化します｡",
            "ﾌﾟﾚｲﾔｰ 2ｻﾝのマス(ﾏｲﾅｽ）の金額を全て初期化します｡",
            "全てのマスの金額を初期化します｡",
            "全てのマス(ﾌﾟﾗｽ）の金額を初期化します｡",
            "全てのマス(ﾏｲﾅｽ）の金額を初期化します｡",
        };
        start("MM");
        for (int kind = 0; kind < 6; ++kind) {
            w->run([&](Game& g) { tw::test::stateOf(g).pending = EventPrompt{kind, kind < 3 ? 2 : 3}; });
            QCOMPARE(in("frmEvent", "txtEvent")->text(), QString(texts[kind]));
            QTest::mouseClick(in<QPushButton>("frmEvent", "cmdOK"), Qt::LeftButton);
            QVERIFY(!window("frmEvent")->isVisible());
        }
        landOn(0, 3);  // a drawn event
        QVERIFY(in("frmEvent", "txtEvent")->text().endsWith("初期化します｡"));
        QTest::mouseClick(in<QPushButton>("frmEvent", "cmdOK"), Qt::LeftButton);
        QVERIFY(!window("frmEvent")->isVisible());
    }

    // Esc during a CPU turn pauses it with the message box, and GO reads "CPU の再開".
    void escPausesTheCpu() {
        start("CM");
        QVERIFY(w->game().state().timers.timCPUMain.running);
        QTest::keyClick(&w->mainWindow(), Qt::Key_Escape);
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        QCOMPARE(box->text(), QString("CPU の一時停止"));
        QCOMPARE(box->windowTitle(), QString("報告"));
        QCOMPARE(goButton()->text(), QString("CPU の再開"));
        QVERIFY(goButton()->isEnabled());
        box->accept();
        QTest::mouseClick(goButton(), Qt::LeftButton);
        QCOMPARE(goButton()->text(), QString("ﾌﾟﾚｲﾔｰ 1"));
        QVERIFY(w->game().state().timers.timCPUMain.running);
    }

    // The main window's caption names the round; GO names the seat next, or "Finish".
    void mainWindowNamesTheRoundAndTheSeat() {
        start("MM");
        QCOMPARE(w->mainWindow().windowTitle(), QString("Tallowin  <Ring> 第1ﾀｰﾝ"));
        QCOMPARE(goButton()->text(), QString("ﾌﾟﾚｲﾔｰ 1"));
        QCOMPARE(back(w->mainWindow().findChild<QWidget*>("BackOk")), QColor(0, 0, 0xFF));
        w->run([](Game& g) {
            GameSession s = g.session();
            s.turnNumber = 26;
            s.currentSeat = 1;
            g.restoreGame(s, false);
        });
        QCOMPARE(goButton()->text(), QString("Finish"));
        QCOMPARE(w->mainWindow().windowTitle(), QString("Tallowin  <Ring> 第25ﾀｰﾝ"));  // the round it finished on
        QCOMPARE(back(w->mainWindow().findChild<QWidget*>("BackOk")), QGuiApplication::palette().color(QPalette::Button));
    }

    // One Esc does one thing: the press that cancels the quit question does not pause the CPU
    // as the key is let go over the main window.
    void escThatCancelsTheQuitQuestionDoesNotPause() {
        start("CM");
        w->mainWindow().close();
        QWidget* question = QApplication::activeModalWidget();
        QVERIFY(question);
        QTest::keyPress(question, Qt::Key_Escape);
        QVERIFY(w->mainWindow().isVisible());
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QTest::keyRelease(&w->mainWindow(), Qt::Key_Escape);
        QVERIFY(!QApplication::activeModalWidget());  // no pause box
        QVERIFY(w->game().state().timers.timCPUMain.running);
        QCOMPARE(goButton()->text(), QString("ﾌﾟﾚｲﾔｰ 1"));
    }
};

QTEST_MAIN(WindowsTest)
#include "windows_test.moc"
