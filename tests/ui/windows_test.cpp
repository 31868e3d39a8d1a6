// The game's windows with the real core: GO, the prompts and their confirmations, the Esc pause,
// and the main window's resize rule.
#include <QMessageBox>
#include <QtTest>

#include <functional>

#include "support/ring.h"
#include "ui/game_windows.h"

using namespace tw;
using tw::ui::RestPrompt;
using tw::ui::GameWindows;

namespace {

// A one-way ring of six squares along row 0: a path square, seat 1's plus square with 120 on it,
// a rest square, an event square, then two path squares back to the start.
void startOnRing(Game& g, const std::string& controllers) {
    NewGame setup = kWizardDefaults;
    Stage& s = setup.stage;
    test::layRing(s, {PathCell, 2, RestCell, EventCell, PathCell, PathCell});
    s.cell(1, 0).amount = 120;
    s.stageSeats = int16_t(controllers.size());
    s.stageTitle = "Ring";
    for (size_t i = 0; i < controllers.size(); ++i)
        setup.seats[i].controller = controllers[i] == 'C' ? Controller::Cpu : Controller::Man;
    g.startGame(setup);
}

// Puts the current seat on a square in the middle of a move, ready to land.
void standOn(Game& g, int seat, int16_t x) {
    g.session.currentSeat = int16_t(seat);
    g.session.phase = Phase::Moving;
    g.session.players[size_t(seat)].pos = GridPoint{x, 0};
}

// Runs `check` on the modal window once it is open, from inside its event loop.
void whenModal(std::function<void(QWidget*)> check) {
    QTimer::singleShot(0, [check] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        check(modal);
    });
}

}  // namespace

class WindowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<GameWindows> w;

    void start(const std::string& controllers) {
        w = std::make_unique<GameWindows>(7);
        startOnRing(w->game, controllers);
        w->sync();
        w->main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w->main));
    }

