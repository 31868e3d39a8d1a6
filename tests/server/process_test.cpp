// tallowin-server as its own process on 127.0.0.1: two players and a watcher play it to the end
// beside two computer seats, what breaks the rules is refused while the game goes on, a player
// who vanishes is stood in for and takes the seat back, and the dice and the record check out.
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

#include "net/base64.h"
#include "net/dice.h"
#include "files/game_record.h"
#include "files/save_file.h"
#include "net/limits.h"
#include "tests/server/bot.h"
#include "server/listener.h"
#include "tests/server/proxy.h"

using namespace tw;
using nlohmann::json;

namespace {

// A Bot on a WebSocket; its moves go out after `delayMs`, as a person's would.
class NetBot : public QObject {
public:
    test::Bot bot;
    QWebSocket ws;
    bool closed = false;
    int delayMs = 40;
    std::function<void()> afterEach;  // after each message handled

    NetBot() {
        connect(&ws, &QWebSocket::textMessageReceived, this, [this](const QString& text) {
            for (const std::string& m : bot.handle(text.toStdString()))
                QTimer::singleShot(delayMs, this, [this, m] { ws.sendTextMessage(QString::fromStdString(m)); });
            if (afterEach) afterEach();
        });
        connect(&ws, &QWebSocket::disconnected, this, [this] { closed = true; });
    }
    void open(const QUrl& url) { ws.open(url); }
    void say(const std::string& text) { ws.sendTextMessage(QString::fromStdString(text)); }
    void sayBinary(const std::string& bytes) { ws.sendBinaryMessage(QByteArray::fromStdString(bytes)); }
};

// Starts tallowin-server on 127.0.0.1, its data folder in `data`, and reads its first line: the
// URL and the join code.
bool startHost(QProcess& host, const QString& data, const QStringList& options, QUrl& url, std::string& code) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", data);
    host.setProcessEnvironment(env);
    host.start(TALLOWIN_SERVER, QStringList{TALLOWIN_SOURCE_DIR "/stages/crossroads.TWS", "--port", "0", "--bind", "127.0.0.1"} + options);
    if (!host.waitForStarted(5000) || !host.waitForReadyRead(5000)) return false;
    const QString line = QString::fromUtf8(host.readLine()).trimmed();
    const QRegularExpressionMatch m =
        QRegularExpression("^listening on ws://127\\.0\\.0\\.1:(\\d+) code ([2-9A-HJ-NP-Z]{6})$").match(line);
    if (!m.hasMatch()) return false;
    url = QUrl("ws://127.0.0.1:" + m.captured(1));
    code = m.captured(2).toStdString();
    return true;
}

// Connects and says hello; false if no welcome comes.
bool join(NetBot& bot, const QUrl& url, const std::string& code) {
    bot.open(url);
    if (!QTest::qWaitFor([&] { return bot.ws.state() == QAbstractSocket::ConnectedState; }, 5000)) return false;
    bot.say(bot.bot.hello(code));
    return QTest::qWaitFor([&] { return bot.bot.seat >= 0; }, 5000);
}

// A new client for the seat `gone` held: its name and token, its nonce sent once already.
std::unique_ptr<NetBot> rejoining(const test::Bot& gone) {
    auto bot = std::make_unique<NetBot>();
    bot->bot.name = gone.name;
    bot->bot.token = gone.token;
    bot->bot.nonce = gone.nonce;
    return bot;
}

// Two players and a watcher, joined to a host with two computer seats.
struct Players {
    QUrl url;
    std::string code;
    NetBot& a;
    NetBot& b;
    NetBot& watcher;
};

