// A headless game that no window shows plays exactly as one that is shown: the same events,
// money and squares; only what the windows alone read is left unbuilt.
#include <gtest/gtest.h>

#include <sstream>

#include "core/headless.h"
#include "files/stage_maker.h"
#include "support/ring.h"

using namespace tw;
using namespace tw::test;

namespace {

struct Played {
    std::string events;
    GameSession session;
    size_t clearedListed = 0;
};

// Four CPU seats, 12 rounds, on a ring of every kind with a warp across it.
Played play(bool shown) {
    HeadlessGame h(99);
    h.showsWindows = shown;
    h.tracesCleared = shown;
    Played out;
    std::ostringstream events;
    h.onTrace = [&](const TraceEvent& e) {
        events << e.kind << ' ' << e.seat << ' ' << e.value << ' ' << e.other << ' ' << e.at.x << ',' << e.at.y
               << (e.drawn ? " d" : "") << (e.settled ? " s" : "") << '\n';
        out.clearedListed += e.cleared.size();
    };
    NewGame setup = kWizardDefaults;
    layRing(setup.stage, {1, 5, 2, 8, 3, 7, 4, 6, 1, 2, 8, 9, 3, 4, 5, 8});
    setup.stage.cell(7, 0).warpCount = 1;
    setup.stage.cell(7, 0).warpTargets[0] = {13, 0};
    setup.stage.stageSeats = 4;
    for (SeatSetup& seat : setup.seats) seat.controller = Controller::Cpu;
    setup.rules.turnLimit = 12;
    h.game.startGame(setup);
    EXPECT_TRUE(h.runUntilResults());
    out.events = events.str();
    out.session = h.game.session();
    return out;
}

TEST(UnwatchedGame, PlaysTheSameGame) {
    const Played shown = play(true);
    const Played unwatched = play(false);
    EXPECT_EQ(unwatched.events, shown.events);
    EXPECT_EQ(unwatched.session, shown.session);
    EXPECT_GT(shown.clearedListed, 0u);  // there were events, and their squares were listed
    EXPECT_EQ(unwatched.clearedListed, 0u);
}

// The die's unshown frames are skipped by one addition: the draw after them, and the source
// after that, are those of drawing every frame.
TEST(UnwatchedGame, SkippedFramesLeaveTheSourceAsDrawnOnes) {
    for (uint64_t seed : {0ull, 7ull, ~0ull}) {
        RandomSource drawn(seed), skipped(seed);
        for (int i = 0; i < kRollFrames - 1; ++i) drawn.next();
        skipped.discard(kRollFrames - 1);
        EXPECT_EQ(skipped.next(), drawn.next()) << seed;
        EXPECT_EQ(skipped.nextBits(), drawn.nextBits()) << seed;
    }
}

struct Recorder : BaseFrontend {
    std::ostringstream events;
    void trace(const TraceEvent& e) override {
        events << e.kind << ' ' << e.seat << ' ' << e.value << ' ' << e.other << ' ' << e.at.x << ',' << e.at.y
               << (e.drawn ? " d" : "") << (e.settled ? " s" : "") << ' ' << e.cleared.size() << '\n';
    }
};

// Four CPU seats on a 7 x 6 grid of forks with every kind of square and warps across it; seat 2
// of the given strength.
NewGame gridGame(bool fixed, bool settle, Strength strength = Strength::Random) {
    NewGame setup = kWizardDefaults;
    setup.stage = gridStage(7, 6);
    for (Cell& c : setup.stage.board)
        if (isOwnedKind(c.kind) && c.sign == 0) c.amount = 0;  // drawn when landed on
    for (SeatSetup& seat : setup.seats) seat.controller = Controller::Cpu;
    setup.seats[1].strength = strength;
    setup.rules.amountMode = fixed ? AmountMode::Fixed : AmountMode::Random;
    setup.rules.settleAmounts = settle ? 1 : 0;
    setup.rules.turnLimit = 15;
    return setup;
}

void playStraight(Game& g) {
    for (long n = 0; g.fireRunningTimer(); ++n) ASSERT_LT(n, 100000);
}

// A game of CPU seats fired straight through, with no clock, is the game the clock plays; with
// no one watching it is still the same game.
TEST(UnwatchedGame, WithoutTheClockPlaysTheSameGame) {
    for (const bool fixed : {false, true}) {
        for (const bool settle : {true, false}) {
            const NewGame setup = gridGame(fixed, settle, settle ? Strength::Random : Strength::Strong);
            HeadlessGame timed(5);
            timed.tracesCleared = true;
            Recorder direct;
            direct.showsWindows = false;
            timed.onTrace = [&](const TraceEvent& e) { direct.trace(e); };
            timed.game.startGame(setup);
            ASSERT_TRUE(timed.runUntilResults());
            const std::string clocked = direct.events.str();
            direct.events.str("");

            Game watched(direct, RandomSource(5));
            watched.startGame(setup);
            playStraight(watched);
            Game unwatched{RandomSource(5)};
            unwatched.startGame(setup);
            playStraight(unwatched);

            EXPECT_EQ(direct.events.str(), clocked) << fixed << settle;
            EXPECT_NE(clocked.find("\n7 "), std::string::npos);  // there were events
            for (const Game* g : {&watched, &unwatched}) {
                EXPECT_EQ(g->session(), timed.game.session()) << fixed << settle;
                RandomSource after = g->random(), timedAfter = timed.game.random();
                EXPECT_EQ(after.nextBits(), timedAfter.nextBits());
                EXPECT_EQ(g->state().walks, timed.game.state().walks);
            }
            EXPECT_FALSE(unwatched.fireRunningTimer());  // the results show: nothing runs
        }
    }
}

// Putting back the amounts that a game lists as changed gives the board as it was put in: the
// amounts drawn at the start, settled on landings and cleared by events are all listed.
TEST(UnwatchedGame, ChangedAmountsAreAllThatChanged) {
    for (const bool fixed : {false, true}) {
        const NewGame setup = gridGame(fixed, true);
        Game g{RandomSource(3)};
        g.startGame(setup);
        EXPECT_EQ(g.changedAmounts().empty(), !fixed);  // drawn at the start in fixed mode
        playStraight(g);
        Stage played = g.takeStage();
        EXPECT_NE(played, setup.stage);
        for (size_t i : g.changedAmounts()) played.board.at(i).amount = setup.stage.board[i].amount;
        EXPECT_EQ(played, setup.stage) << fixed;
    }
}

}  // namespace
