// Where the file dialogs first open: the menu's restore and the wizard's continue in the folder
// of the save last written or read in this run (the home folder before any), the stage browse in
// the sample stages. The run's memory lives in the process, so this test has a process of its own.
#include <QtTest>

#include "new_game.h"
#include "ui/game_windows.h"
#include "ui/wizard.h"
#include "wizard_support.h"

using namespace tw;
using namespace tw::test;
using tw::ui::GameWindows;
using tw::ui::Wizard;

class SaveFolderTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // The windows of a new run's game and wizard, so that each dialog opens for the first time.
    struct Run {
        std::unique_ptr<GameWindows> windows = std::make_unique<GameWindows>(3);
        std::unique_ptr<Wizard> wizard = std::make_unique<Wizard>([this]() -> GameWindows& { return *windows; });
        Run() {
            windows->run([](Game& g) { g.startGame(wizardGame(ringStage(2), "MM")); });
            wizard->show();
        }
        // Opens a dialog and answers it with path (cancels when empty); gives the folder it
        // opened in.
        QString fromMenu(bool restore, const QString& path = "") {
            SeenDialog seen;
            answerFileDialog(seen, path);
            emit restore ? windows->mainWindow().restoreChosen() : windows->mainWindow().saveChosen();
            [&] { QTRY_VERIFY(seen.seen && !windows->cdFile().isVisible()); }();
            return seen.directory;
        }
        QString fromWizard(bool browse, const QString& path = "") {
            SeenDialog seen;
            answerFileDialog(seen, path);
            while (wizard->wizardPage() > 0) QTest::mouseClick(wizard->findChild<QPushButton*>("cmdBack"), Qt::LeftButton);
            wizard->findChild<QRadioButton*>(browse ? "optNew" : "optContinue")->click();
            QTest::mouseClick(wizard->findChild<QPushButton*>("cmdNext"), Qt::LeftButton);
            if (browse) QTest::mouseClick(wizard->findChild<QPushButton*>("Command1"), Qt::LeftButton);
            [&] { QVERIFY(seen.seen); }();
            return seen.directory;
        }
    };
    QString folder(const char* name) {
        QDir(dir.path()).mkpath(name);
        return dir.filePath(name);
    }
    // A save of a game of two seats, at `name` in the test's folder.
    QString savedGame(const QString& name) {
        GameSession s;
        static_cast<Stage&>(s) = ringStage(2);
        s.rules = kWizardDefaults.rules;
        s.rules.seatCount = 2;
        return writeFile(dir, name, QByteArray::fromStdString(formatSave(s).value()));
    }

private slots:
    void firstFolders() {
        const QString stages = ui::stagesFolder();
        const QString written = folder("written");
        const QString read = folder("read");
        const QString other = folder("other");
        struct Step {
            const char* what;
            std::function<void()> before;  // in a run of its own
            QString saves;                 // where the restore and the continue first open
        };
        const Step steps[] = {
            {"nothing yet", [] {}, QDir::homePath()},
            {"after a save", [&] { Run().fromMenu(false, QDir(written).filePath("game.TWV")); }, written},
            {"after a restore", [&] { Run().fromMenu(true, savedGame("read/menu.TWV")); }, read},
            {"after a continue", [&] { Run().fromWizard(false, savedGame("other/wizard.TWV")); }, other},
            {"a file that is no save is not one", [&] {
                 SeenMessage refused;
                 answerMessage(refused);
                 Run run;
                 run.fromMenu(true, writeFile(dir, "broken.TWV", "not a save"));
                 QTRY_VERIFY(refused.seen);
             }, other},
        };
        for (const Step& step : steps) {
            step.before();
            [&] {
                QCOMPARE(Run().fromMenu(true), step.saves);
                QCOMPARE(Run().fromMenu(false), step.saves);
                QCOMPARE(Run().fromWizard(false), step.saves);
                QCOMPARE(Run().fromWizard(true), stages);
            }();
            if (QTest::currentTestFailed()) QFAIL(step.what);
        }
    }

    // After its first opening each dialog opens where it was left: the wizard's one dialog serves
    // the browse and the continue, and the browse's first folder stays the sample stages'.
    void thenWhereTheDialogWasLeft() {
        Run run;
        QCOMPARE(run.fromWizard(false), ui::saveFolder());
        QCOMPARE(run.fromWizard(true), ui::stagesFolder());
        QCOMPARE(run.fromWizard(false), ui::stagesFolder());
    }
};

QTEST_MAIN(SaveFolderTest)
#include "save_folder_test.moc"
