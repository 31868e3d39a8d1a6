// A whole game through the real windows: four CPU seats on the sample stage, the CPU interval
// typed into the settings dialog, play to "Finish" and the results form, then END.
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

#include "files/stage_file.h"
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

        GameWindows w;
        w.quitsOnEnd = false;
        w.game.startGame(setup);
        w.sync();
        w.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.main));

        // The settings dialog, from the menu: the CPU interval typed in, then OK.
        QTimer::singleShot(0, [&] {
            QCOMPARE(QApplication::activeModalWidget(), &w.settings);
            w.settings.txtCPUInterval->selectAll();
            QTest::keyClicks(w.settings.txtCPUInterval, "1");
            QTest::mouseClick(w.settings.Command1, Qt::LeftButton);
        });
        w.main.findChild<QAction*>("mnuFileItem3")->trigger();
        QCOMPARE(w.game.ui.frmMain.timCPUMain.intervalMs, 1);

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
            if (QApplication::activeModalWidget() != &w.results) return;
            watch.stop();
            goCaption = w.main.goButton()->text();
            windowCaption = w.main.windowTitle();
            atEnd = w.game.session;
            for (size_t i = 0; i < 4; ++i)
                rows.push_back({w.results.txtName[i]->text(), w.results.txtMoney[i]->text(),
                                w.main.findChild<QLabel*>(QString("txtMoney%1").arg(i))->text(),
                                w.results.txtName[i]->isVisible()});
            QTest::mouseClick(w.results.Command1, Qt::LeftButton);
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
        QVERIFY(!w.main.isVisible());
    }
};

QTEST_MAIN(EndToEndTest)
#include "end_to_end_test.moc"
