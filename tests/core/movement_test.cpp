/*
 * Checks how a walk goes square by square: which exits get a lit box, which presses and random
 * draws become steps, and how a walk ends. The fixture leaves seat 0 on (1, 1), come from (0, 1),
 * with three steps left; a test then rewrites a few exits and drives the game by press, random
 * step, GO or timer. The exit leading to prevPos is the way back and is refused. Edits go straight
 * into the session, so the lit boxes follow them only after showMoveTargets or the next step.
 */
#include <gtest/gtest.h>

#include <map>

#include "fixture.h"

using namespace tw;
using namespace tw::view;
using namespace tw::test;

namespace {

// A 4 x 3 board around square (1, 1) with the current seat standing there, mid-move.
struct MovementTest : ::testing::Test {
    HeadlessGame h{11};
    Game& g = h.game;
    // A reference to the live state, so each test reads the boxes, timers and goSeat as they stand
    // after its last action.
    const GameState& m = g.state();

    // Gives every square one exit, to (1, 1). Seats start with prevPos (0, 0), so that exit is not
    // the way back and the roll at GO leaves the walk open. standAt then overwrites the rolled
    // number, which frees the tests from its value. A step from (1, 1) to a square left with this
    // exit is a dead end.
    void SetUp() override {
        sessionOf(g).resetBoard(4, 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                sessionOf(g).cell(x, y).kind = PathCell;
                setExits(sessionOf(g), {int16_t(x), int16_t(y)}, {{1, 1}});
            }
        setupSeats(g, "MM");
        h.record = true;
        g.startNewGame();
        g.pressGo();
        standAt({1, 1}, {0, 1}, 3);
    }
    // Moves the current seat without a step being played. It leaves the phase alone and needs a
    // valid currentSeat. The fields are set before showMoveTargets, because the boxes depend on
    // both pos and prevPos.
    void standAt(GridPoint pos, GridPoint prev, int16_t moves) {
        Player& p = GameTestAccess::current(g);
        p.pos = pos;
        p.prevPos = prev;
        sessionOf(g).movesLeft = moves;
        g.showMoveTargets();  // lights the boxes, as the roll or the step before does
    }
};

TEST_F(MovementTest, BoxesMarkTheExitsButNotTheWayBack) {
    setExits(sessionOf(g), {1, 1}, {{2, 1}, {0, 1}, {1, 2}});
    g.showMoveTargets();
    EXPECT_TRUE(m.lit[0]);
    // Box i belongs to exits[i]. Squares are 480 twips wide, so (2, 1) lies at 2 * 480 = 960
    // across and 1 * 480 = 480 down.
    EXPECT_EQ(boxPlace(sessionOf(g).cell(g.current().pos).exits[0]), (TwipsPlace{960, 480}));
    EXPECT_FALSE(m.lit[1]);  // (0, 1) is where the seat came from
    EXPECT_TRUE(m.lit[2]);
    EXPECT_EQ(boxPlace(sessionOf(g).cell(g.current().pos).exits[2]), (TwipsPlace{480, 960}));
    EXPECT_EQ(h.log.back(), "centre 1,1");
}

// Leaving a square of three exits for one of one: only the new square's exit keeps a box.
TEST_F(MovementTest, BoxesOfTheSquareLeftAreHidden) {
    setExits(sessionOf(g), {1, 1}, {{2, 1}, {1, 0}, {1, 2}});
    setExits(sessionOf(g), {2, 1}, {{3, 1}});
    g.showMoveTargets();
    // All three boxes must be lit first, or the check that boxes 2 and 3 go dark would prove
    // nothing.
    ASSERT_TRUE(m.lit[1] && m.lit[2]);
    pressBoard(g, MouseButton::Left, {2, 1});
    ASSERT_EQ(g.current().pos, (GridPoint{2, 1}));
    EXPECT_TRUE(m.lit[0]);
    EXPECT_EQ(boxPlace(sessionOf(g).cell(g.current().pos).exits[0]), (TwipsPlace{1440, 480}));
    for (size_t i = 1; i < m.lit.size(); ++i) EXPECT_FALSE(m.lit[i]) << "box " << i + 1;
}

// The slot just above exitCount holds a square that is no exit: never a step, clicked or random.
TEST_F(MovementTest, TheSlotAboveTheCountIsNoExit) {
    setExits(sessionOf(g), {1, 1}, {{2, 1}, {1, 2}});
    // setExits fills only the slots it is given, so the slot past the count is written by hand.
    sessionOf(g).cell(1, 1).exits[2] = {1, 0};  // slot 3
    EXPECT_FALSE(g.isAllowedStep({1, 0}));
    pressBoard(g, MouseButton::Left, {1, 0});
    EXPECT_EQ(g.current().pos, (GridPoint{1, 1}));
    for (int i = 0; i < 200; ++i) {
        standAt({1, 1}, {0, 1}, 3);
        g.stepAtRandom();
        EXPECT_NE(g.current().pos, (GridPoint{1, 0}));
    }
}

TEST_F(MovementTest, AcceptedStepMovesThePieceAndCountsDown) {
    setExits(sessionOf(g), {1, 1}, {{2, 1}});
    // Without this way on, (2, 1) would lead only back to (1, 1), and the dead end would set
    // movesLeft to 0 instead of 2.
    setExits(sessionOf(g), {2, 1}, {{3, 1}});
    // Drops the lines logged during set-up, so that front() is the first line of this step.
    h.log.clear();
    pressBoard(g, MouseButton::Left, {2, 1});
    EXPECT_EQ(g.current().pos, (GridPoint{2, 1}));
    EXPECT_EQ(g.current().prevPos, (GridPoint{1, 1}));
    // The piece's image starts 100 twips above its square: 480 - 100 = 380.
    EXPECT_EQ(piecePlace(m.pieces[0].square), (TwipsPlace{960, 380}));
    EXPECT_EQ(sessionOf(g).movesLeft, 2);
    EXPECT_EQ(std::to_string(sessionOf(g).movesLeft), "2");
    EXPECT_EQ(h.log.front(), "sound go");
    EXPECT_EQ(h.log.back(), "centre 2,1");
}

// Three targets fail for three different reasons, and none of them may cost a step.
TEST_F(MovementTest, RefusedStepsChangeNothing) {
    setExits(sessionOf(g), {1, 1}, {{2, 1}, {0, 1}});
    sessionOf(g).cell(1, 1).exits[4] = {1, 0};  // slot 5, above exitCount
    for (GridPoint target : {GridPoint{0, 1} /* back */, GridPoint{1, 0} /* unused slot */,
                             GridPoint{3, 2} /* no exit */}) {
        pressBoard(g, MouseButton::Left, target);
        EXPECT_EQ(g.current().pos, (GridPoint{1, 1}));
        EXPECT_EQ(sessionOf(g).movesLeft, 3);
    }
}

// Each case differs in one condition from the press at the end, which is accepted. That last press
// shows the refusals came from the condition and not from the board.
TEST_F(MovementTest, BoardPressesOnlyMoveAMansSeatWithTheLeftButton) {
    setExits(sessionOf(g), {1, 1}, {{2, 1}});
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
        sessionOf(g).currentSeat = 0;
        standAt({1, 1}, {0, 1}, 3);
        stateOf(g).switches.unitMove = c.unitMove;
        GameTestAccess::current(g).controller = c.controller;
        sessionOf(g).phase = c.phase;
        // Set last, since standAt and current() need a real seat and one case uses -1.
        sessionOf(g).currentSeat = c.seat;
        pressBoard(g, c.button, {2, 1});
        // Back to seat 0 before current() is read.
        sessionOf(g).currentSeat = 0;
        EXPECT_EQ(g.current().pos, (GridPoint{1, 1})) << c.what;
    }
    stateOf(g).switches.unitMove = false;
    GameTestAccess::current(g).controller = Controller::Man;
    sessionOf(g).phase = Phase::Moving;
    pressBoard(g, MouseButton::Left, {2, 1});
    EXPECT_EQ(g.current().pos, (GridPoint{2, 1}));
}

