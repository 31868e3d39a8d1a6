// Who may do what: (table state, sender, message) against what the table does.
#include "files/digest.h"
#include "net/base64.h"
#include "net/dice.h"
#include "net/secret.h"
#include "table_fixture.h"

namespace tw::net {
namespace {

// Seat 2 is はな〜こ on connection 2, seat 3 たろう on 3, 5 watches, 6 has not said hello; two
// actions were announced and the game waits on seat 2.
class PlayingTable : public TableTest {
protected:
    // Two announcements bring seq from 0 to 2, so the frames sent later with seq 2 are current, 1
    // is behind and 3 is ahead. Connection 6 is opened but sends nothing, which leaves it without
    // a seat or a watcher's place.
    void SetUp() override {
        token2 = join(2, "はな〜こ");
        join(3, "たろう");
        say(5, watchFrame("みる"));
        table.open(6, "192.0.2.6", now);
        table.announce(1, "go", nlohmann::json::object());
        table.announce(1, "step 2", nlohmann::json::object());
        table.waitFor(2, now);
    }
    std::string token2;
};

// One table serves all the cases without a reset. That works because receive hands an accepted act
// to the caller and changes neither the seats nor seq itself, so the three accepted acts can all
// carry seq 2.
TEST_F(PlayingTable, AnActIsAppliedOnlyForTheSendersOwnSeatAtTheCurrentSeq) {
    struct Case {
        ConnId from;
        std::string frame;
        std::string want;  // "apply SEAT ACTION" or the refusal
    };
    const Case cases[] = {
        {2, actFrame(2, "go"), "apply 2 go"},
        {2, actFrame(2, "step 10"), "apply 2 step 10"},
        {2, actFrame(2, "answer rest"), "apply 2 answer rest"},  // whether it fits is the game's to say
        {2, actFrame(1, "go"), "stale"},                          // a GO pressed twice
        {2, actFrame(3, "go"), "stale"},
        {3, actFrame(2, "go"), "turn"},  // another seat's turn
        {3, actFrame(1, "go"), "stale"},  // an old view is the first thing to put right
        {5, actFrame(2, "go"), "turn"},  // a watcher
        {6, actFrame(2, "go"), "bad"},   // no hello yet
        {2, actFrame(2, "pause"), "bad"},
        {2, R"({"t":"act","seq":2,"action":"go","seat":2})", "bad"},  // the seat comes from the token
        {2, "{", "bad"},
        {2, helloFrame("はな〜こ"), "bad"},  // one hello per connection
        {5, R"({"t":"nonce","value":"0123456789abcdef0123456789abcdef"})", "turn"},
        {6, R"({"t":"nonce","value":"0123456789abcdef0123456789abcdef"})", "bad"},
        {6, R"({"t":"chat","text":"hi"})", "bad"},
    };
    const std::vector<Seat> seats = table.seats();
    for (const Case& c : cases) {
        const Events events = table.receive(c.from, c.frame, now);
        // An accepted act gives one Apply event and a refused frame one Send, with no Close beside
        // it. The check has to stop here on an empty list, since events[0] is read next.
        ASSERT_EQ(events.size(), 1u) << c.frame;
        const Event& e = events[0];
        // An Apply from seat 2 with the text "step 10" becomes "apply 2 step 10". If the event is
        // neither an Apply nor a refusal, refusal gives "", which matches no case.
        const std::string got = e.kind == Event::Apply ? "apply " + std::to_string(e.seat) + " " + e.text : refusal(events, c.from);
        EXPECT_EQ(got, c.want) << "from " << c.from << ": " << c.frame;
        if (e.kind == Event::Apply) {
            EXPECT_EQ(e.conn, c.from);
        }
        EXPECT_EQ(table.seats(), seats) << c.frame;
        EXPECT_EQ(table.seq(), 2);
    }
}

TEST_F(PlayingTable, AnnouncedActionsReachEverySeatAndWatcherButNoStranger) {
    const Events events = table.announce(2, "go", {{"round", 1}});
    EXPECT_EQ(table.seq(), 3);
    // These are connection numbers: 2 and 3 hold the seats of the same number, 5 is the watcher.
    // The frames are compared as JSON, so the order of their keys does not matter.
    for (ConnId c : {2, 3, 5}) {
        ASSERT_EQ(sentTo(events, c).size(), 1u);
        EXPECT_EQ(parsed(sentTo(events, c)[0]), parsed(R"({"t":"did","seq":3,"seat":2,"action":"go","view":{"round":1}})"));
    }
    EXPECT_TRUE(sentTo(events, 6).empty());
    EXPECT_EQ(refusal(table.receive(2, actFrame(2, "go"), now), 2), "stale");
    // waitFor is not called again after the announcement, so the table still waits on seat 2, and
    // seq 3 is now the current one.
    EXPECT_EQ(table.receive(2, actFrame(3, "go"), now).at(0).kind, Event::Apply);
}

TEST_F(TableTest, AHelloTakesTheFirstFreeRemoteSeatOrTheOneAskedFor) {
    struct Case {
        std::string frame;
        std::string want;  // "seat K" or the refusal
    };
    // Seat 2 is taken by はな〜こ; seat 3 is free.
    const Case cases[] = {
        {helloFrame("たろう"), "seat 3"},
        {helloFrame("たろう", R"(,"seat":3)"), "seat 3"},
        {helloFrame("たろう", R"(,"seat":2)"), "full"},  // taken
        {helloFrame("たろう", R"(,"seat":1)"), "full"},  // a local seat
        {helloFrame("たろう", R"(,"seat":4)"), "full"},  // the computer's
        {helloFrame("はな〜こ"), "bad"},                  // names tell seats apart
        {helloFrame("はな～こ"), "bad"},                  // the same in Shift-JIS
        {helloFrame("あかね"), "bad"},
        {helloFrame("CPU"), "bad"},
        {watchFrame("はな〜こ"), "bad"},  // no watcher chats under a seat's name
        {watchFrame("あかね"), "bad"},
        {watchFrame("みる"), "seat 0"},
        {helloFrame("たろう", "", "ABC235"), "code"},
        {helloFrame("たろう", "", "abc234"), "seat 3"},  // typed in lower case
        {helloFrame("たろう", R"(,"token":"0123456789abcdef0123456789abcdef")"), "bad"},  // no such seat
    };
    // The taken seat is part of the starting state, so it must be set up before the loop makes its
    // first copy of the table.
    join(2, "はな〜こ");
    ConnId conn = 10;
    for (const Case& c : cases) {
        // The whole table is copied by value and put back after the case. Without that, the first
        // case would keep seat 3 and the name たろう, and the later hellos under that name would be
        // refused.
        SeatTable before = table;
        const std::vector<Seat> seats = table.seats();
        // Connections run from 11 to 25, each with an address of its own, so no case shares either
        // with another.
        ++conn;
        const Events events = say(conn, c.frame, "192.0.2." + std::to_string(conn));
        const std::vector<std::string> texts = sentTo(events, conn);
        ASSERT_FALSE(texts.empty()) << c.frame;
        const nlohmann::json first = parsed(texts[0]);
        // The first text sent decides the case: a welcome names the seat, 0 for a watcher, and a
        // refusal gives its reason.
        const std::string got = first["t"] == "welcome" ? "seat " + std::to_string(int(first["seat"])) : refusal(events, conn);
        EXPECT_EQ(got, c.want) << c.frame;
        if (first["t"] == "refused") {
            EXPECT_EQ(table.seats(), seats) << c.frame;
        }
        table = before;
    }
}

TEST_F(TableTest, ATakenSeatIsAnnouncedAndItsTokenGoesOnlyToItsTaker) {
    // The watcher is there before the seat is taken, so that someone other than the taker receives
    // the seat message.
    say(5, watchFrame("みる"));
    const Events events = say(2, helloFrame("はなこ"));
    const std::vector<std::string> mine = sentTo(events, 2);
    ASSERT_EQ(mine.size(), 2u);  // welcome, then the seat (the snapshot is the caller's)
    const nlohmann::json welcome = parsed(mine[0]);
    EXPECT_EQ(welcome["seat"], 2);
    EXPECT_EQ(welcome["commit"], "c0ffee");
    // seats() is indexed from 0 and seats are numbered from 1, so seat 2 is at index 1.
    EXPECT_EQ(welcome["token"], table.seats()[1].token);
    // The Snapshot event sits between the welcome and the seat message, and has no text. The table
    // does not hold the game, so the caller must build the text with snapshot and send it at this
    // point in the order.
    EXPECT_EQ(events[1], (Event{.kind = Event::Snapshot, .conn = 2}));
    const std::string seat = R"({"t":"seat","seat":2,"name":"はなこ","owner":"remote","state":"connected"})";
    EXPECT_EQ(parsed(mine[1]), parsed(seat));
    ASSERT_EQ(sentTo(events, 5).size(), 1u);
    EXPECT_EQ(parsed(sentTo(events, 5)[0]), parsed(seat));
    for (const Event& e : events) {
        if (e.conn != 2) {
            EXPECT_EQ(e.text.find(table.seats()[1].token), std::string::npos) << e.text;
        }
    }
    // snapshot takes no connection, so the same text serves whoever asks for it and must not hold
    // a token.
    const std::string snapshot = table.snapshot(nlohmann::json::object());
    EXPECT_EQ(snapshot.find(table.seats()[1].token), std::string::npos);
    EXPECT_EQ(parsed(snapshot)["seats"][1], parsed(R"({"seat":2,"name":"はなこ","owner":"remote","state":"connected"})"));
    // A watcher's welcome has seat 0 and no token.
    EXPECT_EQ(parsed(sentTo(say(6, watchFrame("x")), 6).at(0)), parsed(R"({"t":"welcome","seat":0,"token":"","commit":"c0ffee"})"));
}

// A number beyond the table's own seats is a malformed request, "bad", while an existing seat that
// can't be had is "full". Seat 3 of two is the first kind; seat 4 of four, the computer's, is the
// second.
TEST_F(TableTest, ASeatNumberPastTheStagesSeatsIsBad) {
    SeatTable two({{Owner::Local, "a"}, {Owner::Remote, ""}}, kCode, "c");
    two.open(1, "192.0.2.1", now);
    EXPECT_EQ(refusal(two.receive(1, helloFrame("b", R"(,"seat":3)"), now), 1), "bad");
    // The same connection says hello again without being reopened: a refused hello neither closes
    // it nor uses up its one hello.
    EXPECT_EQ(parsed(sentTo(two.receive(1, helloFrame("b", R"(,"seat":2)"), now), 1).at(0))["seat"], 2);
}

TEST_F(TableTest, TheTokenTakesTheSeatBackAndClosesTheOldConnection) {
    const std::string token = join(2, "はなこ");
    const Events events = say(7, helloFrame("別の名", R"(,"token":")" + token + "\""));
    EXPECT_TRUE(closes(events, 2));
    // The token stays the same when the seat is taken back, so it can be used again after another
    // lost link.
    EXPECT_EQ(parsed(sentTo(events, 7).at(0))["token"], token);
    EXPECT_EQ(table.seats()[1].name, "はなこ");  // the seat keeps its name
    EXPECT_EQ(table.seats()[1].state, SeatState::Connected);
    for (const Event& e : events) EXPECT_NE(e.kind, Event::Seat);  // nothing changed for the game
    // The old connection is gone: what it still sends is not heard, and its closing drops nothing.
    EXPECT_TRUE(table.receive(2, actFrame(0, "go"), now).empty());
    EXPECT_TRUE(table.closed(2, now).empty());
    // The table must be waiting on seat 2 for the act to be accepted. Nothing was announced here,
    // so the current seq is still 0.
    table.waitFor(2, now);
    EXPECT_EQ(table.receive(7, actFrame(0, "go"), now).at(0).kind, Event::Apply);
}

// The seat goes from connected to dropped, to the computer 60 s later, and back to connected by
// its token. The clock moves only through the times passed in, so the limit can be checked to the
// second.
TEST_F(TableTest, ADroppedSeatGetsTheComputerAfterTheGraceAndItsTokenBringsThePersonBack) {
    const std::string token = join(2, "はなこ");
    join(3, "たろう");
    Events events = table.closed(2, now);
    EXPECT_EQ(parsed(sentTo(events, 3).at(0))["state"], "dropped");
    EXPECT_EQ(lastOf(events), (Event{.kind = Event::Seat, .seat = 2, .state = SeatState::Dropped}));
    // The seat stays its player's: no one else may take it, dropped or played by the computer.
    EXPECT_EQ(refusal(say(9, helloFrame("じろう", R"(,"seat":2)")), 9), "full");
    // Connection 3 is reported as heard just before the tick, so that its own silence plays no
    // part in the outcome.
    table.heard(3, now + seconds(59));
    table.tick(now + seconds(59));
    EXPECT_EQ(table.seats()[1].state, SeatState::Dropped);
    table.heard(3, now + seconds(60));
    // The limit is inclusive: at 59 s the seat is still dropped, at exactly 60 s the computer has
    // it.
    events = table.tick(now + seconds(60));
    EXPECT_EQ(table.seats()[1].state, SeatState::Computer);
    EXPECT_EQ(lastOf(events), (Event{.kind = Event::Seat, .seat = 2, .state = SeatState::Computer}));
    // Seat 3 is taken and seat 2 is held for its token, so a hello that names no seat finds none
    // free.
    EXPECT_EQ(refusal(say(10, helloFrame("じろう")), 10), "full");
    // say uses now, so it is moved past the last tick to keep time from running backwards.
    now += seconds(61);
    events = say(8, helloFrame("はなこ", R"(,"token":")" + token + "\""));
    EXPECT_EQ(table.seats()[1].state, SeatState::Connected);
    // Unlike a takeover from a live connection, this return changes who plays the seat, so the
    // game gets a Seat event.
    EXPECT_EQ(lastOf(events), (Event{.kind = Event::Seat, .seat = 2, .state = SeatState::Connected}));
}

