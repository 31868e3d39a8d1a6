// The hosting with a real game on a clock of the test's: what each connection may send in each
// state of play (applied as a `did`, or refused with the game and seq as they were), the start,
// the computer standing in and handing back, the seats' owners, and the end.
#include <gtest/gtest.h>

#include <functional>

#include "files/game_record.h"
#include "files/save_file.h"
#include "tests/net/table_fixture.h"
#include "tests/support/hosted_game.h"
#include "tests/support/temp_dir.h"

namespace tw::net {
namespace {

using nlohmann::json;

const char* kNonce1 = "11111111111111111111111111111111";
const char* kNonce2 = "22222222222222222222222222222222";

// Seats 1 and 2 remote (connections 1 and 2, with their nonces in), 3 the person at the host,
// 4 the computer; watchers on connections 3 and 4. The game has started.
struct Hosted : test::HostedGame {
    explicit Hosted(HostSetup setup = test::ringSetup({Owner::Remote, Owner::Remote, Owner::Local, Owner::Cpu}, kCode))
        : HostedGame(std::move(setup)) {}

    std::map<int, ConnId> connOf{{1, 1}, {2, 2}};  // the remote seats' connections

    void startWithAll() {
        say(1, helloFrame("あかね"));
        say(2, helloFrame("はなこ"));
        say(3, watchFrame("みる"));
        say(4, watchFrame("ゆう"));
        hosting.received(1, R"({"t":"nonce","value":")" + std::string(kNonce1) + "\"}", now);
        hosting.received(2, R"({"t":"nonce","value":")" + std::string(kNonce2) + "\"}", now);
    }
    void say(ConnId conn, const std::string& frame) {
        hosting.opened(conn, "192.0.2." + std::to_string(conn), now);
        hosting.received(conn, frame, now);
    }
    void act(ConnId conn, const std::string& action, int64_t back = 0) {
        hosting.received(conn, actFrame(hosting.seq() - back, action), now);
    }
    // The person at the host, as the windows would send it.
    Refusal here(Action a) {
        a.origin = Origin::Local;
        return game->apply(a);
    }
    json last(ConnId conn) const { return sent.count(conn) ? parsed(sent.at(conn).back()) : json(); }
    const GameSession& session() const { return game->session(); }

    // Plays on, each seat as its player would, until `until` holds; false if the game ends first.
    bool playUntil(const std::function<bool()>& until) {
        for (int n = 0; n < 400 && !hosting.ended(); ++n) {
            if (until()) return true;
            const int seat = game->state().waitsForPrompt() || session().phase == Phase::Moving
                                 ? session().currentSeat + 1
                                 : game->seatFor(Verb::Go);
            if (seat == 0 || game->session().players[size_t(seat - 1)].controller == Controller::Cpu) {
                advance(100);
                continue;
            }
            const std::string move = nextMove();
            if (connOf.count(seat)) {
                act(connOf[seat], move);
            } else {
                auto parsedMove = parseAction(std::to_string(seat) + ' ' + move, Origin::Local);
                here(std::get<Action>(parsedMove));
            }
        }
        return false;
    }
    std::string nextMove() const {
        const GameState& st = game->state();
        if (const TimerSlot* p = promptSlot(st.pending))
            return p == &kTimerSlots[2] ? "answer money" : p == &kTimerSlots[3] ? "answer rest" : "answer event";
        if (session().phase == Phase::Waiting) return "go";
        for (int b = 1; b <= kSlots; ++b)
            if (st.lit[size_t(b - 1)]) return "step " + std::to_string(b);
        return "go";
    }
    bool seatOnePrompt() const { return game->state().waitsForPrompt() && session().currentSeat == 0; }
    bool seatOneWalks() const {
        return session().phase == Phase::Moving && session().currentSeat == 0 && session().movesLeft > 0 &&
               !game->state().waitsForPrompt();
    }
};

