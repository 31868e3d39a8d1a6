// A whole game through the real windows: four CPU seats on the sample stage, the CPU interval
// typed into the settings dialog, play to "Finish" and the results form, then END.
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

#include "files/stage_file.h"
#include "find_window.h"
#include "ui/game_windows.h"

using namespace tw;
using tw::ui::GameWindows;

class EndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void fourCpuSeatsPlayToTheResults() {
        Result<Stage> stage = readStage(std::string(TALLOWIN_SOURCE_DIR) + "/stages/sample.TWS");
        QVERIFY(stage);
        QCOMPARE(stage.value().stageSeats, int16_t(4));
        NewGame setup = kWizardDefaults;
        setup.stage = stage.value();
        for (SeatSetup& seat : setup.seats) seat.controller = Controller::Cpu;
        setup.rules.turnLimit = 2;  // two rounds keep the test short; every seat moves twice

        GameWindows w(RandomSource::clockSeed(), GameWindows::Options{false, 8});
        w.run([&](Game& g) { g.startGame(setup); });
        ui::MainWindow& main = w.mainWindow();
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));

        // The settings dialog, from the menu: the CPU interval typed in, then OK.
        main.findChild<QAction*>("mnuFileItem3")->trigger();
        QCOMPARE(QApplication::activeModalWidget(), test::findWindow(w, "frmConf"));
        auto* cpu = test::findIn<QLineEdit>(w, "frmConf", "txtCPUInterval");
        cpu->selectAll();
        QTest::keyClicks(cpu, "1");
        QTest::mouseClick(test::findIn<QPushButton>(w, "frmConf", "Command1"), Qt::LeftButton);
        QCOMPARE(w.game().state().timers.timCPUMain.intervalMs, 1);

        // The game plays itself. When the results form opens, what it and the main window show is
        // taken down with the game's state, and END is pressed.
        struct Row {
            QString name, money, shownMoney;
            bool visible;
        };
        std::vector<Row> rows;
        GameSession atEnd;
        QString goCaption, windowCaption;
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            QWidget* results = QApplication::activeModalWidget();
            if (!results || results->objectName() != "frmFinish") return;
            watch.stop();
            goCaption = main.goButton()->text();
            windowCaption = main.windowTitle();
            atEnd = w.game().session();
            for (int i = 0; i < 4; ++i) {
                auto* name = results->findChild<QLabel*>(QString("txtName%1").arg(i));
                rows.push_back({name->text(), results->findChild<QLabel*>(QString("txtMoney%1").arg(i))->text(),
                                main.findChild<QLabel*>(QString("txtMoney%1").arg(i))->text(), name->isVisible()});
            }
            QTest::mouseClick(results->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        });
        watch.start(5);
        QSignalSpy ended(&w, &GameWindows::programEnded);
        QTRY_VERIFY_WITH_TIMEOUT(ended.count() == 1, 60000);
        QCOMPARE(goCaption, QString("Finish"));
        QVERIFY(windowCaption.endsWith(" 第2ﾀｰﾝ"));
        QCOMPARE(atEnd.currentSeat, int16_t(3));  // the last seat of the last round moved
        QCOMPARE(rows.size(), size_t(4));
        for (size_t i = 0; i < 4; ++i) {
            QCOMPARE(rows[i].name, QString::fromStdString(atEnd.players[i].name));
            QCOMPARE(rows[i].money, QString::number(atEnd.players[i].money));
            QCOMPARE(rows[i].money, rows[i].shownMoney);
            QVERIFY(rows[i].visible);
        }
        QVERIFY(!main.isVisible());
    }
};

QTEST_MAIN(EndToEndTest)
#include "end_to_end_test.moc"
