// Whole games through the real windows: set up in the wizard on the four-seat sample stage with
// every seat a CPU, the CPU interval set to 1 ms in the settings dialog, and played to the results; and a CPU game saved from the menu mid-move, continued from the wizard of a
// new run and played to the results. The results shown are checked against the game.
#include <QMenu>
#include <QtTest>

#include "ui/game_windows.h"
#include "ui/wizard.h"
#include "find_window.h"
#include "wizard_support.h"

using namespace tw;
using namespace tw::test;
using tw::ui::GameWindows;
using tw::ui::Wizard;

namespace {

struct ResultRow {
    QString name;
    QString money;
};

// whenModal looks for any QDialog, and message boxes and file dialogs are QDialogs too, so this
// test on the object name keeps playToResults from answering the wrong window.
bool isResults(QDialog* d) { return d->objectName() == "frmFinish"; }

// Call it while the dialog is still open: a row counts only if its name label is visible, and the
// labels of a closed dialog are not. Rows hidden for absent seats drop out, so the size is the
// number of seats shown.
std::vector<ResultRow> rowsOf(QDialog* d) {
    std::vector<ResultRow> rows;
    for (int i = 0; i < 4; ++i) {
        auto* name = d->findChild<QLabel*>(QString("txtName%1").arg(i));
        auto* money = d->findChild<QLabel*>(QString("txtMoney%1").arg(i));
        if (name && money && name->isVisible()) rows.push_back({name->text(), money->text()});
    }
    return rows;
}

// The CPU interval typed into the settings dialog, opened from the menu, then OK.
void cpuIntervalFromSettings(GameWindows& w, const char* ms) {
    w.mainWindow().findChild<QAction*>("mnuFileItem3")->trigger();
    QCOMPARE(QApplication::activeModalWidget(), findWindow(w, "frmConf"));
    auto* cpu = findIn<QLineEdit>(w, "frmConf", "txtCPUInterval");
    // With the old text selected, the typed digits replace it instead of joining on to it.
    cpu->selectAll();
    QTest::keyClicks(cpu, ms);
    QTest::mouseClick(findIn<QPushButton>(w, "frmConf", "Command1"), Qt::LeftButton);
}

// Every pacing timer at 1 ms, as the settings dialog's intervals set them.
void fastCpu(GameWindows& w) {
    w.run([](Game& g) { g.confirmSettings(1, 1); });
}

}  // namespace

class WizardEndToEndTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // Waits for the results, keeps their rows, and closes them.
    static std::vector<ResultRow> playToResults(GameWindows& w, bool fast = true) {
        std::vector<ResultRow> rows;
        bool shown = false;
        whenModal<QDialog>(
            [&](QDialog* d) {
                // The labels must be read before done() hides them.
                rows = rowsOf(d);
                shown = true;
                d->done(QDialog::Accepted);
            },
            isResults);
        if (fast) fastCpu(w);
        // On a timeout the macro does a bare return, which a function returning a vector cannot
        // hold, so it sits in a void lambda. The wait runs the event loop, and that is what lets
        // the game's timers play on.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(shown, 60000); }();
        return rows;
    }
    static void checkRows(const std::vector<ResultRow>& rows, const GameSession& s) {
        // The size comes first: a mismatch returns here, before the loop indexes the players by
        // row.
        QCOMPARE(int(rows.size()), int(s.rules.seatCount));
        for (size_t i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i].name, QString::fromStdString(s.players[i].name));
            QCOMPARE(rows[i].money, QString::number(s.players[i].money));
        }
    }