// A game whose dice are fixed (the host's seed, the players' nonces), played to the end with
// `during` run once it has started: the record every player got.
void playFixed(const std::function<void(const Players&)>& during, std::string& record) {
    QTemporaryDir dir;
    QProcess host;
    QUrl url;
    std::string code;
    QVERIFY(startHost(host, dir.path(), {"--seat", "remote", "--seat", "cpu:normal", "--seat", "remote", "--seat", "cpu",
                             "--rounds", "6", "--pace", "20", "--seed", "7"}, url, code));
    NetBot a, b, watcher;
    a.bot.name = "あかね";
    a.bot.fixedNonce = std::string(32, '1');
    b.bot.name = "はなこ";
    b.bot.fixedNonce = std::string(32, '3');
    watcher.bot.name = "みる";
    watcher.bot.watch = true;
    for (NetBot* bot : {&a, &b, &watcher}) QVERIFY(join(*bot, url, code));
    QTRY_VERIFY_WITH_TIMEOUT(watcher.bot.game.contains("stage"), 10000);
    during({url, code, a, b, watcher});
    if (QTest::currentTestFailed()) return;
    QTRY_VERIFY_WITH_TIMEOUT(!a.bot.end.is_null() && !b.bot.end.is_null() && !watcher.bot.end.is_null(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(host.state(), QProcess::NotRunning, 10000);
    QCOMPARE(host.exitCode(), 0);
    record = watcher.bot.end["record"];
    QCOMPARE(a.bot.end["record"], json(record));
    QCOMPARE(b.bot.end["record"], json(record));
    QCOMPARE(a.bot.money(), watcher.bot.money());
    QCOMPARE(b.bot.money(), watcher.bot.money());
}

}  // namespace

class ProcessTest : public QObject {
    Q_OBJECT
private slots:
    // A listener may go while links are open (as when the host ends): they close with it, and
    // none tells its end to a listener half gone.
    void aListenerGoesWithItsLinksOpen() {
        auto listener = std::make_unique<server::Listener>();
        QVERIFY(listener->listen(QHostAddress::LocalHost, 0));
        NetBot a, b;
        for (NetBot* bot : {&a, &b}) bot->open(QUrl(QString("ws://127.0.0.1:%1").arg(listener->port())));
        QTRY_VERIFY_WITH_TIMEOUT(a.ws.state() == QAbstractSocket::ConnectedState && b.ws.state() == QAbstractSocket::ConnectedState, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!listener->idle(), 5000);
        listener->close(1);  // one already on its way out
        listener.reset();
        QTRY_VERIFY_WITH_TIMEOUT(a.closed && b.closed, 5000);
    }

    // A player behind a slow link that splits every frame into pieces, cut just before the host
    // tells it of its roll, of a step of its walk, and of its prompt. Back before the grace, it
    // finds its turn as the cut left it; after the grace, the computer has played that turn.
    void faultyLink() {
        QProcess host;
        QUrl url;
        std::string code;
        QTemporaryDir dir;
        QVERIFY(startHost(host, dir.path(), {"--seat", "remote", "--seat", "cpu", "--seat", "remote", "--seat", "cpu", "--rounds", "8",
                                 "--pace", "20", "--grace", "4"}, url, code));
        test::Proxy proxy(quint16(url.port()));
        proxy.delayMs = 15;
        proxy.pieceBytes = 7;
        QUrl viaProxy = url;
        viaProxy.setPort(proxy.port());
        auto a = std::make_unique<NetBot>();
        NetBot b, watcher;
        a->bot.name = "あかね";
        b.bot.name = "はなこ";
        watcher.bot.name = "みる";
        watcher.bot.watch = true;
        QVERIFY(join(watcher, url, code));
        QVERIFY(join(*a, viaProxy, code));
        QVERIFY(join(b, url, code));

        using Did = std::function<bool(const json&)>;  // a did of seat 1
        const struct {
            const char* what;
            Did cutBefore;
            bool backInTime;
        } cuts[] = {
            {"roll", [](const json& m) { return m["action"] == "go"; }, false},
            {"walk", [](const json& m) { return m["action"].get<std::string>().starts_with("step") && m["view"]["movesLeft"] > 0; }, true},
            {"prompt", [](const json& m) { return !m["view"]["prompt"].is_null() && m["view"]["current"] == 1; }, false},
        };
        for (const auto& cut : cuts) {
            json cutDid;
            proxy.cutBefore = [&](const QByteArray& text) {
                const json m = json::parse(text.toStdString(), nullptr, false);
                if (!cutDid.is_null() || !m.is_object() || m["t"] != "did" || m["seat"] != 1 || !cut.cutBefore(m)) return false;
                cutDid = m;
                return true;
            };
            QTRY_VERIFY2_WITH_TIMEOUT(!cutDid.is_null(), cut.what, 30000);
            proxy.cutBefore = nullptr;
            QTRY_COMPARE_WITH_TIMEOUT(watcher.bot.states[1], std::string("dropped"), 5000);
            if (cut.backInTime) {
                const int seen = watcher.bot.dids;
                QTest::qWait(1500);  // more than a tick of the host's, well within the grace
                QCOMPARE(watcher.bot.states[1], std::string("dropped"));
                QCOMPARE(watcher.bot.dids, seen);
            } else {
                QTRY_COMPARE_WITH_TIMEOUT(watcher.bot.states[1], std::string("computer"), 10000);
                QTRY_VERIFY2_WITH_TIMEOUT(watcher.bot.game["current"] != 1, cut.what, 10000);  // its turn was played
            }
            a = rejoining(a->bot);
            QVERIFY(join(*a, viaProxy, code));
            QCOMPARE(a->bot.seat, 1);
            QTRY_COMPARE_WITH_TIMEOUT(watcher.bot.states[1], std::string("connected"), 5000);
            const std::vector<std::string>& log = watcher.bot.stateLog[1];
            const std::vector<std::string> went = cut.backInTime ? std::vector<std::string>{"dropped", "connected"}
                                                                 : std::vector<std::string>{"dropped", "computer", "connected"};
            QVERIFY2(std::equal(went.rbegin(), went.rend(), log.rbegin()), cut.what);
            if (cut.backInTime) {
                QTRY_VERIFY_WITH_TIMEOUT(a->bot.game.contains("stage"), 5000);
                for (const char* field : {"seats", "round", "current", "phase", "movesLeft", "go", "die", "lit", "prompt"})
                    QVERIFY2(a->bot.game[field] == cutDid["view"][field], field);  // the walk waited
            }
        }

        QTRY_VERIFY_WITH_TIMEOUT(!watcher.bot.end.is_null() && !a->bot.end.is_null(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(host.state(), QProcess::NotRunning, 10000);
        QCOMPARE(host.exitCode(), 0);
        QCOMPARE(a->bot.money(), watcher.bot.money());
        QCOMPARE(b.bot.money(), watcher.bot.money());
        QVERIFY(a->bot.refused.empty());
    }

    // A link that goes silent both ways without closing, as a pulled cable neither end has
    // noticed: the host's pings go unanswered and it drops the seat, the computer stands in after
    // the grace, and the token brings the player back. A watcher that only listens all the while
    // is kept by its pongs.
    void stalledLink() {
        QProcess host;
        QUrl url;
        std::string code;
        QTemporaryDir dir;
        QVERIFY(startHost(host, dir.path(), {"--seat", "remote", "--seat", "cpu", "--seat", "cpu", "--seat", "cpu", "--rounds", "4",
                                 "--pace", "20", "--grace", "1"}, url, code));
        test::Proxy proxy(quint16(url.port()));
        QUrl viaProxy = url;
        viaProxy.setPort(proxy.port());
        auto a = std::make_unique<NetBot>();
        NetBot watcher;
        a->bot.name = "あかね";
        watcher.bot.name = "みる";
        watcher.bot.watch = true;
        QVERIFY(join(watcher, url, code));
        bool stalled = false;
        a->afterEach = [&] {
            if (stalled || a->bot.nextMove() != "go") return;
            stalled = true;  // before its GO goes out
            proxy.stall();
        };
        QVERIFY(join(*a, viaProxy, code));
        QTRY_VERIFY_WITH_TIMEOUT(stalled, 10000);
        const int seen = watcher.bot.dids;
        int seenAtDrop = -1;
        watcher.afterEach = [&] {
            const std::vector<std::string>& log = watcher.bot.stateLog[1];
            if (seenAtDrop < 0 && std::find(log.begin(), log.end(), "dropped") != log.end()) seenAtDrop = watcher.bot.dids;
        };

        // Silent for longer than the watcher has been, which is still there. Its turn has waited
        // for the grace already: the computer stands in at once.
        constexpr int kDropWithin = std::chrono::milliseconds(net::kSilentDrop + 2 * net::kPingEvery).count();
        QTRY_VERIFY_WITH_TIMEOUT(seenAtDrop >= 0, kDropWithin);
        QVERIFY(!watcher.closed);
        QCOMPARE(seenAtDrop, seen);  // the game waited for the seat
        QTRY_COMPARE_WITH_TIMEOUT(watcher.bot.states[1], std::string("computer"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(watcher.bot.dids > seen && watcher.bot.game["current"] != 1, 10000);  // it played the turn

        a = rejoining(a->bot);
        QVERIFY(join(*a, viaProxy, code));  // a new link passes
        QCOMPARE(a->bot.seat, 1);
        QTRY_COMPARE_WITH_TIMEOUT(watcher.bot.states[1], std::string("connected"), 5000);
        QCOMPARE(watcher.bot.stateLog[1], (std::vector<std::string>{"connected", "dropped", "computer", "connected"}));

        QTRY_VERIFY_WITH_TIMEOUT(!watcher.bot.end.is_null() && !a->bot.end.is_null(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(host.state(), QProcess::NotRunning, 10000);
        QCOMPARE(host.exitCode(), 0);
        QCOMPARE(a->bot.money(), watcher.bot.money());
        QVERIFY(a->bot.refused.empty());
    }

    // What breaks the rules, sent while the game goes on, is refused (an oversize frame closes its
    // connection) and changes nothing: every player gets the record of the same game played
    // without it.
    void refusalsLeaveTheGameAsItWas() {
        std::string clean, faulty;
        playFixed([](const Players&) {}, clean);
        if (QTest::currentTestFailed()) return;
        playFixed([](const Players& p) {
            NetBot stranger, big;
            stranger.bot.name = "よそ";
            big.bot.name = "おおきい";
            big.bot.watch = true;
            QVERIFY(join(big, p.url, p.code));
            std::string wrongCode = p.code;
            wrongCode[0] = wrongCode[0] == 'A' ? 'B' : 'A';
            const struct {
                const char* what;
                NetBot& from;
                std::function<std::string()> text;
                const char* why;  // "" for a closed connection
                bool binary = false;
            } faults[] = {
                {"a wrong code", stranger, [&] { return stranger.bot.hello(wrongCode); }, "code"},
                {"a step for another seat", p.a, [&] { return test::Bot::act(p.a.bot.seq, "step 1"); }, "turn"},
                {"a stale seq", p.b, [&] { return test::Bot::act(p.b.bot.seq - 1, "go"); }, "stale"},
                {"6 deep", p.a, [] { return std::string(R"({"t":"bye","x":[[[[[1]]]]]})"); }, "bad"},
                {"not JSON", p.b, [&] { return test::Bot::act(p.b.bot.seq, "go").substr(1); }, "bad"},
                {"a chat in a binary frame", big, [] { return json{{"t", "chat"}, {"text", "x"}}.dump(); }, "bad", true},
                {"5 KiB", big, [] { return json{{"t", "chat"}, {"text", std::string(5 * 1024, 'x')}}.dump(); }, ""},
            };
            for (const auto& f : faults) {
                if (&f.from == &stranger) {
                    stranger.open(p.url);
                    QTRY_VERIFY_WITH_TIMEOUT(stranger.ws.state() == QAbstractSocket::ConnectedState, 5000);
                }
                // Sent as the sender's copy shows a computer seat walking. A did on its way makes
                // a seq stale: then again.
                const json& game = (f.from.bot.seat > 0 ? f.from : p.watcher).bot.game;
                std::optional<std::string> why;
                for (int tries = 0; tries < 20 && (!why || (*why == "stale" && *why != f.why)); ++tries) {
                    QTRY_VERIFY2_WITH_TIMEOUT(game.contains("stage") && (game["current"] == 2 || game["current"] == 4) &&
                                                  game["phase"] == "moving" && game["movesLeft"] > 1,
                                              f.what, 10000);
                    const size_t answers = f.from.bot.refused.size();
                    f.binary ? f.from.sayBinary(f.text()) : f.from.say(f.text());
                    QTRY_VERIFY2_WITH_TIMEOUT(f.from.bot.refused.size() > answers || f.from.closed, f.what, 5000);
                    why = f.from.closed ? "" : f.from.bot.refused[answers];
                }
                QVERIFY2(why == f.why, (std::string(f.what) + ": " + why.value_or("?")).c_str());
            }
            QCOMPARE(big.ws.closeCode(), QWebSocketProtocol::CloseCodeTooMuchData);
        }, faulty);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(faulty, clean);
    }

    // A command line the host cannot run with: status 2 before it listens.
    void usageErrors() {
        const QString stage = TALLOWIN_SOURCE_DIR "/stages/duo.TWS";
        const QStringList lines[] = {
            {},
            {stage, "--port"},
            {stage, "--port", "70000"},
            {stage, "--seat", "human"},
            {stage, "--seat", "cpu", "--seat", "cpu", "--seat", "cpu"},  // duo has two seats
            {stage, "--code", "ABC10O"},
            {stage, "--pace", "0"},
            {stage, "--bind", "here"},
            {stage, "--colour", "red"},
            {stage, stage},
        };
        for (const QStringList& args : lines) {
            QProcess p;
            p.start(TALLOWIN_SERVER, args);
            QVERIFY(p.waitForFinished(5000));
            QVERIFY2(p.exitCode() == 2, qPrintable(args.join(' ')));
            QVERIFY(p.readAllStandardOutput().isEmpty());
        }
        // Files that do not read or cannot be written: status 1, before it listens.
        const QStringList bad[] = {{TALLOWIN_SOURCE_DIR "/stages/none.TWS"}, {stage, "--record", "/nonexistent/x.TWR"}};
        QTemporaryDir data;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", data.path());
        for (const QStringList& args : bad) {
            QProcess p;
            p.setProcessEnvironment(env);
            p.start(TALLOWIN_SERVER, args + QStringList{"--port", "0", "--bind", "127.0.0.1"});
            QVERIFY(p.waitForFinished(5000));
            QVERIFY2(p.exitCode() == 1, qPrintable(args.join(' ')));
            QVERIFY(p.readAllStandardOutput().isEmpty());
        }
        QProcess help;
        help.start(TALLOWIN_SERVER, {"--help"});
        QVERIFY(help.waitForFinished(5000));
        QCOMPARE(help.exitCode(), 0);
        QVERIFY(help.readAllStandardOutput().startsWith("Usage: tallowin-server"));
    }

    void playersWatcherAndFaultsToTheEnd() {
        QTemporaryDir dir;
        const QString record = dir.filePath("game.TWR");
        QProcess host;
        QUrl url;
        std::string code;
        QVERIFY(startHost(host, dir.path(), {"--seat", "remote", "--seat", "cpu:normal", "--seat", "remote", "--seat", "cpu",
                                 "--rounds", "8", "--pace", "20", "--grace", "1", "--wait", "20", "--seed", "42",
                                 "--record", record}, url, code));

        // A wrong code, then the players and the watcher.
        NetBot stranger;
        stranger.bot.name = "よそ";
        stranger.open(url);
        QTRY_VERIFY_WITH_TIMEOUT(stranger.ws.state() == QAbstractSocket::ConnectedState, 5000);
        stranger.say(stranger.bot.hello("ZZZZZZ"));
        QTRY_COMPARE_WITH_TIMEOUT(stranger.bot.refused, std::vector<std::string>{"code"}, 5000);

        auto a = std::make_unique<NetBot>();
        NetBot b, watcher;
        a->bot.name = "あかね";
        b.bot.name = "はなこ";
        b.bot.staleOnce = true;
        watcher.bot.name = "みる";
        watcher.bot.watch = true;
        for (NetBot* bot : {a.get(), &b, &watcher}) QVERIFY(join(*bot, url, code));
        QCOMPARE(a->bot.seat, 1);
        QCOMPARE(b.bot.seat, 3);
        QTRY_VERIFY_WITH_TIMEOUT(watcher.bot.game.contains("stage"), 10000);

        // While a computer seat walks, sent as soon as a did tells: a step for seat 1 (a did on
        // its way makes the seq stale instead: then again, at the next), and messages that break
        // the rules.
        int wrongSteps = 0;
        a->afterEach = [&] {
            const json& g = a->bot.game;
            const bool turnSeen = !a->bot.refused.empty() && a->bot.refused.back() == "turn";
            if (!turnSeen && wrongSteps < 50 && g.contains("stage") && g["current"] == 2 && g["movesLeft"] > 1) {
                ++wrongSteps;
                a->say(test::Bot::act(a->bot.seq, "step 1"));
            }
        };
        watcher.say(R"({"t":"chat","text":"よろしく"})");
        watcher.say(R"({"t":"chat","text":"x","n":[[[[[1]]]]]})");
        watcher.say("{not json");
        QTRY_VERIFY_WITH_TIMEOUT(!a->bot.refused.empty() && a->bot.refused.back() == "turn", 20000);
        a->afterEach = nullptr;
        for (const std::string& why : a->bot.refused) QVERIFY2(why == "turn" || why == "stale", why.c_str());
        QTRY_COMPARE_WITH_TIMEOUT(watcher.bot.refused, (std::vector<std::string>{"bad", "bad"}), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(b.bot.chats, std::vector<std::string>{"みる: よろしく"}, 5000);
        NetBot big;
        big.bot.name = "おおきい";
        big.bot.watch = true;
        big.open(url);
        QTRY_VERIFY_WITH_TIMEOUT(big.ws.state() == QAbstractSocket::ConnectedState, 5000);
        big.say(big.bot.hello(code));
        QTRY_VERIFY_WITH_TIMEOUT(big.bot.seat == 0, 5000);
        big.say(json{{"t", "chat"}, {"text", std::string(5 * 1024, 'x')}}.dump());
        QTRY_VERIFY_WITH_TIMEOUT(big.closed, 5000);
        QCOMPARE(big.ws.closeCode(), QWebSocketProtocol::CloseCodeTooMuchData);

        // Seat 1 vanishes: dropped, then the computer's after the grace; its token brings it back.
        const int seen = watcher.bot.dids;
        const std::string token = a->bot.token, nonce = a->bot.nonce;
        a->ws.abort();
        a.reset();
        QTRY_COMPARE_WITH_TIMEOUT(watcher.bot.states[1], std::string("dropped"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(watcher.bot.states[1], std::string("computer"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(watcher.bot.dids > seen + 5, 5000);  // the game went on
        NetBot back;
        back.bot.name = "あかね";
        back.bot.token = token;
        back.bot.nonce = nonce;  // sent once, at the start
        back.open(url);
        QTRY_VERIFY_WITH_TIMEOUT(back.ws.state() == QAbstractSocket::ConnectedState, 5000);
        back.say(back.bot.hello(code));
        QTRY_COMPARE_WITH_TIMEOUT(back.bot.seat, 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(watcher.bot.states[1], std::string("connected"), 5000);

        QTRY_VERIFY_WITH_TIMEOUT(!watcher.bot.end.is_null(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(host.state(), QProcess::NotRunning, 10000);  // exits by itself
        QCOMPARE(host.exitStatus(), QProcess::NormalExit);
        QCOMPARE(host.exitCode(), 0);
        // The stale act sent on purpose; on a busy machine a did can also overtake one of its
        // moves, which is refused the same way and made again at the next did.
        QVERIFY(!b.bot.refused.empty());
        for (const std::string& why : b.bot.refused) QCOMPARE(why, std::string("stale"));
        QVERIFY(!back.bot.end.is_null() && !b.bot.end.is_null());
        QCOMPARE(back.bot.money(), watcher.bot.money());

        // The dice: as committed, from the nonces; the record replays to the money everyone saw.
        const json& end = watcher.bot.end;
        const uint64_t seed = std::stoull(end["seed"].get<std::string>());
        QCOMPARE(seed, uint64_t(42));
        QCOMPARE(net::commitText(seed, end["salt"].get<std::string>()), watcher.bot.commit);
        const std::vector<std::string> nonces = end["nonces"];
        QCOMPARE(nonces, (std::vector<std::string>{nonce, "", b.bot.nonce, ""}));
        const std::string sent = net::base64Decode(end["record"].get<std::string>()).value();
        QFile file(record);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().toStdString(), sent);
        auto parsed = parseRecord(sent);
        QVERIFY(std::holds_alternative<GameRecord>(parsed));
        QCOMPARE(std::get<GameRecord>(parsed).start.random, net::gameSeed(seed, nonces));
        QVERIFY(sent.find("0 controller 1 cpu normal") != std::string::npos);

        // The autosave of the last hand-over: the remote seats as MAN, and which they are.
        Result<GameSession> autosave = readSave(QFile::encodeName(dir.filePath("tallowin/server-autosave.TWV")).toStdString());
        QVERIFY(autosave);
        const std::array<Controller, 4> controllers{Controller::Man, Controller::Cpu, Controller::Man, Controller::Cpu};
        for (size_t i = 0; i < 4; ++i) QCOMPARE(autosave.value().players[i].controller, controllers[i]);
        QFile remote(dir.filePath("tallowin/server-autosave.TWV.remote"));
        QVERIFY(remote.open(QIODevice::ReadOnly));
        QCOMPARE(remote.readAll(), QByteArray("remote 1 3\n"));
        QVERIFY(sent.find("0 controller 1 man") != std::string::npos);

        QProcess tool;
        tool.start(TALLOWIN_TOOL, {"replay", record});
        QVERIFY(tool.waitForFinished(10000));
        QCOMPARE(tool.exitCode(), 0);
        QString expected;
        const std::vector<int> money = watcher.bot.money();
        for (size_t i = 0; i < money.size(); ++i) expected += QString("seat %1: %2\n").arg(i + 1).arg(money[i]);
        QVERIFY2(QString::fromUtf8(tool.readAllStandardOutput()).endsWith(expected), qPrintable(expected));
    }
};

QTEST_GUILESS_MAIN(ProcessTest)
#include "process_test.moc"