TEST_F(MovementTest, PressOnAPieceIsAPressOnItsSquare) {
    // Seat 1's piece stands on (2, 1), a target square; its image reaches 100 twips into (2, 0).
    setExits(sessionOf(g), {1, 1}, {{2, 1}});
    setExits(sessionOf(g), {2, 1}, {{3, 1}});
    sessionOf(g).players[1].pos = {2, 1};
    g.placePiece(1, {2, 1});
    // The image's top is at 380, so 0 and 99 fall at 380 and 479, still over row 0, while 479
    // falls at 859 in row 1. All three must count as (2, 1).
    for (double iy : {0.0, 99.0, 479.0}) {
        const TwipsPlace p = pieceToBoard(sessionOf(g), 1, 10, iy);
        EXPECT_EQ(squareAtTwips(p.left, p.top), (GridPoint{2, 1})) << iy;
    }
    const TwipsPlace p = pieceToBoard(sessionOf(g), 1, 10, 50);
    pressBoard(g, MouseButton::Left, squareAtTwips(p.left, p.top));
    EXPECT_EQ(g.current().pos, (GridPoint{2, 1}));
}

// Each step has exactly one allowed exit, so its target can be checked exactly. The way back comes
// second on (1, 1) and first on (2, 1), so skipping a fixed slot would not pass.
TEST_F(MovementTest, RandomStepsUseOnlyAllowedExits) {
    // From (1, 1): exits (2, 1) and the way back (0, 1); slot 3 above exitCount names (1, 0).
    setExits(sessionOf(g), {1, 1}, {{2, 1}, {0, 1}});
    sessionOf(g).cell(1, 1).exits[2] = {1, 0};
    setExits(sessionOf(g), {2, 1}, {{1, 1}, {2, 2}});
    setExits(sessionOf(g), {2, 2}, {{2, 1}, {1, 1}});
    for (int i = 0; i < 300; ++i) {
        standAt({1, 1}, {0, 1}, 2);
        g.stepAtRandom();
        ASSERT_EQ(g.current().pos, (GridPoint{2, 1}));
        g.stepAtRandom();
        ASSERT_EQ(g.current().pos, (GridPoint{2, 2}));  // never back to (1, 1)
    }
}

