// The walk table: the steps of allowedStep, worked out once, and never a read off the grid.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/headless.h"
#include "core/walk.h"
#include "support/ring.h"

using namespace tw;
using namespace tw::test;

namespace {

void setExits(Stage& s, GridPoint from, std::initializer_list<GridPoint> to, int16_t count = -1) {
    Cell& c = s.cell(from);
    c.exitCount = count >= 0 ? count : static_cast<int16_t>(to.size());
    size_t i = 0;
    for (GridPoint p : to) c.exits[i++] = p;
}

// A 4 x 3 stage of forks, two-way roads, an exit given twice, one to the spare column, and a
// square whose count says more exits than it has.
Stage forks() {
    Stage s;
    s.resetBoard(4, 3);
    setExits(s, {0, 0}, {{1, 0}, {0, 1}});
    setExits(s, {1, 0}, {{0, 0}, {2, 0}, {1, 1}, {2, 0}});
    setExits(s, {2, 0}, {{1, 0}, {4, 0}});
    setExits(s, {0, 1}, {{0, 0}, {1, 1}});
    setExits(s, {1, 1}, {{1, 0}, {0, 1}, {2, 1}});
    setExits(s, {2, 1}, {{1, 1}}, 14);
    return s;
}

TEST(WalkTable, StepsAreThoseOfTheRule) {
    for (const Stage& s : {forks(), [] {
             Stage ring;
             layRing(ring, {1, 2, 3});
             return ring;
         }()}) {
        const WalkTable t(s);
        const int w = s.boardWidth + 1;
        ASSERT_EQ(t.cells(), s.board.size());
        int lit = 0;
        for (size_t i = 0; i < s.board.size(); ++i) {
            const Cell& c = s.board[i];
            const GridPoint here{static_cast<int16_t>(i % w), static_cast<int16_t>(i / w)};
            ASSERT_EQ(t.exits(i), usedSlots(c.exitCount)) << here.x << ',' << here.y;
            for (int slot = 0; slot < usedSlots(c.exitCount); ++slot) {
                const GridPoint to = c.exits[size_t(slot)];
                const WalkTable::Step& st = t.step(i, slot);
                EXPECT_EQ(st.at, to);
                ASSERT_EQ(st.to, size_t(to.y * w + to.x)) << here.x << ',' << here.y << " slot " << slot;
                const Cell& next = s.board[st.to];
                for (int k = 0; k < 16; ++k) {
                    const bool allowed = k < usedSlots(next.exitCount) && allowedStep(next, k, here);
                    EXPECT_EQ((st.lit >> k & 1) != 0, allowed) << here.x << ',' << here.y << " slot " << slot << " box " << k;
                    lit += allowed;
                }
            }
        }
        EXPECT_GT(lit, 0);
    }
}

// Exits a read stage never has, as a fuzzed board in memory may: the table marks them, and the
// game still refuses to stand a piece there.
TEST(WalkTable, ExitsOffTheGridAreMarked) {
    Stage s;
    s.resetBoard(3, 1);
    setExits(s, {0, 0}, {{1, 0}, {-1, 0}, {0, -1}, {5, 0}, {0, 9}, {-32768, -32768}});
    const WalkTable t(s);
    EXPECT_EQ(t.step(0, 0).to, 1u);
    for (int slot = 1; slot < 6; ++slot) EXPECT_EQ(t.step(0, slot).to, WalkTable::kOffGrid) << slot;

    NewGame setup = kWizardDefaults;
    layRing(setup.stage, {1, 2, 3});
    setup.stage.cell(1, 0).exits[0] = {3, 7};
    setup.stage.stageSeats = 1;
    setup.seats[0].controller = Controller::Cpu;
    Game g(RandomSource(5));
    g.startGame(setup);
    EXPECT_THROW(while (g.fireRunningTimer()) {}, std::out_of_range);
}

// A game no one watches takes its random steps straight from the table; it plays the game a
// watched one plays through its actions.
TEST(WalkTable, UnwatchedStepsPlayTheWatchedGame) {
    NewGame setup = kWizardDefaults;
    setup.stage = forks();
    setup.stage.cell(2, 1).exitCount = 1;
    setup.stage.cell(0, 1).kind = 1;
    setup.stage.cell(1, 1).kind = 2;
    setup.stage.cell(2, 0).exitCount = 1;
    setup.stage.stageSeats = 2;
    setup.stage.startPositions = {GridPoint{0, 0}, GridPoint{2, 1}};
    for (SeatSetup& seat : setup.seats) seat.controller = Controller::Cpu;
    for (uint64_t seed : {1ull, 2ull, 3ull}) {
        HeadlessGame h(seed);
        h.game.startGame(setup);
        ASSERT_TRUE(h.runUntilResults());
        Game g{RandomSource(seed)};
        g.startGame(setup);
        while (g.fireRunningTimer()) {}
        EXPECT_EQ(g.session(), h.game.session()) << seed;
        RandomSource after = g.random(), watchedAfter = h.game.random();
        EXPECT_EQ(after.nextBits(), watchedAfter.nextBits()) << seed;
    }
}

}  // namespace