private slots:
    void wizardToResultsWithFourCpuSeats() {
        GameWindows w(21);
        Wizard wizard(w);
        wizard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        QTest::mouseClick(find<QPushButton>(&wizard, "cmdNext"), Qt::LeftButton);
        SeenDialog browse;
        // Set up before the click, because the dialog is answered from inside its own event loop
        // while the click is still being handled.
        answerFileDialog(browse, QString(TALLOWIN_SOURCE_DIR) + "/stages/sample.TWS");
        QTest::mouseClick(find<QPushButton>(&wizard, "Command1"), Qt::LeftButton);
        QCOMPARE(find<QLabel>(&wizard, "txtMany")->text(), QString("4"));
        QTest::mouseClick(find<QPushButton>(&wizard, "cmdNext"), Qt::LeftButton);
        for (size_t i = 0; i < 4; ++i) {
            QComboBox* mc = find<QComboBox>(&wizard, "cmbMC", i);
            mc->setFocus();
            // The list starts on MAN and CPU is the next item, so one Down is enough.
            QTest::keyClick(mc, Qt::Key_Down);
            QCOMPARE(mc->currentText(), QString("CPU"));
        }
        find<QLineEdit>(&wizard, "txtName", 3)->setText("みどり");
        QTest::mouseClick(find<QPushButton>(&wizard, "cmdNext"), Qt::LeftButton);
        // One page step moves the bar by 10 and each unit is worth 100, so seat 1 starts with the
        // 1000 checked below.
        find<QScrollBar>(&wizard, "scrlMoney", 1)->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QTest::mouseClick(find<QPushButton>(&wizard, "cmdNext"), Qt::LeftButton);
        find<QLineEdit>(&wizard, "txtTurn")->setText("1");
        QTest::mouseClick(find<QPushButton>(&wizard, "cmdNext"), Qt::LeftButton);
        QVERIFY(!wizard.isVisible());
        QVERIFY(w.mainWindow().isVisible());
        QCOMPARE(w.game().session().players[1].money, 1000);

        cpuIntervalFromSettings(w, "1");
        QCOMPARE(w.game().state().timers.timCPUMain.intervalMs, 1);
        // Passing false leaves the pace to the interval just set in the dialog.
        const std::vector<ResultRow> rows = playToResults(w, false);
        const GameSession& s = w.game().session();
        // With a limit of 1 the game finishes as the count passes it, at 2.
        QCOMPARE(s.turnNumber, int16_t(2));
        QCOMPARE(w.game().state().goKind, GoKind::Finish);
        QCOMPARE(rows[3].name, QString("みどり"));
        checkRows(rows, s);
    }

    void savedMidMoveContinuedInANewRun() {
        // The inner block destroys the first run before the second is made, so only the file links
        // them.
        const QString path = dir.filePath("mid.TWV");
        {
            GameWindows first(33);
            NewGame setup = kWizardDefaults;
            setup.stage = ringStage(4);
            setup.rules.turnLimit = 1;
            for (SeatSetup& seat : setup.seats) seat.controller = Controller::Cpu;
            first.run([&](Game& g) { g.startGame(setup); });
            first.mainWindow().show();
            fastCpu(first);
            const GameSession& s = first.game().session();
            SeenDialog seen;
            // The dialog stays open while the CPUs play, until a seat is moving with two or more
            // steps left. The check on the saved file needs only one.
            answerFileDialog(seen, path, [&] { return s.phase == Phase::Moving && s.movesLeft >= 2; });
            emit first.mainWindow().saveChosen();
            QTRY_VERIFY(seen.seen);
            // seen is set when the dialog is found, before the path is entered. Leaving the block
            // without this second wait could destroy the windows with the dialog still open.
            QTRY_VERIFY(!first.cdFile().isVisible());
        }
        Result<GameSession> saved = readSave(path.toStdString());
        QVERIFY(saved);
        QVERIFY(saved.value().movesLeft > 0);

        GameWindows second(44);
        Wizard wizard(second);
        wizard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        find<QRadioButton>(&wizard, "optContinue")->click();
        SeenDialog open;
        answerFileDialog(open, path);
        QTest::mouseClick(find<QPushButton>(&wizard, "cmdNext"), Qt::LeftButton);
        QVERIFY(!wizard.isVisible());
        QVERIFY(second.mainWindow().isVisible());
        const GameSession& s = second.game().session();
        // These comparisons come before playToResults, which speeds up the timers and lets the
        // game move on from the saved position.
        QCOMPARE(s.movesLeft, saved.value().movesLeft);
        QCOMPARE(s.currentSeat, saved.value().currentSeat);
        QCOMPARE(s.players[size_t(s.currentSeat)].pos, saved.value().players[size_t(s.currentSeat)].pos);
        QCOMPARE(s.phase, Phase::Moving);
        QVERIFY(!second.mainWindow().goButton()->isEnabled());
        QCOMPARE(second.mainWindow().goButton()->text(), QString::fromStdString(s.players[size_t(s.currentSeat)].name));

        const std::vector<ResultRow> rows = playToResults(second);
        QCOMPARE(second.game().state().goKind, GoKind::Finish);
        // s refers to the running game's session, so it now holds the final money, not the values
        // compared above.
        checkRows(rows, s);
    }
};

QTEST_MAIN(WizardEndToEndTest)
#include "wizard_end_to_end_test.moc"
