// A hosted game over an in-process transport, no sockets: every client's copy equals the host's
// game after each `did`, the record replays to the host's end, and the dice are as committed.
#include <QtTest>

#include <deque>

#include "files/game_record.h"
#include "files/save_file.h"
#include "files/stage_file.h"
#include "net/base64.h"
#include "net/dice.h"
#include "server/host.h"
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

    void send(net::ConnId conn, const std::string& text) override {
        test::Bot& bot = bots.at(conn);
        for (std::string& reply : bot.handle(text)) outbox.emplace_back(conn, std::move(reply));
        // The pace, set as the game starts, comes before the game's snapshot.
        if (json::parse(text)["t"] != "did" || !bot.game.contains("stage")) return;
        ++checked;
        if (bot.game != host->gameJson()) ++mismatches;
    }
    void close(net::ConnId conn) override { closedConns.insert(conn); }
    void ping(net::ConnId) override {}

    // Hands the clients' messages to the host; true once every client has the end.
    bool pump() {
        while (!outbox.empty()) {
            auto [conn, text] = outbox.front();
            outbox.pop_front();
            host->received(conn, text);
        }
        return std::all_of(bots.begin(), bots.end(), [](const auto& b) { return !b.second.end.is_null(); });
    }
};

Stage crossroads() {
    Result<Stage> s = readStage(TALLOWIN_SOURCE_DIR "/stages/crossroads.TWS");
    if (!s) qFatal("no stage");
    return s.value();
}

}  // namespace

class LoopbackTest : public QObject {
    Q_OBJECT
private slots:
    void clientsFollowTheHostAndTheRecordReplays() {
        server::HostSetup setup;
        setup.game = kWizardDefaults;
        setup.game.stage = crossroads();
        setup.game.rules.turnLimit = 3;
        setup.owners = {net::Owner::Remote, net::Owner::Cpu, net::Owner::Remote, net::Owner::Cpu};
        setup.strengths = {Strength::Random, Strength::Normal, Strength::Random, Strength::Strong};
        setup.code = kCode;
        setup.seed = 12345678901234567890u;
        setup.paceMs = 1;
        Loopback link;
        server::Host host(setup, link);
        link.host = &host;
        const char* names[] = {"あかね", "はなこ", "みる"};
        for (net::ConnId id = 1; id <= 3; ++id) {
            link.bots[id].name = names[id - 1];
            link.bots[id].watch = id == 3;
            link.bots[id].staleOnce = id == 1;
            host.opened(id, "127.0.0.1");
            link.outbox.emplace_back(id, link.bots[id].hello(kCode));
        }
        QTRY_VERIFY_WITH_TIMEOUT(link.pump(), 20000);
        QVERIFY(host.ended());
        QCOMPARE(link.mismatches, 0);
        QVERIFY(link.checked > 30);
        QCOMPARE(link.bots[1].seat, 1);
        QCOMPARE(link.bots[2].seat, 3);
        QCOMPARE(link.bots[3].seat, 0);
        QCOMPARE(QString::fromStdString(json(link.bots[1].refused).dump()), QStringLiteral("[\"stale\"]"));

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

        HeadlessGame replayed{RandomSource(rec.start.random)};
        QVERIFY(!replay(rec, replayed));
        QCOMPARE(formatSave(replayed.game.session()).value(), formatSave(host.game()->session()).value());
        QCOMPARE(link.bots[1].money(), link.bots[3].money());
    }
};

QTEST_GUILESS_MAIN(LoopbackTest)
#include "loopback_test.moc"
