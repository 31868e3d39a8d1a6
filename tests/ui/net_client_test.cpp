// The game's windows as clients of a host on 127.0.0.1: what they show follows the host, GO and
// the boxes answer on their own seat's turn only, the end's check agrees with what they saw, and
// a dropped link comes back by itself.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QWebSocketServer>
#include <QtTest>

#include <QRegularExpression>

#include <memory>

#include "core/headless.h"
#include "files/save_file.h"
#include "files/stage_file.h"
#include "net/dice.h"
#include "net/game_view.h"
#include "net/message.h"
#include "server/host.h"
#include "server/listener.h"
#include "tests/server/bot.h"
#include "tests/server/proxy.h"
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

// The note beside seat i's name; empty when hidden.
QString seatNote(ui::MainWindow& w, int i) {
    const QLabel* note = w.findChild<QLabel*>("lblSeatState" + QString::number(i));
    return note->isVisibleTo(&w) ? note->text() : QString();
}

QString status(ui::NetClient& c) { return c.mainWindow().statusBar()->currentMessage(); }

// What the client's seat may do now, done through its windows: its prompt's OK or its first lit
// box; its GO when `go`.
void playThroughWindows(ui::NetClient& c, bool go) {
    if (!c.view()) return;
    const ui::ClientView& v = *c.view();
    if (go && c.mainWindow().goButton()->isEnabled()) {
        QTest::mouseClick(c.mainWindow().goButton(), Qt::LeftButton);
        return;
    }
    if (v.session.currentSeat + 1 != c.seat()) return;
    if (QPushButton* ok = openPromptOk(c.mainWindow()); ok && ok->isEnabled()) {
        QTest::mouseClick(ok, Qt::LeftButton);
    } else if (v.session.phase == Phase::Moving && v.session.movesLeft > 0) {
        for (int b = 0; b < 10; ++b)
            if (v.state.lit[size_t(b)]) {
                QTest::keyClick(&c.mainWindow(), Qt::Key(int(Qt::Key_0) + (b + 1) % 10));
                break;
            }
    }
}

// A host played by the test: a game of its own to show, and a link that sends what the test
// says. It keeps the hellos it hears.
struct FakeHost : QObject {
    QWebSocketServer server{"fake", QWebSocketServer::NonSecureMode};
    HeadlessGame h{7};
    nlohmann::json game;
    QWebSocket* link = nullptr;
    std::vector<nlohmann::json> hellos;

    FakeHost() {
        server.listen(QHostAddress::LocalHost, 0);
        server::HostSetup setup = crossroads();
        for (SeatSetup& seat : setup.game.seats) seat.name = "CPU";
        setup.game.seats[0].name = "はなこ";
        h.game.startGame(setup.game);
        game = *net::gameJson(h.game, setup.game.stage);
        connect(&server, &QWebSocketServer::newConnection, this, [this] {
            link = server.nextPendingConnection();
            connect(link, &QWebSocket::textMessageReceived, this, [this](const QString& m) {
                const nlohmann::json j = nlohmann::json::parse(m.toStdString());
                if (j["t"] == "hello") hellos.push_back(j);
            });
        });
    }
    quint16 port() const { return server.serverPort(); }
    void say(const std::string& frame) { link->sendTextMessage(QString::fromStdString(frame)); }
    // Seat 1's welcome and the game's snapshot.
    void seat(const std::vector<net::SeatLine>& seats = {}) {
        say(net::encodeWelcome(1, kToken, net::commitText(99, "00")));
        say(net::encodeSnapshot(3, seats, game));
    }
    static constexpr const char* kToken = "5f0c2a9e81d34b7c9a0e6f1d2c3b4a59";
};

}  // namespace

class NetClientTest : public QObject {
    Q_OBJECT
    std::unique_ptr<server::Listener> listener;
    std::unique_ptr<server::Host> host;
    std::unique_ptr<test::Proxy> proxy;
    std::array<std::unique_ptr<ui::NetClient>, 2> clients;

public:
    ~NetClientTest() override { cleanup(); }

    void startHost(server::HostSetup setup) {
        listener = std::make_unique<server::Listener>();
        QVERIFY(listener->listen(QHostAddress::LocalHost, 0));
        host = std::make_unique<server::Host>(std::move(setup), *listener);
        listener->setHost(host.get());
        proxy = std::make_unique<test::Proxy>(listener->port());
    }