enum class At { SeatOneGo, SeatOneWalks, SeatOnePrompt, SeatThreeGo };

void reach(Hosted& h, At at) {
    h.startWithAll();
    ASSERT_TRUE(h.hosting.started());
    switch (at) {
    case At::SeatOneGo: break;
    case At::SeatOneWalks: h.act(1, "go"); break;
    case At::SeatOnePrompt: ASSERT_TRUE(h.playUntil([&] { return h.seatOnePrompt(); })); break;
    case At::SeatThreeGo: ASSERT_TRUE(h.playUntil([&] { return h.game->seatFor(Verb::Go) == 3; })); break;
    }
    if (at == At::SeatOneWalks) {
        ASSERT_TRUE(h.seatOneWalks());
    }
}

// (state, who, message) → a `did` for all, or the refusal and nothing changed.
TEST(Hosting, EachConnectionMayDoWhatItsSeatMayDoNow) {
    struct Case {
        const char* name;
        At at;
        ConnId conn;  // 0: the person at the host
        std::string action;
        const char* why;  // nullptr: applied; "" refused by the game, with nothing sent
        int64_t back = 0;  // how far behind the host's seq the message is
    };
    const Case cases[] = {
        {"seat 1 presses its GO", At::SeatOneGo, 1, "go", nullptr},
        {"seat 2 presses seat 1's GO", At::SeatOneGo, 2, "go", "turn"},
        {"a GO pressed twice", At::SeatOneGo, 1, "go", "stale", 1},
        {"a watcher acts", At::SeatOneGo, 3, "go", "turn"},
        {"a step before GO", At::SeatOneGo, 1, "step 1", "bad"},
        {"an answer with no prompt", At::SeatOneGo, 1, "answer money", "bad"},
        {"the host's person presses a remote seat's GO", At::SeatOneGo, 0, "1 go", ""},
        {"seat 1 steps", At::SeatOneWalks, 1, "step 1", nullptr},
        {"a box with no exit", At::SeatOneWalks, 1, "step 7", "bad"},
        {"GO in a walk", At::SeatOneWalks, 1, "go", "bad"},
        {"seat 2 steps seat 1", At::SeatOneWalks, 2, "step 1", "turn"},
        {"the host's person steps a remote seat", At::SeatOneWalks, 0, "1 step 1", ""},
        {"the host's person clicks the die", At::SeatOneWalks, 0, "0 die", nullptr},
        {"seat 1 answers its prompt", At::SeatOnePrompt, 1, "", nullptr},
        {"seat 1 steps in its prompt", At::SeatOnePrompt, 1, "step 1", "bad"},
        {"seat 2 answers seat 1's prompt", At::SeatOnePrompt, 2, "", "turn"},
        {"the host's person answers a remote seat's prompt", At::SeatOnePrompt, 0, "", ""},
        {"the host's person presses its own seat's GO", At::SeatThreeGo, 0, "3 go", nullptr},
        {"a remote seat presses the host's seat's GO", At::SeatThreeGo, 1, "go", "turn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hosted h;
        reach(h, c.at);
        if (testing::Test::HasFatalFailure()) return;
        std::string action = c.action;
        if (action.empty()) action = h.nextMove();  // the prompt's own answer
        if (c.conn == 0 && c.at == At::SeatOnePrompt) action = "1 " + action;
        const json before = h.hosting.gameJson();
        const int64_t seq = h.hosting.seq();
        const size_t watcherHeard = h.sent[4].size();
        if (c.conn == 0) {
            auto a = parseAction(action, Origin::Local);
            ASSERT_TRUE(std::holds_alternative<Action>(a));
            const Refusal r = h.here(std::get<Action>(a));
            EXPECT_EQ(r, c.why ? Refusal::Elsewhere : Refusal::None) << refusalText(r);
        } else {
            h.act(c.conn, action, c.back);
        }
        if (c.why) {
            if (c.conn != 0) {
                EXPECT_EQ(h.last(c.conn), json({{"t", "refused"}, {"why", c.why}}));
            }
            EXPECT_EQ(h.hosting.gameJson(), before);
            EXPECT_EQ(h.hosting.seq(), seq);
            EXPECT_EQ(h.sent[4].size(), watcherHeard);
        } else {
            EXPECT_EQ(h.hosting.seq(), seq + 1);
            const json did = h.last(4);
            EXPECT_EQ(did["t"], "did");
            EXPECT_EQ(did["seq"], seq + 1);
            EXPECT_EQ(did["action"], c.conn == 0 ? action.substr(2) : action);
        }
    }
}

// The record replays, headless, to the game the hosting played.
bool replaysTo(const std::string& record, const Game& g) {
    auto parsedRecord = parseRecord(record);
    if (!std::holds_alternative<GameRecord>(parsedRecord)) return false;
    const GameRecord& rec = std::get<GameRecord>(parsedRecord);
    HeadlessGame replayed{RandomSource(rec.start.random)};
    return !replay(rec, replayed) && formatSave(replayed.game.session()).value() == formatSave(g.session()).value();
}

// A seat whose link drops during its prompt: after the grace the computer stands in and answers
// that prompt on its own timer, with nothing to nudge it. Its token brings its player back; the
// computer then presses none of its GOs.
TEST(Hosting, TheComputerStandsInAndHandsTheSeatBack) {
    HostSetup setup = test::ringSetup({Owner::Remote, Owner::Remote, Owner::Local, Owner::Cpu}, kCode);
    setup.graceS = 0;
    setup.game.rules.turnLimit = 4;
    Hosted h(std::move(setup));
    reach(h, At::SeatOnePrompt);
    if (testing::Test::HasFatalFailure()) return;
    const std::string token = parsed(h.sent[1].front())["token"];
    const std::string answer = "1 " + h.nextMove();
    h.hosting.closed(1, h.now);
    EXPECT_EQ(h.hosting.seats()[0].state, SeatState::Dropped);
    h.advance(1000);
    EXPECT_EQ(h.hosting.seats()[0].state, SeatState::Computer);
    h.advance(200);  // the prompt's timer, at the pace
    const std::string& record = h.hosting.record();
    const size_t standIn = record.find("0 controller 1 cpu normal\n");
    ASSERT_NE(standIn, std::string::npos);
    EXPECT_NE(record.find(answer + '\n', standIn), std::string::npos) << record;
    EXPECT_FALSE(h.seatOnePrompt());

    h.say(5, helloFrame("あかね", R"(,"token":")" + token + '"'));
    EXPECT_EQ(h.last(5)["t"], "snapshot");
    EXPECT_EQ(h.hosting.seats()[0].state, SeatState::Connected);
    EXPECT_TRUE(record.ends_with("0 controller 1 man\n")) << record;
    h.connOf[1] = 5;
    ASSERT_TRUE(h.playUntil([&] { return h.game->seatFor(Verb::Go) == 1; }));
    const int64_t seq = h.hosting.seq();
    h.advance(5000);
    EXPECT_EQ(h.hosting.seq(), seq);  // the GO waits for its person
    h.act(5, "go");
    EXPECT_EQ(h.hosting.seq(), seq + 1);
    EXPECT_TRUE(replaysTo(record, *h.game));
}

// Start now: the computer takes every remote seat nobody took, and the game starts with no nonce
// to wait for. A local seat keeps its name and its person; the game plays to its end, and `end`
// goes to the watcher, which is closed.
TEST(Hosting, StartNowAndPlayToTheEnd) {
    HostSetup setup = test::ringSetup({Owner::Remote, Owner::Local, Owner::Cpu}, kCode);
    setup.names[1] = "ホスト";
    Hosted h(std::move(setup));
    h.connOf.clear();
    h.say(3, watchFrame("みる"));
    EXPECT_FALSE(h.hosting.started());
    h.hosting.startNow(h.now);
    ASSERT_TRUE(h.hosting.started());
    const std::vector<SeatLine> seats = h.hosting.seats();
    EXPECT_EQ(seats[0].state, SeatState::Computer);
    EXPECT_EQ(seats[1].owner, Owner::Local);
    EXPECT_EQ(seats[1].name, "ホスト");
    EXPECT_EQ(seats[2].name, "ﾌﾟﾚｲﾔｰ3");
    EXPECT_NE(h.hosting.record().find("seat 1 cpu normal 0 ﾌﾟﾚｲﾔｰ1\nseat 2 man random 0 ホスト\n"), std::string::npos);
    const json snapshot = h.last(3);
    EXPECT_EQ(snapshot["t"], "snapshot");
    EXPECT_EQ(snapshot["seats"][1], json({{"seat", 2}, {"name", "ホスト"}, {"owner", "local"}}));
    EXPECT_FALSE(h.playUntil([] { return false; }));
    ASSERT_TRUE(h.hosting.ended());
    EXPECT_TRUE(h.endSeen);
    const json end = parsed(h.sent[3].back());
    EXPECT_EQ(end["t"], "end");
    EXPECT_EQ(end["nonces"], json({"", "", ""}));
    EXPECT_TRUE(h.closedByHost.count(3));
    EXPECT_TRUE(replaysTo(h.hosting.record(), *h.game));
}

// The game waits for the connected seats' nonces, up to the hello time, then starts without the
// missing ones; a seat that drops meanwhile is waited for no more.
TEST(Hosting, TheStartWaitsForTheNoncesAWhile) {
    Hosted h(test::ringSetup({Owner::Remote, Owner::Cpu}, kCode));
    h.say(1, helloFrame("あかね"));
    h.advance(4000);
    EXPECT_FALSE(h.hosting.started());
    h.advance(1000);
    ASSERT_TRUE(h.hosting.started());
    h.hosting.received(1, R"({"t":"nonce","value":")" + std::string(kNonce1) + "\"}", h.now);
    EXPECT_EQ(h.last(1), json({{"t", "refused"}, {"why", "turn"}}));

    // A seat whose link drops is no longer waited for.
    Hosted dropped(test::ringSetup({Owner::Remote, Owner::Remote}, kCode));
    dropped.say(1, helloFrame("あかね"));
    dropped.say(2, helloFrame("はなこ"));
    dropped.hosting.received(2, R"({"t":"nonce","value":")" + std::string(kNonce2) + "\"}", dropped.now);
    EXPECT_FALSE(dropped.hosting.started());
    dropped.hosting.closed(1, dropped.now);
    EXPECT_TRUE(dropped.hosting.started());
}

// Each hand-over to a seat's GO leaves an autosave: the game as a save, every remote seat as MAN,
// and beside it which seats are remote.
TEST(Hosting, AnAutosaveAtEachHandOver) {
    test::TempDir dir;
    HostSetup setup = test::ringSetup({Owner::Remote, Owner::Remote, Owner::Local, Owner::Cpu}, kCode);
    setup.graceS = 0;
    setup.autosavePath = dir / "auto.TWV";
    Hosted h(std::move(setup));
    reach(h, At::SeatThreeGo);
    if (testing::Test::HasFatalFailure()) return;
    h.hosting.closed(2, h.now);
    h.advance(1000);  // the computer plays seat 2 now
    ASSERT_TRUE(h.playUntil([&] { return h.game->seatFor(Verb::Go) == 1; }));
    Result<GameSession> saved = readSave(dir / "auto.TWV");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved.value().players[3].controller, Controller::Cpu);
    EXPECT_EQ(saved.value().players[1].controller, Controller::Man);
    EXPECT_EQ(saved.value().players[0].money, h.session().players[0].money);
    EXPECT_EQ(test::readBytes(dir / "auto.TWV.remote"), "remote 1 2\n");
}

}  // namespace
}  // namespace tw::net
