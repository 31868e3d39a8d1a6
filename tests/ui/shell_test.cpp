// The shell around a game: the settings dialog, the quit question, the results form, keyboard
// play, help and About, and the dialogs' frames.
#include <QComboBox>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

#include "support/ring.h"
#include "ui/game_windows.h"

using namespace tw;
using tw::ui::GameWindows;

namespace {

// A loop of six path squares on two rows; the start square (0, 0) forks to (1, 0) and (1, 1).
void startOnLoop(Game& g, const std::string& controllers) {
    NewGame setup = kWizardDefaults;
    Stage& s = setup.stage;
    s.resetBoard(3, 2);
    const GridPoint loop[] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}};
    for (size_t i = 0; i < 6; ++i) {
        Cell& c = s.cell(loop[i]);
        c.kind = PathCell;
        c.exitCount = 1;
        c.exits[0] = loop[(i + 1) % 6];
    }
    s.cell(0, 0).exitCount = 2;
    s.cell(0, 0).exits[1] = GridPoint{1, 1};
    s.stageSeats = int16_t(controllers.size());
    s.stageTitle = "Loop";
    for (size_t i = 0; i < controllers.size(); ++i)
        setup.seats[i].controller = controllers[i] == 'C' ? Controller::Cpu : Controller::Man;
    g.startGame(setup);
}

// Runs `check` on the modal window once it is open, from inside its event loop. A check that
// fails closes the window, so the test ends instead of waiting.
void whenModal(std::function<void(QWidget*)> check) {
    QTimer::singleShot(0, [check] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        check(modal);
        if (auto* d = qobject_cast<QDialog*>(modal); d && QTest::currentTestFailed()) d->done(0);
    });
}

QAction* menuItem(QWidget& main, const char* name) {
    auto* a = main.findChild<QAction*>(name);
    if (!a) qFatal("no menu item %s", name);
    return a;
}

std::array<const Timer*, 5> allTimers(const Controls& ui) {
    return {&ui.frmMain.timCPUMain, &ui.frmMain.timMove, &ui.frmMoney.timCPUEvent, &ui.frmAbsence.timCPUEvent,
            &ui.frmEvent.timCPUEvent};
}

QColor back(const QWidget* w) { return w->palette().color(QPalette::Window); }

}  // namespace

class ShellTest : public QObject {
    Q_OBJECT

    std::unique_ptr<GameWindows> w;

    void start(const std::string& controllers) {
        w = std::make_unique<GameWindows>(7);
        w->quitsOnEnd = false;
        startOnLoop(w->game, controllers);
        w->sync();
        w->main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w->main));
    }

    // Seat 0 in the middle of a walk on the fork, both target boxes shown.
    void walkFromTheFork(int16_t moves) {
        Game& g = w->game;
        g.session.currentSeat = 0;
        g.session.movesLeft = moves;
        g.showMoveTargets();
        w->sync();
    }

    static void typeInto(QLineEdit* box, const QString& text) {
        box->selectAll();
        QTest::keyClicks(box, text);
    }

