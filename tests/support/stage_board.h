// Small stages drawn square by square, for the stage warnings' tests.
#pragma once

#include <initializer_list>
#include <vector>

#include "core/session.h"

namespace tw::test {

using Path = std::vector<GridPoint>;

// A 6 x 5 stage, all Ground, for two seats.
struct Board {
    Stage s;
    Board() {
        s.resetBoard(6, 5);
        s.stageSeats = 2;
    }
    void exitsOf(GridPoint at, std::initializer_list<GridPoint> to) {
        Cell& c = s.cell(at);
        c.exitCount = static_cast<int16_t>(to.size());
        int i = 0;
        for (GridPoint p : to) c.exits[static_cast<size_t>(i++)] = p;
        if (c.kind == Ground) c.kind = PathCell;
    }
    void add(GridPoint from, GridPoint to) {
        Cell& c = s.cell(from);
        c.exits[static_cast<size_t>(c.exitCount++)] = to;
        if (c.kind == Ground) c.kind = PathCell;
    }
    // Each square leads to the next, the last to the first; both ways when twoWay.
    void loop(const Path& squares, bool twoWay) {
        for (size_t i = 0; i < squares.size(); ++i) {
            const GridPoint next = squares[(i + 1) % squares.size()];
            add(squares[i], next);
            if (twoWay) add(next, squares[i]);
        }
    }
    void own(GridPoint at, int seat, int sign) {
        s.cell(at).kind = static_cast<int16_t>(seat + 1);
        s.cell(at).sign = static_cast<int16_t>(sign);
    }
    void warp(GridPoint at, GridPoint to) {
        Cell& c = s.cell(at);
        c.kind = WarpCell;
        c.warpCount = 1;
        c.warpTargets[0] = to;
    }
};

// A two-way ring through (0, 0) round the 4 x 3 corner, two seats with a plus and a minus square
// each, both starting on (1, 0) whose first step cannot go back to (0, 0).
inline const Path kRing{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
inline Board soundBoard(bool twoWay = true) {
    Board b;
    b.loop(kRing, twoWay);
    b.own({1, 0}, 0, 0);
    b.own({3, 1}, 0, 1);
    b.own({2, 2}, 1, 0);
    b.own({0, 1}, 1, 1);
    b.s.startPositions = {GridPoint{1, 0}, GridPoint{1, 0}, GridPoint{}, GridPoint{}};
    return b;
}

}  // namespace tw::test
