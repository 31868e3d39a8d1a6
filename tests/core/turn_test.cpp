/*
 * Plays short games on a ring and checks how the turn passes from seat to seat: GO presses, CPU
 * ticks, Esc, resting seats, the round count and the finish. The turn tests lay out board and
 * seats, start the game, act through g or helpers such as playTurn, then read the session, the
 * state and the log. Some write to the session between actions to reach a rare situation. The last
 * tests cover seeded CPU games, the random source and the twips geometry.
 */
#include <gtest/gtest.h>

#include "fixture.h"

using namespace tw;
using namespace tw::test;

namespace {

// Members initialise in declaration order, so h must stay before g, and g before m. m is a live
// view, read again after each action.
struct TurnTest : ::testing::Test {
    HeadlessGame h{42};
    Game& g = h.game;
    const GameState& m = g.state();

    // Recording is switched on before the game starts, so the log may hold entries older than a
    // test's first press.
    void start(const std::string& seats, int16_t limit = 25, int ring = 8) {
        makeRing(sessionOf(g), ring);
        setupSeats(g, seats, limit);
        h.record = true;
        g.startNewGame();
    }
    int countLog(const std::string& line) const {
        return int(std::count(h.log.begin(), h.log.end(), line));
    }
};

TEST_F(TurnTest, NewGameWaitsForSeatZero) {
    start("MM");
    EXPECT_EQ(sessionOf(g).currentSeat, -1);
    EXPECT_EQ(sessionOf(g).phase, Phase::Waiting);
    EXPECT_EQ(sessionOf(g).captionBase, "Tallowin  <Ring>");
    EXPECT_EQ(m.round, 1);
    EXPECT_EQ(m.goKind, GoKind::Turn);
    EXPECT_EQ(m.goSeat, 0);
    EXPECT_FALSE(m.pieces[2].visible);
    EXPECT_FALSE(m.pieces[3].visible);
    EXPECT_FALSE(m.timers.timCPUMain.running);
}

TEST_F(TurnTest, FirstGoRollsForSeatZero) {
    start("MM");
    g.pressGo();
    EXPECT_EQ(sessionOf(g).currentSeat, 0);
    EXPECT_EQ(sessionOf(g).phase, Phase::Moving);
    EXPECT_GE(sessionOf(g).movesLeft, 1);
    EXPECT_LE(sessionOf(g).movesLeft, 6);
    EXPECT_EQ(m.die + 1, sessionOf(g).movesLeft);
    EXPECT_FALSE(m.goEnabled);
    EXPECT_TRUE(m.lit[0]);
    EXPECT_EQ(h.log[2], "sound begin");
    // No window shows the frames: the roll is over at once, after its 51 draws.
    EXPECT_FALSE(m.rolling());
    // A second source with the fixture's seed repeats the roll, which works only while the game
    // draws nothing before it. The last frame decides the face: a draw of 0.5 gives die 3, a move
    // of 4.
    RandomSource replay(42);
    int face = 0;
    for (int frame = 0; frame < kRollFrames; ++frame) face = int(replay.next() * 6);
    EXPECT_EQ(m.die, face);
}

TEST_F(TurnTest, CpuSeatZeroStartsItsTimerAtOnce) {
    start("CM");
    EXPECT_TRUE(m.timers.timCPUMain.running);
}

TEST_F(TurnTest, OneSeatCountsARoundAfterEveryMove) {
    start("M");
    for (int round = 1; round <= 3; ++round) {
        playTurn(h);
        EXPECT_EQ(sessionOf(g).currentSeat, 0);
        EXPECT_EQ(sessionOf(g).turnNumber, round + 1);
        EXPECT_EQ(m.round, round + 1);
        EXPECT_EQ(m.goSeat, 0);
        EXPECT_TRUE(m.goEnabled);
    }
}

// Four seats times 25 rounds make 100 turns. The round stays at 25 afterwards, and the results
// wait for one more press.
TEST_F(TurnTest, FourSeatsFinishAfterTheHundredthTurn) {
    start("MMMM", 25);
    for (int turn = 1; turn <= 100; ++turn) {
        ASSERT_EQ(m.goKind, GoKind::Turn) << "turn " << turn;
        playTurn(h);
    }
    EXPECT_EQ(m.goKind, GoKind::Finish);
    EXPECT_TRUE(m.goEnabled);
    EXPECT_EQ(m.round, 25);
    g.pressGo();
    EXPECT_TRUE(h.resultsShown);
    EXPECT_EQ(h.log.back(), "results");
    EXPECT_EQ(h.log[h.log.size() - 2], "sound begin");
}

// A limit of 0 or -1 means no limit. 400 turns of two seats are 200 rounds, counted from 1, hence
// 201.
TEST_F(TurnTest, LimitsBelowOneNeverFinish) {
    for (int16_t limit : {int16_t(-1), int16_t(0)}) {
        HeadlessGame local(7);
        makeRing(sessionOf(local.game), 5);
        setupSeats(local.game, "MM", limit);
        local.game.startNewGame();
        for (int turn = 0; turn < 400; ++turn) {
            playTurn(local);
            ASSERT_EQ(local.game.state().goKind, GoKind::Turn) << "limit " << limit;
        }
        EXPECT_EQ(sessionOf(local.game).turnNumber, 201);
    }
}

// A press must not depend on the seat's name: GO for a seat called "Finish" still starts a walk.
TEST_F(TurnTest, SeatsNamedLikeTheOtherPressesPlayNormally) {
    makeRing(sessionOf(g), 8);
    setupSeats(g, "MM");
    sessionOf(g).players[0].name = "Finish";
    sessionOf(g).players[1].name = "CPU の再開";
    g.startNewGame();
    for (int seat : {0, 1, 0}) {
        g.pressGo();
        EXPECT_EQ(sessionOf(g).currentSeat, seat);
        EXPECT_EQ(sessionOf(g).phase, Phase::Moving);
        finishWalk(h);
    }
    EXPECT_FALSE(h.resultsShown);
}

// The press uses up the resting seat's turn and clears its flag, but rolls nothing, so die,
// movesLeft and square keep their values and GO passes to seat 2 at once.
TEST_F(TurnTest, RestingSeatIsSkippedOnceAndKeepsTheDie) {
    start("MMM");
    playTurn(h);  // seat 0
    sessionOf(g).players[1].resting = true;
    const int dice = m.die;
    const int16_t moves = sessionOf(g).movesLeft;
    const GridPoint pos = sessionOf(g).players[1].pos;
    h.log.clear();
    g.pressGo();  // seat 1 sits out
    EXPECT_EQ(h.log, std::vector<std::string>{"sound begin"});
    EXPECT_EQ(sessionOf(g).currentSeat, 1);
    EXPECT_EQ(sessionOf(g).players[1].resting, 0);
    EXPECT_EQ(sessionOf(g).players[1].pos, pos);
    EXPECT_EQ(m.die, dice);
    EXPECT_EQ(sessionOf(g).movesLeft, moves);
    EXPECT_EQ(sessionOf(g).phase, Phase::Waiting);
    EXPECT_TRUE(m.goEnabled);
    EXPECT_EQ(m.goSeat, 2);
    playTurn(h);  // seat 2
    playTurn(h);  // seat 0
    g.pressGo();  // seat 1 plays again
    EXPECT_EQ(sessionOf(g).currentSeat, 1);
    EXPECT_EQ(sessionOf(g).phase, Phase::Moving);
}

// Sitting out still counts as the last seat's turn: turnNumber goes from 1 to 2, past the limit of
// 1, without a walk.
TEST_F(TurnTest, RestingLastSeatEndsTheRound) {
    start("MM", 1);
    playTurn(h);
    sessionOf(g).players[1].resting = true;
    g.pressGo();
    EXPECT_EQ(sessionOf(g).turnNumber, 2);
    EXPECT_EQ(m.goKind, GoKind::Finish);
}

// 32767 is the largest int16_t; the second move must leave the counter there instead of wrapping
// it to a negative round.
TEST_F(TurnTest, RoundCounterStopsAt32767) {
    start("M", -1);
    sessionOf(g).turnNumber = 32766;
    playTurn(h);
    playTurn(h);
    EXPECT_EQ(sessionOf(g).turnNumber, 32767);
    EXPECT_EQ(m.goKind, GoKind::Turn);
    EXPECT_EQ(m.round, 32767);
}

// The counter cannot rise above this limit, so a check that waits for turnNumber to exceed it
// would never end the game.
TEST_F(TurnTest, LimitOf32767StillFinishes) {
    start("M", 32767);
    sessionOf(g).turnNumber = 32767;
    playTurn(h);
    EXPECT_EQ(m.goKind, GoKind::Finish);
    EXPECT_EQ(sessionOf(g).turnNumber, 32767);
}

// cpuButton decides only whether a tick may press GO. With it off the seat stays at -1, yet a tick
// during a walk still takes one step.
TEST_F(TurnTest, CpuTickPressesGoOnlyWhenAllowed) {
    start("CM");
    stateOf(g).switches.cpuButton = false;
    g.tickCPUMain();
    EXPECT_EQ(sessionOf(g).currentSeat, -1);
    g.pressGo();  // a person presses GO for the CPU seat, which then walks by itself
    ASSERT_EQ(sessionOf(g).phase, Phase::Moving);
    const int16_t before = sessionOf(g).movesLeft;
    g.tickCPUMain();
    EXPECT_EQ(sessionOf(g).movesLeft, before - 1);
    stateOf(g).switches.cpuButton = true;
    finishWalk(h);
    playTurn(h);  // seat 1, a person
    ASSERT_TRUE(m.timers.timCPUMain.running);
    g.tickCPUMain();
    EXPECT_EQ(sessionOf(g).currentSeat, 0);
    EXPECT_EQ(sessionOf(g).phase, Phase::Moving);
}

// Esc turns GO into a resume press and leaves the walk as it was. After resuming, GO is disabled
// again because the piece is still moving.
TEST_F(TurnTest, EscPausesAndGoResumesTheCpuMove) {
    start("CM");
    g.pressGo();
    ASSERT_TRUE(m.timers.timCPUMain.running);
    g.pressEsc();
    EXPECT_FALSE(m.timers.timCPUMain.running);
    EXPECT_EQ(m.goKind, GoKind::Resume);
    EXPECT_TRUE(m.goEnabled);
    EXPECT_EQ(h.log.back(), "paused");
    const int16_t moves = sessionOf(g).movesLeft;
    g.pressGo();
    EXPECT_EQ(m.goKind, GoKind::Turn);
    EXPECT_EQ(m.goSeat, 0);
    EXPECT_FALSE(m.goEnabled);
    EXPECT_TRUE(m.timers.timCPUMain.running);
    EXPECT_EQ(sessionOf(g).movesLeft, moves);
    EXPECT_EQ(h.log.back(), "sound begin");
    h.fireNextTimer();
    EXPECT_EQ(sessionOf(g).movesLeft, moves - 1);
}

// Paused before any roll, so resuming gives back a pending GO, which must be enabled, unlike in
// mid-walk.
TEST_F(TurnTest, EscWhileWaitingForACpuGoResumesEnabled) {
    start("CM");
    ASSERT_TRUE(m.timers.timCPUMain.running);
    g.pressEsc();
    g.pressGo();
    EXPECT_EQ(sessionOf(g).currentSeat, -1);  // the resume press rolls nothing
    EXPECT_EQ(m.goKind, GoKind::Turn);
    EXPECT_EQ(m.goSeat, 0);
    EXPECT_TRUE(m.goEnabled);
    EXPECT_TRUE(m.timers.timCPUMain.running);
}

TEST_F(TurnTest, EscWithoutRunningCpuDoesNothing) {
    start("MM");
    h.log.clear();
    g.pressEsc();
    EXPECT_EQ(m.goKind, GoKind::Turn);
    EXPECT_TRUE(h.log.empty());
}

// The pause has to remember which press it replaced: the first GO only brings Finish back, the
// second shows the results.
TEST_F(TurnTest, PauseInTheFinishStateResumesToFinish) {
    start("C", 1);
    g.pressGo();
    finishWalk(h);
    ASSERT_EQ(m.goKind, GoKind::Finish);
    ASSERT_TRUE(m.timers.timCPUMain.running);
    g.pressEsc();
    g.pressGo();
    EXPECT_EQ(m.goKind, GoKind::Finish);
    EXPECT_FALSE(h.resultsShown);
    g.pressGo();
    EXPECT_TRUE(h.resultsShown);
}

TEST(HeadlessGameTest, WholeCpuGameRunsToTheResults) {
    HeadlessGame h(2024);
    makeRing(sessionOf(h.game), 12);
    setupSeats(h.game, "CCCC", 25);
    int turns = 0;
    h.onTrace = [&](const TraceEvent& e) { turns += e.kind == TraceEvent::Turn; };
    h.game.startNewGame();
    ASSERT_TRUE(h.runUntilResults());
    EXPECT_EQ(turns, 100);
    EXPECT_EQ(h.game.state().round, 25);
    EXPECT_FALSE(h.game.state().timers.timCPUMain.running);
    EXPECT_GT(h.nowMs, 100 * 1000);  // at least one paced second per turn
}

// The fork makes the route, not just the length of a move, depend on the source. Comparing two
// seeds also rules out a match of empty lists.
TEST(HeadlessGameTest, SameSeedPlaysTheSameGame) {
    auto play = [](uint64_t seed) {
        HeadlessGame h(seed);
        makeRing(sessionOf(h.game), 6);
        setExits(sessionOf(h.game), {2, 0}, {{3, 0}, {0, 0}});  // a fork
        setupSeats(h.game, "CC", 5);
        std::vector<int> steps;
        h.onTrace = [&](const TraceEvent& e) {
            if (e.kind == TraceEvent::Step) steps.push_back(e.at.x);
        };
        h.game.startNewGame();
        h.runUntilResults();
        return steps;
    };
    EXPECT_EQ(play(5), play(5));
    EXPECT_NE(play(5), play(6));
}

TEST(RandomSourceTest, GivesTheSameNumbersForASeed) {
    RandomSource r(1);
    // SplitMix64's first output for seed 1, as the algorithm defines it.
    EXPECT_EQ(r.nextBits(), 0x910A2DEC89025CC1ull);
    // next() must stay below 1: the roll takes int(x * 6), and 1.0 would give 6, past the last
    // face, 5.
    RandomSource a(99), b(99);
    for (int i = 0; i < 1000; ++i) {
        const double x = a.next();
        ASSERT_EQ(x, b.next());
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
    }
}

TEST(GeometryTest, PointsInTwipsFallOnSquares) {
    struct Case {
        double px, py;
        GridPoint square;
    };
    for (const Case& c : {Case{0, 0, {0, 0}}, Case{479, 479, {0, 0}}, Case{479.4, 0, {0, 0}},
                          Case{479.5, 0, {1, 0}} /* half to even: 480 */,
                          Case{478.5, 959.5, {0, 2}} /* 478 and 960 */, Case{480, 960, {1, 2}}}) {
        EXPECT_EQ(squareAtTwips(c.px, c.py), c.square) << c.px << "," << c.py;
    }
}

}  // namespace
