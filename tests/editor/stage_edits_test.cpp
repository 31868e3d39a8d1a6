// The editor's painting and row and column edits, on stages alone, without windows.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "editor/stage_edits.h"

namespace tw {
void PrintTo(GridPoint p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
}  // namespace tw

using namespace tw;
using namespace tw::editor;

namespace {

GridPoint at(int x, int y) { return GridPoint{int16_t(x), int16_t(y)}; }

std::vector<GridPoint> exitsOf(const Cell& c) { return {c.exits.begin(), c.exits.begin() + c.exitCount}; }

// 4 x 3, two seats in play:
//   (0,0) path -> (1,0), (0,1)    (1,0) path -> (1,1)    (1,1) warp to (3,2)
//   (3,2) money of seat 1, minus, 50 -> (0,0)
// Seat 1 starts on (1,1), seat 2 on (3,2); seat 4, not in play, off the stage. (1,0) carries a
// spare exit slot that the game never reads.
Stage fixture() {
    Stage s = editor::newStage(4, 3, 2, "Lines");
    paintSquare(s, at(0, 0), PathCell);
    addExit(s, at(0, 0), at(1, 0));
    addExit(s, at(0, 0), at(0, 1));
    paintSquare(s, at(1, 0), PathCell);
    addExit(s, at(1, 0), at(1, 1));
    s.cell(1, 0).exits[5] = at(9, 9);
    paintSquare(s, at(1, 1), WarpCell);
    setWarpTarget(s, at(1, 1), at(3, 2));
    paintSquare(s, at(3, 2), 1);
    s.cell(3, 2).sign = 1;
    s.cell(3, 2).amount = 50;
    addExit(s, at(3, 2), at(0, 0));
    s.startPositions = {at(1, 1), at(3, 2), at(0, 0), at(60, -5)};
    return s;
}

struct Square {
    GridPoint at;
    int16_t kind;
    std::vector<GridPoint> exits;
};

struct LinesCase {
    const char* name;
    bool insert;
    Lines which;
    int16_t at, count;
    int16_t width, height;
    std::vector<Square> track;             // every square that is not Ground
    std::optional<GridPoint> warpTarget;   // of the warp square, if it stays and works
    GridPoint start0, start1;
};

const GridPoint kMoney00 = at(0, 0);  // the money square's exit, where (0, 0) stays

const std::vector<LinesCase> kLinesCases = {
    {"a row at the top edge", true, Lines::Rows, 0, 1, 4, 4,
     {{at(0, 1), PathCell, {at(1, 1), at(0, 2)}}, {at(1, 1), PathCell, {at(1, 2)}}, {at(1, 2), WarpCell, {}},
      {at(3, 3), 1, {at(0, 1)}}},
     at(3, 3), at(1, 2), at(3, 3)},
    {"two columns at the left edge", true, Lines::Columns, 0, 2, 6, 3,
     {{at(2, 0), PathCell, {at(3, 0), at(2, 1)}}, {at(3, 0), PathCell, {at(3, 1)}}, {at(3, 1), WarpCell, {}},
      {at(5, 2), 1, {at(2, 0)}}},
     at(5, 2), at(3, 1), at(5, 2)},
    {"a column in the middle", true, Lines::Columns, 1, 1, 5, 3,
     {{at(0, 0), PathCell, {at(2, 0), at(0, 1)}}, {at(2, 0), PathCell, {at(2, 1)}}, {at(2, 1), WarpCell, {}},
      {at(4, 2), 1, {kMoney00}}},
     at(4, 2), at(2, 1), at(4, 2)},
    {"a row at the bottom edge", true, Lines::Rows, 3, 1, 4, 4,
     {{at(0, 0), PathCell, {at(1, 0), at(0, 1)}}, {at(1, 0), PathCell, {at(1, 1)}}, {at(1, 1), WarpCell, {}},
      {at(3, 2), 1, {kMoney00}}},
     at(3, 2), at(1, 1), at(3, 2)},
    // The exits into row 1 go; the start square on it takes the row that moves up into its place.
    {"the middle row", false, Lines::Rows, 1, 1, 4, 2,
     {{at(0, 0), PathCell, {at(1, 0)}}, {at(1, 0), PathCell, {}}, {at(3, 1), 1, {kMoney00}}},
     std::nullopt, at(1, 1), at(3, 1)},
    {"the left column", false, Lines::Columns, 0, 1, 3, 3,
     {{at(0, 0), PathCell, {at(0, 1)}}, {at(0, 1), WarpCell, {}}, {at(2, 2), 1, {}}},
     at(2, 2), at(0, 1), at(2, 2)},
    // No row takes the last one's place: its start square goes to the new last row.
    {"the bottom row", false, Lines::Rows, 2, 1, 4, 2,
     {{at(0, 0), PathCell, {at(1, 0), at(0, 1)}}, {at(1, 0), PathCell, {at(1, 1)}}, {at(1, 1), WarpCell, {}}},
     std::nullopt, at(1, 1), at(3, 1)},
};

void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.name; }

class LinesTest : public testing::TestWithParam<LinesCase> {};

// Squares, exits, warp targets and start squares move with their lines; what led into a deleted
// line is dropped; the seat not in play and spare slots keep what they hold.
TEST_P(LinesTest, SquaresAndWhatLeadsToThemMoveTogether) {
    const LinesCase& c = GetParam();
    Stage s = fixture();
    ASSERT_TRUE(c.insert ? insertLines(s, c.which, c.at, c.count) : deleteLines(s, c.which, c.at, c.count));
    ASSERT_EQ(s.boardWidth, c.width);
    ASSERT_EQ(s.boardHeight, c.height);
    ASSERT_EQ(s.board.size(), size_t(c.width + 1) * size_t(c.height + 1));
    int track = 0;
    for (int16_t y = 0; y < s.boardHeight; ++y)
        for (int16_t x = 0; x < s.boardWidth; ++x) track += s.cell(x, y).kind != Ground ? 1 : 0;
    EXPECT_EQ(track, int(c.track.size()));
    for (const Square& sq : c.track) {
        const Cell& cell = s.cell(sq.at);
        EXPECT_EQ(cell.kind, sq.kind) << sq.at.x << "," << sq.at.y;
        EXPECT_EQ(exitsOf(cell), sq.exits) << sq.at.x << "," << sq.at.y;
        if (cell.kind == 1) {
            EXPECT_EQ(cell.amount, 50);
        }
        if (cell.kind == WarpCell) {
            EXPECT_EQ(warpWorks(cell), c.warpTarget.has_value());
            EXPECT_EQ(cell.warpTargets[0], c.warpTarget.value_or(cell.warpTargets[0]));
        }
    }
    int spare = 0;  // squares with (1, 0)'s spare slot
    for (const Cell& cell : s.board) spare += cell.exits[5] == at(9, 9) ? 1 : 0;
    EXPECT_EQ(spare, 1);
    EXPECT_EQ(s.startPositions[0], c.start0);
    EXPECT_EQ(s.startPositions[1], c.start1);
    EXPECT_EQ(s.startPositions[3], at(60, -5));
    for (int16_t x = 0; x <= s.boardWidth; ++x) EXPECT_EQ(s.cell(x, s.boardHeight), Cell{});
    // Taking out what was put in gives the stage back whole.
    if (c.insert) {
        ASSERT_TRUE(deleteLines(s, c.which, c.at, c.count));
        EXPECT_EQ(s, fixture());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LinesTest, testing::ValuesIn(kLinesCases), [](const auto& p) {
    std::string name = p.param.name;
    for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

// A stage holds 1..68 lines each way: an edit past either end changes nothing.
TEST(SizeLimitTest, AnEditPastEitherEndChangesNothing) {
    Stage tall = editor::newStage(3, kMaxBoardSide, 1, "");
    const Stage before = tall;
    EXPECT_FALSE(insertLines(tall, Lines::Rows, 0, 1));
    EXPECT_EQ(tall, before);
    EXPECT_TRUE(insertLines(tall, Lines::Columns, 3, 2));

    Stage wide = editor::newStage(kMaxBoardSide - 1, 2, 1, "");
    EXPECT_FALSE(insertLines(wide, Lines::Columns, 5, 2));
    EXPECT_TRUE(insertLines(wide, Lines::Columns, 5, 1));
    EXPECT_EQ(wide.boardWidth, kMaxBoardSide);

    Stage s = fixture();
    EXPECT_FALSE(deleteLines(s, Lines::Rows, 0, 3));
    EXPECT_FALSE(deleteLines(s, Lines::Columns, 0, 4));
    EXPECT_EQ(s, fixture());
    EXPECT_TRUE(deleteLines(s, Lines::Columns, 0, 3));
    EXPECT_EQ(s.boardWidth, 1);
}

// The fill goes across the four sides only, through squares of the clicked kind, whatever their
// money boxes hold; it stops at other kinds and keeps what painting keeps.
TEST(FillTest, StopsAtOtherKinds) {
    // P: money of seat 1, B: blank, .: ground
    //   P P B P
    //   B P B P
    //   P . P P
    Stage s = editor::newStage(4, 3, 2, "");
    const char* rows[] = {"PPBP", "BPBP", "P.PP"};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) paintSquare(s, at(x, y), rows[y][x] == 'P' ? 1 : rows[y][x] == 'B' ? BlankCell : Ground);
    s.cell(1, 1).amount = 300;
    s.cell(1, 1).sign = 1;
    addExit(s, at(1, 1), at(1, 0));
    Stage expected = s;
    for (GridPoint p : {at(0, 0), at(1, 0), at(1, 1)}) expected.cell(p).kind = RestCell;
    fill(s, at(0, 0), RestCell);
    EXPECT_EQ(s, expected);  // (0, 2) touches only by a corner; the right side is walled off by B

    const Stage filled = s;
    fill(s, at(1, 1), RestCell);
    EXPECT_EQ(s, filled);
    fill(s, at(3, 2), PathCell);  // the region on the right, round the corner
    for (GridPoint p : {at(3, 0), at(3, 1), at(2, 2), at(3, 2)}) EXPECT_EQ(s.cell(p).kind, int16_t(PathCell));
    EXPECT_EQ(s.cell(2, 1).kind, int16_t(BlankCell));
}

TEST(PaintTest, ARectangleTakesTheKindAndKeepsTheRest) {
    Stage s = fixture();
    paintRect(s, SquareRect::spanning(at(2, 2), at(0, 1)), BlankCell);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(s.cell(x, y).kind == BlankCell, y >= 1 && x <= 2) << x << "," << y;
    EXPECT_EQ(s.cell(1, 1).warpCount, 1);
    EXPECT_EQ(s.cell(3, 2).kind, 1);
}

// Only money squares take a sign or an amount: the others carry theirs untouched.
TEST(PaintTest, SignAndAmountGoToTheMoneySquaresOfTheRect) {
    Stage s = fixture();
    paintSquare(s, at(2, 2), 2);
    s.cell(1, 0).amount = 7;
    const SquareRect all{{0, 0}, 4, 3};
    setSign(s, all, 0);
    setAmount(s, all, 120);
    for (GridPoint p : {at(2, 2), at(3, 2)}) {
        EXPECT_EQ(s.cell(p).sign, 0);
        EXPECT_EQ(s.cell(p).amount, 120);
    }
    EXPECT_EQ(s.cell(1, 0).amount, 7);
    EXPECT_EQ(s.cell(0, 0).amount, 0);
    setAmount(s, SquareRect{at(3, 2), 1, 1}, 0);
    EXPECT_EQ(s.cell(2, 2).amount, 120);
    EXPECT_EQ(s.cell(3, 2).amount, 0);
}

TEST(PaintTest, TrackSquaresAreTheOnesThatAreNotGround) {
    const Stage s = fixture();
    EXPECT_EQ(trackSquares(s, SquareRect{{0, 0}, 4, 3}), 4);
    EXPECT_EQ(trackSquares(s, SquareRect{{0, 1}, 4, 1}), 1);
    EXPECT_EQ(trackSquares(s, SquareRect{{2, 0}, 0, 3}), 0);
}

}  // namespace
