// Stage warnings: each fault found on the square where it lies, and a sound stage left alone.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "core/headless.h"
#include "core/lint.h"
#include "support/stage_board.h"
#include "tools/words.h"

using namespace tw;
using namespace tw::test;

namespace {

std::vector<GridPoint> squares(const std::vector<StageWarning>& ws) {
    std::vector<GridPoint> out;
    for (const StageWarning& w : ws) out.push_back(w.square);
    return out;
}

std::string all(const std::vector<StageWarning>& ws) {
    std::string out;
    for (const StageWarning& w : ws) out += inEnglish(w) + "\n";
    return out;
}

TEST(StageWarnings, SoundRingsBothWaysOrOneWayHaveNone) {
    // Both ways, a piece goes round in one direction for good: that is no trap.
    EXPECT_EQ(all(stageWarnings(soundBoard(true).s)), "");
    EXPECT_EQ(all(stageWarnings(soundBoard(false).s)), "");
}

TEST(StageWarnings, TrackSquaresNoPieceReachesMakeRegions) {
    Board b = soundBoard();
    b.exitsOf({5, 4}, {{5, 3}});  // leads on, but nothing leads to it
    b.s.cell(4, 4).kind = BlankCell;  // a track kind, with no exits at all; beside (5, 4)
    b.s.cell(5, 2).kind = RestCell;   // alone among Ground squares
    b.s.cell(3, 3).kind = BlankCell;  // touches the ring, and (4, 4) only at a corner
    const auto ws = stageWarnings(b.s);
    // (5, 3) is Ground though named as an exit: only the track squares count.
    ASSERT_EQ(squares(ws), (std::vector<GridPoint>{{5, 2}, {3, 3}, {4, 4}})) << all(ws);
    EXPECT_EQ(ws[0].count, 1);
    EXPECT_EQ(ws[1].count, 1);
    EXPECT_EQ(ws[2].count, 2);
    EXPECT_EQ(all(ws), "square (5, 2) is on the track but no piece of a seat in play ever reaches it\n"
                       "square (3, 3) is on the track but no piece of a seat in play ever reaches it\n"
                       "square (4, 4) and 1 square touching it are on the track but no piece of a seat in play "
                       "ever reaches them\n");
}

TEST(StageWarnings, SeatsOutOfPlayReachNothing) {
    Board b = soundBoard();
    b.loop({{5, 0}, {5, 1}, {4, 1}, {4, 0}}, false);  // a loop only seat 2's start square is on
    b.s.startPositions[2] = {5, 0};
    const auto ws = stageWarnings(b.s);
    ASSERT_EQ(squares(ws), (std::vector<GridPoint>{{4, 0}})) << all(ws);
    EXPECT_EQ(ws[0].count, 4);
    b.s.stageSeats = 3;
    b.own({5, 1}, 2, 0);
    b.own({4, 1}, 2, 1);
    // Now seat 2 plays alone on its loop, away from the others' squares: no join leads there.
    EXPECT_EQ(all(stageWarnings(b.s)), "");
}

TEST(StageWarnings, SquareReachedOnlyByWarpIsReached) {
    Board b = soundBoard();
    b.warp({3, 0}, {5, 4});
    b.exitsOf({5, 4}, {{4, 4}});
    b.exitsOf({4, 4}, {{4, 3}});
    b.exitsOf({4, 3}, {{3, 3}});
    b.exitsOf({3, 3}, {{3, 2}});  // back onto the ring
    EXPECT_EQ(all(stageWarnings(b.s)), "");
}

TEST(StageWarnings, DeadEndNamesEachWayIn) {
    Board b = soundBoard(false);
    // (3, 0) also leads down a spur to (4, 0), whose one exit is the way back.
    b.add({3, 0}, {4, 0});
    b.exitsOf({4, 0}, {{3, 0}});
    const auto ws = stageWarnings(b.s);
    ASSERT_EQ(squares(ws), (std::vector<GridPoint>{{4, 0}})) << all(ws);
    EXPECT_EQ(inEnglish(ws[0]),
              "square (4, 0) offers no allowed step to a piece that came from (3, 0), so a walk ends there early");
}

TEST(StageWarnings, StartSquareStuckOnTheFirstWalk) {
    // A piece starts as if it came from (0, 0): seat 0 starts on (5, 0), whose only exit is
    // (0, 0), so it never moves.
    Board b = soundBoard(false);
    b.exitsOf({5, 0}, {{0, 0}});
    b.s.startPositions[0] = {5, 0};
    const auto ws = stageWarnings(b.s);
    ASSERT_EQ(squares(ws), (std::vector<GridPoint>{{5, 0}, {5, 0}})) << all(ws);  // the exit is a jump too
    EXPECT_NE(inEnglish(ws[0]).find("came from (0, 0) (a piece starts here as if it came from (0, 0))"),
              std::string::npos)
        << inEnglish(ws[0]);
    EXPECT_EQ(ws[1].kind, WarningKind::FarExit);
}

TEST(StageWarnings, WarpOntoASquareWithNoWayOn) {
    Board b = soundBoard(false);
    b.warp({3, 2}, {4, 2});
    b.exitsOf({4, 2}, {{3, 2}});  // the only way on is back onto the warp
    const auto ws = stageWarnings(b.s);
    ASSERT_EQ(squares(ws), (std::vector<GridPoint>{{3, 2}, {4, 2}})) << all(ws);
    EXPECT_EQ(inEnglish(ws[0]),
              "warp square (3, 2) sends pieces to (4, 2), where a piece that came from the warp has no allowed step");
    EXPECT_NE(inEnglish(ws[1]).find("square (4, 2) offers no allowed step to a piece that came from (3, 2)"),
              std::string::npos);
}

TEST(StageWarnings, OneWayJoinIntoASideLoop) {
    Board b = soundBoard(false);
    // From (3, 2) a one-way track leads into a loop of its own, which never leads back.
    b.add({3, 2}, {4, 2});
    b.loop({{4, 2}, {5, 2}, {5, 3}, {4, 3}}, false);
    const auto ws = stageWarnings(b.s);
    ASSERT_EQ(squares(ws), (std::vector<GridPoint>{{3, 2}})) << all(ws);
    EXPECT_EQ(inEnglish(ws[0]),
              "the step from square (3, 2) to (4, 2) is a one-way join: a piece that takes it stays within 4 "
              "squares and can no longer reach (0, 0)");
    // A way back from the side loop mends it.
    b.add({4, 2}, {3, 2});
    EXPECT_EQ(all(stageWarnings(b.s)), "");
}

TEST(StageWarnings, OneWayWarpIntoASideLoop) {
    Board b = soundBoard(false);
    b.warp({3, 2}, {4, 3});
    b.loop({{4, 3}, {5, 3}, {5, 4}, {4, 4}}, false);
    const auto ws = stageWarnings(b.s);
    ASSERT_EQ(squares(ws), (std::vector<GridPoint>{{3, 2}})) << all(ws);
    EXPECT_EQ(inEnglish(ws[0]).rfind("the warp from square (3, 2) to (4, 3) is a one-way join", 0), 0u) << inEnglish(ws[0]);
}

TEST(StageWarnings, ForkAtTheStartIntoTwoSeparateLoops) {
    Board b;
    b.s.stageSeats = 1;
    b.own({1, 0}, 0, 0);
    b.own({4, 0}, 0, 1);
    b.exitsOf({2, 1}, {{1, 1}, {3, 1}});
    b.loop({{1, 1}, {1, 0}, {0, 0}, {0, 1}}, false);
    b.loop({{3, 1}, {4, 1}, {4, 0}, {3, 0}}, false);
    b.s.startPositions[0] = {2, 1};
    const auto ws = stageWarnings(b.s);
    ASSERT_EQ(squares(ws), (std::vector<GridPoint>{{2, 1}, {2, 1}})) << all(ws);
    EXPECT_NE(inEnglish(ws[0]).find("to (1, 1) is a one-way join"), std::string::npos);
    EXPECT_NE(inEnglish(ws[1]).find("to (3, 1) is a one-way join"), std::string::npos);
}

TEST(StageWarnings, SeatMoneySquares) {
    struct Case {
        int plus, minus;
        int allowed;  // the difference allowed: max(1, a quarter of the seat's squares)
        bool warned;
    };
    // Past 8 squares a quarter parts from a third (12: 3 or 4) and from a fifth (18: 4 or 3),
    // and rounding down from rounding up (14: 3 or 4).
    const Case cases[] = {{0, 0, 0, true},  {1, 0, 1, false},  {2, 0, 1, true},   {2, 1, 1, false},
                          {3, 1, 1, true},  {5, 3, 2, false},  {6, 2, 2, true},   {0, 3, 1, true},
                          {8, 4, 3, true},  {7, 5, 3, false},  {9, 5, 3, true},   {12, 6, 4, true},
                          {11, 7, 4, false}};
    // A two-way ring round the edge of a 7 x 5 stage (20 squares); seat 1 owns two of them.
    Path ring;
    for (int16_t x = 0; x < 7; ++x) ring.push_back({x, 0});
    for (int16_t y = 1; y < 5; ++y) ring.push_back({6, y});
    for (int16_t x = 5; x >= 0; --x) ring.push_back({x, 4});
    for (int16_t y = 3; y > 0; --y) ring.push_back({0, y});
    for (const Case c : cases) {
        Board b;
        b.s.resetBoard(7, 5);
        b.loop(ring, true);
        b.own({0, 4}, 1, 0);
        b.own({0, 3}, 1, 1);
        b.s.startPositions = {GridPoint{1, 0}, GridPoint{1, 0}, GridPoint{}, GridPoint{}};
        size_t next = 0;
        for (int i = 0; i < c.plus + c.minus; ++i) {
            while (b.s.cell(ring[next]).kind != PathCell) ++next;
            b.own(ring[next++], 0, i < c.plus ? 0 : 1);
        }
        const auto ws = stageWarnings(b.s);
        SCOPED_TRACE(std::to_string(c.plus) + " plus, " + std::to_string(c.minus) + " minus");
        ASSERT_EQ(ws.size(), c.warned ? 1u : 0u) << all(ws);
        if (!c.warned) continue;
        EXPECT_EQ(ws[0].square, (GridPoint{1, 0}));  // seat 0's start square
        EXPECT_EQ(inEnglish(ws[0]), c.plus + c.minus == 0
                                    ? "seat 1 owns no money square (kind 1)"
                                    : "seat 1 owns " + std::to_string(c.plus) + " plus and " + std::to_string(c.minus) +
                                          " minus squares, lopsided by more than " + std::to_string(c.allowed));
    }
}

// What an edit leaves behind: Ground painted over a track square keeps its exits, and a stage cut
// down to two seats keeps the money squares of seats 2 and 3.
TEST(StageWarnings, LeftoversOfAnEdit) {
    Board b = soundBoard();
    b.s.cell(3, 0).kind = Ground;
    b.own({0, 2}, 3, 1);
    b.own({3, 2}, 2, 0);
    b.own({0, 1}, 3, 0);
    EXPECT_EQ(all(stageWarnings(b.s)),
              "square (3, 0) is Ground, off the track, but keeps 2 exits\n"
              "seat 4 is not in play but owns 2 money squares (kind 4)\n"
              "seat 3 is not in play but owns 1 money square (kind 3)\n");
}

// The file allows an exit to any square, and a piece jumps there: each one that is not a side
// neighbour's is told, diagonals too; a Ground square's exits are told once, as leftovers.
TEST(StageWarnings, ExitsToSquaresNotBeside) {
    Board b = soundBoard();
    b.add({3, 2}, {1, 0});
    b.add({2, 2}, {3, 1});
    b.s.cell(5, 4).exitCount = 1;
    b.s.cell(5, 4).exits[0] = {0, 0};
    const auto ws = stageWarnings(b.s);
    EXPECT_EQ(all(ws), "square (2, 2) has an exit to (3, 1), which is not one of the four squares beside it\n"
                       "square (3, 2) has an exit to (1, 0), which is not one of the four squares beside it\n"
                       "square (5, 4) is Ground, off the track, but keeps 1 exit\n");
    EXPECT_EQ(ws[0].kind, WarningKind::FarExit);
    EXPECT_EQ(ws[0].to, (GridPoint{3, 1}));
}

TEST(StageWarnings, NoneForAStageTheReaderRefuses) {
    Board b = soundBoard();
    b.exitsOf({4, 4}, {{9, 9}});
    EXPECT_TRUE(stageWarnings(b.s).empty());
}

}  // namespace