TEST_F(TableTest, ADroppedSeatWhoseTurnHasWaitedTheGraceGetsTheComputerSooner) {
    struct Case {
        int waitingSeat;
        // Both are counted from kStart, which is also when the wait begins.
        seconds dropAt, standInAt;
    };
    const Case cases[] = {
        {2, seconds(50), seconds(60)},    // its turn began 60 s ago
        {2, seconds(100), seconds(100)},  // it idled its whole turn, then dropped
        {3, seconds(50), seconds(110)},   // another seat's turn: the full grace
        {0, seconds(0), seconds(60)},
    };
    for (const Case& c : cases) {
        SeatTable t({{Owner::Remote, ""}, {Owner::Remote, ""}, {Owner::Remote, ""}}, kCode, "c");
        t.open(2, "192.0.2.2", kStart);
        t.receive(2, helloFrame("a"), kStart);
        // The bye also frees connection number 2, which the loop below opens again for seat 2.
        t.receive(2, R"({"t":"bye"})", kStart);  // seat 1 to the computer: only seat 2 is watched
        for (int s : {2, 3}) {
            t.open(ConnId(s), "192.0.2.2", kStart);
            // The names must differ from each other and from seat 1's "a": 'a' + 2 gives "c" and
            // 'a' + 3 gives "d".
            t.receive(ConnId(s), helloFrame(std::string(1, char('a' + s)), ",\"seat\":" + std::to_string(s)), kStart);
        }
        t.waitFor(c.waitingSeat, kStart);
        t.closed(2, kStart + c.dropAt);
        // Starting at the drop itself matters for the second case, whose single pass at 100 s
        // expects the computer at once. The first case passes 50 to 59 as dropped and ends at 60.
        for (seconds s = c.dropAt; s <= c.standInAt; ++s) {
            t.heard(3, kStart + s);
            t.tick(kStart + s);
            const SeatState want = s < c.standInAt ? SeatState::Dropped : SeatState::Computer;
            ASSERT_EQ(t.seats()[1].state, want) << "waiting " << c.waitingSeat << ", dropped at " << c.dropAt.count()
                                                 << " s, at " << s.count() << " s";
        }
    }
}

