#include <gtest/gtest.h>

#include "fixture.h"

using namespace tw;
using namespace tw::test;

namespace {

struct TurnTest : ::testing::Test {
    HeadlessGame h{42};
    Game& g = h.game;
    MainWindowModel& m = g.ui.frmMain;

    void start(const std::string& seats, int16_t limit = 25, int ring = 8) {
        makeRing(g.session, ring);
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
    EXPECT_EQ(g.session.currentSeat, -1);
    EXPECT_EQ(g.session.phase, Phase::Waiting);
    EXPECT_EQ(m.caption, "Tallowin  <Ring> 第1ﾀｰﾝ");
    EXPECT_EQ(m.cmdOK.caption, "ﾌﾟﾚｲﾔｰ 1");
    EXPECT_EQ(m.backOk, 0x0000FFu);
    EXPECT_FALSE(m.unit[2].visible);
    EXPECT_FALSE(m.unit[3].visible);
    EXPECT_FALSE(m.timCPUMain.running);
}

TEST_F(TurnTest, FirstGoRollsForSeatZero) {
    start("MM");
    g.pressGo();
    EXPECT_EQ(g.session.currentSeat, 0);
    EXPECT_EQ(g.session.phase, Phase::Moving);
    EXPECT_GE(g.session.movesLeft, 1);
    EXPECT_LE(g.session.movesLeft, 6);
    EXPECT_EQ(m.txtMove, std::to_string(g.session.movesLeft));
    EXPECT_EQ(m.picDice + 1, g.session.movesLeft);
    EXPECT_FALSE(m.cmdOK.enabled);
    EXPECT_EQ(m.toBox[0].colour, seatColour(0));
    EXPECT_TRUE(m.toBox[0].visible);
    EXPECT_EQ(h.log[2], "sound begin.wav");
    // 51 frames, the last one the face that stays.
    EXPECT_EQ(std::count_if(h.log.begin(), h.log.end(), [](const std::string& l) { return l.rfind("die ", 0) == 0; }), 51);
    EXPECT_EQ(h.log[3 + 50], "die " + std::to_string(m.picDice));
}

TEST_F(TurnTest, CpuSeatZeroStartsItsTimerAtOnce) {
    start("CM");
    EXPECT_TRUE(m.timCPUMain.running);
}

TEST_F(TurnTest, OneSeatCountsARoundAfterEveryMove) {
    start("M");
    for (int round = 1; round <= 3; ++round) {
        playTurn(g);
        EXPECT_EQ(g.session.currentSeat, 0);
        EXPECT_EQ(g.session.turnNumber, round + 1);
        EXPECT_EQ(m.caption, "Tallowin  <Ring> 第" + std::to_string(round + 1) + "ﾀｰﾝ");
        EXPECT_EQ(m.cmdOK.caption, "ﾌﾟﾚｲﾔｰ 1");
        EXPECT_TRUE(m.cmdOK.enabled);
    }
}

TEST_F(TurnTest, FourSeatsFinishAfterTheHundredthTurn) {
    start("MMMM", 25);
    for (int turn = 1; turn <= 100; ++turn) {
        ASSERT_EQ(m.goKind, GoKind::Turn) << "turn " << turn;
        playTurn(g);
    }
    EXPECT_EQ(m.goKind, GoKind::Finish);
    EXPECT_EQ(m.cmdOK.caption, "Finish");
    EXPECT_EQ(m.backOk, kButtonFace);
    EXPECT_TRUE(m.cmdOK.enabled);
    EXPECT_EQ(m.caption, "Tallowin  <Ring> 第25ﾀｰﾝ");
    g.pressGo();
    EXPECT_TRUE(h.resultsShown);
    EXPECT_EQ(h.log.back(), "results");
    EXPECT_EQ(h.log[h.log.size() - 2], "sound begin.wav");
}

TEST_F(TurnTest, LimitsBelowOneNeverFinish) {
    for (int16_t limit : {int16_t(-1), int16_t(0)}) {
        HeadlessGame local(7);
        makeRing(local.game.session, 5);
        setupSeats(local.game, "MM", limit);
        local.game.startNewGame();
        for (int turn = 0; turn < 400; ++turn) {
            playTurn(local.game);
            ASSERT_EQ(local.game.ui.frmMain.goKind, GoKind::Turn) << "limit " << limit;
        }
        EXPECT_EQ(local.game.session.turnNumber, 201);
    }
}

TEST_F(TurnTest, SeatsNamedLikeTheOtherPressesPlayNormally) {
    makeRing(g.session, 8);
    setupSeats(g, "MM");
    g.session.players[0].name = "Finish";
    g.session.players[1].name = "CPU の再開";
    g.startNewGame();
    for (int seat : {0, 1, 0}) {
        g.pressGo();
        EXPECT_EQ(g.session.currentSeat, seat);
        EXPECT_EQ(g.session.phase, Phase::Moving);
        finishWalk(g);
    }
    EXPECT_FALSE(h.resultsShown);
}

TEST_F(TurnTest, RestingSeatIsSkippedOnceAndKeepsTheDie) {
    start("MMM");
    playTurn(g);  // seat 0
    g.session.players[1].resting = true;
    const int dice = m.picDice;
    const std::string moves = m.txtMove;
    const GridPoint pos = g.session.players[1].pos;
    h.log.clear();
    g.pressGo();  // seat 1 sits out
    EXPECT_EQ(h.log, std::vector<std::string>{"sound begin.wav"});
    EXPECT_EQ(g.session.currentSeat, 1);
    EXPECT_EQ(g.session.players[1].resting, 0);
    EXPECT_EQ(g.session.players[1].pos, pos);
    EXPECT_EQ(m.picDice, dice);
    EXPECT_EQ(m.txtMove, moves);
    EXPECT_EQ(g.session.phase, Phase::Waiting);
    EXPECT_TRUE(m.cmdOK.enabled);
    EXPECT_EQ(m.cmdOK.caption, "ﾌﾟﾚｲﾔｰ 3");
    playTurn(g);  // seat 2
    playTurn(g);  // seat 0
    g.pressGo();  // seat 1 plays again
    EXPECT_EQ(g.session.currentSeat, 1);
    EXPECT_EQ(g.session.phase, Phase::Moving);
}

TEST_F(TurnTest, RestingLastSeatEndsTheRound) {
    start("MM", 1);
    playTurn(g);
    g.session.players[1].resting = true;
    g.pressGo();
    EXPECT_EQ(g.session.turnNumber, 2);
    EXPECT_EQ(m.goKind, GoKind::Finish);
}

TEST_F(TurnTest, RoundCounterStopsAt32767) {
    start("M", -1);
    g.session.turnNumber = 32766;
    playTurn(g);
    playTurn(g);
    EXPECT_EQ(g.session.turnNumber, 32767);
    EXPECT_EQ(m.goKind, GoKind::Turn);
    EXPECT_EQ(m.caption, "Tallowin  <Ring> 第32767ﾀｰﾝ");
}

TEST_F(TurnTest, LimitOf32767StillFinishes) {
    start("M", 32767);
    g.session.turnNumber = 32767;
    playTurn(g);
    EXPECT_EQ(m.goKind, GoKind::Finish);
    EXPECT_EQ(g.session.turnNumber, 32767);
}

TEST_F(TurnTest, CpuTickPressesGoOnlyWhenAllowed) {
    start("CM");
    g.ui.frmConf.chkCpuButton = false;
    g.tickCPUMain();
    EXPECT_EQ(g.session.currentSeat, -1);
    g.pressGo();  // a person presses GO for the CPU seat, which then walks by itself
    ASSERT_EQ(g.session.phase, Phase::Moving);
    const int16_t before = g.session.movesLeft;
    g.tickCPUMain();
    EXPECT_EQ(g.session.movesLeft, before - 1);
    g.ui.frmConf.chkCpuButton = true;
    finishWalk(g);
    playTurn(g);  // seat 1, a person
    ASSERT_TRUE(m.timCPUMain.running);
    g.tickCPUMain();
    EXPECT_EQ(g.session.currentSeat, 0);
    EXPECT_EQ(g.session.phase, Phase::Moving);
}

TEST_F(TurnTest, EscPausesAndGoResumesTheCpuMove) {
    start("CM");
    g.pressGo();
    ASSERT_TRUE(m.timCPUMain.running);
    g.pressEsc();
    EXPECT_FALSE(m.timCPUMain.running);
    EXPECT_EQ(m.cmdOK.caption, "CPU の再開");
    EXPECT_TRUE(m.cmdOK.enabled);
    EXPECT_EQ(h.log.back(), "message CPU の一時停止|報告");
    const int16_t moves = g.session.movesLeft;
    g.pressGo();
    EXPECT_EQ(m.cmdOK.caption, "ﾌﾟﾚｲﾔｰ 1");
    EXPECT_FALSE(m.cmdOK.enabled);
    EXPECT_TRUE(m.timCPUMain.running);
    EXPECT_EQ(g.session.movesLeft, moves);
    EXPECT_EQ(h.log.back(), "sound begin.wav");
    h.fireNextTimer();
    EXPECT_EQ(g.session.movesLeft, moves - 1);
}

TEST_F(TurnTest, EscWhileWaitingForACpuGoResumesEnabled) {
    start("CM");
    ASSERT_TRUE(m.timCPUMain.running);
    g.pressEsc();
    g.pressGo();
    EXPECT_EQ(g.session.currentSeat, -1);  // the resume press rolls nothing
    EXPECT_EQ(m.cmdOK.caption, "ﾌﾟﾚｲﾔｰ 1");
    EXPECT_TRUE(m.cmdOK.enabled);
    EXPECT_TRUE(m.timCPUMain.running);
}

TEST_F(TurnTest, EscWithoutRunningCpuDoesNothing) {
    start("MM");
    h.log.clear();
    g.pressEsc();
    EXPECT_EQ(m.cmdOK.caption, "ﾌﾟﾚｲﾔｰ 1");
    EXPECT_TRUE(h.log.empty());
}

TEST_F(TurnTest, PauseInTheFinishStateResumesToFinish) {
    start("C", 1);
    g.pressGo();
    finishWalk(g);
    ASSERT_EQ(m.goKind, GoKind::Finish);
    ASSERT_TRUE(m.timCPUMain.running);
    g.pressEsc();
    g.pressGo();
    EXPECT_EQ(m.cmdOK.caption, "Finish");
    EXPECT_FALSE(h.resultsShown);
    g.pressGo();
    EXPECT_TRUE(h.resultsShown);
}

TEST(HeadlessGameTest, WholeCpuGameRunsToTheResults) {
    HeadlessGame h(2024);
    makeRing(h.game.session, 12);
    setupSeats(h.game, "CCCC", 25);
    int turns = 0;
    h.onTrace = [&](const TraceEvent& e) { turns += e.kind == TraceEvent::Turn; };
    h.game.startNewGame();
    ASSERT_TRUE(h.runUntilResults());
    EXPECT_EQ(turns, 100);
    EXPECT_EQ(h.game.ui.frmMain.caption, "Tallowin  <Ring> 第25ﾀｰﾝ");
    EXPECT_FALSE(h.game.ui.frmMain.timCPUMain.running);
    EXPECT_GT(h.nowMs, 100 * 1000);  // at least one paced second per turn
}

TEST(HeadlessGameTest, SameSeedPlaysTheSameGame) {
    auto play = [](uint64_t seed) {
        HeadlessGame h(seed);
        makeRing(h.game.session, 6);
        setExits(h.game.session, {2, 0}, {{3, 0}, {0, 0}});  // a fork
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