    // Seat 1 joins through the proxy when `proxied`, seat 2 straight.
    void startHostAndClients(bool proxied = false) {
        startHost(crossroads());
        const char* names[] = {"はなこ", "たろう"};
        for (int i = 0; i < 2; ++i) {
            clients[size_t(i)] = std::make_unique<ui::NetClient>();
            clients[size_t(i)]->join(request(i == 0 && proxied ? proxy->port() : listener->port(), names[i], i + 1));
        }
        QTRY_VERIFY_WITH_TIMEOUT(clients[0]->view() && clients[1]->view(), 10000);
    }

    // The client in seat 1 of the fake host, its game shown.
    static void seatAt(FakeHost& fake, ui::NetClient& client) {
        client.join(request(fake.port(), "はなこ", 1));
        QTRY_VERIFY_WITH_TIMEOUT(fake.link, 5000);
        fake.seat();
        QTRY_VERIFY_WITH_TIMEOUT(client.view(), 5000);
    }

private slots:
    void cleanup() {
        clients = {};
        proxy.reset();
        host.reset();
        listener.reset();
    }

    // Whenever the host waits on a client's GO it stands still: then both windows show its
    // money and pieces, and only the seat on turn has GO, which a double click presses once. The
    // other seat's key and GO send nothing and change nothing. Played through the windows to the
    // end, whose check passes.
    void clientsFollowTheHostAndActOnTheirTurnOnly() {
        startHostAndClients();
        QSignalSpy said0(clients[0].get(), &ui::NetClient::statusChanged), said1(clients[1].get(), &ui::NetClient::statusChanged);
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
                // A double click and Enter: one GO goes out.
                QTest::mouseClick(mine.mainWindow().goButton(), Qt::LeftButton);
                QTest::mouseClick(mine.mainWindow().goButton(), Qt::LeftButton);
                QTest::keyClick(&mine.mainWindow(), Qt::Key_Return);
                ++turnsChecked;
                continue;
            }
            // A walk or a prompt of a client's seat: it answers through its windows.
            for (auto& c : clients) playThroughWindows(*c, false);
        }
        QVERIFY(host->ended());
        QVERIFY(turnsChecked >= 4);
        for (const QSignalSpy* said : {&said0, &said1})
            for (const QList<QVariant>& line : *said) QVERIFY2(line[0].toString() != "ｹﾞｰﾑが先に進んでいました", "a second GO went out");
        for (auto& c : clients) {
            QTRY_VERIFY_WITH_TIMEOUT(!c->verdict().isEmpty(), 10000);
            QCOMPARE(c->verdict(), QString("記録は見たとおりのｹﾞｰﾑです"));
        }
    }

    // Both links through the proxy cut while seat 1 walks: its client keeps its windows, says so,
    // and comes back by itself with its token long before the grace, as the watcher does as a
    // watcher. Seat 2's window shows seat 1 dropped, then connected; the computer never stands
    // in, seat 1 walks on from where it stood, and the game plays to an end all three agree on.
    void aDroppedLinkComesBackByItself() {
        startHostAndClients(true);
        ui::NetClient watcher;
        ui::JoinRequest watch = request(proxy->port(), "みる", 0);
        watch.watch = true;
        watcher.join(watch);
        QTRY_VERIFY_WITH_TIMEOUT(watcher.view(), 10000);
        ui::NetClient& a = *clients[0];
        ui::NetClient& b = *clients[1];
        QCOMPARE(seatNote(b.mainWindow(), 0), QString("接続中"));
        bool dropped = false;
        for (int guard = 0; guard < 6000 && !host->ended(); ++guard) {
            QTest::qWait(5);
            const Game& g = *host->game();
            QCOMPARE(g.session().players[0].controller, Controller::Man);
            QVERIFY(!watcher.mainWindow().goButton()->isEnabled());
            // A prompt holds no window on a client: the watcher's chat stays open to it.
            if (QPushButton* ok = openPromptOk(watcher.mainWindow())) QVERIFY(!ok->isEnabled() && !QApplication::activeModalWidget());
            const bool aWalks = g.session().phase == Phase::Moving && g.session().currentSeat == 0 && g.session().movesLeft > 0;
            if (!dropped && aWalks && a.view()->session.movesLeft == g.session().movesLeft) {
                dropped = true;
                const int movesLeft = g.session().movesLeft;
                proxy->drop();
                QTRY_COMPARE_WITH_TIMEOUT(seatNote(b.mainWindow(), 0), QString("切断中"), 5000);
                QTRY_COMPARE_WITH_TIMEOUT(status(a), QString("ﾎｽﾄとの接続が切れました。再接続しています"), 5000);
                QCOMPARE(seatNote(a.mainWindow(), 0), QString("切断中"));
                QVERIFY(a.mainWindow().findChild<QAction*>("mnuGiveUp")->isEnabled());
                QVERIFY(!a.mainWindow().goButton()->isEnabled());
                QTRY_COMPARE_WITH_TIMEOUT(status(a), QString("ﾎｽﾄに再接続しました"), 10000);
                QTRY_COMPARE_WITH_TIMEOUT(seatNote(b.mainWindow(), 0), QString("接続中"), 5000);
                QTRY_COMPARE_WITH_TIMEOUT(status(watcher), QString("ﾎｽﾄに再接続しました"), 10000);
                QCOMPARE(watcher.seat(), 0);
                QCOMPARE(a.seat(), 1);
                QCOMPARE(host->game()->session().movesLeft, movesLeft);
                QTRY_COMPARE_WITH_TIMEOUT(a.view()->session.movesLeft, movesLeft, 5000);
                QCOMPARE(seatNote(a.mainWindow(), 0), QString("接続中"));
                // The watcher's chat goes out on its new link.
                emit watcher.chat().said("また来ました");
                QTRY_VERIFY_WITH_TIMEOUT(b.chat().findChild<QPlainTextEdit*>("txtLines")->toPlainText().contains("みる: また来ました"), 5000);
            }
            for (auto& c : clients) playThroughWindows(*c, true);
        }
        QVERIFY(dropped);
        QVERIFY(host->ended());
        for (ui::NetClient* c : {&a, &b, &watcher}) {
            QTRY_VERIFY_WITH_TIMEOUT(!c->verdict().isEmpty(), 10000);
            QCOMPARE(c->verdict(), QString("記録は見たとおりのｹﾞｰﾑです"));
        }
    }

    // Another connection that brings seat 1's token, read off the link, takes the seat: the host
    // closes the old link, whose client says so and stays away, so the new holder keeps it.
    void anotherHolderOfTheTokenWins() {
        server::HostSetup setup = crossroads();
        setup.owners = {net::Owner::Remote, net::Owner::Cpu, net::Owner::Cpu, net::Owner::Cpu};
        startHost(setup);
        ui::NetClient client;
        client.join(request(proxy->port(), "はなこ", 1));
        QTRY_VERIFY_WITH_TIMEOUT(client.view(), 10000);
        const QRegularExpressionMatch token = QRegularExpression(R"re("token":"([0-9a-f]{32})")re").match(QString::fromLatin1(proxy->fromTarget));
        QVERIFY(token.hasMatch());
        test::Bot thief;
        thief.name = "x";
        thief.token = token.captured(1).toStdString();
        thief.plays = false;
        QWebSocket link;
        bool closed = false;
        connect(&link, &QWebSocket::connected, this, [&] { link.sendTextMessage(QString::fromStdString(thief.hello(kCode))); });
        connect(&link, &QWebSocket::textMessageReceived, this, [&](const QString& m) { thief.handle(m.toStdString()); });
        connect(&link, &QWebSocket::disconnected, this, [&] { closed = true; });
        link.open(QUrl(QString("ws://127.0.0.1:%1/").arg(listener->port())));
        QTRY_COMPARE_WITH_TIMEOUT(thief.seat, 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(status(client), QString("この席はほかの接続に引き継がれました"), 5000);
        QTest::qWait(3 * ui::NetClient::kRejoinEveryMs);
        QVERIFY(!closed);
        QVERIFY(!client.mainWindow().goButton()->isEnabled());
        QVERIFY(!client.mainWindow().findChild<QAction*>("mnuGiveUp")->isEnabled());
        link.abort();
    }

    // A link the host's side cuts without a close frame: the client comes back with a hello that
    // carries the token and names no seat, and once the player gives up from the menu it stays
    // away.
    void aRejoinSaysItsTokenAndGivingUpStopsIt() {
        FakeHost fake;
        ui::NetClient client;
        client.join(request(fake.port(), "はなこ", 1));
        QTRY_COMPARE_WITH_TIMEOUT(fake.hellos.size(), size_t(1), 5000);
        QCOMPARE(fake.hellos[0].value("seat", 0), 1);
        fake.seat();
        QTRY_VERIFY_WITH_TIMEOUT(client.view(), 5000);
        fake.link->abort();
        QTRY_COMPARE_WITH_TIMEOUT(fake.hellos.size(), size_t(2), 3 * ui::NetClient::kRejoinEveryMs);
        QCOMPARE(fake.hellos[1].value("token", ""), FakeHost::kToken);
        QCOMPARE(fake.hellos[1]["want"], "seat");
        QVERIFY(!fake.hellos[1].contains("seat"));
        fake.link->abort();
        QAction* giveUp = client.mainWindow().findChild<QAction*>("mnuGiveUp");
        QTRY_VERIFY_WITH_TIMEOUT(giveUp->isEnabled(), 5000);
        giveUp->trigger();
        QCOMPARE(status(client), QString("再接続をやめました"));
        QTest::qWait(ui::NetClient::kRejoinEveryMs * 3 / 2);
        QCOMPARE(fake.hellos.size(), size_t(2));
        QVERIFY(!giveUp->isEnabled());
    }

    // The board is drawn by the host's amount mode: with random amounts a square of 0 shows no
    // figure, as on the host's own board.
    void theBoardFollowsTheHostsAmountMode() {
        FakeHost fake;
        ui::NetClient client;
        seatAt(fake, client);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(fake.h.game.session().rules.amountMode, AmountMode::Random);
        QCOMPARE(client.view()->session.rules.amountMode, AmountMode::Random);
    }

    // A host that stops hosting before its game starts sends the join back to the wizard, whose
    // windows are the only ones showing: no rejoin goes on unseen.
    void aHostThatStopsBeforeTheGameSendsTheJoinBack() {
        FakeHost fake;
        ui::NetClient client;
        QSignalSpy failed(&client, &ui::NetClient::failed);
        client.join(request(fake.port(), "はなこ", 1));
        QTRY_COMPARE_WITH_TIMEOUT(fake.hellos.size(), size_t(1), 5000);
        fake.say(net::encodeWelcome(1, FakeHost::kToken, net::commitText(99, "00")));
        fake.say(net::encodeSnapshot(0, {}, nlohmann::json::object()));
        QTest::qWait(200);
        QVERIFY(!client.view());
        fake.link->close();
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 5000);
        QTest::qWait(ui::NetClient::kRejoinEveryMs * 3 / 2);
        QCOMPARE(fake.hellos.size(), size_t(1));
    }

    // The host's seat lines, noted beside each name: a remote seat's state, nothing for the host's
    // own seats; a line that breaks the protocol changes no note.
    void seatStatesShowBesideTheirNames() {
        FakeHost fake;
        ui::NetClient client;
        client.join(request(fake.port(), "はなこ", 1));
        QTRY_VERIFY_WITH_TIMEOUT(fake.link, 5000);
        using net::Owner, net::SeatState;
        fake.seat({{1, "はなこ", Owner::Remote, SeatState::Connected},
                   {2, "", Owner::Remote, SeatState::Waiting},
                   {3, "CPU", Owner::Local},
                   {4, "CPU", Owner::Cpu}});
        QTRY_VERIFY_WITH_TIMEOUT(client.view(), 5000);
        ui::MainWindow& w = client.mainWindow();
        QCOMPARE(seatNote(w, 0), QString("接続中"));
        QCOMPARE(seatNote(w, 1), QString("待機中"));
        QCOMPARE(seatNote(w, 2), QString());
        QCOMPARE(seatNote(w, 3), QString());
        const std::pair<SeatState, const char*> notes[] = {
            {SeatState::Dropped, "切断中"}, {SeatState::Computer, "CPU代行"}, {SeatState::Connected, "接続中"}};
        for (const auto& [state, text] : notes) {
            fake.say(net::encodeSeat({1, "はなこ", Owner::Remote, state}));
            QTRY_COMPARE_WITH_TIMEOUT(seatNote(w, 0), QString(text), 5000);
        }
        // Inside the name's border, clear of the centred name.
        const QLabel* name = w.findChild<QLabel*>("txtName0");
        const QRect note = w.findChild<QLabel*>("lblSeatState0")->geometry();
        QVERIFY((name->width() + name->fontMetrics().horizontalAdvance(name->text())) / 2 <= note.left());
        QVERIFY(note.right() < name->width() - name->frameWidth() && note.top() >= name->frameWidth());
        QCOMPARE(name->alignment(), Qt::AlignCenter);
        // A name too long to stay centred beside its note starts at the left, clear of it.
        fake.game["seats"][1]["name"] = "ﾀﾛｳﾀﾛｳﾀﾛｳﾀﾛｳﾀﾛｳ";
        fake.seat({{1, "はなこ", Owner::Remote, SeatState::Connected},
                   {2, "ﾀﾛｳﾀﾛｳﾀﾛｳﾀﾛｳﾀﾛｳ", Owner::Remote, SeatState::Dropped},
                   {3, "CPU", Owner::Local},
                   {4, "CPU", Owner::Cpu}});
        const QLabel* longName = w.findChild<QLabel*>("txtName1");
        QTRY_COMPARE_WITH_TIMEOUT(longName->text(), QString("ﾀﾛｳﾀﾛｳﾀﾛｳﾀﾛｳﾀﾛｳ"), 5000);
        QCOMPARE(longName->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        QVERIFY(longName->indent() + longName->frameWidth() + longName->fontMetrics().horizontalAdvance(longName->text()) <=
                w.findChild<QLabel*>("lblSeatState1")->x());
        fake.say(R"({"t":"seat","seat":1,"name":"はなこ","owner":"remote","state":"asleep"})");
        fake.say(R"({"t":"seat","seat":9,"name":"はなこ","owner":"remote","state":"dropped"})");
        fake.say(net::encodeSeat({2, "", Owner::Cpu, SeatState::Waiting}));  // the host took the seat back
        QTRY_COMPARE_WITH_TIMEOUT(seatNote(w, 1), QString(), 5000);
        QCOMPARE(seatNote(w, 0), QString("接続中"));
    }

    // A host that lies or sends what breaks the protocol: the client's windows keep what they
    // showed, say why a move was refused for rate or stale, and the end's check catches a seed
    // other than the one committed.
    void aHostIsCheckedBeforeTheWindows() {
        FakeHost fake;
        QVERIFY(ui::readClientView(fake.game));
        ui::NetClient client;
        client.join(request(fake.port(), "はなこ", 1));
        QTRY_VERIFY_WITH_TIMEOUT(fake.link, 5000);
        fake.seat();
        QTRY_VERIFY_WITH_TIMEOUT(client.view(), 5000);
        const QString money = label(client.mainWindow(), "txtMoney", 0);
        nlohmann::json view = net::playJson(fake.h.game);
        view["seats"][0]["money"] = "lots";  // a wrong type
        fake.say(net::encodeDid(4, 1, "go", view));
        view = net::playJson(fake.h.game);
        view["seats"][0]["pos"] = {60, 60};  // off the board
        fake.say(net::encodeDid(4, 1, "go", view));
        fake.say(std::string(8, '[') + std::string(8, ']'));
        fake.say(net::encodeRefused(net::Why::Stale));
        QTRY_VERIFY_WITH_TIMEOUT(client.mainWindow().statusBar()->currentMessage() == "ｹﾞｰﾑが先に進んでいました", 5000);
        QCOMPARE(label(client.mainWindow(), "txtMoney", 0), money);
        QCOMPARE(client.view()->session.players[0].pos, fake.h.game.session().players[0].pos);
        fake.say(net::encodeEnd(98, "00", {"", "", "", ""}, "x"));
        QTRY_COMPARE_WITH_TIMEOUT(client.verdict(), QString("ｻｲｺﾛは約束と違います"), 5000);
    }

    // The end's check of this seat's nonce: the committed seed with the nonce missing (never
    // received), or with another one in its place.
    void theEndNamesAMissingNonce_data() {
        QTest::addColumn<std::string>("nonce");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("missing") << std::string() << QString("この席の乱数はｻｲｺﾛに入っていません");
        QTest::newRow("replaced") << std::string(32, 'a') << QString("ｻｲｺﾛは約束と違います");
    }
    void theEndNamesAMissingNonce() {
        QFETCH(std::string, nonce);
        QFETCH(QString, verdict);
        FakeHost fake;
        ui::NetClient client;
        seatAt(fake, client);
        if (QTest::currentTestFailed()) return;
        fake.say(net::encodeEnd(99, "00", {nonce, "", "", ""}, "x"));
        QTRY_COMPARE_WITH_TIMEOUT(client.verdict(), verdict, 5000);
    }
};

QTEST_MAIN(NetClientTest)
#include "net_client_test.moc"