TEST_F(TableTest, AGraceOfItsOwnLength) {
    // The last argument is the grace; tables built without it use 60 s.
    SeatTable t({{Owner::Remote, ""}}, kCode, "c", seconds(10));
    t.open(1, "192.0.2.1", now);
    t.receive(1, helloFrame("a"), now);
    t.closed(1, now);
    t.tick(now + seconds(9));
    EXPECT_EQ(t.seats()[0].state, SeatState::Dropped);
    t.tick(now + seconds(10));
    EXPECT_EQ(t.seats()[0].state, SeatState::Computer);
}

// The clock does not move and no tick runs: a bye skips the dropped state and its grace.
TEST_F(TableTest, ByeHandsTheSeatToTheComputerAtOnce) {
    join(2, "はなこ");
    const Events events = table.receive(2, R"({"t":"bye"})", now);
    EXPECT_TRUE(closes(events, 2));
    EXPECT_EQ(table.seats()[1].state, SeatState::Computer);
    // The player who left is not kept on as a watcher.
    EXPECT_EQ(table.watchers(), 0);
    EXPECT_TRUE(closes(say(5, R"({"t":"bye"})"), 5));  // a connection that never said hello
}

TEST_F(TableTest, TheComputerStandsInForASeatNobodyTookAndALateComerMayStillTakeIt) {
    Events events = table.standIn(2);
    EXPECT_EQ(events, (Events{{.kind = Event::Seat, .seat = 2, .state = SeatState::Computer}}));
    EXPECT_TRUE(table.standIn(1).empty());  // a local seat has no stand-in
    // No token is needed here, because the computer took a seat that had no player. A seat the
    // computer plays for a dropped player would be refused as "full".
    join(9, "はなこ", R"(,"seat":2)");
    EXPECT_EQ(table.seats()[1].state, SeatState::Connected);
    EXPECT_TRUE(table.standIn(2).empty());  // a connected seat keeps its person
}

