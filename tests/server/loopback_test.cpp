// A hosted game over an in-process transport, no sockets: every client's copy equals the host's
// game after each `did`, the record replays to the host's end, and the dice are as committed.
#include <QNetworkInterface>
#include <QtTest>

#include <deque>
#include <functional>

#include "files/game_record.h"
#include "files/save_file.h"
#include "files/stage_file.h"
#include "net/base64.h"
#include "net/dice.h"
#include "server/host.h"
#include "server/listener.h"
#include "tests/server/bot.h"

using namespace tw;
using nlohmann::json;

namespace {

const char* kCode = "K7MX2Q";

struct Loopback : server::Transport {
    server::Host* host = nullptr;
    std::map<net::ConnId, test::Bot> bots;
    std::deque<std::pair<net::ConnId, std::string>> outbox;  // to the host, delivered later
    std::set<net::ConnId> closedConns;
    int mismatches = 0, checked = 0;
    net::ConnId quitsAtPrompt = 0;  // this client's link drops when its first prompt opens
    std::function<void()> afterEach;  // after each message to a client
    QObject context;  // of the deliveries still to come

    void send(net::ConnId conn, const std::string& text) override {
        test::Bot& bot = bots.at(conn);
        if (closedConns.count(conn)) return;
        for (std::string& reply : bot.handle(text)) outbox.emplace_back(conn, std::move(reply));
        if (!outbox.empty()) QTimer::singleShot(0, &context, [this] { pump(); });  // as soon as the host is done
        if (conn == quitsAtPrompt && bot.game.contains("prompt") && !bot.game["prompt"].is_null() &&
            bot.game["current"] == bot.seat) {
            quitsAtPrompt = 0;
            closedConns.insert(conn);
            std::erase_if(outbox, [&](const auto& m) { return m.first == conn; });
            QTimer::singleShot(0, &context, [this, conn] { host->closed(conn); });
        }
        // The pace, set as the game starts, comes before the game's snapshot.
        if (afterEach) afterEach();
        if (json::parse(text)["t"] != "did" || !bot.game.contains("stage")) return;
        ++checked;
        if (bot.game != host->gameJson()) ++mismatches;
    }
    void close(net::ConnId conn) override { closedConns.insert(conn); }
    void ping(net::ConnId) override {}

    // A client connects and says hello.
    test::Bot& join(net::ConnId id, const char* name, bool watch = false) {
        test::Bot& bot = bots[id];
        bot.name = name;
        bot.watch = watch;
        host->opened(id, "127.0.0.1");
        outbox.emplace_back(id, bot.hello(kCode));
        return bot;
    }

    // Hands the clients' messages to the host; true once every client has the end.
    bool pump() {
        while (!outbox.empty()) {
            auto [conn, text] = outbox.front();
            outbox.pop_front();
            host->received(conn, text);
        }
        return std::all_of(bots.begin(), bots.end(),
                           [&](const auto& b) { return closedConns.count(b.first) || !b.second.end.is_null(); });
    }
};

// A host and the clients it talks to.
struct Hosted {
    Loopback link;
    server::Host host;
    explicit Hosted(const server::HostSetup& setup) : host(setup, link) { link.host = &host; }
};

server::HostSetup crossroads(std::vector<net::Owner> owners) {
    Result<Stage> s = readStage(TALLOWIN_SOURCE_DIR "/stages/crossroads.TWS");
    if (!s) qFatal("no stage");
    server::HostSetup setup;
    setup.game = kWizardDefaults;
    setup.game.stage = s.value();
    setup.game.rules.turnLimit = 3;
    setup.owners = std::move(owners);
    setup.code = kCode;
    setup.seed = 12345678901234567890u;
    setup.paceMs = 1;
    return setup;
}

// The record replays to the host's game.
bool replaysToHost(const server::Host& host) {
    auto parsed = parseRecord(host.record());
    if (!std::holds_alternative<GameRecord>(parsed)) return false;
    const GameRecord& rec = std::get<GameRecord>(parsed);
    HeadlessGame replayed{RandomSource(rec.start.random)};
    return !replay(rec, replayed) &&
           formatSave(replayed.game.session()).value() == formatSave(host.game()->session()).value();
}

}  // namespace

