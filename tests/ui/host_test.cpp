// The game's windows hosting a network game on 127.0.0.1: the wizard's ネット item hosts, the
// host window shows the code and the seats, a client plays its seat to the end while the person
// here cannot act for it, 今すぐ開始 gives the computer the seats nobody took, and ｷｬﾝｾﾙ
// stops listening.
#include <QLineEdit>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTcpServer>
#include <QWebSocket>
#include <QtTest>

#include <memory>

#include "files/save_file.h"
#include "net/limits.h"
#include "tests/server/bot.h"
#include "ui/game_windows.h"
#include "ui/host_window.h"
#include "ui/prompts.h"
#include "ui/wizard.h"
#include "find_window.h"
#include "wizard_support.h"

using namespace tw;
using namespace tw::test;

namespace {

// A test client on a socket: it plays its seat as the host's messages come, while it `plays`.
struct Link : QObject {
    Bot bot;
    QWebSocket socket;
    bool opened = false;
    Link(const char* name, quint16 port, const QString& code) {
        bot.name = name;
        connect(&socket, &QWebSocket::connected, this, [this, code] {
            opened = true;
            say({bot.hello(code.toStdString())});
        });
        connect(&socket, &QWebSocket::textMessageReceived, this,
                [this](const QString& text) { say(bot.handle(text.toStdString())); });
        socket.open(QUrl(QString("ws://127.0.0.1:%1").arg(port)));
    }
    void say(const std::vector<std::string>& frames) {
        for (const std::string& f : frames) socket.sendTextMessage(QString::fromStdString(f));
    }
    // Its seat's move now, once for each state the host announced.
    void poke() {
        bot.plays = true;
        if (const std::string move = bot.nextMove(); !move.empty() && bot.seq != bot.actedAt) {
            bot.actedAt = bot.seq;
            say({Bot::act(bot.seq, move)});
        }
        bot.plays = false;
    }
};

ui::GameWindows::Options loopback() {
    ui::GameWindows::Options o;
    o.quitsOnEnd = false;
    o.dieFrameMs = 0;
    o.hostAddress = QHostAddress::LocalHost;
    o.hostPort = 0;
    return o;
}

}  // namespace

class HostTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<ui::GameWindows> windows;
    std::unique_ptr<ui::Wizard> wizard;

    ui::HostWindow& hostWindow() { return windows->hosting()->window(); }
    QString hostText(const char* name, int i = -1) {
        return find<QLabel>(&hostWindow(), i < 0 ? QString(name) : name + QString::number(i))->text();
    }
    quint16 port() { return quint16(hostText("txtPort").toUInt()); }
    void next() { QTest::mouseClick(find<QPushButton>(wizard.get(), "cmdNext"), Qt::LeftButton); }

    // Two seats on the ring, seat 1 the computer's (ふつう), seat 2 remote, two rounds; 完了.
    // The callers stop when it fails (QTest::currentTestFailed).
    void hostFromWizard() {
        wizard->openOnStage(writeStage(dir, "ring.TWS", ringStage(2)));
        next();
        find<QComboBox>(wizard.get(), "cmbMC", 0)->setCurrentIndex(2);
        find<QComboBox>(wizard.get(), "cmbMC", 1)->setCurrentIndex(ui::SettingsDialog::kRemoteItem);
        next();
        next();
        find<QCheckBox>(wizard.get(), "chkTurn")->setChecked(true);
        find<QLineEdit>(wizard.get(), "txtTurn")->setText("2");
        next();
        QVERIFY(windows->hosting());
        QVERIFY(hostWindow().isVisible());
        QVERIFY(!wizard->isVisible());
        QVERIFY(!windows->mainWindow().isVisible());
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        windows = std::make_unique<ui::GameWindows>(5, loopback());
        wizard = std::make_unique<ui::Wizard>(*windows);
        wizard->show();
    }
    void cleanup() {
        wizard.reset();
        windows.reset();
    }

    // The host window before anyone joins, and as a player takes the remote seat: the game then
    // starts by itself. On the remote seat's GO and prompts the person here has no button and
    // a GO of theirs is refused; the client plays it, the game ends, and both have the same
    // money. The settings cannot change the remote seat; the restore is off; the autosave
    // names the remote seat.
    void aClientPlaysItsSeatToTheEnd() {
        hostFromWizard();
        if (QTest::currentTestFailed()) return;
        const QString code = hostText("txtCode");
        QCOMPARE(code.size(), qsizetype(net::kCodeLength));
        QVERIFY(code.toStdString().find_first_not_of(net::kCodeAlphabet) == std::string::npos);
        QVERIFY(port() > 0);
        QVERIFY(find<QListWidget>(&hostWindow(), "lstAddress")->count() >= 1);
        QCOMPARE(hostText("txtState", 0), QString("CPU"));
        QCOMPARE(hostText("txtState", 1), QString("参加待ち"));
        QVERIFY(!find<QLabel>(&hostWindow(), "txtState2")->isVisibleTo(&hostWindow()));

        Link link("はなこ", port(), code);
        link.bot.plays = false;
        QTRY_VERIFY_WITH_TIMEOUT(windows->mainWindow().isVisible(), 15000);
        QCOMPARE(hostText("txtName", 1), QString("はなこ"));
        QCOMPARE(hostText("txtState", 1), QString("接続中"));
        QCOMPARE(find<QPushButton>(&hostWindow(), "cmdClose")->text(), QString("閉じる"));
        QVERIFY(!find<QPushButton>(&hostWindow(), "cmdStart")->isEnabled());
        QVERIFY(!windows->mainWindow().findChild<QAction*>("mnuFileItem0")->isEnabled());
        auto* seat2 = find<QComboBox>(findWindow(*windows, "frmConf"), "cmbMC1");
        QVERIFY(!seat2->isEnabled());
        QCOMPARE(seat2->currentText(), QString("ネット"));
        QVERIFY(find<QComboBox>(findWindow(*windows, "frmConf"), "cmbMC0")->isEnabled());
        link.say({R"({"t":"chat","text":"よろしく"})"});
        auto* chat = find<QPlainTextEdit>(&windows->hosting()->chatWindow(), "txtLines");
        QTRY_COMPARE_WITH_TIMEOUT(chat->toPlainText(), QString("はなこ: よろしく"), 5000);
        // The host answers as the host: no seat is played here.
        auto* say = find<QLineEdit>(&windows->hosting()->chatWindow(), "txtSay");
        QVERIFY(say->isVisibleTo(&windows->hosting()->chatWindow()));
        say->setText("ようこそ");
        QTest::keyClick(say, Qt::Key_Return);
        QCOMPARE(chat->toPlainText(), QString("はなこ: よろしく\nﾎｽﾄ: ようこそ"));
        QTRY_VERIFY_WITH_TIMEOUT(std::count(link.bot.chats.begin(), link.bot.chats.end(), "ﾎｽﾄ: ようこそ") == 1, 5000);

        // The computer's seat 1 plays its turn; then GO waits for seat 2.
        const Game& g = windows->game();
        QTRY_VERIFY_WITH_TIMEOUT(g.session().phase == Phase::Waiting && g.state().goKind == GoKind::Turn &&
                                     g.seatFor(Verb::Go) == 2,
                                 15000);
        QVERIFY(!windows->mainWindow().goButton()->isEnabled());
        const std::string before = formatSave(g.session()).value();
        QTest::keyClick(&windows->mainWindow(), Qt::Key_Return);
        windows->act(makeAction(2, Verb::Go));
        QTest::qWait(50);
        QCOMPARE(formatSave(g.session()).value(), before);
        QVERIFY(g.seatFor(Verb::Go) == 2 && g.session().phase == Phase::Waiting);

        // The client moves when the test lets it, so that its prompts stay open to be looked at.
        int promptsSeen = 0;
        for (int guard = 0; guard < 3000 && link.bot.end.is_null(); ++guard) {
            QTest::qWait(10);
            for (ui::LandingDialog* d : windows->mainWindow().findChildren<ui::LandingDialog*>())
                if (d->isVisible() && g.session().currentSeat == 1) {
                    QVERIFY(!d->findChild<QPushButton*>("cmdOK")->isEnabled());
                    ++promptsSeen;
                }
            link.poke();
        }
        QVERIFY(!link.bot.end.is_null());
        QVERIFY(promptsSeen > 0);
        QVERIFY(findWindow(*windows, "frmFinish")->isVisible());
        QCOMPARE(link.bot.money(), (std::vector<int>{g.session().players[0].money, g.session().players[1].money}));

        const QString autosave = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/autosave.TWV";
        QVERIFY(readSave(autosave.toStdString()));
        QCOMPARE(fileBytes(autosave + ".remote"), QByteArray("remote 2\n"));
    }

    // 今すぐ開始 with nobody joined: the computer stands in for the remote seat, which is saved
    // as MAN, and the game plays to its results. Closing the window then only hides it; the menu
    // shows it again.
    void startNowGivesTheComputerTheSeat() {
        hostFromWizard();
        if (QTest::currentTestFailed()) return;
        QSignalSpy cancelled(windows.get(), &ui::GameWindows::hostingCancelled);
        QTest::mouseClick(find<QPushButton>(&hostWindow(), "cmdStart"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(windows->mainWindow().isVisible(), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(hostText("txtState", 1), QString("CPU が代行"), 5000);
        QVERIFY(!windows->game().session().players[1].name.empty());
        QCOMPARE(hostText("txtName", 1), QString::fromStdString(windows->game().session().players[1].name));
        QCOMPARE(windows->game().session().players[1].controller, Controller::Cpu);
        const QString path = dir.filePath("stood-in.TWV");
        SeenDialog seen;
        answerFileDialog(seen, path);
        windows->mainWindow().findChild<QAction*>("mnuFileItem1")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), 5000);
        const Result<GameSession> saved = readSave(path.toStdString());
        QVERIFY(saved);
        QCOMPARE(saved.value().players[1].controller, Controller::Man);
        QCOMPARE(saved.value().players[0].controller, Controller::Cpu);
        QTRY_VERIFY_WITH_TIMEOUT(findWindow(*windows, "frmFinish")->isVisible(), 30000);
        QVERIFY(hostWindow().isVisible());
        hostWindow().close();
        QVERIFY(!hostWindow().isVisible());
        windows->mainWindow().findChild<QAction*>("mnuHost")->trigger();
        QVERIFY(hostWindow().isVisible());
        QCOMPARE(cancelled.count(), 0);
    }

    // A continued game is hosted with the seats marked on the names page: its names and money
    // are the save's, and 今すぐ開始 goes on with it.
    void aSavedGameIsHosted() {
        GameSession saved;
        static_cast<Stage&>(saved) = ringStage(2);
        saved.rules = kWizardDefaults.rules;
        saved.rules.seatCount = 2;
        saved.rules.turnLimit = 3;
        saved.players[0].name = "ゆき";
        saved.players[0].controller = Controller::Cpu;
        saved.players[0].money = 300;
        saved.players[1].name = "つき";
        saved.players[1].money = -40;
        const QString path = writeFile(dir, "two.TWV", QByteArray::fromStdString(formatSave(saved).value()));
        find<QRadioButton>(wizard.get(), "optContinue")->click();
        find<QCheckBox>(wizard.get(), "chkHost")->click();
        QVERIFY(wizard->continueGame(path));
        find<QComboBox>(wizard.get(), "cmbMC", 1)->setCurrentIndex(ui::SettingsDialog::kRemoteItem);
        next();
        QVERIFY(windows->hosting());
        QCOMPARE(hostText("txtName", 0), QString("ゆき"));
        QCOMPARE(hostText("txtState", 0), QString("CPU"));
        QCOMPARE(hostText("txtState", 1), QString("参加待ち"));
        QTest::mouseClick(find<QPushButton>(&hostWindow(), "cmdStart"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(windows->mainWindow().isVisible(), 15000);
        const GameSession& s = windows->game().session();
        QCOMPARE(s.players[0].name, std::string("ゆき"));
        QCOMPARE(s.players[1].money, -40);
        QCOMPARE(s.rules.turnLimit, int16_t(3));
        QCOMPARE(windows->game().state().remote, (RemoteSeats{false, true, false, false}));
    }

    // A port that is taken gives way to a free one.
    void aTakenPortGivesWay() {
        QTcpServer taken;
        QVERIFY(taken.listen(QHostAddress::LocalHost, 0));
        ui::GameWindows::Options options = loopback();
        options.hostPort = taken.serverPort();
        cleanup();  // one sound player at a time
        windows = std::make_unique<ui::GameWindows>(5, options);
        wizard = std::make_unique<ui::Wizard>(*windows);
        wizard->show();
        hostFromWizard();
        if (QTest::currentTestFailed()) return;
        QVERIFY(port() != 0);
        QVERIFY(port() != taken.serverPort());
    }

    // ｷｬﾝｾﾙ before the start: nothing listens any more and the wizard is back as it was.
    void cancelStopsHosting() {
        hostFromWizard();
        if (QTest::currentTestFailed()) return;
        const quint16 was = port();
        QSignalSpy cancelled(windows.get(), &ui::GameWindows::hostingCancelled);
        QTest::mouseClick(find<QPushButton>(&hostWindow(), "cmdClose"), Qt::LeftButton);
        QTRY_COMPARE(cancelled.count(), 1);
        QVERIFY(!windows->hosting());
        QVERIFY(wizard->isVisible());
        QCOMPARE(wizard->wizardPage(), 4);
        QVERIFY(!windows->mainWindow().findChild<QAction*>("mnuHost"));
        Link late("たろう", was, "ABCDEF");
        QSignalSpy failed(&late.socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error));
        QTRY_VERIFY_WITH_TIMEOUT(!failed.isEmpty(), 5000);
        QVERIFY(!late.opened);
    }
};

QTEST_MAIN(HostTest)
#include "host_test.moc"
