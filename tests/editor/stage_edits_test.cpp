// The editor's painting and row and column edits, on stages alone, without windows.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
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
    // (0, 0) led on to (1, 0): the road is stretched through the new square between.
    {"a column in the middle", true, Lines::Columns, 1, 1, 5, 3,
     {{at(0, 0), PathCell, {at(1, 0), at(0, 1)}}, {at(1, 0), PathCell, {at(2, 0)}}, {at(2, 0), PathCell, {at(2, 1)}},
      {at(2, 1), WarpCell, {}}, {at(4, 2), 1, {kMoney00}}},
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
    std::vector<IntendedWarning> marks;
    ASSERT_TRUE(c.insert ? insertLines(s, marks, c.which, c.at, c.count) : deleteLines(s, marks, c.which, c.at, c.count));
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
        ASSERT_TRUE(deleteLines(s, marks, c.which, c.at, c.count));
        EXPECT_EQ(s, fixture());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LinesTest, testing::ValuesIn(kLinesCases), [](const auto& p) {
    std::string name = p.param.name;
    for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

// Roads through lines put in or taken out, on a 5 x 4 stage of one seat: each road is a run of
// path squares, each leading to the next (and back, for a two-way road).
struct RoadCase {
    const char* name;
    std::vector<std::vector<GridPoint>> roads, twoWay;
    std::optional<std::pair<GridPoint, GridPoint>> warp;  // a warp square and its target
    bool insert;
    Lines which;
    int16_t at, count;
    std::vector<Square> track;  // every square that is not Ground, with its exits in slot order
    int cut = 0;                // exits and warp targets that a delete cuts
};

Stage roadStage(const RoadCase& c) {
    Stage s = editor::newStage(5, 4, 1, "Roads");
    const auto lay = [&](const std::vector<GridPoint>& road, bool both) {
        for (GridPoint p : road) paintSquare(s, p, PathCell);
        for (size_t i = 1; i < road.size(); ++i) {
            addExit(s, road[i - 1], road[i]);
            if (both) addExit(s, road[i], road[i - 1]);
        }
    };
    for (const auto& road : c.roads) lay(road, false);
    for (const auto& road : c.twoWay) lay(road, true);
    if (c.warp) {
        paintSquare(s, c.warp->first, WarpCell);
        setWarpTarget(s, c.warp->first, c.warp->second);
    }
    return s;
}

const std::vector<RoadCase> kRoadCases = {
    {"a road across two new columns is stretched", {{at(0, 1), at(1, 1), at(2, 1)}}, {}, {}, true, Lines::Columns, 2, 2,
     {{at(0, 1), PathCell, {at(1, 1)}}, {at(1, 1), PathCell, {at(2, 1)}}, {at(2, 1), PathCell, {at(3, 1)}},
      {at(3, 1), PathCell, {at(4, 1)}}, {at(4, 1), PathCell, {}}}},
    {"a two-way road across a new row leads both ways through it", {}, {{at(2, 0), at(2, 1), at(2, 2)}}, {}, true,
     Lines::Rows, 1, 1,
     {{at(2, 0), PathCell, {at(2, 1)}}, {at(2, 1), PathCell, {at(2, 2), at(2, 0)}},
      {at(2, 2), PathCell, {at(2, 1), at(2, 3)}}, {at(2, 3), PathCell, {at(2, 2)}}}},
    {"a road along the new row moves whole", {{at(0, 1), at(1, 1), at(2, 1)}}, {}, {}, true, Lines::Rows, 1, 1,
     {{at(0, 2), PathCell, {at(1, 2)}}, {at(1, 2), PathCell, {at(2, 2)}}, {at(2, 2), PathCell, {}}}},
    {"a road that turns past the new row", {{at(0, 0), at(0, 1), at(1, 1)}}, {}, {}, true, Lines::Rows, 1, 1,
     {{at(0, 0), PathCell, {at(0, 1)}}, {at(0, 1), PathCell, {at(0, 2)}}, {at(0, 2), PathCell, {at(1, 2)}},
      {at(1, 2), PathCell, {}}}},
    // Only a side neighbour's road is stretched: a jump stays a jump, to where its square went.
    {"a diagonal jump is not stretched", {{at(0, 0), at(1, 1)}}, {}, {}, true, Lines::Rows, 1, 1,
     {{at(0, 0), PathCell, {at(1, 2)}}, {at(1, 2), PathCell, {}}}},
    {"a warp target moves with its square", {}, {}, std::pair(at(0, 0), at(3, 2)), true, Lines::Columns, 2, 1,
     {{at(0, 0), WarpCell, {}}}},
    {"a road straight across two rows is joined", {{at(1, 0), at(1, 1), at(1, 2), at(1, 3)}}, {}, {}, false,
     Lines::Rows, 1, 2, {{at(1, 0), PathCell, {at(1, 1)}}, {at(1, 1), PathCell, {}}}},
    {"a two-way road across a column is joined both ways", {}, {{at(0, 1), at(1, 1), at(2, 1)}}, {}, false,
     Lines::Columns, 1, 1, {{at(0, 1), PathCell, {at(1, 1)}}, {at(1, 1), PathCell, {at(0, 1)}}}},
    {"a road that turns in the row is cut", {{at(0, 0), at(0, 1), at(1, 1), at(1, 2)}}, {}, {}, false, Lines::Rows, 1,
     1, {{at(0, 0), PathCell, {}}, {at(1, 1), PathCell, {}}}, 1},
    {"a warp into the row is cut", {}, {}, std::pair(at(0, 0), at(2, 1)), false, Lines::Rows, 1, 1,
     {{at(0, 0), WarpCell, {}}}, 1},
    // (1, 0) leads to (1, 2) already, past the row: the join adds no second exit there.
    {"a join where a jump leads already", {{at(1, 0), at(1, 1), at(1, 2)}, {at(1, 0), at(1, 2)}}, {}, {}, false,
     Lines::Rows, 1, 1, {{at(1, 0), PathCell, {at(1, 1)}}, {at(1, 1), PathCell, {}}}},
};

void PrintTo(const RoadCase& c, std::ostream* os) { *os << c.name; }

class RoadsTest : public testing::TestWithParam<RoadCase> {};

// A stretched road plays as before, and taking the new lines out again joins it back whole.
TEST_P(RoadsTest, RoadsAreStretchedOrJoined) {
    const RoadCase& c = GetParam();
    const Stage before = roadStage(c);
    Stage s = before;
    std::vector<IntendedWarning> marks;
    if (c.insert) {
        ASSERT_TRUE(insertLines(s, marks, c.which, c.at, c.count));
    } else {
        EXPECT_EQ(deleteLines(s, marks, c.which, c.at, c.count), c.cut);
    }
    int track = 0;
    for (int16_t y = 0; y < s.boardHeight; ++y)
        for (int16_t x = 0; x < s.boardWidth; ++x) track += s.cell(x, y).kind != Ground ? 1 : 0;
    EXPECT_EQ(track, int(c.track.size()));
    for (const Square& sq : c.track) {
        EXPECT_EQ(s.cell(sq.at).kind, sq.kind) << sq.at.x << "," << sq.at.y;
        EXPECT_EQ(exitsOf(s.cell(sq.at)), sq.exits) << sq.at.x << "," << sq.at.y;
    }
    if (c.warp) {
        const Cell& warp = s.cell(c.track[0].at);
        EXPECT_EQ(warpWorks(warp), c.insert);  // the cut leaves the warp no target
        if (c.insert) {
            EXPECT_EQ(warp.warpTargets[0], at(4, 2));
        }
    }
    if (c.insert) {
        ASSERT_TRUE(deleteLines(s, marks, c.which, c.at, c.count));
        EXPECT_EQ(s, before);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RoadsTest, testing::ValuesIn(kRoadCases), [](const auto& p) {
    std::string name = p.param.name;
    for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

// The exits a square painted Ground keeps are no road: nothing is stretched or joined for them.
TEST(GroundExitsTest, AreNoRoad) {
    Stage s = editor::newStage(3, 3, 1, "");
    for (GridPoint p : {at(1, 0), at(1, 1), at(1, 2)}) paintSquare(s, p, PathCell);
    addExit(s, at(1, 0), at(1, 1));
    addExit(s, at(1, 1), at(1, 2));
    paintSquare(s, at(1, 0), Ground);
    std::vector<IntendedWarning> marks;
    Stage wider = s;
    ASSERT_TRUE(insertLines(wider, marks, Lines::Rows, 1, 1));
    EXPECT_EQ(wider.cell(1, 1).kind, Ground);
    EXPECT_EQ(exitsOf(wider.cell(1, 0)), std::vector<GridPoint>{at(1, 2)});
    paintSquare(s, at(1, 0), PathCell);
    paintSquare(s, at(1, 1), Ground);
    EXPECT_EQ(deleteLines(s, marks, Lines::Rows, 1, 1), 1);
    EXPECT_EQ(exitsOf(s.cell(1, 0)), std::vector<GridPoint>{});
}

// A delete tells only of roads it cuts: leftover exits of Ground and the target a square kept
// from when it was a warp lead nowhere in play.
TEST(GroundExitsTest, AreNotCountedAsCut) {
    Stage s = editor::newStage(3, 3, 1, "");
    paintSquare(s, at(1, 2), PathCell);
    addExit(s, at(0, 0), at(0, 1));
    setWarpTarget(s, at(1, 2), at(2, 1));
    std::vector<IntendedWarning> marks;
    EXPECT_EQ(deleteLines(s, marks, Lines::Rows, 1, 1), 0);
}

// The marks of intended warnings go with their squares; one on a square taken away or pasted
// over is dropped, a copy takes none, and one off the stage (a stale mark) stays as it is.
TEST(MarksTest, MarksGoWithTheirSquares) {
    using Marks = std::vector<IntendedWarning>;
    const IntendedWarning off{WarningKind::FarExit, at(3, -1)};
    Stage s = fixture();
    Marks marks{{WarningKind::DeadEnd, at(3, 2)}, {WarningKind::Lopsided, at(1, 1)}, off};
    ASSERT_TRUE(insertLines(s, marks, Lines::Rows, 1, 2));
    EXPECT_EQ(marks, (Marks{{WarningKind::DeadEnd, at(3, 4)}, {WarningKind::Lopsided, at(1, 3)}, off}));
    ASSERT_TRUE(deleteLines(s, marks, Lines::Rows, 3, 1));
    EXPECT_EQ(marks, (Marks{{WarningKind::DeadEnd, at(3, 3)}, off}));
    ASSERT_TRUE(insertLines(s, marks, Lines::Columns, 0, 1));
    EXPECT_EQ(marks, (Marks{{WarningKind::DeadEnd, at(4, 3)}, off}));
    setHeader(s, marks, 4, 4, 2, "Lines");
    EXPECT_EQ(marks, (Marks{off}));

    s = fixture();
    marks = {{WarningKind::DeadEnd, at(3, 2)}, {WarningKind::Unreached, at(0, 0)}, {WarningKind::DeadEnd, at(0, 2)}};
    Clip clip = copyRect(s, SquareRect{at(2, 2), 2, 1});
    clip.cut = true;
    clearRect(s, clip.from);
    paste(s, marks, clip, at(0, 0));  // over (0, 0) and (1, 0)
    EXPECT_EQ(marks, (Marks{{WarningKind::DeadEnd, at(1, 0)}, {WarningKind::DeadEnd, at(0, 2)}}));
    paste(s, marks, clip, at(0, 2));  // a second paste is a copy, over (0, 2)
    EXPECT_EQ(marks, (Marks{{WarningKind::DeadEnd, at(1, 0)}}));
}

// A cut's paste moves it while its squares lie cleared on a stage of the size it was cut from;
// else it is a copy, and what led into the cut squares stays where it led.
TEST(ClipTest, ACutMovesOnlyWhileItsSquaresLieCleared) {
    const std::vector<std::pair<const char*, std::function<void(Stage&, const Clip&)>>> cases = {
        {"as cut", [](Stage&, const Clip&) {}},
        {"the squares are back", [](Stage& s, const Clip& c) { s.cell(1, 0) = c.cells[0]; }},
        {"a row went in", [](Stage& s, const Clip&) {
             std::vector<IntendedWarning> none;
             insertLines(s, none, Lines::Rows, 3, 1);
         }}};
    for (const auto& [name, between] : cases) {
        Stage s = fixture();  // (0, 0) leads to (1, 0)
        std::vector<IntendedWarning> marks;
        Clip clip = copyRect(s, SquareRect{at(1, 0), 1, 1});
        clip.cut = true;
        clearRect(s, clip.from);
        between(s, clip);
        paste(s, marks, clip, at(2, 0));
        const bool moves = std::string(name) == "as cut";
        EXPECT_EQ(exitsOf(s.cell(0, 0)), (std::vector<GridPoint>{moves ? at(2, 0) : at(1, 0), at(0, 1)})) << name;
        EXPECT_EQ(clip.cut, !moves) << name;
    }
}

// A stage holds 1..68 lines each way: an edit past either end changes nothing.
TEST(SizeLimitTest, AnEditPastEitherEndChangesNothing) {
    std::vector<IntendedWarning> marks;
    Stage tall = editor::newStage(3, kMaxBoardSide, 1, "");
    const Stage before = tall;
    EXPECT_FALSE(insertLines(tall, marks, Lines::Rows, 0, 1));
    EXPECT_EQ(tall, before);
    EXPECT_TRUE(insertLines(tall, marks, Lines::Columns, 3, 2));

    Stage wide = editor::newStage(kMaxBoardSide - 1, 2, 1, "");
    EXPECT_FALSE(insertLines(wide, marks, Lines::Columns, 5, 2));
    EXPECT_TRUE(insertLines(wide, marks, Lines::Columns, 5, 1));
    EXPECT_EQ(wide.boardWidth, kMaxBoardSide);

    Stage s = fixture();
    EXPECT_FALSE(deleteLines(s, marks, Lines::Rows, 0, 3));
    EXPECT_FALSE(deleteLines(s, marks, Lines::Columns, 0, 4));
    EXPECT_EQ(s, fixture());
    EXPECT_TRUE(deleteLines(s, marks, Lines::Columns, 0, 3));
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
