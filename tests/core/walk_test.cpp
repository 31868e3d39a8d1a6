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
// square whose count says more exits than it has; laid at `o` on a board of `w` x `h` squares.
Stage forks(GridPoint o = {0, 0}, int16_t w = 4, int16_t h = 3) {
    Stage s;
    s.resetBoard(w, h);
    const auto at = [&](int x, int y) { return GridPoint{static_cast<int16_t>(o.x + x), static_cast<int16_t>(o.y + y)}; };
    setExits(s, at(0, 0), {at(1, 0), at(0, 1)});
    setExits(s, at(1, 0), {at(0, 0), at(2, 0), at(1, 1), at(2, 0)});
    setExits(s, at(2, 0), {at(1, 0), at(4, 0)});
    setExits(s, at(0, 1), {at(0, 0), at(1, 1)});
    setExits(s, at(1, 1), {at(1, 0), at(0, 1), at(2, 1)});
    setExits(s, at(2, 1), {at(1, 1)}, 14);
    return s;
}

// The forks on the last rows of a board larger than any a file holds, where the table lists
// the steps to its first rows only.
Stage largeForks() { return forks({250, 254}, 256, 256); }

TEST(WalkTable, StepsAreThoseOfTheRule) {
    for (const Stage& s : {forks(), largeForks(), [] {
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
                const size_t j = size_t(to.y * w + to.x);
                if (j >= WalkTable::kUnlisted) {
                    EXPECT_EQ(st.to, WalkTable::kUnlisted);
                    continue;
                }
                ASSERT_EQ(st.to, j) << here.x << ',' << here.y << " slot " << slot;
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
    for (int slot = 1; slot < 6; ++slot) EXPECT_EQ(t.step(0, slot).to, WalkTable::kUnlisted) << slot;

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
    for (const GridPoint o : {GridPoint{0, 0}, GridPoint{250, 254}}) {
        NewGame setup = kWizardDefaults;
        setup.stage = o.x == 0 ? forks() : largeForks();
        const auto cell = [&](int x, int y) -> Cell& { return setup.stage.cell(o.x + x, o.y + y); };
        cell(2, 1).exitCount = 1;
        cell(0, 1).kind = 1;
        cell(1, 1).kind = 2;
        cell(2, 0).exitCount = 1;
        setup.stage.stageSeats = 2;
        setup.stage.startPositions = {o, GridPoint{static_cast<int16_t>(o.x + 2), static_cast<int16_t>(o.y + 1)}};
        for (SeatSetup& seat : setup.seats) seat.controller = Controller::Cpu;
        for (uint64_t seed : {1ull, 2ull, 3ull}) {
            HeadlessGame h(seed);
            h.game.startGame(setup);
            ASSERT_TRUE(h.runUntilResults());
            Game g{RandomSource(seed)};
            g.startGame(setup);
            while (g.fireRunningTimer()) {}
            EXPECT_EQ(g.session(), h.game.session()) << o.x << " seed " << seed;
            RandomSource after = g.random(), watchedAfter = h.game.random();
            EXPECT_EQ(after.nextBits(), watchedAfter.nextBits()) << o.x << " seed " << seed;
        }
    }
}

}  // namespace
