// Restoring and saving from the main window's file menu: the one file dialog, a save and
// restore that bring the game back, and failures that leave the game and the old file whole.
#include <QAbstractItemView>
#include <QCompleter>
#include <QtTest>

#include "support/game_access.h"
#include "ui/game_windows.h"
#include "new_game.h"
#include "wizard_support.h"

using namespace tw;
using namespace tw::test;
using tw::ui::GameWindows;

class GameFilesTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<GameWindows> w;

    void start(const std::string& controllers, std::optional<Stage> stage = {}) {
        w.reset();  // one sound device at a time
        w = std::make_unique<GameWindows>(11);
        const NewGame setup = wizardGame(stage ? std::move(*stage) : ringStage(int16_t(controllers.size())), controllers);
        w->run([&](Game& g) { g.startGame(setup); });
        w->mainWindow().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w->mainWindow()));
    }
    QLabel* label(const char* name) { return w->mainWindow().findChild<QLabel*>(name); }
    const GameSession& session() { return w->game().session(); }
    // The menu's file dialog opens without waiting: the test waits until it has been answered.
    void waitForTheDialog(const SeenDialog& seen) {
        QTRY_VERIFY(seen.seen);
        QTRY_VERIFY(!w->cdFile().isVisible());
    }
    // Saves from the menu to path; returns what the dialog showed.
    SeenDialog save(const QString& path) {
        SeenDialog seen;
        answerFileDialog(seen, path);
        emit w->mainWindow().saveChosen();
        waitForTheDialog(seen);
        return seen;
    }
    SeenDialog restore(const QString& path) {
        SeenDialog seen;
        answerFileDialog(seen, path);
        emit w->mainWindow().restoreChosen();
        waitForTheDialog(seen);
        return seen;
    }

