// Where a piece may go: the rule of a step and the rule of a warp, which the game, the planner
// and lint all follow.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "random_source.h"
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

// The slot of a random step from a square of `n` exit slots, bit k of `lit` set where slot k is
// an allowed step: slots are drawn until one is.
inline int drawnSlot(RandomSource& random, int n, uint32_t lit) {
    for (;;) {
        const int i = static_cast<int>(random.next() * n + 1) - 1;
        if (lit >> i & 1) return i;
    }
}

// The steps of one stage, worked out once from allowedStep: for each square, one step for each
// exit slot in use, with the square it leads to and the boxes lit there for a piece that came
// this way. A walk that went by no exit (after a warp, from a save, at the start) looks at its
// square anew, as it does after a step the table does not list.
class WalkTable {
public:
    // The step leads off the grid, or to a cell past those a 16-bit index holds (no stage a
    // file holds is that large).
    static constexpr uint16_t kUnlisted = UINT16_MAX;
    struct Step {
        GridPoint at;            // the square stepped to, as the exit names it
        uint16_t to = kUnlisted;  // its board index
        uint16_t lit = 0;        // bit k: its exit slot k is an allowed step, for a piece that came
                                 // from here; none when unlisted
    };

    // Checks every exit in use against the grid once.
    explicit WalkTable(const Stage& s) : first_(s.board.size() + 1) {
        const size_t w = static_cast<size_t>(s.boardWidth) + 1;
        for (size_t i = 0; i < s.board.size(); ++i) {
            const Cell& c = s.board[i];
            first_[i] = static_cast<uint32_t>(steps_.size());
            const GridPoint here{static_cast<int16_t>(i % w), static_cast<int16_t>(i / w)};
            for (int slot = 0; slot < usedSlots(c.exitCount); ++slot) {
                Step& st = steps_.emplace_back();
                st.at = c.exits[static_cast<size_t>(slot)];
                const size_t j = static_cast<size_t>(st.at.y) * w + static_cast<size_t>(st.at.x);
                if (static_cast<unsigned>(st.at.x) > static_cast<unsigned>(s.boardWidth) || j >= s.board.size() ||
                    j >= kUnlisted)
                    continue;
                st.to = static_cast<uint16_t>(j);
                const Cell& next = s.board[j];
                for (int k = 0; k < usedSlots(next.exitCount); ++k)
                    if (allowedStep(next, k, here)) st.lit = static_cast<uint16_t>(st.lit | 1u << k);
            }
        }
        first_.back() = static_cast<uint32_t>(steps_.size());
        steps_.shrink_to_fit();
    }

    // The exit slots in use of the square at board index `cell`.
    int exits(size_t cell) const { return static_cast<int>(first_[cell + 1] - first_[cell]); }
    // The step by exit slot `slot` (in use) of the square at board index `from`.
    const Step& step(size_t from, int slot) const { return steps_[first_[from] + static_cast<size_t>(slot)]; }
    size_t cells() const { return first_.size() - 1; }

private:
    std::vector<uint32_t> first_;  // per square, its first step; one more at the end
    std::vector<Step> steps_;
};

}  // namespace tw
