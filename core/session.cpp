#include "session.h"

#include <chrono>
#include <algorithm>
#include <cmath>

#include "random_source.h"

namespace tw {

GridPoint squareAtTwips(double px, double py) {
    // nearbyint rounds halves to even under the default rounding mode; the division truncates.
    const auto toSquare = [](double t) {
        return static_cast<int16_t>(static_cast<long>(std::nearbyint(t)) / cellTwips);
    };
    return GridPoint{toSquare(px), toSquare(py)};
}

uint64_t RandomSource::clockSeed() {
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace tw

namespace tw {

std::string squareName(int x, int y) {
    return "square (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

std::string seatName(int seat) { return "seat " + std::to_string(seat); }

std::string offStageReason(const std::string& name, GridPoint p, const Stage& s) {
    // Appended piece by piece: g++ 12 at -O3 warns wrongly on "(" + std::to_string(...).
    std::string reason = name;
    reason.append(": (").append(std::to_string(p.x)).append(", ").append(std::to_string(p.y));
    reason.append(") is outside the ").append(std::to_string(s.boardWidth)).append("x");
    reason.append(std::to_string(s.boardHeight)).append(" stage");
    return reason;
}

std::string outOfRangeReason(const std::string& name, const std::string& value, long long lo, long long hi) {
    return name + ": " + value + " is outside " + std::to_string(lo) + ".." + std::to_string(hi);
}

std::vector<StageProblem> stageProblems(const Stage& s) {
    std::vector<StageProblem> out;
    auto header = [&](const std::string& field, int v, int lo, int hi) {
        if (v < lo || v > hi) out.push_back({std::nullopt, field, outOfRangeReason(field, std::to_string(v), lo, hi)});
    };
    header("boardWidth", s.boardWidth, 1, kMaxBoardSide);
    header("boardHeight", s.boardHeight, 1, kMaxBoardSide);
    header("stageSeats", s.stageSeats, 1, 4);
    if (s.board.size() != static_cast<size_t>(s.boardWidth + 1) * static_cast<size_t>(s.boardHeight + 1) ||
        s.boardWidth < 1 || s.boardHeight < 1)
        return out;  // no squares to look at
    for (int seat = 0; seat < 4; ++seat) {
        const GridPoint p = s.startPositions[static_cast<size_t>(seat)];
        const std::string field = "startPositions " + seatName(seat);
        if (seatInPlay(s, seat) && !s.onStage(p)) out.push_back({std::nullopt, field, offStageReason(field, p, s)});
    }
    for (int16_t y = 0; y < s.boardHeight; ++y) {
        for (int16_t x = 0; x < s.boardWidth; ++x) {
            const Cell& c = s.cell(x, y);
            const GridPoint at{x, y};
            auto add = [&](const std::string& field, std::string reason) {
                out.push_back({at, field, squareName(x, y) + " " + reason});
            };
            auto count = [&](const char* field, int v) {
                if (v < 0 || v > kSlots) add(field, outOfRangeReason(field, std::to_string(v), 0, kSlots));
            };
            count("exitCount", c.exitCount);
            count("warpCount", c.warpCount);
            for (int k = 1; k <= std::min<int>(c.exitCount, kSlots); ++k) {
                const std::string field = "exit " + std::to_string(k);
                const GridPoint e = c.exits[static_cast<size_t>(k - 1)];
                if (!s.onStage(e)) add(field, offStageReason(field, e, s));
            }
            if (warpWorks(c) && !s.onStage(c.warpTargets[0])) add("warp target 1", offStageReason("warp target 1", c.warpTargets[0], s));
        }
    }
    return out;
}

}  // namespace tw
