// Taking over a game read from a save file: the waiting and moving states, and what the
// restore mends on the way (stuck walks, a stale GO kind, a finished game, resting flags).
#include <gtest/gtest.h>

#include "fixture.h"

using namespace tw;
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
    s.pausedGoCaption.clear();
    s.pausedGoEnabled = false;
    return s;
}

struct RestoreTest : ::testing::Test {
    HeadlessGame h{7};
    Game& g = h.game;
    MainWindowModel& m = g.ui.frmMain;

    // A game on the loop, started as the wizard starts one.
    void start(const std::string& seats, int16_t limit = 25) {
        layLoop(g.session);
        setupSeats(g, seats, limit);
        g.startNewGame();
    }
    // The session of a game on the loop in another run, to be read back.
    static GameSession saved(const std::string& seats, int16_t limit = 25) {
        HeadlessGame other(3);
        layLoop(other.game.session);
        setupSeats(other.game, seats, limit);
        other.game.session.captionBase = "Tallowin  <Loop>";
        return asRead(other.game.session);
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
        EXPECT_EQ(g.session.phase, Phase::Waiting);
        EXPECT_TRUE(m.cmdOK.enabled);
        EXPECT_EQ(m.cmdOK.caption, s.players[size_t(c.next)].name);
        EXPECT_EQ(m.backOk, seatColour(c.next));
        EXPECT_EQ(m.goKind, GoKind::Turn);
        EXPECT_EQ(m.caption, "Tallowin  <Loop> 第4ﾀｰﾝ");
        EXPECT_EQ(m.timCPUMain.running, c.next != 1);  // seats 0 and 2 are CPU seats
        EXPECT_FALSE(m.timMove.running);
        EXPECT_EQ(m.txtMove, "0");
        EXPECT_EQ(m.picDice, 0);
        for (const TargetBox& box : m.toBox) EXPECT_FALSE(box.visible);
    }
}

TEST_F(RestoreTest, BeforeTheFirstGoWaitsForSeatZeroOnBlueInRoundOne) {
    start("MM");
    GameSession s = saved("MM");
    s.currentSeat = -1;
    s.turnNumber = 1;
    g.restoreGame(s, false);
    EXPECT_EQ(m.cmdOK.caption, "ﾌﾟﾚｲﾔｰ 1");
    EXPECT_EQ(m.backOk, 0x0000FFu);
    EXPECT_EQ(m.caption, "Tallowin  <Loop> 第1ﾀｰﾝ");
    g.pressGo();
    EXPECT_EQ(g.session.currentSeat, 0);
}

TEST_F(RestoreTest, IntoMovingBoxesEveryExitButTheWayBack) {
    start("MM");
    g.restoreGame(savedMoving("MC", 1, 3), false);
    EXPECT_EQ(g.session.phase, Phase::Moving);
    EXPECT_FALSE(m.cmdOK.enabled);
    EXPECT_EQ(m.cmdOK.caption, "ﾌﾟﾚｲﾔｰ 2");
    EXPECT_EQ(m.backOk, seatColour(1));
    EXPECT_EQ(m.txtMove, "3");
    EXPECT_TRUE(m.toBox[0].visible);
    EXPECT_EQ(m.toBox[0].place, (TwipsPlace{2 * 480.0, 0}));
    EXPECT_TRUE(m.toBox[1].visible);
    EXPECT_EQ(m.toBox[1].place, (TwipsPlace{480, 480}));
    EXPECT_FALSE(m.toBox[2].visible);  // back to (0, 0), where the seat came from
    for (const TargetBox& box : m.toBox) EXPECT_EQ(box.colour, seatColour(1));
    EXPECT_TRUE(m.timCPUMain.running);  // seat 1 is a CPU seat and walks on by itself
    EXPECT_EQ(m.unit[1].place, (TwipsPlace{480, -100}));
    // The walk goes on where it stopped.
    finishWalk(g);
    EXPECT_EQ(g.session.phase, Phase::Waiting);
    EXPECT_EQ(m.cmdOK.caption, "ﾌﾟﾚｲﾔｰ 1");
}

TEST_F(RestoreTest, AMansWalkLeavesTheCpuTimerStopped) {
    start("CC");
    ASSERT_TRUE(m.timCPUMain.running);
    g.restoreGame(savedMoving("MC", 0, 2), false);
    EXPECT_FALSE(m.timCPUMain.running);
    EXPECT_TRUE(m.toBox[0].visible);
}

TEST_F(RestoreTest, FewerSeatsHideTheExtraPieces) {
    start("MMMM");
    GameSession s = saved("MM");
    s.players[1].pos = {3, 1};
    g.restoreGame(s, false);
    EXPECT_TRUE(m.unit[0].visible);
    EXPECT_TRUE(m.unit[1].visible);
    EXPECT_FALSE(m.unit[2].visible);
    EXPECT_FALSE(m.unit[3].visible);
    EXPECT_EQ(m.unit[1].place, (TwipsPlace{3 * 480.0, 480 - 100}));
    // And more seats show them again.
    g.restoreGame(saved("MMMM"), false);
    for (const PieceView& u : m.unit) EXPECT_TRUE(u.visible);
}

TEST_F(RestoreTest, NamesMoneyAndBoardComeFromTheFile) {
    start("MM");
    GameSession s = saved("MM");
    s.players[0].name = "あかね";
    s.players[1].money = -250;
    s.cell(2, 0).kind = OwnedCell1;
    s.cell(2, 0).amount = 300;
    g.restoreGame(s, false);
    EXPECT_EQ(m.txtName[0], "あかね");
    EXPECT_EQ(m.txtMoney[1], "-250");
    EXPECT_EQ(g.session.cell(2, 0).amount, 300);
    EXPECT_EQ(g.session.boardWidth, 4);
}

