// The game's windows as clients of a host on 127.0.0.1: what they show follows the host, GO and
// the boxes answer on their own seat's turn only, and the end's check agrees with what they saw.
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QWebSocketServer>
#include <QtTest>

#include <memory>

#include "core/headless.h"
#include "files/save_file.h"
#include "files/stage_file.h"
#include "net/dice.h"
#include "net/game_view.h"
#include "net/message.h"
#include "server/host.h"
#include "server/listener.h"
#include "ui/net_client.h"
#include "ui/prompts.h"

using namespace tw;

namespace {

constexpr const char* kCode = "K7MX2Q";

server::HostSetup crossroads() {
    Result<Stage> s = readStage(TALLOWIN_SOURCE_DIR "/stages/crossroads.TWS");
    if (!s) qFatal("no stage");
    server::HostSetup setup;
    setup.game = kWizardDefaults;
    setup.game.stage = s.value();
    setup.game.rules.turnLimit = 2;
    setup.owners = {net::Owner::Remote, net::Owner::Remote, net::Owner::Cpu, net::Owner::Cpu};
    setup.code = kCode;
    setup.seed = 98765;
    setup.paceMs = 5;
    return setup;
}

ui::JoinRequest request(quint16 port, const char* name, int seat) {
    ui::JoinRequest r;
    r.host = "127.0.0.1";
    r.port = port;
    r.code = kCode;
    r.name = QString::fromUtf8(name);
    r.seat = seat;
    return r;
}

QString label(ui::MainWindow& w, const char* name, int i) {
    return w.findChild<QLabel*>(QString(name) + QString::number(i))->text();
}

// The visible prompt's OK, if one is open.
QPushButton* openPromptOk(ui::MainWindow& w) {
    for (QDialog* d : w.findChildren<ui::LandingDialog*>())
        if (d->isVisible()) return d->findChild<QPushButton*>("cmdOK");
    return nullptr;
}

}  // namespace

class NetClientTest : public QObject {
    Q_OBJECT
    std::unique_ptr<server::Listener> listener;
    std::unique_ptr<server::Host> host;
    std::array<std::unique_ptr<ui::NetClient>, 2> clients;

public:
    ~NetClientTest() override { cleanup(); }

    void startHostAndClients() {
        listener = std::make_unique<server::Listener>();
        QVERIFY(listener->listen(QHostAddress::LocalHost, 0));
        host = std::make_unique<server::Host>(crossroads(), *listener);
        listener->setHost(host.get());
        const char* names[] = {"はなこ", "たろう"};
        for (int i = 0; i < 2; ++i) {
            clients[size_t(i)] = std::make_unique<ui::NetClient>();
            clients[size_t(i)]->join(request(listener->port(), names[i], i + 1));
        }
        QTRY_VERIFY_WITH_TIMEOUT(clients[0]->view() && clients[1]->view(), 10000);
    }

private slots:
    void cleanup() {
        clients = {};
        host.reset();
        listener.reset();
    }

