#include "session.h"

#include <chrono>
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