// The file has no resting flags: the wizard's restore clears them, the menu's keeps those of
// the game it replaces.
TEST_F(RestoreTest, RestingIsKeptFromTheMenuAndClearedFromTheWizard) {
    start("MM");
    g.session.players[1].resting = true;
    g.restoreGame(saved("MM"), true);
    EXPECT_FALSE(g.session.players[0].resting);
    EXPECT_TRUE(g.session.players[1].resting);
    GameSession loaded = saved("MM");
    loaded.players[0].resting = true;  // whatever the session handed in says
    g.restoreGame(loaded, false);
    EXPECT_FALSE(g.session.players[0].resting);
    EXPECT_FALSE(g.session.players[1].resting);
}

// A walk restored onto a square with no step allowed ends there and the turn goes on, as it
// does after a roll, instead of leaving GO disabled for good.
TEST_F(RestoreTest, AWalkThatCannotGoOnLandsAndHandsOver) {
    start("MM");
    GameSession s = savedMoving("MM", 0, 4);
    setExits(s, {1, 0}, {{0, 0}});  // the only exit leads back
    g.restoreGame(s, false);
    EXPECT_EQ(g.session.phase, Phase::Waiting);
    EXPECT_EQ(g.session.movesLeft, 0);
    EXPECT_TRUE(m.cmdOK.enabled);
    EXPECT_EQ(m.cmdOK.caption, "ﾌﾟﾚｲﾔｰ 2");
    for (const TargetBox& box : m.toBox) EXPECT_FALSE(box.visible);
}

// A restore over a paused CPU or over "Finish" sets GO's kind afresh: the next GO rolls.
TEST_F(RestoreTest, GoKindIsSetAfreshOverAPauseOrFinish) {
    start("CM");
    g.pressEsc();
    ASSERT_EQ(m.goKind, GoKind::Resume);
    g.restoreGame(saved("MM"), true);
    EXPECT_EQ(m.goKind, GoKind::Turn);
    EXPECT_EQ(m.pausedGoKind, GoKind::Turn);
    EXPECT_FALSE(m.timCPUMain.running);
    g.pressGo();
    EXPECT_EQ(g.session.phase, Phase::Moving);
    EXPECT_FALSE(h.resultsShown);

    // Over a finished game that a CPU then paused, restoring moving.
    start("CM", 1);
    g.session.turnNumber = 2;
    g.ui.frmMain.goKind = GoKind::Finish;
    g.pressEsc();
    ASSERT_EQ(m.pausedGoKind, GoKind::Finish);
    g.restoreGame(savedMoving("MM", 0, 2), true);
    EXPECT_EQ(m.goKind, GoKind::Turn);
    EXPECT_EQ(m.pausedGoKind, GoKind::Turn);
    finishWalk(g);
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
        EXPECT_EQ(m.cmdOK.caption, "Finish");
        EXPECT_TRUE(m.cmdOK.enabled);
        EXPECT_EQ(m.backOk, kButtonFace);
        EXPECT_EQ(m.caption, "Tallowin  <Loop> 第5ﾀｰﾝ");
        EXPECT_EQ(g.session.phase, Phase::Waiting);
        for (const TargetBox& box : m.toBox) EXPECT_FALSE(box.visible);
        EXPECT_TRUE(m.timCPUMain.running);  // seat 0 is a CPU seat: it presses "Finish" itself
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
    playTurn(g);
    EXPECT_EQ(m.goKind, GoKind::Finish);
}

// Boxes of the game that ran before do not stay on the board.
TEST_F(RestoreTest, TargetBoxesOfTheReplacedGameGo) {
    start("MM");
    for (TargetBox& box : m.toBox) box.visible = true;
    g.restoreGame(savedMoving("MM", 0, 2), true);
    EXPECT_TRUE(m.toBox[0].visible);
    EXPECT_TRUE(m.toBox[1].visible);
    for (size_t i = 2; i < m.toBox.size(); ++i) EXPECT_FALSE(m.toBox[i].visible) << i;
}

// With automatic moving on, a restored walk of a person walks by itself, as after a roll:
// clicks are ignored then, so a stopped timMove would leave the walk stuck.
TEST_F(RestoreTest, AutomaticMovingWalksARestoredWalk) {
    start("MM");
    g.ui.frmConf.chkUnitMove = true;
    g.restoreGame(savedMoving("MM", 0, 2), true);
    EXPECT_TRUE(m.timMove.running);
    g.ui.frmConf.chkUnitMove = false;
    g.restoreGame(savedMoving("MM", 0, 2), true);
    EXPECT_FALSE(m.timMove.running);
}

TEST_F(RestoreTest, FixedAmountsAreDrawnForSquaresWithoutOne) {
    start("MM");
    GameSession s = saved("MM");
    s.rules.amountMode = AmountMode::Fixed;
    s.cell(2, 0).kind = OwnedCell1;
    s.cell(3, 0).kind = OwnedCell1;
    s.cell(3, 0).amount = 70;
    g.restoreGame(s, false);
    EXPECT_GT(g.session.cell(2, 0).amount, 0);
    EXPECT_EQ(g.session.cell(3, 0).amount, 70);
}

}  // namespace