private slots:
    void cleanup() { w.reset(); }

    // Saved in the middle of a move and restored after the walk went on: the same game, moving.
    void saveAndRestoreBringTheGameBack() {
        start("MMMM");
        QTest::keyClick(&w->mainWindow(), Qt::Key_Return);
        QCOMPARE(session().phase, Phase::Moving);
        QTRY_VERIFY(!w->game().state().rolling());
        w->run([](Game& g) {
            sessionOf(g).players[2].money = -340;
            sessionOf(g).cell(1, 0).amount = 250;
        });
        const GameSession before = session();

        const QString path = dir.filePath("game");  // no extension, none added
        const SeenDialog saved = save(path);
        QVERIFY(saved.seen);
        QCOMPARE(saved.title, QString("ﾌｧｲﾙの保存"));
        QCOMPARE(saved.filters, QStringList{"Tallowin ｾｰﾌﾞﾌｧｲﾙ (*.TWV)"});
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(!QFileInfo::exists(path + ".TWV"));

        // The game goes on: a step when one is left before the landing, and other money.
        w->run([](Game& g) {
            if (g.session().movesLeft > 1) g.stepAtRandom();
            sessionOf(g).players[2].money = 5;
        });
        QVERIFY(!(session() == before));

        const SeenDialog restored = restore(path);
        QCOMPARE(restored.title, QString("ﾌｧｲﾙの読み込み"));
        QCOMPARE(restored.selected, QStringList{path});  // the dialog opens on the last path chosen
        QVERIFY(session() == before);
        QVERIFY(!w->mainWindow().goButton()->isEnabled());
        QCOMPARE(w->mainWindow().goButton()->text(), QString("ﾌﾟﾚｲﾔｰ 1"));
        QCOMPARE(label("txtMove")->text(), QString::number(before.movesLeft));
        QCOMPARE(label("txtMoney2")->text(), QString("-340"));
        QVERIFY(w->mainWindow().field()->targetBox(1)->isVisible());
        QCOMPARE(w->mainWindow().windowTitle(), QString("Tallowin  <輪の ｺｰｽ> 第1ﾀｰﾝ"));
    }

    // A game saved at "Finish" restores to "Finish" and names the round it finished on.
    void aGameSavedAtFinishShowsItsLastRound() {
        Stage paths;
        layRing(paths, std::vector<int16_t>(8, PathCell));  // no landing prompt on the way
        paths.stageSeats = 2;
        paths.stageTitle = "道";
        start("MM", paths);
        w->run([](Game& g) { sessionOf(g).rules.turnLimit = 2; });
        for (int turn = 0; turn < 4; ++turn) {
            QTest::keyClick(&w->mainWindow(), Qt::Key_Return);
            QTRY_VERIFY(!w->game().state().rolling());
            w->run([](Game& g) {
                while (g.session().phase == Phase::Moving) g.stepAtRandom();
            });
        }
        QCOMPARE(w->mainWindow().goButton()->text(), QString("Finish"));
        QCOMPARE(w->mainWindow().windowTitle(), QString("Tallowin  <道> 第2ﾀｰﾝ"));
        const QString path = dir.filePath("finished.TWV");
        save(path);
        start("MM");
        restore(path);
        QCOMPARE(w->mainWindow().goButton()->text(), QString("Finish"));
        QCOMPARE(w->mainWindow().windowTitle(), QString("Tallowin  <道> 第2ﾀｰﾝ"));
    }

    // Each item of the file menu opens its own dialog.
    void eachFileItemOpensItsOwnDialog() {
        start("MM");
        const std::pair<const char*, const char*> items[] = {{"mnuFileItem0", "ﾌｧｲﾙの読み込み"},
                                                             {"mnuFileItem1", "ﾌｧｲﾙの保存"}};
        for (auto [name, title] : items) {
            SeenDialog seen;
            answerFileDialog(seen, "");
            w->mainWindow().findChild<QAction*>(name)->trigger();
            waitForTheDialog(seen);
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
        emit w->mainWindow().saveChosen();
        QTRY_VERIFY(QFileInfo::exists(dir.filePath("save")));
        QTRY_VERIFY(!w->cdFile().isVisible());
        QVERIFY(list);
        QVERIFY(!list->isVisible());
        QVERIFY(!QApplication::activePopupWidget());
    }

    // A file that cannot be read: the message names file, line and reason; the game goes on as
    // it was.
    void aFailedRestoreLeavesTheGame() {
        start("MM");
        QTest::keyClick(&w->mainWindow(), Qt::Key_Return);
        QTRY_VERIFY(!w->game().state().rolling());
        const GameSession before = session();
        const QString caption = w->mainWindow().goButton()->text();
        std::string bytes = formatSave(before).value();
        bytes.resize(bytes.size() - 20);  // the last line cut short
        const QString path = writeFile(dir, "cut.TWV", QByteArray::fromStdString(bytes));
        SeenMessage message;
        answerMessage(message);
        restore(path);
        QTRY_VERIFY(message.seen);
        QVERIFY2(message.text.startsWith("ﾌｧｲﾙを読み込めません\n" + path + " の "), qPrintable(message.text));
        QCOMPARE(message.title, QString("注意"));
        QVERIFY(session() == before);
        QCOMPARE(w->mainWindow().goButton()->text(), caption);
        QVERIFY(w->mainWindow().field()->targetBox(1)->isVisible());
        // Cancelling changes nothing either.
        restore("");
        QVERIFY(session() == before);
    }

    // A save that fails says so and leaves the old file whole.
    void aFailedSaveKeepsTheOldFile() {
        start("MM");
        const QString path = writeFile(dir, "old.TWV", "the old game\r\n");
        w->run([](Game& g) { sessionOf(g).players[0].name = "星😀"; });
        QString confirm, message;
        pressInMessage(QMessageBox::Yes, &confirm);  // the dialog asks before it replaces a file
        pressInMessage(QMessageBox::Ok, &message);
        save(path);
        QTRY_VERIFY(!message.isEmpty());
        QVERIFY(confirm.contains("old.TWV"));
        QCOMPARE(message, "ﾌｧｲﾙを保存できません\n" + path + "\nﾌﾟﾚｲﾔｰ 1 の名前: 「😀」は Shift-JIS にない文字です");
        QCOMPARE(fileBytes(path), QByteArray("the old game\r\n"));
        QCOMPARE(QDir(dir.path()).entryList({"old.TWV*"}, QDir::Files), QStringList{"old.TWV"});  // no temporary file left
    }

    // The game goes on while a file dialog is open.
    void timersRunWhileTheDialogIsOpen() {
        start("CC");
        w->run([](Game& g) {
            g.applyCpuInterval(1);
            g.confirmSettings(1, 1);
        });
        QCOMPARE(session().currentSeat, int16_t(-1));
        SeenDialog seen;
        answerFileDialog(seen, "", [&] { return session().currentSeat == 1; });
        emit w->mainWindow().restoreChosen();
        waitForTheDialog(seen);
        QCOMPARE(session().currentSeat, int16_t(1));
    }

    // Restoring a game of fewer seats hides the extra pieces and rows; resting flags are kept.
    void rowsAndPiecesFollowTheRestoredSeats() {
        start("MM");
        const QString path = dir.filePath("two.TWV");
        save(path);
        start("MMMM");
        w->run([](Game& g) { sessionOf(g).players[1].resting = true; });
        QVERIFY(label("txtName3")->isVisible());
        restore(path);
        QCOMPARE(session().rules.seatCount, int16_t(2));
        for (const char* name : {"txtName2", "txtName3", "txtMoney2", "txtMoney3"}) QVERIFY(!label(name)->isVisible());
        QVERIFY(label("txtName1")->isVisible());
        QVERIFY(!w->mainWindow().field()->piece(2)->isVisible());
        QVERIFY(w->mainWindow().field()->piece(1)->isVisible());
        QVERIFY(session().players[1].resting);
    }
};

QTEST_MAIN(GameFilesTest)
#include "game_files_test.moc"
