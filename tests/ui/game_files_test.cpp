// Restoring and saving from the main window's file menu: the one file dialog, a save and
// restore that bring the game back, and failures that leave the game and the old file whole.
#include <QAbstractItemView>
#include <QCompleter>
#include <QtTest>

#include "ui/game_windows.h"
#include "wizard_support.h"

using namespace tw;
using namespace tw::test;
using tw::ui::GameWindows;

class GameFilesTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<GameWindows> w;

    void start(const std::string& controllers, std::optional<Stage> stage = {}) {
        w = std::make_unique<GameWindows>(11);
        NewGame setup = kWizardDefaults;
        setup.stage = stage ? std::move(*stage) : ringStage(int16_t(controllers.size()));
        for (size_t i = 0; i < controllers.size(); ++i)
            setup.seats[i].controller = controllers[i] == 'C' ? Controller::Cpu : Controller::Man;
        w->game.startGame(setup);
        w->sync();
        w->main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w->main));
    }
    QLabel* label(const char* name) { return w->main.findChild<QLabel*>(name); }
    // Saves from the menu to path; returns what the dialog showed.
    SeenDialog save(const QString& path) {
        SeenDialog seen;
        answerFileDialog(seen, path);
        emit w->main.saveChosen();
        return seen;
    }
    SeenDialog restore(const QString& path) {
        SeenDialog seen;
        answerFileDialog(seen, path);
        emit w->main.restoreChosen();
        return seen;
    }