    // Whenever the host waits on a client's GO it stands still: then both windows show its
    // money and pieces, and only the seat on turn has GO. The other seat's key and GO send
    // nothing and change nothing. Played through the windows to the end, whose check passes.
    void clientsFollowTheHostAndActOnTheirTurnOnly() {
        startHostAndClients();
        int turnsChecked = 0;
        for (int guard = 0; guard < 4000 && !host->ended(); ++guard) {
            QTest::qWait(5);
            const Game& g = *host->game();
            const int waitingOn = g.state().goKind == GoKind::Turn && g.session().phase == Phase::Waiting ? g.state().goSeat + 1 : 0;
            if (waitingOn == 1 || waitingOn == 2) {
                ui::NetClient& mine = *clients[size_t(waitingOn - 1)];
                ui::NetClient& other = *clients[size_t(2 - waitingOn)];
                // Both have seen everything the host did before it stopped.
                QTRY_VERIFY_WITH_TIMEOUT(mine.mainWindow().goButton()->isEnabled(), 5000);
                for (ui::NetClient* c : {&mine, &other})
                    for (int i = 0; i < 2; ++i) {
                        const Player& p = g.session().players[size_t(i)];
                        QTRY_COMPARE_WITH_TIMEOUT(label(c->mainWindow(), "txtMoney", i), QString::number(p.money), 5000);
                        QCOMPARE(c->view()->session.players[size_t(i)].pos, p.pos);
                        QCOMPARE(c->view()->state.pieces[size_t(i)].square, g.state().pieces[size_t(i)].square);
                    }
                QVERIFY(!other.mainWindow().goButton()->isEnabled());
                // The other seat's GO and a box key: nothing goes out, nothing changes.
                const std::string before = formatSave(g.session()).value();
                other.send("go");
                QTest::keyClick(&other.mainWindow(), Qt::Key_1);
                QTest::qWait(30);
                QCOMPARE(formatSave(host->game()->session()).value(), before);
                QVERIFY(mine.mainWindow().goButton()->isEnabled());
                QTest::mouseClick(mine.mainWindow().goButton(), Qt::LeftButton);
                ++turnsChecked;
                continue;
            }
            // A walk or a prompt of a client's seat: it answers through its windows.
            for (auto& c : clients) {
                if (!c->view()) continue;
                const ui::ClientView& v = *c->view();
                if (v.session.currentSeat + 1 != c->seat()) continue;
                if (QPushButton* ok = openPromptOk(c->mainWindow()); ok && ok->isEnabled()) {
                    QTest::mouseClick(ok, Qt::LeftButton);
                } else if (v.session.phase == Phase::Moving && v.session.movesLeft > 0) {
                    for (int b = 0; b < 10; ++b)
                        if (v.state.lit[size_t(b)]) {
                            QTest::keyClick(&c->mainWindow(), Qt::Key(int(Qt::Key_0) + (b + 1) % 10));
                            break;
                        }
                }
            }
        }
        QVERIFY(host->ended());
        QVERIFY(turnsChecked >= 4);
        for (auto& c : clients) {
            QTRY_VERIFY_WITH_TIMEOUT(!c->verdict().isEmpty(), 10000);
            QCOMPARE(c->verdict(), QString("記録は見たとおりのｹﾞｰﾑです"));
        }
    }

    // A host that lies or sends what breaks the protocol: the client's windows keep what they
    // showed, say why a move was refused for rate or stale, and the end's check catches a seed
    // other than the one committed.
    void aHostIsCheckedBeforeTheWindows() {
        QWebSocketServer fake("fake", QWebSocketServer::NonSecureMode);
        QVERIFY(fake.listen(QHostAddress::LocalHost, 0));
        HeadlessGame h(7);
        server::HostSetup setup = crossroads();
        for (SeatSetup& seat : setup.game.seats) seat.name = "CPU";
        setup.game.seats[0].name = "はなこ";
        h.game.startGame(setup.game);
        const nlohmann::json game = *net::gameJson(h.game, setup.game.stage);
        QVERIFY(ui::readClientView(game));
        QWebSocket* link = nullptr;
        connect(&fake, &QWebSocketServer::newConnection, this, [&] { link = fake.nextPendingConnection(); });
        ui::NetClient client;
        client.join(request(fake.serverPort(), "はなこ", 1));
        QTRY_VERIFY_WITH_TIMEOUT(link, 5000);
        const auto say = [&](const std::string& frame) { link->sendTextMessage(QString::fromStdString(frame)); };
        say(net::encodeWelcome(1, "5f0c2a9e81d34b7c9a0e6f1d2c3b4a59", net::commitText(99, "00")));
        say(net::encodeSnapshot(3, {}, game));
        QTRY_VERIFY_WITH_TIMEOUT(client.view(), 5000);
        const QString money = label(client.mainWindow(), "txtMoney", 0);
        nlohmann::json view = net::playJson(h.game);
        view["seats"][0]["money"] = "lots";  // a wrong type
        say(net::encodeDid(4, 1, "go", view));
        view = net::playJson(h.game);
        view["seats"][0]["pos"] = {60, 60};  // off the board
        say(net::encodeDid(4, 1, "go", view));
        say(std::string(8, '[') + std::string(8, ']'));
        say(net::encodeRefused(net::Why::Stale));
        QTRY_VERIFY_WITH_TIMEOUT(client.mainWindow().statusBar()->currentMessage() == "ｹﾞｰﾑが先に進んでいました", 5000);
        QCOMPARE(label(client.mainWindow(), "txtMoney", 0), money);
        QCOMPARE(client.view()->session.players[0].pos, h.game.session().players[0].pos);
        say(net::encodeEnd(98, "00", {"", "", "", ""}, "x"));
        QTRY_COMPARE_WITH_TIMEOUT(client.verdict(), QString("ｻｲｺﾛは約束と違います"), 5000);
    }
};

QTEST_MAIN(NetClientTest)
#include "net_client_test.moc"
