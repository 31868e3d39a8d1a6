// The shell around a game: the settings dialog, the quit question, the results form, keyboard
// play, help and About, and the dialogs' frames.
#include <QComboBox>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

#include "find_window.h"
#include "new_game.h"
#include "support/game_access.h"
#include "support/ring.h"
#include "ui/game_windows.h"

using namespace tw;
using tw::ui::GameWindows;

namespace {

// A loop of six path squares on two rows; the start square (0, 0) forks to (1, 0) and (1, 1).
void startOnLoop(Game& g, const std::string& controllers) {
    Stage s;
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
    g.startGame(test::wizardGame(std::move(s), controllers));
}

QAction* menuItem(QWidget& main, const char* name) {
    auto* a = main.findChild<QAction*>(name);
    if (!a) qFatal("no menu item %s", name);
    return a;
}

std::array<const Timer*, 6> allTimers(const GameState& st) {
    const Timers& t = st.timers;
    return {&t.timCPUMain, &t.timMove, &t.timCPUEvent[0], &t.timCPUEvent[1], &t.timCPUEvent[2], &t.timDie};
}

QWidget* modal() { return QApplication::activeModalWidget(); }

QColor back(const QWidget* w) { return w->palette().color(QPalette::Window); }

}  // namespace

class ShellTest : public QObject {
    Q_OBJECT

    std::unique_ptr<GameWindows> w;

