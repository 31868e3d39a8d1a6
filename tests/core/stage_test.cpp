#include <gtest/gtest.h>

#include <stdexcept>

#include "core/session.h"

using namespace tw;

// The grid is the squares plus the spare column and row; any other point throws, also on a
// stage whose header names sides its board does not have.
TEST(StageCell, OnlyPointsOfTheGridAreCells) {
    Stage s;
    s.resetBoard(3, 2);
    s.cell(3, 2).amount = 7;
    EXPECT_EQ(s.board.back().amount, 7);
    EXPECT_EQ(&s.cell(GridPoint{1, 1}), &s.board[5]);
    for (GridPoint p : {GridPoint{-1, 0}, GridPoint{0, -1}, GridPoint{4, 0}, GridPoint{0, 3}, GridPoint{-1, 1}})
        EXPECT_THROW(s.cell(p), std::out_of_range) << p.x << "," << p.y;

    Stage header;
    header.boardWidth = 15;
    header.boardHeight = 10;
    EXPECT_THROW(header.cell(0, 0), std::out_of_range);
    EXPECT_THROW(header.cell(15, 10), std::out_of_range);
}