class LoopbackTest : public QObject {
    Q_OBJECT
private slots:
    void clientsFollowTheHostAndTheRecordReplays() {
        server::HostSetup setup = crossroads({net::Owner::Remote, net::Owner::Cpu, net::Owner::Remote, net::Owner::Cpu});
        setup.strengths = {Strength::Random, Strength::Normal, Strength::Random, Strength::Strong};
        // Two rounds: a seat's moves stay within the burst of the rate limit, however fast it runs.
        setup.game.rules.turnLimit = 2;
        Hosted hosted(setup);
        auto& [link, host] = hosted;
        link.join(1, "あかね").staleOnce = true;
        link.join(2, "はなこ");
        link.join(3, "みる", true);
        QTRY_VERIFY_WITH_TIMEOUT(link.pump(), 60000);
        QVERIFY(host.ended());
        QCOMPARE(link.mismatches, 0);
        QVERIFY(link.checked > 30);
        QCOMPARE(link.bots[1].seat, 1);
        QCOMPARE(link.bots[2].seat, 3);
        QCOMPARE(link.bots[3].seat, 0);
        QCOMPARE(QString::fromStdString(json(link.bots[1].refused).dump()), QStringLiteral("[\"stale\"]"));
        QVERIFY(link.bots[2].refused.empty());

        // The dice: the commit holds the seed, and the game's seed comes from it and the nonces.
        const json& end = link.bots[3].end;
        const uint64_t seed = std::stoull(end["seed"].get<std::string>());
        QCOMPARE(seed, setup.seed);
        QCOMPARE(net::commitText(seed, end["salt"].get<std::string>()), link.bots[3].commit);
        const std::vector<std::string> nonces = end["nonces"];
        QCOMPARE(nonces, (std::vector<std::string>{link.bots[1].nonce, "", link.bots[2].nonce, ""}));
        const std::string record = net::base64Decode(end["record"].get<std::string>()).value();
        QCOMPARE(record, host.record());
        auto parsed = parseRecord(record);
        QVERIFY(std::holds_alternative<GameRecord>(parsed));
        const GameRecord& rec = std::get<GameRecord>(parsed);
        QCOMPARE(rec.start.random, net::gameSeed(seed, nonces));
        QVERIFY(replaysToHost(host));
        QCOMPARE(link.bots[1].money(), link.bots[3].money());
    }

    // A seat nobody takes within the wait, and one whose link drops while its prompt waits: the
    // computer plays both, answering that prompt too, and the game ends.
    void theComputerStandsIn() {
        server::HostSetup setup = crossroads({net::Owner::Remote, net::Owner::Remote, net::Owner::Cpu, net::Owner::Cpu});
        setup.waitS = 1;
        setup.graceS = 0;
        Hosted hosted(setup);
        auto& [link, host] = hosted;
        link.quitsAtPrompt = 1;
        link.join(1, "あかね");
        link.join(2, "みる", true);
        QTRY_VERIFY_WITH_TIMEOUT(link.pump(), 60000);
        QVERIFY(host.ended());
        QCOMPARE(link.mismatches, 0);
        const test::Bot& watcher = link.bots[2];
        QCOMPARE(watcher.states.at(1), std::string("computer"));
        QCOMPARE(watcher.states.at(2), std::string("computer"));
        QVERIFY(link.closedConns.count(1));
        QVERIFY(host.record().find("seat 2 cpu normal") != std::string::npos);  // from the start
        QVERIFY(host.record().find("0 controller 1 cpu normal") != std::string::npos);
        QVERIFY(replaysToHost(host));
    }

    // A player back while the computer walks its seat takes the walk over at once: the computer's
    // timer steps it no more.
    void backMidWalk() {
        server::HostSetup setup = crossroads({net::Owner::Remote, net::Owner::Cpu, net::Owner::Cpu, net::Owner::Cpu});
        setup.graceS = 0;
        setup.paceMs = 20;
        Hosted hosted(setup);
        auto& [link, host] = hosted;
        link.join(1, "あかね").plays = false;
        link.join(2, "みる", true);
        QTRY_VERIFY_WITH_TIMEOUT((link.pump(), host.game() != nullptr), 10000);
        link.closedConns.insert(1);
        host.closed(1);
        const test::Bot& watcher = link.bots[2];
        test::Bot& again = link.bots[3];
        bool back = false;
        link.afterEach = [&] {
            const json& g = watcher.game;
            if (back || watcher.states.at(1) != "computer" || g["current"] != 1 || g["phase"] != "moving" || g["movesLeft"] < 3)
                return;
            back = true;
            QTimer::singleShot(0, &link.context, [&] {
                again.name = "あかね";
                again.token = link.bots[1].token;
                again.nonce = link.bots[1].nonce;  // sent once, at the start
                again.plays = false;
                host.opened(3, "127.0.0.1");
                link.outbox.emplace_back(3, again.hello(kCode));
                link.pump();
            });
        };
        QTRY_VERIFY_WITH_TIMEOUT(again.seat == 1, 60000);
        const json at = host.gameJson();
        QCOMPARE(at["current"], json(1));
        QVERIFY(at["movesLeft"] > 0);
        QTest::qWait(10 * setup.paceMs);
        QCOMPARE(host.gameJson(), at);  // the walk waits for its player
        again.plays = true;
        link.outbox.emplace_back(3, test::Bot::act(again.seq, again.nextMove()));
        QTRY_VERIFY_WITH_TIMEOUT(link.pump(), 60000);
        QCOMPARE(QString::fromStdString(json(again.refused).dump()), QStringLiteral("[]"));
        QVERIFY(host.record().find("0 controller 1 man") != std::string::npos);
        QVERIFY(replaysToHost(host));
    }