TEST_F(MovementTest, TwoExitsToOneSquareDoubleItsOdds) {
    setExits(sessionOf(g), {1, 1}, {{2, 1}, {2, 1}, {1, 2}});
    std::map<int, int> reached;
    const int n = 6000;
    for (int i = 0; i < n; ++i) {
        standAt({1, 1}, {0, 1}, 5);
        g.stepAtRandom();
        // The column tells the targets apart: 2 is (2, 1), 1 is (1, 2).
        ++reached[g.current().pos.x];
    }
    // About 4000 of 6000 are expected here. The margin of 0.03 is 180 steps, nearly five standard
    // deviations of about 37.
    EXPECT_NEAR(double(reached[2]) / n, 2.0 / 3, 0.03);
    EXPECT_NEAR(double(reached[1]) / n, 1.0 / 3, 0.03);
}

TEST_F(MovementTest, DeadEndEndsTheWalkThere) {
    // (2, 1) leads only back to (1, 1), where the seat comes from.
    setExits(sessionOf(g), {1, 1}, {{2, 1}});
    setExits(sessionOf(g), {2, 1}, {{1, 1}});
    pressBoard(g, MouseButton::Left, {2, 1});
    // Three steps less one would be 2; the dead end drops the rest.
    EXPECT_EQ(sessionOf(g).movesLeft, 0);
    EXPECT_EQ(std::to_string(sessionOf(g).movesLeft), "0");
    EXPECT_EQ(sessionOf(g).phase, Phase::Waiting);
    // The seat that walked stays current until the next GO; goSeat already names its successor.
    EXPECT_EQ(sessionOf(g).currentSeat, 0);
    EXPECT_EQ(m.goSeat, 1);
    for (bool lit : m.lit) EXPECT_FALSE(lit);
}

