/*
 * Turns a surface point into a board square, takes a random seed from the clock, and lists where a
 * stage breaks its rules. The stage check only reads: problems gather in one list, the header's
 * first, then square by square in row order. It reaches the squares only when the board's size
 * agrees with the header, because they are indexed by that header.
 */
#include "session.h"

#include <chrono>
#include <algorithm>
#include <cmath>

#include "random_source.h"

namespace tw {

GridPoint squareAtTwips(double px, double py) {
    // nearbyint rounds halves to even under the default rounding mode; the division truncates.
    const auto toSquare = [](double t) {
        // 479.5 rounds to 480 and gives square 1, while 478.5 rounds to 478 and gives 0. The
        // division drops toward zero, so -100 also gives 0, not -1.
        return static_cast<int16_t>(static_cast<long>(std::nearbyint(t)) / cellTwips);
    };
    return GridPoint{toSquare(px), toSquare(py)};
}

uint64_t RandomSource::clockSeed() {
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace tw

namespace tw {

std::vector<StageProblem> stageProblems(const Stage& s) {
    std::vector<StageProblem> out;
    auto range = [&](Field field, long long v, long long lo, long long hi) {
        if (v < lo || v > hi) out.push_back({StageProblemKind::OutOfRange, field, v, lo, hi});
    };
    auto onStage = [&](Field field, GridPoint p) {
        if (!s.onStage(p))
            out.push_back({StageProblemKind::OffStage, field, 0, 0, 0, p, s.boardWidth, s.boardHeight});
    };
    range({FieldName::BoardWidth}, s.boardWidth, 1, kMaxBoardSide);
    range({FieldName::BoardHeight}, s.boardHeight, 1, kMaxBoardSide);
    range({FieldName::StageSeats}, s.stageSeats, 1, 4);
    if (s.board.size() != static_cast<size_t>(s.boardWidth + 1) * static_cast<size_t>(s.boardHeight + 1) ||
        s.boardWidth < 1 || s.boardHeight < 1)
        return out;  // no squares to look at
    for (int seat = 0; seat < 4; ++seat)
        if (seatInPlay(s, seat)) onStage({FieldName::StartPosition, {}, seat}, s.startPositions[static_cast<size_t>(seat)]);
    for (int16_t y = 0; y < s.boardHeight; ++y) {
        for (int16_t x = 0; x < s.boardWidth; ++x) {
            const Cell& c = s.cell(x, y);
            const GridPoint at{x, y};
            range({FieldName::ExitCount, at}, c.exitCount, 0, kSlots);
            range({FieldName::WarpCount, at}, c.warpCount, 0, kSlots);
            // A count of 12 is reported above and still has its 10 real slots checked; a negative
            // count checks none.
            for (int k = 1; k <= std::min<int>(c.exitCount, kSlots); ++k)
                onStage({FieldName::Exit, at, k}, c.exits[static_cast<size_t>(k - 1)]);
            if (warpWorks(c)) onStage({FieldName::WarpTarget, at, 1}, c.warpTargets[0]);
        }
    }
    return out;
}

}  // namespace tw