private slots:
    void cleanup() { w.reset(); }

    // GO by Enter: the roll shows, the target box stands on the exit, "あと" counts the steps.
    void enterPressesGo() {
        start("MM");
        QTest::keyClick(&w->main, Qt::Key_Return);
        const Game& g = w->game;
        QCOMPARE(g.session.phase, tw::Phase::Moving);
        QCOMPARE(w->main.findChild<QLabel*>("txtMove")->text(), QString::number(g.session.movesLeft));
        QCOMPARE(w->main.die()->face(), g.ui.frmMain.picDice);
        QVERIFY(!w->main.goButton()->isEnabled());
        QWidget* box = w->main.field()->targetBox(1);
        QVERIFY(box->isVisible());
        QCOMPARE(box->pos(), QPoint(32, 0));
        // A click on the die switches automatic moving on while the seat moves.
        QTest::mouseClick(w->main.die(), Qt::LeftButton);
        QVERIFY(g.ui.frmConf.chkUnitMove);
    }

    // A CPU lander's prompt confirms itself on its timer; the money moves and the labels follow.
    void cpuMoneyPromptConfirmsItself() {
        start("CM");
        w->game.ui.frmMoney.timCPUEvent.intervalMs = 20;
        standOn(w->game, 0, 1);
        bool seen = false;
        whenModal([&](QWidget* modal) {
            QCOMPARE(modal, &w->money);
            QCOMPARE(w->money.txtLeft->text(), QString("ﾌﾟﾚｲﾔｰ 1"));
            QCOMPARE(w->money.txtRight->text(), QString("ﾌﾟﾚｲﾔｰ 2"));
            QCOMPARE(w->money.txtMoney[0]->text(), QString("120"));
            QCOMPARE(w->money.txtLeft->palette().color(QPalette::Window), QColor(0x80, 0xFF, 0xFF));
            QCOMPARE(w->money.txtRight->palette().color(QPalette::Window), QColor(0xFF, 0x80, 0x80));
            QVERIFY(w->money.lblMinus->isVisible());
            seen = true;
        });
        w->game.landOnCell();
        QVERIFY(seen);
        QVERIFY(!w->money.isVisible());
        QCOMPARE(w->game.session.players[0].money, 120);
        QCOMPARE(w->main.findChild<QLabel*>("txtMoney1")->text(), QString("-120"));
    }

    // A Shift+left press on the last step both drags and moves; the prompt that opens takes the
    // pointer and its release, so the drag ends there.
    void promptEndsADrag() {
        start("MM");
        standOn(w->game, 0, 0);
        w->game.session.movesLeft = 1;
        QWidget* surface = w->main.field()->surface();
        bool dragging = true;
        whenModal([&](QWidget*) {
            dragging = w->main.field()->dragging();
            QTest::mouseClick(w->money.okButton(), Qt::LeftButton);
        });
        QTest::mousePress(w->main.windowHandle(), Qt::LeftButton, Qt::ShiftModifier,
                          surface->mapTo(&w->main, QPoint(40, 10)));
        QCOMPARE(w->game.session.players[0].pos, (GridPoint{1, 0}));
        QVERIFY(!dragging);
        QVERIFY(!w->main.field()->dragging());
    }

    // A person's prompt waits: Esc leaves it open, Enter confirms it.
    void manConfirmsWithEnter() {
        start("MM");
        standOn(w->game, 1, 1);  // seat 1 on its own square with an amount: no prompt at all
        w->game.landOnCell();
        QVERIFY(!w->money.isVisible());

        w->game.session.cell(1, 0).amount = 0;  // now the reduced prompt with a drawn amount
        whenModal([&](QWidget* modal) {
            QVERIFY(!w->money.txtRight->isVisible());
            QTest::keyClick(modal, Qt::Key_Escape);
            QTimer::singleShot(0, [&] {
                QVERIFY(w->money.isVisible());
                QTest::keyClick(&w->money, Qt::Key_Return);
            });
        });
        w->game.landOnCell();
        QVERIFY(!w->money.isVisible());
        QVERIFY(w->game.session.cell(1, 0).amount > 0);  // settled on the square
    }

    // The rest prompt's close box ends it without the rest, and the next rest prompt is made anew.
    void restPromptCloseBox() {
        start("MM");
        standOn(w->game, 0, 2);
        RestPrompt* first = w->rest.get();
        whenModal([&](QWidget* modal) {
            QCOMPARE(modal, first);
            QCOMPARE(w->rest->txtName->text(), QString("ﾌﾟﾚｲﾔｰ 1"));
            modal->close();
        });
        w->game.landOnCell();
        QCOMPARE(w->game.session.players[0].resting, int16_t(0));

        whenModal([&](QWidget* modal) {
            QVERIFY(modal != first);
            QTest::mouseClick(static_cast<RestPrompt*>(modal)->okButton(), Qt::LeftButton);
        });
        w->game.landOnCell();
        QVERIFY(w->game.session.players[0].resting);
    }

    // The event prompt shows its message and OK closes it.
    void eventPromptClearsOnOk() {
        start("MM");
        standOn(w->game, 0, 3);
        QString message;
        whenModal([&](QWidget*) {
            message = w->event.txtEvent->text();
            QTest::mouseClick(w->event.okButton(), Qt::LeftButton);
        });
        w->game.landOnCell();
        QCOMPARE(message, QString::fromStdString(w->game.ui.frmEvent.txtEvent));
        QVERIFY(message.endsWith("初期化します｡"));
        QVERIFY(!w->event.isVisible());
    }

    // Esc during a CPU turn pauses it with the message box, and GO reads "CPU の再開".
    void escPausesTheCpu() {
        start("CM");
        QVERIFY(w->game.ui.frmMain.timCPUMain.running);
        QString text, title;
        whenModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            text = box->text();
            title = box->windowTitle();
            box->accept();
        });
        QTest::keyClick(&w->main, Qt::Key_Escape);
        QCOMPARE(text, QString("CPU の一時停止"));
        QCOMPARE(title, QString("報告"));
        QCOMPARE(w->main.goButton()->text(), QString("CPU の再開"));
        QVERIFY(w->main.goButton()->isEnabled());
    }

    // One Esc does one thing: the press that cancels the quit question does not pause the CPU
    // as the key is let go over the main window.
    void escThatCancelsTheQuitQuestionDoesNotPause() {
        start("CM");
        whenModal([](QWidget* question) { QTest::keyPress(question, Qt::Key_Escape); });
        w->main.close();
        QVERIFY(w->main.isVisible());
        bool paused = false;
        QTimer pauseBox;  // answers the pause's message box, should one open
        pauseBox.setSingleShot(true);
        connect(&pauseBox, &QTimer::timeout, [&] {
            paused = QApplication::activeModalWidget() != nullptr;
            if (paused) QApplication::activeModalWidget()->close();
        });
        pauseBox.start(0);
        QTest::keyRelease(&w->main, Qt::Key_Escape);
        QVERIFY(!paused);
        QVERIFY(w->game.ui.frmMain.timCPUMain.running);
        QCOMPARE(w->main.goButton()->text(), QString("ﾌﾟﾚｲﾔｰ 1"));
    }
};

QTEST_MAIN(WindowsTest)
#include "windows_test.moc"
