// Taking over a game read from a save file: the waiting and moving states, and what the
// restore mends on the way (stuck walks, a stale GO kind, a finished game, resting flags).
#include <gtest/gtest.h>

#include "fixture.h"

using namespace tw;
using namespace tw::view;
using namespace tw::test;

namespace {

// A loop of eight squares round a 4 x 2 grid, clockwise from (0, 0); (1, 0) forks down to
// (1, 1), which joins the loop's lower row.
void layLoop(GameSession& s) {
    s.resetBoard(4, 2);
    const GridPoint loop[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {2, 1}, {1, 1}, {0, 1}};
    for (int i = 0; i < 8; ++i) {
        s.cell(loop[i]).kind = PathCell;
        setExits(s, loop[i], {loop[(i + 1) % 8]});
    }
    setExits(s, {1, 0}, {{2, 0}, {1, 1}, {0, 0}});
}

// What the save reader gives for the running game: the file holds no resting flags and no pause.
GameSession asRead(GameSession s) {
    for (Player& p : s.players) p.resting = false;
    return s;
}

struct RestoreTest : ::testing::Test {
    HeadlessGame h{7};
    Game& g = h.game;
    const GameState& m = g.state();

    // A game on the loop, started as the wizard starts one.
    void start(const std::string& seats, int16_t limit = 25) {
        layLoop(sessionOf(g));
        setupSeats(g, seats, limit);
        g.startNewGame();
    }
    // The session of a game on the loop in another run, to be read back.
    static GameSession saved(const std::string& seats, int16_t limit = 25) {
        HeadlessGame other(3);
        layLoop(sessionOf(other.game));
        setupSeats(other.game, seats, limit);
        sessionOf(other.game).captionBase = "Tallowin  <Loop>";
        return asRead(sessionOf(other.game));
    }
    // Seat `seat` in the middle of a walk on (1, 0), come from (0, 0), `moves` steps to go.
    static GameSession savedMoving(const std::string& seats, int seat, int16_t moves) {
        GameSession s = saved(seats);
        s.currentSeat = int16_t(seat);
        s.movesLeft = moves;
        s.phase = Phase::Moving;
        s.players[size_t(seat)].pos = {1, 0};
        s.players[size_t(seat)].prevPos = {0, 0};
        return s;
    }
};

TEST_F(RestoreTest, IntoWaitingNamesTheSeatAfterTheSavedOne) {
    struct Case {
        int16_t currentSeat;
        int next;
    };
    for (const Case c : {Case{-1, 0}, Case{2, 0}, Case{0, 1}, Case{1, 2}}) {
        start("MM");
        GameSession s = saved("CMC");
        s.currentSeat = c.currentSeat;
        s.turnNumber = 4;
        g.restoreGame(s, false);
        SCOPED_TRACE(c.currentSeat);
        EXPECT_EQ(sessionOf(g).phase, Phase::Waiting);
        EXPECT_TRUE(m.goEnabled);
        EXPECT_EQ(m.goSeat, c.next);
        EXPECT_EQ(m.goKind, GoKind::Turn);
        EXPECT_EQ(m.round, 4);
        EXPECT_EQ(m.timers.timCPUMain.running, c.next != 1);  // seats 0 and 2 are CPU seats
        EXPECT_FALSE(m.timers.timMove.running);
        EXPECT_EQ(sessionOf(g).movesLeft, 0);
        EXPECT_EQ(m.die, 0);
        for (bool lit : m.lit) EXPECT_FALSE(lit);
    }
}

TEST_F(RestoreTest, BeforeTheFirstGoWaitsForSeatZeroOnBlueInRoundOne) {
    start("MM");
    GameSession s = saved("MM");
    s.currentSeat = -1;
    s.turnNumber = 1;
    g.restoreGame(s, false);
    EXPECT_EQ(m.goSeat, 0);
    EXPECT_EQ(m.round, 1);
    g.pressGo();
    EXPECT_EQ(sessionOf(g).currentSeat, 0);
}

TEST_F(RestoreTest, IntoMovingBoxesEveryExitButTheWayBack) {
    start("MM");
    g.restoreGame(savedMoving("MC", 1, 3), false);
    EXPECT_EQ(sessionOf(g).phase, Phase::Moving);
    EXPECT_FALSE(m.goEnabled);
    EXPECT_EQ(m.goSeat, 1);
    EXPECT_EQ(sessionOf(g).movesLeft, 3);
    EXPECT_TRUE(m.lit[0]);
    EXPECT_EQ(boxPlace(sessionOf(g).cell(g.current().pos).exits[0]), (TwipsPlace{2 * 480.0, 0}));
    EXPECT_TRUE(m.lit[1]);
    EXPECT_EQ(boxPlace(sessionOf(g).cell(g.current().pos).exits[1]), (TwipsPlace{480, 480}));
    EXPECT_FALSE(m.lit[2]);  // back to (0, 0), where the seat came from
    EXPECT_TRUE(m.timers.timCPUMain.running);  // seat 1 is a CPU seat and walks on by itself
    EXPECT_EQ(piecePlace(m.pieces[1].square), (TwipsPlace{480, -100}));
    // The walk goes on where it stopped.
    finishWalk(h);
    EXPECT_EQ(sessionOf(g).phase, Phase::Waiting);
    EXPECT_EQ(m.goSeat, 0);
}

TEST_F(RestoreTest, AMansWalkLeavesTheCpuTimerStopped) {
    start("CC");
    ASSERT_TRUE(m.timers.timCPUMain.running);
    g.restoreGame(savedMoving("MC", 0, 2), false);
    EXPECT_FALSE(m.timers.timCPUMain.running);
    EXPECT_TRUE(m.lit[0]);
}

TEST_F(RestoreTest, FewerSeatsHideTheExtraPieces) {
    start("MMMM");
    GameSession s = saved("MM");
    s.players[1].pos = {3, 1};
    g.restoreGame(s, false);
    EXPECT_TRUE(m.pieces[0].visible);
    EXPECT_TRUE(m.pieces[1].visible);
    EXPECT_FALSE(m.pieces[2].visible);
    EXPECT_FALSE(m.pieces[3].visible);
    EXPECT_EQ(piecePlace(m.pieces[1].square), (TwipsPlace{3 * 480.0, 480 - 100}));
    // And more seats show them again.
    g.restoreGame(saved("MMMM"), false);
    for (const Piece& u : m.pieces) EXPECT_TRUE(u.visible);
}

TEST_F(RestoreTest, NamesMoneyAndBoardComeFromTheFile) {
    start("MM");
    GameSession s = saved("MM");
    s.players[0].name = "あかね";
    s.players[1].money = -250;
    s.cell(2, 0).kind = OwnedCell1;
    s.cell(2, 0).amount = 300;
    g.restoreGame(s, false);
    EXPECT_EQ(g.session().players[0].name, "あかね");
    EXPECT_EQ(g.session().players[1].money, -250);
    EXPECT_EQ(sessionOf(g).cell(2, 0).amount, 300);
    EXPECT_EQ(sessionOf(g).boardWidth, 4);
}

// The file has no resting flags: the wizard's restore clears them, the menu's keeps those of
// the game it replaces.
TEST_F(RestoreTest, RestingIsKeptFromTheMenuAndClearedFromTheWizard) {
    start("MM");
    sessionOf(g).players[1].resting = true;
    g.restoreGame(saved("MM"), true);
    EXPECT_FALSE(sessionOf(g).players[0].resting);
    EXPECT_TRUE(sessionOf(g).players[1].resting);
    GameSession loaded = saved("MM");
    loaded.players[0].resting = true;  // whatever the session handed in says
    g.restoreGame(loaded, false);
    EXPECT_FALSE(sessionOf(g).players[0].resting);
    EXPECT_FALSE(sessionOf(g).players[1].resting);
}

// A walk restored onto a square with no step allowed ends there and the turn goes on, as it
// does after a roll, instead of leaving GO disabled for good.
TEST_F(RestoreTest, AWalkThatCannotGoOnLandsAndHandsOver) {
    start("MM");
    GameSession s = savedMoving("MM", 0, 4);
    setExits(s, {1, 0}, {{0, 0}});  // the only exit leads back
    g.restoreGame(s, false);
    EXPECT_EQ(sessionOf(g).phase, Phase::Waiting);
    EXPECT_EQ(sessionOf(g).movesLeft, 0);
    EXPECT_TRUE(m.goEnabled);
    EXPECT_EQ(m.goSeat, 1);
    for (bool lit : m.lit) EXPECT_FALSE(lit);
}

// A restore over a paused CPU or over "Finish" sets GO's kind afresh: the next GO rolls.
TEST_F(RestoreTest, GoKindIsSetAfreshOverAPauseOrFinish) {
    start("CM");
    g.pressEsc();
    ASSERT_EQ(m.goKind, GoKind::Resume);
    g.restoreGame(saved("MM"), true);
    EXPECT_EQ(m.goKind, GoKind::Turn);
    EXPECT_EQ(m.pausedGoKind, GoKind::Turn);
    EXPECT_FALSE(m.timers.timCPUMain.running);
    g.pressGo();
    EXPECT_EQ(sessionOf(g).phase, Phase::Moving);
    EXPECT_FALSE(h.resultsShown);

    // Over a finished game that a CPU then paused, restoring moving.
    start("CM", 1);
    sessionOf(g).turnNumber = 2;
    stateOf(g).goKind = GoKind::Finish;
    g.pressEsc();
    ASSERT_EQ(m.pausedGoKind, GoKind::Finish);
    g.restoreGame(savedMoving("MM", 0, 2), true);
    EXPECT_EQ(m.goKind, GoKind::Turn);
    EXPECT_EQ(m.pausedGoKind, GoKind::Turn);
    finishWalk(h);
    g.pressGo();
    EXPECT_FALSE(h.resultsShown);
}

// A game saved at "Finish" (its round past the limit) restores to "Finish", not to a game
// that can never end, and names the round it finished on.
TEST_F(RestoreTest, AGamePastItsTurnLimitRestoresToFinish) {
    for (int16_t moves : {int16_t(0), int16_t(3)}) {
        start("MM");
        GameSession s = moves ? savedMoving("CM", 1, moves) : saved("CM");
        s.rules.turnLimit = 5;
        s.turnNumber = 6;
        s.currentSeat = 1;
        g.restoreGame(s, false);
        SCOPED_TRACE(moves);
        EXPECT_EQ(m.goKind, GoKind::Finish);
        EXPECT_TRUE(m.goEnabled);
        EXPECT_EQ(m.round, 5);
        EXPECT_EQ(sessionOf(g).phase, Phase::Waiting);
        for (bool lit : m.lit) EXPECT_FALSE(lit);
        EXPECT_TRUE(m.timers.timCPUMain.running);  // seat 0 is a CPU seat: it presses "Finish" itself
        EXPECT_TRUE(h.runUntilResults(10));
        h.resultsShown = false;
    }
    // In its last round it plays on, and finishes after it.
    start("MM");
    GameSession s = saved("MM", 5);
    s.turnNumber = 5;
    s.currentSeat = 0;
    g.restoreGame(s, false);
    EXPECT_EQ(m.goKind, GoKind::Turn);
    playTurn(h);
    EXPECT_EQ(m.goKind, GoKind::Finish);
}

// Boxes of the game that ran before do not stay on the board.
TEST_F(RestoreTest, TargetBoxesOfTheReplacedGameGo) {
    start("MM");
    stateOf(g).lit.fill(true);
    g.restoreGame(savedMoving("MM", 0, 2), true);
    EXPECT_TRUE(m.lit[0]);
    EXPECT_TRUE(m.lit[1]);
    for (size_t i = 2; i < m.lit.size(); ++i) EXPECT_FALSE(m.lit[i]) << i;
}

// With automatic moving on, a restored walk of a person walks by itself, as after a roll:
// clicks are ignored then, so a stopped timMove would leave the walk stuck.
TEST_F(RestoreTest, AutomaticMovingWalksARestoredWalk) {
    start("MM");
    stateOf(g).switches.unitMove = true;
    g.restoreGame(savedMoving("MM", 0, 2), true);
    EXPECT_TRUE(m.timers.timMove.running);
    stateOf(g).switches.unitMove = false;
    g.restoreGame(savedMoving("MM", 0, 2), true);
    EXPECT_FALSE(m.timers.timMove.running);
}

TEST_F(RestoreTest, FixedAmountsAreDrawnForSquaresWithoutOne) {
    start("MM");
    GameSession s = saved("MM");
    s.rules.amountMode = AmountMode::Fixed;
    s.cell(2, 0).kind = OwnedCell1;
    s.cell(3, 0).kind = OwnedCell1;
    s.cell(3, 0).amount = 70;
    g.restoreGame(s, false);
    EXPECT_GT(sessionOf(g).cell(2, 0).amount, 0);
    EXPECT_EQ(sessionOf(g).cell(3, 0).amount, 70);
}

}  // namespace