// noncesIn turns true once no connected remote seat still owes a nonce, and closeNonces then fixes
// the list the dice are seeded from.
TEST_F(TableTest, EachSeatSendsOneNonceBeforeTheyCloseAndTheyComeBackInSeatOrder) {
    const std::string n2 = R"({"t":"nonce","value":"22222222222222222222222222222222"})";
    const std::string n3 = R"({"t":"nonce","value":"33333333333333333333333333333333"})";
    join(2, "はなこ");
    join(3, "たろう");
    EXPECT_FALSE(table.noncesIn());
    EXPECT_TRUE(table.receive(3, n3, now).empty());
    EXPECT_FALSE(table.noncesIn());
    EXPECT_EQ(refusal(table.receive(3, n2, now), 3), "turn");  // one each
    // The refused second nonce must not replace the first, or a player could change a value
    // already given.
    EXPECT_EQ(table.seats()[2].nonce, "33333333333333333333333333333333");
    table.closed(2, now);
    EXPECT_TRUE(table.noncesIn());  // a dropped seat is not waited for
    // There is one entry for each seat, in seat order, and "" where none was sent: the local seat,
    // the dropped one and the computer's. Seat 3's value is therefore at index 2.
    EXPECT_EQ(table.closeNonces(), (std::vector<std::string>{"", "", "33333333333333333333333333333333", ""}));
    // Seat 2 is connected again and has not sent a nonce, so the refusal that follows comes from
    // the closing alone.
    join(4, "はなこ", R"(,"token":")" + table.seats()[1].token + "\"");
    EXPECT_EQ(refusal(table.receive(4, n2, now), 4), "turn");  // too late: the dice are seeded
}