private slots:
    void cleanup() { w.reset(); }

    // Saved in the middle of a move and restored after the walk went on: the same game, moving.
    void saveAndRestoreBringTheGameBack() {
        start("MMMM");
        QTest::keyClick(&w->main, Qt::Key_Return);
        QCOMPARE(w->game.session.phase, Phase::Moving);
        w->game.session.players[2].money = -340;
        w->game.session.cell(1, 0).amount = 250;
        const GameSession before = w->game.session;

        const QString path = dir.filePath("game");  // no extension, none added
        const SeenDialog saved = save(path);
        QVERIFY(saved.seen);
        QCOMPARE(saved.title, QString("ﾌｧｲﾙの保存"));
        QCOMPARE(saved.filters, QStringList{"Tallowin ｾｰﾌﾞﾌｧｲﾙ (*.TWV)"});
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(!QFileInfo::exists(path + ".TWV"));

        // The game goes on: a step when one is left before the landing, and other money.
        if (w->game.session.movesLeft > 1) w->game.stepAtRandom();
        w->game.session.players[2].money = 5;
        w->sync();
        QVERIFY(!(w->game.session == before));

        const SeenDialog restored = restore(path);
        QCOMPARE(restored.title, QString("ﾌｧｲﾙの読み込み"));
        QCOMPARE(restored.selected, QStringList{path});  // the dialog opens on the last path chosen
        QVERIFY(w->game.session == before);
        QVERIFY(!w->main.goButton()->isEnabled());
        QCOMPARE(w->main.goButton()->text(), QString("ﾌﾟﾚｲﾔｰ 1"));
        QCOMPARE(label("txtMove")->text(), QString::number(before.movesLeft));
        QCOMPARE(label("txtMoney2")->text(), QString("-340"));
        QVERIFY(w->main.field()->targetBox(1)->isVisible());
        QCOMPARE(w->main.windowTitle(), QString("Tallowin  <輪の ｺｰｽ> 第1ﾀｰﾝ"));
    }

    // A game saved at "Finish" restores to "Finish" and names the round it finished on.
    void aGameSavedAtFinishShowsItsLastRound() {
        Stage paths;
        layRing(paths, std::vector<int16_t>(8, PathCell));  // no landing prompt on the way
        paths.stageSeats = 2;
        paths.stageTitle = "道";
        start("MM", paths);
        w->game.session.rules.turnLimit = 2;
        for (int turn = 0; turn < 4; ++turn) {
            QTest::keyClick(&w->main, Qt::Key_Return);
            while (w->game.session.phase == Phase::Moving) w->game.stepAtRandom();
            w->sync();
        }
        QCOMPARE(w->main.goButton()->text(), QString("Finish"));
        QCOMPARE(w->main.windowTitle(), QString("Tallowin  <道> 第2ﾀｰﾝ"));
        const QString path = dir.filePath("finished.TWV");
        save(path);
        start("MM");
        restore(path);
        QCOMPARE(w->main.goButton()->text(), QString("Finish"));
        QCOMPARE(w->main.windowTitle(), QString("Tallowin  <道> 第2ﾀｰﾝ"));
    }

    // Each item of the file menu opens its own dialog.
    void eachFileItemOpensItsOwnDialog() {
        start("MM");
        const std::pair<const char*, const char*> items[] = {{"mnuFileItem0", "ﾌｧｲﾙの読み込み"},
                                                             {"mnuFileItem1", "ﾌｧｲﾙの保存"}};
        for (auto [name, title] : items) {
            SeenDialog seen;
            answerFileDialog(seen, "");
            w->main.findChild<QAction*>(name)->trigger();
            QVERIFY(seen.seen);
            QCOMPARE(seen.title, QString(title));
        }
    }

    // Enter on a name typed over the completion list closes the list with the dialog: left
    // open, it would stay over the board and take the next click.
    void theCompletionListClosesWithTheDialog() {
        start("MM");
        for (const char* name : {"save1.TWV", "save2.TWV"}) writeFile(dir, name, "x");
        QPointer<QAbstractItemView> list;
        whenModal<QFileDialog>([&](QFileDialog* d) {
            [&] {
                d->setDirectory(dir.path());
                auto* edit = d->findChild<QLineEdit*>("fileNameEdit");
                QTest::keyClicks(edit, "sav");
                QTRY_COMPARE(edit->completer()->completionCount(), 2);  // the folder is read in the background
                QTest::keyClick(edit, Qt::Key_E);
                list = edit->completer()->popup();
                QVERIFY(list->isVisible());
                QTest::keyClick(d->windowHandle(), Qt::Key_Return);  // as the window system sends it
            }();
            if (QTest::currentTestFailed()) d->reject();
        });
        emit w->main.saveChosen();
        QVERIFY(QFileInfo::exists(dir.filePath("save")));
        QVERIFY(list);
        QVERIFY(!list->isVisible());
        QVERIFY(!QApplication::activePopupWidget());
    }

    // A file that cannot be read: the message names file, line and reason; the game goes on as
    // it was.
    void aFailedRestoreLeavesTheGame() {
        start("MM");
        QTest::keyClick(&w->main, Qt::Key_Return);
        const GameSession before = w->game.session;
        const std::string caption = w->game.ui.frmMain.cmdOK.caption;
        std::string bytes = formatSave(before).value();
        bytes.resize(bytes.size() - 20);  // the last line cut short
        const QString path = writeFile(dir, "cut.TWV", QByteArray::fromStdString(bytes));
        SeenMessage message;
        answerMessage(message);
        restore(path);
        QVERIFY(message.seen);
        QVERIFY2(message.text.startsWith("ﾌｧｲﾙを読み込めません\n" + path + " の "), qPrintable(message.text));
        QCOMPARE(message.title, QString("注意"));
        QVERIFY(w->game.session == before);
        QCOMPARE(w->game.ui.frmMain.cmdOK.caption, caption);
        QVERIFY(w->main.field()->targetBox(1)->isVisible());
        // Cancelling changes nothing either.
        restore("");
        QVERIFY(w->game.session == before);
    }

    // A save that fails says so and leaves the old file whole.
    void aFailedSaveKeepsTheOldFile() {
        start("MM");
        const QString path = writeFile(dir, "old.TWV", "the old game\r\n");
        w->game.session.players[0].name = "星😀";
        w->sync();
        QString confirm, message;
        pressInMessage(QMessageBox::Yes, &confirm);  // the dialog asks before it replaces a file
        pressInMessage(QMessageBox::Ok, &message);
        save(path);
        QVERIFY(!message.isEmpty());
        QVERIFY(confirm.contains("old.TWV"));
        QCOMPARE(message, "ﾌｧｲﾙを保存できません\n" + path + "\nﾌﾟﾚｲﾔｰ 1 の名前: 「😀」は Shift-JIS にない文字です");
        QCOMPARE(fileBytes(path), QByteArray("the old game\r\n"));
        QCOMPARE(QDir(dir.path()).entryList({"old.TWV*"}, QDir::Files), QStringList{"old.TWV"});  // no temporary file left
    }

    // The game goes on while a file dialog is open.
    void timersRunWhileTheDialogIsOpen() {
        start("CC");
        for (const TimerSlot& slot : kTimerSlots) slot.timer(w->game.ui).intervalMs = 1;
        w->sync();
        QCOMPARE(w->game.session.currentSeat, int16_t(-1));
        SeenDialog seen;
        answerFileDialog(seen, "", [&] { return w->game.session.currentSeat == 1; });
        emit w->main.restoreChosen();
        QVERIFY(seen.seen);
        QCOMPARE(w->game.session.currentSeat, int16_t(1));
    }

    // Restoring a game of fewer seats hides the extra pieces and rows; resting flags are kept.
    void rowsAndPiecesFollowTheRestoredSeats() {
        start("MM");
        const QString path = dir.filePath("two.TWV");
        save(path);
        start("MMMM");
        w->game.session.players[1].resting = true;
        QVERIFY(label("txtName3")->isVisible());
        restore(path);
        QCOMPARE(w->game.session.rules.seatCount, int16_t(2));
        for (const char* name : {"txtName2", "txtName3", "txtMoney2", "txtMoney3"}) QVERIFY(!label(name)->isVisible());
        QVERIFY(label("txtName1")->isVisible());
        QVERIFY(!w->main.field()->piece(2)->isVisible());
        QVERIFY(w->main.field()->piece(1)->isVisible());
        QVERIFY(w->game.session.players[1].resting);
    }
};

QTEST_MAIN(GameFilesTest)
#include "game_files_test.moc"
