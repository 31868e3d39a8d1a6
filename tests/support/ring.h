// A small track for tests: a one-way ring along row 0.
#pragma once

#include <vector>

#include "core/session.h"

namespace tw::test {

// Lays a ring of the given kinds along row 0: (i, 0) leads to (i + 1, 0), the last back to (0, 0).
// Only the board changes.
inline void layRing(Stage& s, const std::vector<int16_t>& kinds) {
    const auto n = static_cast<int16_t>(kinds.size());
    s.resetBoard(n, 1);
    for (int16_t x = 0; x < n; ++x) {
        Cell& c = s.cell(x, 0);
        c.kind = kinds[static_cast<size_t>(x)];
        c.exitCount = 1;
        c.exits[0] = GridPoint{static_cast<int16_t>((x + 1) % n), 0};
    }
}

}  // namespace tw::test
