// A game played in the windows and written to a record plays back without windows to the same
// game, save for save.
#include <QtTest>

#include "files/game_record.h"
#include "files/save_file.h"
#include "files/stage_file.h"
#include "new_game.h"
#include "ui/game_windows.h"
#include "find_window.h"
#include "wizard_support.h"

using namespace tw;
using namespace tw::test;
using tw::ui::GameWindows;

// Each test plays one game twice, with and without windows, and takes equal save text as proof
// that the two ended alike. The first drives the real windows by polling: it lets the event loop
// run, looks at the game's phase, sends the fitting input and goes on until the results form is
// the modal window. The record written meanwhile then feeds a headless replay seeded from its own
// start line. The second goes the other way, taking the headless end of a stored record as the
// expected result for the windows.
class RecordTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    static constexpr uint64_t kSeed = 1;

    static std::string bytesOf(const GameSession& s) { return formatSave(s).value(); }
    // A file that cannot be opened gives empty text, the same as an empty file.
    static std::string fileText(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }

private slots:
    // Seat 1 a person's, by keys and mouse; a CPU seat of each strength; a save from the menu
    // in the middle of the game.
    void aGameRecordedInTheWindowsReplaysHeadless() {
        Result<Stage> stage = readStage(std::string(TALLOWIN_SOURCE_DIR) + "/stages/sample.TWS");
        QVERIFY(stage);
        NewGame setup = wizardGame(std::move(stage.value()), "MCCC");
        setup.seats[2].strength = Strength::Normal;
        setup.seats[3].strength = Strength::Strong;
        setup.rules.turnLimit = 3;
        const QString record = dir.filePath("game.TWR");
        // A fixed seed: with it the game meets every kind of line checked below.
        GameWindows w(kSeed, GameWindows::Options{false, 1});
        // An empty result means success. Recording starts before startGame, since the replay
        // begins with a bare seeded game and gets the rest from the record.
        QVERIFY(!w.recordTo(record));
        w.run([&](Game& g) { g.startGame(setup); });
        ui::MainWindow& main = w.mainWindow();
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // Besides speeding up the run, this puts the line "0 intervals 5 5" into the record, which
        // is looked for below.
        Action pace = makeAction(0, Verb::Intervals);
        pace.moveMs = pace.cpuMs = 5;
        w.act(pace);

        int keySteps = 0, mouseSteps = 0;
        bool byMouse = false;
        bool savedOnce = false;
        SeenDialog seen;
        QElapsedTimer guard;
        guard.start();
        while (!QApplication::activeModalWidget() || QApplication::activeModalWidget()->objectName() != "frmFinish") {
            // The turn limit should end the game; a stalled one fails here after 60 seconds
            // instead of looping on.
            QVERIFY(guard.elapsed() < 60000);
            QTest::qWait(2);
            const Game& g = w.game();
            const GameSession& s = g.session();
            const GameState& st = g.state();
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && st.waitsForPrompt() && s.currentSeat == 0) {
                QTest::keyClick(modal, Qt::Key_Return);
            } else if (modal) {
                continue;  // a CPU seat's prompt, or the file dialog
            } else if (!savedOnce && st.round == 2 && s.phase == Phase::Waiting && !st.rolling()) {
                savedOnce = true;
                // The answer is set up before the signal that opens the dialog.
                answerFileDialog(seen, dir.filePath("middle.TWV"));
                emit main.saveChosen();
                QTRY_VERIFY(seen.seen && !w.cdFile().isVisible());
            } else if (s.currentSeat == 0 && s.phase == Phase::Moving && !st.rolling() && s.movesLeft > 0) {
                // Boxes count from 1 and lit from 0: with lit[2] the first one set, box ends as 3.
                // With none lit it ends at kSlots + 1 and this pass is skipped.
                int box = 1;
                while (box <= kSlots && !st.lit[size_t(box - 1)]) ++box;
                if (box > kSlots) continue;
                const int16_t before = s.movesLeft;
                const int walks = st.walks;
                // Flipped before use, so the first step is tried by mouse, the next by key.
                byMouse = !byMouse;
                if (byMouse) {
                    QWidget* target = main.field()->targetBox(box);
                    // The click goes to the top-level window, so the box's centre is mapped into
                    // its coordinates.
                    QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {}, target->mapTo(&main, target->rect().center()));
                } else {
                    // Box 3 gives key 3, and box 10 gives key 0.
                    QTest::keyClick(&main, Qt::Key(Qt::Key_0 + box % 10));
                }
                // An input counts only if it had an effect: fewer moves left or a changed walk
                // count.
                if (s.movesLeft < before || st.walks != walks) ++(byMouse ? mouseSteps : keySteps);
            } else if (s.phase == Phase::Waiting && g.seatOnTurn() == 0 && st.goKind != GoKind::Resume && !st.rolling()) {
                QTest::keyClick(&main, Qt::Key_Return);
            }
        }
        QVERIFY(savedOnce);
        QVERIFY(keySteps > 0 && mouseSteps > 0);

        auto parsed = parseRecord(fileText(record));
        QVERIFY(std::holds_alternative<GameRecord>(parsed));
        const GameRecord& rec = std::get<GameRecord>(parsed);
        QVERIFY(rec.start.dieShown);
        const auto has = [&](std::string_view start) {
            return std::any_of(rec.lines.begin(), rec.lines.end(), [&](const RecordLine& l) { return l.text.starts_with(start); });
        };
        // The record numbers seats from 1, so the person at index 0 here appears as "1" and the
        // last CPU as "4".
        for (const char* kind : {"save ", "1 rolled", "1 answer", "1 step ", "0 intervals 5 5", "4 step "}) QVERIFY2(has(kind), kind);
        HeadlessGame h{RandomSource(rec.start.random)};
        const std::optional<RecordProblem> failed = replay(rec, h);
        QVERIFY2(!failed, failed ? (std::to_string(failed->line) + ": " + failed->reason).c_str() : "");
        QCOMPARE(bytesOf(h.game.session()), bytesOf(w.game().session()));
        // The walk count is in the state, not the session, so the save text does not cover it.
        QCOMPARE(h.game.state().walks, w.game().state().walks);
    }

    // The windows play a record to the end the tool reaches; no control of theirs acts on it,
    // and the settings' OK sets only the pace.
    void theWindowsReplayARecord() {
        const std::string text = fileText(QString(TALLOWIN_SOURCE_DIR) + "/tests/tools/data/recorded.TWR");
        auto parsed = parseRecord(text);
        QVERIFY(std::holds_alternative<GameRecord>(parsed));
        const GameRecord rec = std::get<GameRecord>(parsed);
        HeadlessGame h{RandomSource(rec.start.random)};
        QVERIFY(!replay(rec, h));

        GameWindows w(rec.start.random, GameWindows::Options{false, 1});
        QVERIFY(!w.replay(rec));
        ui::MainWindow& main = w.mainWindow();
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QVERIFY(!main.goButton()->isEnabled() && !main.die()->isEnabled());
        for (const char* name : {"chkUnitMove", "txtInterval", "cmbMC1", "Command2"})
            QVERIFY(!test::findIn<QWidget>(w, "frmConf", name)->isEnabled());
        QVERIFY(test::findIn<QWidget>(w, "frmConf", "txtCPUInterval")->isEnabled());
        // A copy, so that later changes to the live session would show.
        const GameSession before = w.game().session();
        emit main.goPressed();
        QTest::keyClick(&main, Qt::Key_1);
        QCOMPARE(w.game().session(), before);
        Action pace = makeAction(0, Verb::Intervals);
        // 700 is meant to have no effect, while the 1 ms CPU interval speeds up the replay.
        pace.moveMs = 700;
        pace.cpuMs = 1;
        w.act(pace);
        QCOMPARE(w.game().state().timers.timMove.intervalMs, 1000);  // the game's own stay as recorded
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget() &&
                                     QApplication::activeModalWidget()->objectName() == "frmFinish",
                                 30000);
        QCOMPARE(bytesOf(w.game().session()), bytesOf(h.game.session()));
    }
};

QTEST_MAIN(RecordTest)
#include "record_test.moc"