    void start(const std::string& controllers) {
        w = std::make_unique<GameWindows>(7, GameWindows::Options{false, 8});
        w->run([&](Game& g) { startOnLoop(g, controllers); });
        w->mainWindow().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w->mainWindow()));
    }
    QWidget* window(const char* name) { return test::findWindow(*w, name); }
    template <class T = QLabel> T* in(const char* window, const char* name) { return test::findIn<T>(*w, window, name); }
    ui::MainWindow& main() { return w->mainWindow(); }
    const GameState& state() { return w->game().state(); }
    const GameSession& session() { return w->game().session(); }

    // Seat 0 in the middle of a walk on the fork, both target boxes shown.
    void walkFromTheFork(int16_t moves) {
        w->run([&](Game& g) {
            test::sessionOf(g).currentSeat = 0;
            test::sessionOf(g).movesLeft = moves;
            g.showMoveTargets();
        });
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
        w->run([](Game& g) { g.applyCpuInterval(5); });
        menuItem(main(), "mnuFileItem3")->trigger();
        QCOMPARE(modal(), window("frmConf"));
        QVERIFY(!state().timers.timCPUMain.running);
        QCOMPARE(in<QLineEdit>("frmConf", "txtInterval")->text(), QString("1000"));
        QCOMPARE(in<QLineEdit>("frmConf", "txtCPUInterval")->text(), QString("1000"));
        QVERIFY(in<QCheckBox>("frmConf", "chkMapMove")->isChecked());
        QVERIFY(!in<QCheckBox>("frmConf", "chkUnitMove")->isChecked());
        QVERIFY(in<QCheckBox>("frmConf", "chkCpuButton")->isChecked());
        QTest::mouseClick(in<QCheckBox>("frmConf", "chkUnitMove"), Qt::LeftButton);
        typeInto(in<QLineEdit>("frmConf", "txtInterval"), "250abc");
        typeInto(in<QLineEdit>("frmConf", "txtCPUInterval"), "0");
        QTest::keyClick(in<QLineEdit>("frmConf", "txtCPUInterval"), Qt::Key_Return);  // Enter is OK
        QVERIFY(!window("frmConf")->isVisible());
        const Timers& t = state().timers;
        QCOMPARE(t.timMove.intervalMs, 250);
        QVERIFY(state().switches.unitMove);
        for (const Timer* cpu : {&t.timCPUMain, &t.timCPUEvent[0], &t.timCPUEvent[1], &t.timCPUEvent[2]})
            QCOMPARE(cpu->intervalMs, 0);
        QVERIFY(t.timCPUMain.running);
        QTest::qWait(30);
        QCOMPARE(session().currentSeat, int16_t(-1));  // the CPU never pressed GO
    }

    // An interval that cannot be applied is refused with a message; nothing changes and the
    // dialog stays until the text is mended.
    void settingsRefusesAnIntervalOutOfRange() {
        start("MM");
        w->openSettings();
        typeInto(in<QLineEdit>("frmConf", "txtCPUInterval"), "65536");
        QTest::mouseClick(in<QPushButton>("frmConf", "Command1"), Qt::LeftButton);
        auto* box = qobject_cast<QMessageBox*>(modal());
        QVERIFY(box);
        QCOMPARE(box->text(), QString("思考速度には 0 から 65535 までの整数を入れて下さい"));
        box->accept();
        QVERIFY(window("frmConf")->isVisible());
        QCOMPARE(state().timers.timCPUMain.intervalMs, 1000);
        typeInto(in<QLineEdit>("frmConf", "txtCPUInterval"), "65535");
        QTest::mouseClick(in<QPushButton>("frmConf", "Command1"), Qt::LeftButton);
        QCOMPARE(state().timers.timCPUEvent[2].intervalMs, 65535);
        QVERIFY(!window("frmConf")->isVisible());
    }

    // A choice in cmbMC changes the seat's controller, and a CPU's strength, at once; the lists
    // show the controllers the game has whenever the dialog opens. txtInterval is enabled
    // exactly while chkUnitMove is ticked, also when the die click changes it.
    void settingsFollowTheGame() {
        start("MM");
        w->run([](Game& g) { g.setController(1, Controller::Cpu); });  // as a restore would
        w->openSettings();
        QCOMPARE(in<QComboBox>("frmConf", "cmbMC0")->currentText(), QString("MAN"));
        QCOMPARE(in<QComboBox>("frmConf", "cmbMC1")->currentText(), QString("CPU"));
        QTest::keyClick(in<QComboBox>("frmConf", "cmbMC0"), Qt::Key_Down);
        QCOMPARE(session().players[0].controller, Controller::Cpu);
        QTest::keyClick(in<QComboBox>("frmConf", "cmbMC1"), Qt::Key_Down);  // "CPU ふつう"
        QCOMPARE(session().players[1].controller, Controller::Cpu);
        QCOMPARE(state().strengths[1], Strength::Normal);
        w->run([](Game& g) { g.setController(3, Controller::Cpu, Strength::Strong); });
        QCOMPARE(in<QComboBox>("frmConf", "cmbMC3")->currentText(), QString("CPU つよい"));
        QCOMPARE(in<QComboBox>("frmConf", "cmbMC2")->palette().color(QPalette::Button), QColor(0xFF, 0xFF, 0x80));
        QTest::mouseClick(in<QCheckBox>("frmConf", "chkUnitMove"), Qt::LeftButton);
        QVERIFY(in<QLineEdit>("frmConf", "txtInterval")->isEnabled());
        QTest::mouseClick(in<QCheckBox>("frmConf", "chkUnitMove"), Qt::LeftButton);
        QVERIFY(!in<QLineEdit>("frmConf", "txtInterval")->isEnabled());
        QTest::mouseClick(in<QPushButton>("frmConf", "Command1"), Qt::LeftButton);
        walkFromTheFork(2);
        w->run([](Game& g) { g.setController(0, Controller::Man); });
        QTest::mouseClick(main().die(), Qt::LeftButton);
        QVERIFY(in<QCheckBox>("frmConf", "chkUnitMove")->isChecked());
        QVERIFY(in<QLineEdit>("frmConf", "txtInterval")->isEnabled());
    }

    // Each switch of the dialog is its own: a click on one changes that switch in the game, and
    // only that one.
    void settingsSwitchesAreTheirOwn() {
        start("MM");
        QWidget* d = window("frmConf");
        const std::pair<const char*, bool Switches::*> boxes[] = {
            {"chkMapMove", &Switches::mapMove}, {"chkUnitMove", &Switches::unitMove}, {"chkCpuButton", &Switches::cpuButton}};
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        for (auto [clicked, own] : boxes) {
            const Switches before = state().switches;
            QTest::mouseClick(in<QCheckBox>("frmConf", clicked), Qt::LeftButton);
            for (auto [box, flag] : boxes) {
                const Switches& now = state().switches;
                QCOMPARE(now.*flag, flag == own ? !(before.*flag) : before.*flag);
                QCOMPARE(in<QCheckBox>("frmConf", box)->isChecked(), now.*flag);
            }
        }
        d->hide();
    }

    // Closing the main window asks; Cancel keeps the game going, OK ends the program.
    void quitQuestion() {
        start("CM");
        QSignalSpy ended(w.get(), &GameWindows::programEnded);
        for (QMessageBox::StandardButton answer : {QMessageBox::Cancel, QMessageBox::Ok}) {
            if (answer == QMessageBox::Cancel)
                menuItem(main(), "mnuFileItem5")->trigger();  // 終了(&X) closes the window
            else
                main().close();  // as the close box does
            auto* box = qobject_cast<QMessageBox*>(modal());
            QVERIFY(box);
            QCOMPARE(box->text(), QString("終了します\nよろしいですか？"));
            QCOMPARE(box->windowTitle(), QString());
            QCOMPARE(box->icon(), QMessageBox::NoIcon);
            QCOMPARE(box->standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::Ok));
            QVERIFY(main().isVisible());  // the question is open: nothing has ended yet
            QTest::mouseClick(box->button(answer), Qt::LeftButton);
            if (answer == QMessageBox::Cancel) {
                QVERIFY(main().isVisible());
                QCOMPARE(ended.count(), 0);
                QVERIFY(state().timers.timCPUMain.running);
            }
        }
        QCOMPARE(ended.count(), 1);
        QVERIFY(w->ended());
        QVERIFY(!main().isVisible());
    }

    // The results list the seats in play in seat order with their pale colours, whatever the
    // amounts (neither the richest nor the poorest seat comes first); Enter does nothing, END ends
    // the program. Opening the form stops every timer.
    void resultsForm() {
        start("CMM");
        const int32_t money[] = {120, 300, -40};
        w->run([&](Game& g) {
            GameSession& s = test::sessionOf(g);
            for (size_t i = 0; i < 3; ++i) s.players[i].money = money[i];
            Timers& t = test::stateOf(g).timers;
            for (Timer* timer : {&t.timCPUMain, &t.timMove, &t.timCPUEvent[0], &t.timCPUEvent[1], &t.timCPUEvent[2]}) {
                timer->intervalMs = 1;
                timer->start();
            }
        });
        QSignalSpy ended(w.get(), &GameWindows::programEnded);
        w->openSettings();
        QTest::mouseClick(in<QPushButton>("frmConf", "Command2"), Qt::LeftButton);  // the settings' results button
        QWidget* r = window("frmFinish");
        QCOMPARE(modal(), r);
        QCOMPARE(r->windowTitle(), QString("結果発表"));
        for (const Timer* t : allTimers(state())) QVERIFY(!t->running);
        QTest::qWait(20);
        QCOMPARE(session().currentSeat, int16_t(-1));  // no timer ticked behind the form
        for (int i = 0; i < 4; ++i) {
            const QByteArray name = "txtName" + QByteArray::number(i), cash = "txtMoney" + QByteArray::number(i),
                             yen = "lblYen" + QByteArray::number(i);
            if (i < 3) {
                QCOMPARE(in("frmFinish", name)->text(), QString("ﾌﾟﾚｲﾔｰ %1").arg(i + 1));
                QCOMPARE(in("frmFinish", cash)->text(), QString::number(money[i]));
            }
            QCOMPARE(in("frmFinish", name)->isVisible(), i < 3);
            QCOMPARE(in("frmFinish", cash)->isVisible(), i < 3);
            QCOMPARE(in("frmFinish", yen)->isVisible(), i < 3);
            QCOMPARE(back(in("frmFinish", name)), QColor(QRgb(seatPaleColour(i))));
            QCOMPARE(back(in("frmFinish", cash)), QColor(QRgb(seatPaleColour(i))));
        }
        QCOMPARE(QApplication::focusWidget(), in<QPushButton>("frmFinish", "Command2"));
        QTest::keyClick(r, Qt::Key_Return);
        QTest::keyClick(r, Qt::Key_Escape);
        QVERIFY(r->isVisible());
        QCOMPARE(ended.count(), 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // the keyboard alone reaches END
        QCOMPARE(QApplication::focusWidget(), in<QPushButton>("frmFinish", "Command1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(ended.count(), 1);
        QVERIFY(!r->isVisible());
    }

    // The end while a prompt is open (the system shutting down, say) leaves the prompt too.
    void endWhilePromptIsOpen() {
        start("MM");
        w->run([](Game& g) {
            GameSession& s = test::sessionOf(g);
            s.currentSeat = 0;
            s.phase = Phase::Moving;
            s.players[0].pos = GridPoint{1, 0};
            s.cell(1, 0).kind = 2;  // seat 1's money square
            g.landOnCell();
        });
        QSignalSpy ended(w.get(), &GameWindows::programEnded);
        QCOMPARE(modal(), window("frmMoney"));
        main().close();
        auto* box = qobject_cast<QMessageBox*>(modal());
        QVERIFY(box);
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        QCOMPARE(ended.count(), 1);
        QVERIFY(!window("frmMoney")->isVisible());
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
        const GameSession& s = session();
        walkFromTheFork(2);
        QVERIFY(main().field()->targetBox(2)->isVisible());
        QTest::keyClick(&main(), Qt::Key_3);  // no third exit
        QTest::keyClick(&main(), Qt::Key_0);
        QCOMPARE(s.players[0].pos, (GridPoint{0, 0}));
        QTest::keyClick(&main(), Qt::Key_2);
        QCOMPARE(s.players[0].pos, (GridPoint{1, 1}));
        QCOMPARE(s.movesLeft, int16_t(1));
        QTest::keyClick(&main(), Qt::Key_1);
        QCOMPARE(s.players[0].pos, (GridPoint{0, 1}));
        QCOMPARE(s.phase, Phase::Waiting);

        // From (2, 1), come from (2, 0), the one step is (1, 1): box 1; box 2 is not shown.
        w->run([](Game& g) {
            test::sessionOf(g).players[0].pos = GridPoint{2, 1};
            test::sessionOf(g).players[0].prevPos = GridPoint{2, 0};
        });
        walkFromTheFork(1);
        QVERIFY(main().field()->targetBox(1)->isVisible() && !main().field()->targetBox(2)->isVisible());
        QTest::keyClick(&main(), Qt::Key_2);
        QCOMPARE(s.players[0].pos, (GridPoint{2, 1}));
        QTest::keyClick(&main(), Qt::Key_1);
        QCOMPARE(s.players[0].pos, (GridPoint{1, 1}));

        w->run([](Game& g) {  // the CPU seat walks by itself only
            GameSession& m = test::sessionOf(g);
            m.currentSeat = 1;
            m.players[1].pos = GridPoint{0, 0};
            m.movesLeft = 2;
            g.showMoveTargets();
        });
        QTest::keyClick(&main(), Qt::Key_1);
        QCOMPARE(s.players[1].pos, (GridPoint{0, 0}));
    }

    // The board looks as ever until a digit key is used; from then on each lit box shows its key
    // (the pictures of boxes 1 and 2, alike before, differ).
    void boxesShowTheirKeysOnceOneIsUsed() {
        start("MM");
        walkFromTheFork(2);
        view::BoardArea* field = main().field();
        const auto picture = [field](int box) { return field->targetBox(box)->grab().toImage(); };
        const QImage before = picture(1);
        QCOMPARE(picture(2), before);
        QTest::mouseClick(field->surface(), Qt::LeftButton, {}, QPoint(16, 16));  // the current square
        QCOMPARE(picture(1), before);
        QTest::keyClick(&main(), Qt::Key_3);  // no such box
        QCOMPARE(session().players[0].pos, (GridPoint{0, 0}));
        QVERIFY(picture(1) != before);
        QVERIFY(picture(2) != before);
        QVERIFY(picture(1) != picture(2));
    }

    // A lit square's tooltip names the key of its box, and only while the box is lit.
    void theTooltipNamesTheKey() {
        start("MM");
        view::BoardArea* field = main().field();
        QCOMPARE(field->tipAt(GridPoint{1, 0}), QString("道のマス"));
        walkFromTheFork(2);
        QCOMPARE(field->tipAt(GridPoint{1, 0}), QString("道のマス\n数字ｷｰ 1 でここへ進めます"));
        QCOMPARE(field->tipAt(GridPoint{1, 1}), QString("道のマス\n数字ｷｰ 2 でここへ進めます"));
        QCOMPARE(field->tipAt(GridPoint{0, 0}), QString("道のマス"));
        QTest::keyClick(&main(), Qt::Key_2);
        QCOMPARE(field->tipAt(GridPoint{1, 0}), QString("道のマス"));
        QCOMPARE(field->tipAt(GridPoint{0, 1}), QString("道のマス\n数字ｷｰ 1 でここへ進めます"));
    }

    // Key 0 takes box 10 on a square with ten exits; key 9 takes box 9.
    void keyZeroTakesBoxTen_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("toY");
        QTest::newRow("0") << int(Qt::Key_0) << 1;
        QTest::newRow("9") << int(Qt::Key_9) << 0;
    }
    void keyZeroTakesBoxTen() {
        QFETCH(int, key);
        QFETCH(int, toY);
        start("MM");
        w->run([](Game& g) {
            Cell& fork = test::sessionOf(g).cell(0, 0);
            fork.exitCount = 10;
            for (size_t i = 0; i < 9; ++i) fork.exits[i] = GridPoint{1, 0};
            fork.exits[9] = GridPoint{1, 1};
        });
        walkFromTheFork(1);
        QVERIFY(main().field()->targetBox(10)->isVisible());
        QCOMPARE(main().field()->tipAt(GridPoint{1, 1}), QString("道のマス\n数字ｷｰ 0 でここへ進めます"));
        QTest::keyClick(&main(), Qt::Key(key));
        QCOMPARE(session().players[0].pos, (GridPoint{1, int16_t(toY)}));
    }

    // Paused at "Finish", GO keeps the button face of "Finish" (not the seat's colour) while it
    // reads "CPU の再開", and "Finish" comes back on GO.
    void aPausedFinishKeepsTheButtonFace() {
        start("CM");
        w->run([](Game& g) {
            test::stateOf(g).goSeat = 0;
            test::stateOf(g).goKind = GoKind::Finish;
            test::stateOf(g).timers.timCPUMain.start();
        });
        QWidget* face = main().goButton()->parentWidget();
        QCOMPARE(main().goButton()->text(), QString("Finish"));
        const QColor finish = back(face);
        QVERIFY(finish != QColor(QRgb(seatColour(0))));
        QTest::keyClick(&main(), Qt::Key_Escape);
        QCOMPARE(state().goKind, GoKind::Resume);
        QCOMPARE(main().goButton()->text(), QString("CPU の再開"));
        QCOMPARE(back(face), finish);
        QTest::keyClick(&main(), Qt::Key_Return);
        QCOMPARE(main().goButton()->text(), QString("Finish"));
        QCOMPARE(back(face), finish);
    }

    // F1 and the menu open the help file at its contents, in a window of its own.
    void helpOpensAtTheContents() {
        start("MM");
        QTest::keyClick(&main(), Qt::Key_F1);
        ui::HelpViewer* help = main().help();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QVERIFY(help->isWindow());
        QCOMPARE(help->browser()->source(), ui::HelpViewer::helpFile());
        QVERIFY(!help->browser()->toPlainText().isEmpty());
        help->resize(300, 120);
        help->browser()->scrollToAnchor("stages");  // the stage makers' part, further down
        QVERIFY(help->browser()->verticalScrollBar()->value() > 0);
        menuItem(main(), "mnuHelpItem0")->trigger();
        QCOMPARE(help->browser()->verticalScrollBar()->value(), 0);
        QCOMPARE(menuItem(main(), "mnuHelpItem0")->shortcut(), QKeySequence(Qt::Key_F1));
    }

    // The About box, made for each showing; OK closes it.
    void aboutBox() {
        start("MM");
        QWidget* last = nullptr;
        for (int showing = 0; showing < 2; ++showing) {
            menuItem(main(), "mnuHelpItem2")->trigger();
            QWidget* about = modal();
            QVERIFY(about);
            QVERIFY(about != last);
            last = about;
            QCOMPARE(about->objectName(), QString("frmAbout"));
            QCOMPARE(about->windowTitle(), QString("ｱﾊﾞｳﾄ"));
            QCOMPARE(about->findChild<QLabel*>("Label1")->text(), QString("Tallowin"));
            QCOMPARE(about->findChild<QLabel*>("Label5")->text(), QString("Version 1.02"));
            QVERIFY(about->windowFlags() & Qt::WindowCloseButtonHint);
            QPointer<QWidget> gone = about;
            QTest::keyClick(about, Qt::Key_Return);
            QVERIFY(!QApplication::activeModalWidget());
            QTRY_VERIFY(!gone);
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
        for (auto [name, caption] : items) QCOMPARE(menuItem(main(), name)->text(), QString(caption));
        QCOMPARE(main().findChild<QMenu*>("mnuFile")->title(), QString("ﾌｧｲﾙ(&F)"));
        QCOMPARE(main().findChild<QMenu*>("mnuHelp")->title(), QString("ﾍﾙﾌﾟ(&H)"));
        QSignalSpy restore(&main(), &ui::MainWindow::restoreChosen), save(&main(), &ui::MainWindow::saveChosen);
        for (const char* name : {"mnuFileItem0", "mnuFileItem1"}) {
            menuItem(main(), name)->trigger();
            QVERIFY(modal());  // the file dialog each opens is cancelled
            modal()->close();
            QVERIFY(!modal());
        }
        QCOMPARE(restore.count(), 1);
        QCOMPARE(save.count(), 1);
    }

    // No dialog offers a minimise or maximise box; only the rest prompt and About close by their
    // box. A minimise from the window manager is undone, for the main window too.
    void dialogFrames() {
        start("MM");
        const std::pair<const char*, bool> dialogs[] = {{"frmMoney", false}, {"frmAbsence", true}, {"frmEvent", false},
                                                        {"frmConf", false},  {"frmFinish", false}};
        for (auto [name, closeBox] : dialogs) {
            const Qt::WindowFlags f = window(name)->windowFlags();
            QVERIFY(!(f & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            QCOMPARE(bool(f & Qt::WindowCloseButtonHint), closeBox);
        }
        QWidget* settings = window("frmConf");
        settings->show();
        QVERIFY(QTest::qWaitForWindowExposed(settings));
        main().setWindowState(Qt::WindowMinimized);
        settings->setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(!(settings->windowState() & Qt::WindowMinimized));
        QVERIFY(!(main().windowState() & Qt::WindowMinimized));
        settings->hide();
    }
};

QTEST_MAIN(ShellTest)
#include "shell_test.moc"
