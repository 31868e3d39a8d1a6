// Where a piece may go: the rule of a step and the rule of a warp, which the game, the planner
// and lint all follow.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "session.h"

namespace tw {

// Exit slot `slot` (0-based) of `c` is an allowed step for a piece that came from `from`: any
// exit in use but the way back. A piece that came by no exit (after a warp, from a save, at the
// start) keeps the same rule with the square it came from.
inline bool allowedStep(const Cell& c, int slot, GridPoint from) {
    return slot < usedSlots(c.exitCount) && !(c.exits[static_cast<size_t>(slot)] == from);
}

// The square a landing on `c` sends the piece on to: a warp square's one target, when that
// stands on the stage. Any other warp square leaves the piece where it is.
inline std::optional<GridPoint> warpTarget(const Stage& s, const Cell& c) {
    if (!warpWorks(c) || !s.onStage(c.warpTargets[0])) return std::nullopt;
    return c.warpTargets[0];
}

// The steps of one stage, worked out once from allowedStep: for each square and exit slot in
// use, the square the step leads to and the boxes lit there for a piece that came this way. A
// walk that went by no exit (after a warp, from a save, at the start) looks at its square anew.
class WalkTable {
public:
    static constexpr uint32_t kOffGrid = UINT32_MAX;  // the exit leads off the grid
    struct Step {
        uint32_t to = kOffGrid;         // the board index of the square stepped to
        std::array<bool, kSlots> lit{};  // its allowed steps, for a piece that came from here
        bool any = false;                // one of them is lit
    };

    // Checks every exit in use against the grid once: a step off it is kOffGrid.
    explicit WalkTable(const Stage& s) : steps_(s.board.size() * kSlots) {
        const size_t w = static_cast<size_t>(s.boardWidth) + 1;
        for (size_t i = 0; i < s.board.size(); ++i) {
            const Cell& c = s.board[i];
            const GridPoint here{static_cast<int16_t>(i % w), static_cast<int16_t>(i / w)};
            for (int slot = 0; slot < usedSlots(c.exitCount); ++slot) {
                const GridPoint to = c.exits[static_cast<size_t>(slot)];
                const size_t j = static_cast<size_t>(to.y) * w + static_cast<size_t>(to.x);
                if (static_cast<unsigned>(to.x) > static_cast<unsigned>(s.boardWidth) || j >= s.board.size()) continue;
                Step& st = steps_[i * kSlots + static_cast<size_t>(slot)];
                st.to = static_cast<uint32_t>(j);
                const Cell& next = s.board[j];
                for (int k = 0; k < usedSlots(next.exitCount); ++k) {
                    st.lit[static_cast<size_t>(k)] = allowedStep(next, k, here);
                    st.any = st.any || st.lit[static_cast<size_t>(k)];
                }
            }
        }
    }

    // The step by exit slot `slot` (in use) of the square at board index `from`.
    const Step& step(size_t from, int slot) const { return steps_[from * kSlots + static_cast<size_t>(slot)]; }
    size_t cells() const { return steps_.size() / kSlots; }

private:
    std::vector<Step> steps_;
};

}  // namespace tw