TEST_F(TableTest, ChatGoesToEveryoneWithTheSendersName) {
    join(2, "はなこ");
    say(5, watchFrame("みる"));
    const Events events = table.receive(5, R"({"t":"chat","text":"がんばって"})", now);
    const std::string want = R"({"t":"chat","from":"みる","text":"がんばって"})";
    // The sender's name comes from the table, as the chat frame carries only the text. The strings
    // are compared unparsed, so the order of the keys counts here.
    EXPECT_EQ(sentTo(events, 2), std::vector<std::string>{want});
    EXPECT_EQ(sentTo(events, 5), std::vector<std::string>{want});
    EXPECT_EQ(lastOf(events), (Event{.kind = Event::Chat, .text = "がんばって", .from = "みる"}));
}

TEST(Dice, AClientChecksTheEndAgainstTheCommitItsWelcomeCarried) {
    // This is 2^53 + 1, which a double would round to 9007199254740992. It would be caught if the
    // seed passed through a floating-point JSON number on its way to the client.
    const uint64_t hostSeed = 9007199254740993ull;  // past 2^53
    const std::string salt = newSalt();
    // The commit is made before any nonce arrives, which binds the host to its seed before it can
    // see them. Seat 2 is the computer's, so connections 1 and 3 get seats 1 and 3.
    SeatTable table({{Owner::Remote, ""}, {Owner::Cpu, "CPU"}, {Owner::Remote, ""}}, kCode, commitText(hostSeed, salt));
    std::string commit;
    for (ConnId c : {1, 3}) {
        table.open(c, "192.0.2.1", kStart);
        const Events events = table.receive(c, helloFrame("p" + std::to_string(c)), kStart);
        commit = parsed(sentTo(events, c).at(0))["commit"];
    }
    // Connection 1 sends no nonce, so the list closes as "", "" and seat 3's value.
    table.receive(3, R"({"t":"nonce","value":"33333333333333333333333333333333"})", kStart);
    const std::vector<std::string> nonces = table.closeNonces();
    const uint64_t seeded = gameSeed(hostSeed, nonces);

    const nlohmann::json end = parsed(encodeEnd(hostSeed, salt, nonces, "record"));
    const std::string seed = end["seed"];
    // The client hashes the seed's decimal text, a colon and the salt, taken from the end message
    // alone, and compares it with the commit from its welcome.
    EXPECT_EQ(sha256Hex(seed + ":" + std::string(end["salt"])), commit);
    EXPECT_EQ(end["nonces"][2], "33333333333333333333333333333333");  // seat 3 finds its own
    // With the seed and nonces from the end message, the client reaches the same game seed as the
    // host. stoull keeps all 64 bits of the seed.
    EXPECT_EQ(gameSeed(std::stoull(seed), end["nonces"].get<std::vector<std::string>>()), seeded);
    EXPECT_EQ(base64Decode(std::string(end["record"])), "record");
    EXPECT_NE(seeded, gameSeed(hostSeed, {"", "", ""}));  // the nonce counted
}

}  // namespace
}  // namespace tw::net