    // A saved game goes on, hosted: the remote seat's player plays it from where it was saved.
    void aSaveIsHosted() {
        server::HostSetup setup = crossroads({net::Owner::Cpu, net::Owner::Remote, net::Owner::Cpu, net::Owner::Cpu});
        HeadlessGame before(3);
        NewGame g = setup.game;
        for (SeatSetup& seat : g.seats) seat.controller = Controller::Cpu;
        before.game.startGame(g);
        for (int n = 0; n < 300 && before.game.state().round < 2; ++n) before.fireNextTimer();
        before.answerPrompt();
        QCOMPARE(before.game.state().round, int16_t(2));
        setup.save = before.game.session();
        Hosted hosted(setup);
        auto& [link, host] = hosted;
        link.join(1, "あかね");
        QTRY_VERIFY_WITH_TIMEOUT(link.pump(), 60000);
        QVERIFY(host.ended());
        QCOMPARE(link.mismatches, 0);
        QCOMPARE(link.bots[1].seat, 2);
        QCOMPARE(host.game()->session().players[1].name, std::string("あかね"));
        QVERIFY(host.record().find("\nsave ") != std::string::npos);
        QVERIFY(replaysToHost(host));
    }

    // The addresses a host shows: one it is bound to alone, else the machine's own that others
    // reach, never loopback's.
    void theAddressesToShow() {
        const QHostAddress one("192.0.2.7");
        QCOMPARE(server::listeningAddresses(one), std::vector<QHostAddress>{one});
        const QList<QHostAddress> mine = QNetworkInterface::allAddresses();
        for (const QHostAddress& a : server::listeningAddresses(QHostAddress::Any)) {
            QVERIFY(!a.isLoopback());
            QCOMPARE(a.protocol(), QAbstractSocket::IPv4Protocol);
            QVERIFY(mine.contains(a));
        }
    }

    // What a seat may not do changes nothing: the game's refusals come back as `bad` or `turn`.
    void refusedActionsChangeNothing() {
        server::HostSetup setup = crossroads({net::Owner::Remote, net::Owner::Remote, net::Owner::Cpu, net::Owner::Cpu});
        Hosted hosted(setup);
        auto& [link, host] = hosted;
        link.join(1, "あかね").plays = false;
        link.join(2, "はなこ").plays = false;
        link.pump();  // hello, then the nonces
        QTRY_VERIFY_WITH_TIMEOUT(host.game() && link.bots[1].game.contains("stage"), 10000);
        const json before = host.gameJson();
        const int64_t seq = link.bots[1].seq;
        const struct {
            net::ConnId conn;
            const char* action;
            const char* why;
        } cases[] = {
            {1, "close", "bad"},         // no rest prompt, and no walk yet
            {1, "answer money", "bad"},  // no prompt
            {1, "step 1", "bad"},        // GO first
            {2, "go", "turn"},           // seat 1's GO
        };
        for (const auto& c : cases) {
            const size_t refusals = link.bots[c.conn].refused.size();
            host.received(c.conn, test::Bot::act(seq, c.action));
            QCOMPARE(link.bots[c.conn].refused.size(), refusals + 1);
            QCOMPARE(QString::fromStdString(link.bots[c.conn].refused.back()), QString(c.why));
            QCOMPARE(host.gameJson(), before);
            QCOMPARE(link.bots[1].seq, seq);
        }
        host.received(1, test::Bot::act(seq, "go"));
        QCOMPARE(link.bots[1].seq, seq + 1);
    }
};

QTEST_GUILESS_MAIN(LoopbackTest)
#include "loopback_test.moc"