private slots:
    void cleanup() { w.reset(); }

    // The settings item stops the CPU while the dialog is open. OK reads "250abc" as 250 ms,
    // sets the CPU interval 0 on all four CPU timers (no tick) and starts the CPU of seat 0.
    void settingsOk() {
        start("CM");
        w->game.ui.frmMain.timCPUMain.intervalMs = 5;
        w->sync();
        bool paused = false;
        whenModal([&](QWidget* modal) {
            QCOMPARE(modal, &w->settings);
            paused = !w->game.ui.frmMain.timCPUMain.running;
            QCOMPARE(w->settings.txtInterval->text(), QString("1000"));
            QCOMPARE(w->settings.txtCPUInterval->text(), QString("1000"));
            QVERIFY(w->settings.chkMapMove->isChecked());
            QVERIFY(!w->settings.chkUnitMove->isChecked());
            QVERIFY(w->settings.chkCpuButton->isChecked());
            QTest::mouseClick(w->settings.chkUnitMove, Qt::LeftButton);
            typeInto(w->settings.txtInterval, "250abc");
            typeInto(w->settings.txtCPUInterval, "0");
            QTest::keyClick(w->settings.txtCPUInterval, Qt::Key_Return);  // Enter is OK
        });
        menuItem(w->main, "mnuFileItem3")->trigger();
        QVERIFY(paused);
        QVERIFY(!w->settings.isVisible());
        const Controls& ui = w->game.ui;
        QCOMPARE(ui.frmMain.timMove.intervalMs, 250);
        QVERIFY(ui.frmConf.chkUnitMove);
        for (const Timer* t : {&ui.frmMain.timCPUMain, &ui.frmMoney.timCPUEvent, &ui.frmAbsence.timCPUEvent,
                               &ui.frmEvent.timCPUEvent})
            QCOMPARE(t->intervalMs, 0);
        QVERIFY(ui.frmMain.timCPUMain.running);
        QTest::qWait(30);
        QCOMPARE(w->game.session.currentSeat, int16_t(-1));  // the CPU never pressed GO
    }

    // An interval that cannot be applied is refused with a message; nothing changes and the
    // dialog stays until the text is mended.
    void settingsRefusesAnIntervalOutOfRange() {
        start("MM");
        QString message;
        whenModal([&](QWidget*) {
            typeInto(w->settings.txtCPUInterval, "65536");
            whenModal([&](QWidget* box) {
                message = static_cast<QMessageBox*>(box)->text();
                static_cast<QMessageBox*>(box)->accept();
                QTimer::singleShot(0, [&] {
                    QVERIFY(w->settings.isVisible());
                    QCOMPARE(w->game.ui.frmMain.timCPUMain.intervalMs, 1000);
                    typeInto(w->settings.txtCPUInterval, "65535");
                    QTest::mouseClick(w->settings.Command1, Qt::LeftButton);
                });
            });
            QTest::mouseClick(w->settings.Command1, Qt::LeftButton);
        });
        w->openSettings();
        QCOMPARE(message, QString("思考速度には 0 から 65535 までの整数を入れて下さい"));
        QCOMPARE(w->game.ui.frmEvent.timCPUEvent.intervalMs, 65535);
        QVERIFY(!w->settings.isVisible());
    }

    // A choice in cmbMC changes the seat's controller at once; the lists show the controllers the
    // game has whenever the dialog opens. txtInterval is enabled exactly while chkUnitMove is
    // ticked, also when the die click changes it.
    void settingsFollowTheGame() {
        start("MM");
        w->game.session.players[1].controller = Controller::Cpu;  // as a restore would
        whenModal([&](QWidget*) {
            QCOMPARE(w->settings.cmbMC[0]->currentText(), QString("MAN"));
            QCOMPARE(w->settings.cmbMC[1]->currentText(), QString("CPU"));
            QTest::keyClick(w->settings.cmbMC[0], Qt::Key_Down);
            QCOMPARE(w->game.session.players[0].controller, Controller::Cpu);
            QCOMPARE(w->settings.cmbMC[2]->palette().color(QPalette::Button), QColor(0xFF, 0xFF, 0x80));
            QTest::mouseClick(w->settings.chkUnitMove, Qt::LeftButton);
            QVERIFY(w->settings.txtInterval->isEnabled());
            QTest::mouseClick(w->settings.chkUnitMove, Qt::LeftButton);
            QVERIFY(!w->settings.txtInterval->isEnabled());
            QTest::mouseClick(w->settings.Command1, Qt::LeftButton);
        });
        w->openSettings();
        walkFromTheFork(2);
        w->game.session.players[0].controller = Controller::Man;
        QTest::mouseClick(w->main.die(), Qt::LeftButton);
        QVERIFY(w->settings.chkUnitMove->isChecked());
        QVERIFY(w->settings.txtInterval->isEnabled());
    }

    // Each switch of the dialog is its own: a click on one changes that switch in the game, and
    // only that one.
    void settingsSwitchesAreTheirOwn() {
        start("MM");
        ui::SettingsDialog& d = w->settings;
        const ConfModel& conf = w->game.ui.frmConf;
        const std::pair<QCheckBox*, bool ConfModel::*> boxes[] = {
            {d.chkMapMove, &ConfModel::chkMapMove}, {d.chkUnitMove, &ConfModel::chkUnitMove},
            {d.chkCpuButton, &ConfModel::chkCpuButton}};
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        for (auto [clicked, own] : boxes) {
            const ConfModel before = conf;
            QTest::mouseClick(clicked, Qt::LeftButton);
            for (auto [box, flag] : boxes) {
                QCOMPARE(conf.*flag, flag == own ? !(before.*flag) : before.*flag);
                QCOMPARE(box->isChecked(), conf.*flag);
            }
        }
        d.hide();
    }

    // Closing the main window asks; Cancel keeps the game going, OK ends the program.
    void quitQuestion() {
        start("CM");
        QSignalSpy ended(w.get(), &GameWindows::programEnded);
        for (QMessageBox::StandardButton answer : {QMessageBox::Cancel, QMessageBox::Ok}) {
            whenModal([&, answer](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                QVERIFY(box);
                QCOMPARE(box->text(), QString("終了します\nよろしいですか？"));
                QCOMPARE(box->windowTitle(), QString());
                QCOMPARE(box->icon(), QMessageBox::NoIcon);
                QCOMPARE(box->standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
                QCOMPARE(box->defaultButton(), box->button(QMessageBox::Ok));
                QTest::mouseClick(box->button(answer), Qt::LeftButton);
            });
            if (answer == QMessageBox::Cancel)
                menuItem(w->main, "mnuFileItem5")->trigger();  // 終了(&X) closes the window
            else
                w->main.close();  // as the close box does
            if (answer == QMessageBox::Cancel) {
                QVERIFY(w->main.isVisible());
                QCOMPARE(ended.count(), 0);
                QVERIFY(w->game.ui.frmMain.timCPUMain.running);
            }
        }
        QCOMPARE(ended.count(), 1);
        QVERIFY(w->ended());
        QVERIFY(!w->main.isVisible());
    }

    // The results list the seats in play in seat order with their pale colours, whatever the
    // amounts (neither the richest nor the poorest seat comes first); Enter does nothing, END ends
    // the program. Opening the form stops every timer.
    void resultsForm() {
        start("CMM");
        GameSession& s = w->game.session;
        const int32_t money[] = {120, 300, -40};
        for (size_t i = 0; i < 3; ++i) s.players[i].money = money[i];
        for (const TimerSlot& slot : kTimerSlots) {
            Timer& t = slot.timer(w->game.ui);
            t.intervalMs = 1;
            t.start();
        }
        w->sync();
        QSignalSpy ended(w.get(), &GameWindows::programEnded);
        whenModal([&](QWidget* modal) {
            auto& r = w->results;
            QCOMPARE(modal, &r);
            QCOMPARE(r.windowTitle(), QString("結果発表"));
            for (const Timer* t : allTimers(w->game.ui)) QVERIFY(!t->running);
            QTest::qWait(20);
            QCOMPARE(s.currentSeat, int16_t(-1));  // no timer ticked behind the form
            for (size_t i = 0; i < 3; ++i) {
                QCOMPARE(r.txtName[i]->text(), QString("ﾌﾟﾚｲﾔｰ %1").arg(i + 1));
                QCOMPARE(r.txtMoney[i]->text(), QString::number(money[i]));
            }
            for (int i = 0; i < 4; ++i) {
                QCOMPARE(r.txtName[size_t(i)]->isVisible(), i < 3);
                QCOMPARE(r.txtMoney[size_t(i)]->isVisible(), i < 3);
                QCOMPARE(r.lblYen[size_t(i)]->isVisible(), i < 3);
                QCOMPARE(back(r.txtName[size_t(i)]), QColor(QRgb(seatPaleColour(i))));
                QCOMPARE(back(r.txtMoney[size_t(i)]), QColor(QRgb(seatPaleColour(i))));
            }
            QCOMPARE(QApplication::focusWidget(), r.Command2);
            QTest::keyClick(&r, Qt::Key_Return);
            QTest::keyClick(&r, Qt::Key_Escape);
            QVERIFY(r.isVisible());
            QCOMPARE(ended.count(), 0);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // the keyboard alone reaches END
            QCOMPARE(QApplication::focusWidget(), r.Command1);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        QTest::mouseClick(w->settings.Command2, Qt::LeftButton);  // the settings' results button
        QCOMPARE(ended.count(), 1);
        QVERIFY(!w->results.isVisible());
    }

    // The end while a prompt is open (the system shutting down, say) leaves the prompt too.
    void endWhilePromptIsOpen() {
        start("MM");
        GameSession& s = w->game.session;
        s.currentSeat = 0;
        s.phase = Phase::Moving;
        s.players[0].pos = GridPoint{1, 0};
        s.cell(1, 0).kind = 2;  // seat 1's money square
        QSignalSpy ended(w.get(), &GameWindows::programEnded);
        whenModal([&](QWidget* modal) {
            QCOMPARE(modal, &w->money);
            whenModal([&](QWidget* box) {
                QTest::mouseClick(static_cast<QMessageBox*>(box)->button(QMessageBox::Ok), Qt::LeftButton);
            });
            w->main.close();
        });
        w->game.landOnCell();
        QCOMPARE(ended.count(), 1);
        QVERIFY(!w->money.isVisible());
    }

    // While a person walks, the keys 1..9 and 0 take target box 1..10 when it is shown; keys do
    // nothing for a CPU seat or for a box that is not shown, also where that box last stood on a
    // square the walk may step to.
    void keyboardPlay() {
        QCOMPARE(ui::targetBoxForKey(Qt::Key_1), 1);
        QCOMPARE(ui::targetBoxForKey(Qt::Key_9), 9);
        QCOMPARE(ui::targetBoxForKey(Qt::Key_0), 10);
        QCOMPARE(ui::targetBoxForKey(Qt::Key_A), 0);
        start("MC");
        const GameSession& s = w->game.session;
        walkFromTheFork(2);
        QVERIFY(w->main.field()->targetBox(2)->isVisible());
        QTest::keyClick(&w->main, Qt::Key_3);  // no third exit
        QTest::keyClick(&w->main, Qt::Key_0);
        QCOMPARE(s.players[0].pos, (GridPoint{0, 0}));
        QTest::keyClick(&w->main, Qt::Key_2);
        QCOMPARE(s.players[0].pos, (GridPoint{1, 1}));
        QCOMPARE(s.movesLeft, int16_t(1));
        QTest::keyClick(&w->main, Qt::Key_1);
        QCOMPARE(s.players[0].pos, (GridPoint{0, 1}));
        QCOMPARE(s.phase, Phase::Waiting);

        // From (2, 1), come from (2, 0), the one step is (1, 1): box 1, where hidden box 2 last stood.
        w->game.session.players[0].pos = GridPoint{2, 1};
        w->game.session.players[0].prevPos = GridPoint{2, 0};
        walkFromTheFork(1);
        const std::array<TargetBox, kSlots>& boxes = w->game.ui.frmMain.toBox;
        QVERIFY(boxes[0].visible && !boxes[1].visible);
        QCOMPARE(boxes[1].place.left, boxes[0].place.left);
        QCOMPARE(boxes[1].place.top, boxes[0].place.top);
        QTest::keyClick(&w->main, Qt::Key_2);
        QCOMPARE(s.players[0].pos, (GridPoint{2, 1}));
        QTest::keyClick(&w->main, Qt::Key_1);
        QCOMPARE(s.players[0].pos, (GridPoint{1, 1}));

        w->game.session.currentSeat = 1;  // the CPU seat walks by itself only
        w->game.session.players[1].pos = GridPoint{0, 0};
        w->game.session.movesLeft = 2;
        w->game.showMoveTargets();
        w->sync();
        QTest::keyClick(&w->main, Qt::Key_1);
        QCOMPARE(s.players[1].pos, (GridPoint{0, 0}));
    }

    // The board looks as ever until a digit key is used; from then on each lit box shows its key
    // (the pictures of boxes 1 and 2, alike before, differ).
    void boxesShowTheirKeysOnceOneIsUsed() {
        start("MM");
        walkFromTheFork(2);
        view::BoardArea* field = w->main.field();
        const auto picture = [field](int box) { return field->targetBox(box)->grab().toImage(); };
        const QImage before = picture(1);
        QCOMPARE(picture(2), before);
        QTest::mouseClick(field->surface(), Qt::LeftButton, {}, QPoint(16, 16));  // the current square
        QCOMPARE(picture(1), before);
        QTest::keyClick(&w->main, Qt::Key_3);  // no such box
        QCOMPARE(w->game.session.players[0].pos, (GridPoint{0, 0}));
        QVERIFY(picture(1) != before);
        QVERIFY(picture(2) != before);
        QVERIFY(picture(1) != picture(2));
    }

    // F1 and the menu open the help file at its contents, in a window of its own.
    void helpOpensAtTheContents() {
        start("MM");
        QTest::keyClick(&w->main, Qt::Key_F1);
        ui::HelpViewer* help = w->main.help();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QVERIFY(help->isWindow());
        QCOMPARE(help->browser()->source(), ui::HelpViewer::kHelpFile);
        QVERIFY(!help->browser()->toPlainText().isEmpty());
        help->resize(300, 120);
        help->browser()->scrollToAnchor("stages");  // the stage makers' part, further down
        QVERIFY(help->browser()->verticalScrollBar()->value() > 0);
        menuItem(w->main, "mnuHelpItem0")->trigger();
        QCOMPARE(help->browser()->verticalScrollBar()->value(), 0);
        QCOMPARE(menuItem(w->main, "mnuHelpItem0")->shortcut(), QKeySequence(Qt::Key_F1));
    }

    // The About box, made for each showing; OK closes it.
    void aboutBox() {
        start("MM");
        for (int showing = 0; showing < 2; ++showing) {
            QWidget* seen = nullptr;
            whenModal([&](QWidget* modal) {
                seen = modal;
                QCOMPARE(modal->windowTitle(), QString("ｱﾊﾞｳﾄ"));
                QCOMPARE(modal->findChild<QLabel*>("Label1")->text(), QString("Tallowin"));
                QCOMPARE(modal->findChild<QLabel*>("Label5")->text(), QString("Version 1.02"));
                QVERIFY(modal->windowFlags() & Qt::WindowCloseButtonHint);
                QTest::keyClick(modal, Qt::Key_Return);
            });
            menuItem(w->main, "mnuHelpItem2")->trigger();
            QVERIFY(seen);
            QVERIFY(!QApplication::activeModalWidget());
        }
    }

    // The menus' captions and access keys.
    void menuCaptions() {
        start("MM");
        const std::pair<const char*, const char*> items[] = {
            {"mnuFileItem0", "状態の復帰(&L)..."}, {"mnuFileItem1", "状態の保存(&S)..."},
            {"mnuFileItem3", "環境設定(&C)..."},   {"mnuFileItem5", "終了(&X)"},
            {"mnuHelpItem0", "目次(&C)"},          {"mnuHelpItem2", "ｱﾊﾞｳﾄ(&A)..."},
        };
        for (auto [name, caption] : items) QCOMPARE(menuItem(w->main, name)->text(), QString(caption));
        QCOMPARE(w->main.findChild<QMenu*>("mnuFile")->title(), QString("ﾌｧｲﾙ(&F)"));
        QCOMPARE(w->main.findChild<QMenu*>("mnuHelp")->title(), QString("ﾍﾙﾌﾟ(&H)"));
        QSignalSpy restore(&w->main, &ui::MainWindow::restoreChosen), save(&w->main, &ui::MainWindow::saveChosen);
        for (const char* name : {"mnuFileItem0", "mnuFileItem1"}) {
            QTimer::singleShot(0, [] {  // the file dialog each opens is cancelled
                QVERIFY(QApplication::activeModalWidget());
                QApplication::activeModalWidget()->close();
            });
            menuItem(w->main, name)->trigger();
        }
        QCOMPARE(restore.count(), 1);
        QCOMPARE(save.count(), 1);
    }

    // No dialog offers a minimise or maximise box; only the rest prompt and About close by their
    // box. A minimise from the window manager is undone, for the main window too.
    void dialogFrames() {
        start("MM");
        const std::pair<QWidget*, bool> dialogs[] = {{&w->money, false}, {w->rest.get(), true}, {&w->event, false},
                                                     {&w->settings, false}, {&w->results, false}};
        for (auto [d, closeBox] : dialogs) {
            const Qt::WindowFlags f = d->windowFlags();
            QVERIFY(!(f & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            QCOMPARE(bool(f & Qt::WindowCloseButtonHint), closeBox);
        }
        w->settings.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w->settings));
        w->main.setWindowState(Qt::WindowMinimized);
        w->settings.setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(!(w->settings.windowState() & Qt::WindowMinimized));
        QVERIFY(!(w->main.windowState() & Qt::WindowMinimized));
        w->settings.hide();
    }
};

QTEST_MAIN(ShellTest)
#include "shell_test.moc"