TEST_F(MovementTest, SquareWithoutExitsEndsTheRollAtOnce) {
    finishWalk(h);
    sessionOf(g).cell(sessionOf(g).players[1].pos).exitCount = 0;
    // A rest square opens a prompt, so the turn passes on only after the answer below.
    sessionOf(g).cell(sessionOf(g).players[1].pos).kind = RestCell;
    g.pressGo();  // seat 1 rolls on a square without exits
    h.answerPrompt();
    EXPECT_EQ(sessionOf(g).movesLeft, 0);
    EXPECT_EQ(sessionOf(g).phase, Phase::Waiting);
    EXPECT_EQ(m.goSeat, 0);
    g.stepAtRandom();  // and a stray tick cannot hang
    EXPECT_EQ(sessionOf(g).currentSeat, 1);
}

TEST_F(MovementTest, DeadEndSquareActsAsTheLandingSquare) {
    setExits(sessionOf(g), {1, 1}, {{2, 1}});
    setExits(sessionOf(g), {2, 1}, {{1, 1}});
    sessionOf(g).cell(2, 1).kind = RestCell;
    pressBoard(g, MouseButton::Left, {2, 1});
    h.answerPrompt();
    // The seat rests although it had steps left when it reached the square.
    EXPECT_TRUE(sessionOf(g).players[0].resting);
}

TEST_F(MovementTest, DieClickSwitchesAutomaticMovingDuringAWalk) {
    g.clickDie();
    EXPECT_TRUE(stateOf(g).switches.unitMove);
    EXPECT_TRUE(m.timers.timMove.running);
    g.clickDie();
    EXPECT_FALSE(stateOf(g).switches.unitMove);
    EXPECT_FALSE(m.timers.timMove.running);
    finishWalk(h);
    g.clickDie();  // waiting for GO: nothing
    EXPECT_FALSE(stateOf(g).switches.unitMove);
    EXPECT_FALSE(m.timers.timMove.running);
}

// GO starts timMove, not the CPU's timer, for a MAN seat. The loop asserts that a timer fired each
// time, so a walk with no timer running fails instead of looping forever.
TEST_F(MovementTest, AutomaticMovingWalksAManSeat) {
    finishWalk(h);
    stateOf(g).switches.unitMove = true;
    g.pressGo();
    ASSERT_TRUE(m.timers.timMove.running);
    ASSERT_FALSE(m.timers.timCPUMain.running);
    while (sessionOf(g).phase == Phase::Moving) ASSERT_TRUE(h.fireNextTimer());
    EXPECT_FALSE(m.timers.timMove.running);
}

TEST_F(MovementTest, ViewStaysWhenMapMoveIsClear) {
    stateOf(g).switches.mapMove = false;
    setExits(sessionOf(g), {1, 1}, {{2, 1}});
    // Set-up has already logged a centre line, which would fail the check below.
    h.log.clear();
    pressBoard(g, MouseButton::Left, {2, 1});
    for (const std::string& line : h.log) EXPECT_NE(line.rfind("centre", 0), 0u) << line;
}

}  // namespace

// A new game started mid-walk brings no boxes onto its board, and a stray random step there
// moves nothing.
TEST_F(MovementTest, ANewGameMidWalkLightsNoBoxes) {
    // Proves that a box is lit before the new game, so the later check has something to clear.
    ASSERT_TRUE(m.lit[0]);
    NewGame next = kWizardDefaults;
    next.stage.resetBoard(2, 2);
    next.stage.stageSeats = 2;
    g.startGame(std::move(next));
    for (bool lit : m.lit) EXPECT_FALSE(lit);
    g.stepAtRandom();
    EXPECT_EQ(sessionOf(g).players[0].pos, (GridPoint{0, 0}));
}
