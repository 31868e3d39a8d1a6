#include <gtest/gtest.h>

#include <map>

#include "fixture.h"

using namespace tw;
using namespace tw::test;

namespace {

// A 4 x 3 board around square (1, 1) with the current seat standing there, mid-move.
struct MovementTest : ::testing::Test {
    HeadlessGame h{11};
    Game& g = h.game;
    MainWindowModel& m = g.ui.frmMain;

    void SetUp() override {
        g.session.resetBoard(4, 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                g.session.cell(x, y).kind = PathCell;
                setExits(g.session, {int16_t(x), int16_t(y)}, {{1, 1}});
            }
        setupSeats(g, "MM");
        h.record = true;
        g.startNewGame();
        g.pressGo();
        standAt({1, 1}, {0, 1}, 3);
    }
    void standAt(GridPoint pos, GridPoint prev, int16_t moves) {
        Player& p = g.current();
        p.pos = pos;
        p.prevPos = prev;
        g.session.movesLeft = moves;
        g.session.phase = Phase::Moving;
    }
};

TEST_F(MovementTest, BoxesMarkTheExitsButNotTheWayBack) {
    setExits(g.session, {1, 1}, {{2, 1}, {0, 1}, {1, 2}});
    g.showMoveTargets();
    EXPECT_TRUE(m.toBox[0].visible);
    EXPECT_EQ(m.toBox[0].place, (TwipsPlace{960, 480}));
    EXPECT_FALSE(m.toBox[1].visible);  // (0, 1) is where the seat came from
    EXPECT_TRUE(m.toBox[2].visible);
    EXPECT_EQ(m.toBox[2].place, (TwipsPlace{480, 960}));
    EXPECT_EQ(h.log.back(), "centre 1,1");
}

// Leaving a square of three exits for one of one: only the new square's exit keeps a box.
TEST_F(MovementTest, BoxesOfTheSquareLeftAreHidden) {
    setExits(g.session, {1, 1}, {{2, 1}, {1, 0}, {1, 2}});
    setExits(g.session, {2, 1}, {{3, 1}});
    g.showMoveTargets();
    ASSERT_TRUE(m.toBox[1].visible && m.toBox[2].visible);
    g.pressBoard(MouseButton::Left, {2, 1});
    ASSERT_EQ(g.current().pos, (GridPoint{2, 1}));
    EXPECT_TRUE(m.toBox[0].visible);
    EXPECT_EQ(m.toBox[0].place, (TwipsPlace{1440, 480}));
    for (size_t i = 1; i < m.toBox.size(); ++i) EXPECT_FALSE(m.toBox[i].visible) << "box " << i + 1;
}

// The slot just above exitCount holds a square that is no exit: never a step, clicked or random.
TEST_F(MovementTest, TheSlotAboveTheCountIsNoExit) {
    setExits(g.session, {1, 1}, {{2, 1}, {1, 2}});
    g.session.cell(1, 1).exits[2] = {1, 0};  // slot 3
    EXPECT_FALSE(g.isAllowedStep({1, 0}));
    g.pressBoard(MouseButton::Left, {1, 0});
    EXPECT_EQ(g.current().pos, (GridPoint{1, 1}));
    for (int i = 0; i < 200; ++i) {
        standAt({1, 1}, {0, 1}, 3);
        g.stepAtRandom();
        EXPECT_NE(g.current().pos, (GridPoint{1, 0}));
    }
}

TEST_F(MovementTest, AcceptedStepMovesThePieceAndCountsDown) {
    setExits(g.session, {1, 1}, {{2, 1}});
    setExits(g.session, {2, 1}, {{3, 1}});
    h.log.clear();
    g.pressBoard(MouseButton::Left, {2, 1});
    EXPECT_EQ(g.current().pos, (GridPoint{2, 1}));
    EXPECT_EQ(g.current().prevPos, (GridPoint{1, 1}));
    EXPECT_EQ(m.unit[0].place, (TwipsPlace{960, 380}));
    EXPECT_EQ(g.session.movesLeft, 2);
    EXPECT_EQ(m.txtMove, "2");
    EXPECT_EQ(h.log.front(), "sound go.wav");
    EXPECT_EQ(h.log.back(), "centre 2,1");
}

TEST_F(MovementTest, RefusedStepsChangeNothing) {
    setExits(g.session, {1, 1}, {{2, 1}, {0, 1}});
    g.session.cell(1, 1).exits[4] = {1, 0};  // slot 5, above exitCount
    for (GridPoint target : {GridPoint{0, 1} /* back */, GridPoint{1, 0} /* unused slot */,
                             GridPoint{3, 2} /* no exit */}) {
        g.pressBoard(MouseButton::Left, target);
        EXPECT_EQ(g.current().pos, (GridPoint{1, 1}));
        EXPECT_EQ(g.session.movesLeft, 3);
    }
}

TEST_F(MovementTest, BoardPressesOnlyMoveAMansSeatWithTheLeftButton) {
    setExits(g.session, {1, 1}, {{2, 1}});
    struct Case {
        const char* what;
        MouseButton button;
        bool unitMove;
        Controller controller;
        Phase phase;
        int16_t seat;
    };
    for (const Case& c : {Case{"right button", MouseButton::Right, false, Controller::Man, Phase::Moving, 0},
                          Case{"automatic moving", MouseButton::Left, true, Controller::Man, Phase::Moving, 0},
                          Case{"CPU seat", MouseButton::Left, false, Controller::Cpu, Phase::Moving, 0},
                          Case{"waiting for GO", MouseButton::Left, false, Controller::Man, Phase::Waiting, 0},
                          Case{"before the first GO", MouseButton::Left, false, Controller::Man, Phase::Moving, -1}}) {
        g.session.currentSeat = 0;
        standAt({1, 1}, {0, 1}, 3);
        g.ui.frmConf.chkUnitMove = c.unitMove;
        g.current().controller = c.controller;
        g.session.phase = c.phase;
        g.session.currentSeat = c.seat;
        g.pressBoard(c.button, {2, 1});
        g.session.currentSeat = 0;
        EXPECT_EQ(g.current().pos, (GridPoint{1, 1})) << c.what;
    }
    g.ui.frmConf.chkUnitMove = false;
    g.current().controller = Controller::Man;
    g.session.phase = Phase::Moving;
    g.pressBoard(MouseButton::Left, {2, 1});
    EXPECT_EQ(g.current().pos, (GridPoint{2, 1}));
}

TEST_F(MovementTest, PressOnAPieceIsAPressOnItsSquare) {
    // Seat 1's piece stands on (2, 1), a target square; its image reaches 100 twips into (2, 0).
    setExits(g.session, {1, 1}, {{2, 1}});
    setExits(g.session, {2, 1}, {{3, 1}});
    g.session.players[1].pos = {2, 1};
    for (double iy : {0.0, 99.0, 479.0}) {
        const TwipsPlace p = pieceToBoard(g.session, 1, 10, iy);
        EXPECT_EQ(squareAtTwips(p.left, p.top), (GridPoint{2, 1})) << iy;
    }
    const TwipsPlace p = pieceToBoard(g.session, 1, 10, 50);
    g.pressBoard(MouseButton::Left, squareAtTwips(p.left, p.top));
    EXPECT_EQ(g.current().pos, (GridPoint{2, 1}));
}

TEST_F(MovementTest, RandomStepsUseOnlyAllowedExits) {
    // From (1, 1): exits (2, 1) and the way back (0, 1); slot 3 above exitCount names (1, 0).
    setExits(g.session, {1, 1}, {{2, 1}, {0, 1}});
    g.session.cell(1, 1).exits[2] = {1, 0};
    setExits(g.session, {2, 1}, {{1, 1}, {2, 2}});
    setExits(g.session, {2, 2}, {{2, 1}, {1, 1}});
    for (int i = 0; i < 300; ++i) {
        standAt({1, 1}, {0, 1}, 2);
        g.stepAtRandom();
        ASSERT_EQ(g.current().pos, (GridPoint{2, 1}));
        g.stepAtRandom();
        ASSERT_EQ(g.current().pos, (GridPoint{2, 2}));  // never back to (1, 1)
    }
}

TEST_F(MovementTest, TwoExitsToOneSquareDoubleItsOdds) {
    setExits(g.session, {1, 1}, {{2, 1}, {2, 1}, {1, 2}});
    std::map<int, int> reached;
    const int n = 6000;
    for (int i = 0; i < n; ++i) {
        standAt({1, 1}, {0, 1}, 5);
        g.stepAtRandom();
        ++reached[g.current().pos.x];
    }
    EXPECT_NEAR(double(reached[2]) / n, 2.0 / 3, 0.03);
    EXPECT_NEAR(double(reached[1]) / n, 1.0 / 3, 0.03);
}

TEST_F(MovementTest, DeadEndEndsTheWalkThere) {
    // (2, 1) leads only back to (1, 1), where the seat comes from.
    setExits(g.session, {1, 1}, {{2, 1}});
    setExits(g.session, {2, 1}, {{1, 1}});
    g.pressBoard(MouseButton::Left, {2, 1});
    EXPECT_EQ(g.session.movesLeft, 0);
    EXPECT_EQ(m.txtMove, "0");
    EXPECT_EQ(g.session.phase, Phase::Waiting);
    EXPECT_EQ(g.session.currentSeat, 0);
    EXPECT_EQ(m.cmdOK.caption, "ﾌﾟﾚｲﾔｰ 2");
    for (const TargetBox& box : m.toBox) EXPECT_FALSE(box.visible);
}

TEST_F(MovementTest, SquareWithoutExitsEndsTheRollAtOnce) {
    finishWalk(g);
    g.session.cell(g.session.players[1].pos).exitCount = 0;
    g.session.cell(g.session.players[1].pos).kind = RestCell;
    g.pressGo();  // seat 1 rolls on a square without exits
    EXPECT_EQ(g.session.movesLeft, 0);
    EXPECT_EQ(g.session.phase, Phase::Waiting);
    EXPECT_EQ(m.cmdOK.caption, "ﾌﾟﾚｲﾔｰ 1");
    g.stepAtRandom();  // and a stray tick cannot hang
    EXPECT_EQ(g.session.currentSeat, 1);
}

TEST_F(MovementTest, DeadEndSquareActsAsTheLandingSquare) {
    setExits(g.session, {1, 1}, {{2, 1}});
    setExits(g.session, {2, 1}, {{1, 1}});
    g.session.cell(2, 1).kind = RestCell;
    g.pressBoard(MouseButton::Left, {2, 1});
    EXPECT_TRUE(g.session.players[0].resting);
}

TEST_F(MovementTest, DieClickSwitchesAutomaticMovingDuringAWalk) {
    g.clickDie();
    EXPECT_TRUE(g.ui.frmConf.chkUnitMove);
    EXPECT_TRUE(m.timMove.running);
    g.clickDie();
    EXPECT_FALSE(g.ui.frmConf.chkUnitMove);
    EXPECT_FALSE(m.timMove.running);
    finishWalk(g);
    g.clickDie();  // waiting for GO: nothing
    EXPECT_FALSE(g.ui.frmConf.chkUnitMove);
    EXPECT_FALSE(m.timMove.running);
}

TEST_F(MovementTest, AutomaticMovingWalksAManSeat) {
    finishWalk(g);
    g.ui.frmConf.chkUnitMove = true;
    g.pressGo();
    ASSERT_TRUE(m.timMove.running);
    ASSERT_FALSE(m.timCPUMain.running);
    while (g.session.phase == Phase::Moving) ASSERT_TRUE(h.fireNextTimer());
    EXPECT_FALSE(m.timMove.running);
}

TEST_F(MovementTest, ViewStaysWhenMapMoveIsClear) {
    g.ui.frmConf.chkMapMove = false;
    setExits(g.session, {1, 1}, {{2, 1}});
    h.log.clear();
    g.pressBoard(MouseButton::Left, {2, 1});
    for (const std::string& line : h.log) EXPECT_NE(line.rfind("centre", 0), 0u) << line;
}

}  // namespace