namespace {

// Random small stages, played by CPU seats: every square a piece visits is reached by the
// analysis, and every walk that ends early ends on a square it names as a dead end.
TEST(StageWarnings, AgreeWithPlayedGames) {
    RandomSource random(5);
    const auto below = [&](int n) { return static_cast<int>(random.next() * n); };
    for (int round = 0; round < 60; ++round) {
        Stage s;
        s.resetBoard(5, 4);
        s.stageSeats = static_cast<int16_t>(1 + below(4));
        for (int16_t y = 0; y < 4; ++y)
            for (int16_t x = 0; x < 5; ++x) {
                Cell& c = s.cell(x, y);
                c.kind = static_cast<int16_t>(below(10));
                c.sign = static_cast<int16_t>(below(2));
                c.exitCount = static_cast<int16_t>(below(4));
                for (int k = 0; k < c.exitCount; ++k)
                    c.exits[static_cast<size_t>(k)] = {static_cast<int16_t>(below(5)), static_cast<int16_t>(below(4))};
                if (c.kind == WarpCell && below(3) > 0) {
                    c.warpCount = 1;
                    c.warpTargets[0] = {static_cast<int16_t>(below(5)), static_cast<int16_t>(below(4))};
                }
            }
        for (GridPoint& p : s.startPositions) p = {static_cast<int16_t>(below(5)), static_cast<int16_t>(below(4))};
        const std::vector<StageWarning> ws = stageWarnings(s);
        const auto warned = [&](GridPoint p, const char* what) {
            return std::any_of(ws.begin(), ws.end(), [&](const StageWarning& w) {
                return w.square == p && inEnglish(w).find(what) != std::string::npos;
            });
        };
        HeadlessGame h(static_cast<uint64_t>(round));
        NewGame setup = kWizardDefaults;
        setup.stage = s;
        for (SeatSetup& seat : setup.seats) seat.controller = Controller::Cpu;
        setup.rules.turnLimit = 15;
        int rolled = 0;
        int stepped = 0;
        int seat = 0;
        std::array<GridPoint, 4> at = s.startPositions;
        const auto walkEnded = [&] {
            if (rolled > 0 && stepped < rolled) {
                EXPECT_TRUE(warned(at[static_cast<size_t>(seat)], "offers no allowed step"))
                    << "stage " << round << ": a walk stopped early at (" << at[size_t(seat)].x << ", "
                    << at[size_t(seat)].y << ")";
            }
            rolled = 0;
        };
        h.onTrace = [&](const TraceEvent& e) {
            if (e.kind == TraceEvent::Turn) walkEnded();
            if (e.kind == TraceEvent::Roll) {
                seat = e.seat;
                rolled = e.value;
                stepped = 0;
            }
            if (e.kind == TraceEvent::Step || e.kind == TraceEvent::Warp) {
                if (e.kind == TraceEvent::Step) ++stepped;
                else walkEnded();
                at[static_cast<size_t>(e.seat)] = e.at;
                EXPECT_FALSE(warned(e.at, "ever reaches")) << "stage " << round << ": visited an unreached square";
            }
        };
        h.game.startGame(setup);
        ASSERT_TRUE(h.runUntilResults());
        walkEnded();
    }
}

}  // namespace
