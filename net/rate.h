// A rate limit: on average `perSecond`, with up to `burst` at once. Exact for any clock value:
// it keeps the time at which the next message would be due were all spent evenly.
#pragma once

#include <algorithm>

#include "net/limits.h"

namespace tw::net {

class RateLimit {
public:
    RateLimit(int perSecond, int burst)
        : interval_(std::chrono::duration_cast<Clock::duration>(seconds(1)) / perSecond),
          slack_(interval_ * (burst - 1)) {}

    // Whether one more is allowed now; a refused one spends nothing.
    bool take(Instant now) {
        const Instant due = std::max(due_, now);
        if (due - now > slack_) return false;
        due_ = due + interval_;
        return true;
    }

private:
    Clock::duration interval_, slack_;
    Instant due_{};
};

}  // namespace tw::net
