// The game's one random source: SplitMix64, so a seed gives the same numbers everywhere.
#pragma once

#include <cstdint>

namespace tw {

class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) : state_(seed) {}
    void seed(uint64_t s) { state_ = s; }
    uint64_t state() const { return state_; }  // RandomSource(state()) draws on as this one
    // r uniform in [0, 1), from the top 53 bits of the next output.
    double next() { return static_cast<double>(nextBits() >> 11) * 0x1.0p-53; }
    uint64_t nextBits() {
        uint64_t z = (state_ += kGamma);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Skips n draws: each draw adds the same constant to the state.
    void discard(uint64_t n) { state_ += n * kGamma; }
    static uint64_t clockSeed();

private:
    static constexpr uint64_t kGamma = 0x9E3779B97F4A7C15ull;
    uint64_t state_;
};

}  // namespace tw
