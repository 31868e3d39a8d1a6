// How a planning CPU seat chooses its steps. It sees what every player sees: the board and its
// amounts, the rules, the rounds left. It draws no random numbers, so its choice depends on the
// position alone.
#pragma once

#include <cstdint>
#include <vector>

#include "session.h"
#include "state.h"

namespace tw {

class Planner {
public:
    // The next step of the seat on turn (it walks, with an allowed step): the first step of the
    // walk, of the steps it has left, whose landing is worth most to it. Normal values the
    // landing alone; Strong adds what the rounds left are worth from there.
    GridPoint choose(const GameSession& s, Strength strength);

    // The money a drawn amount brings on average under these rules.
    static double expectedAmount(const RuleSettings& r);

private:
    // A walk's state: a square and the square it was entered from, which the next step may not
    // go back to. Each state lists the states one allowed step leads to.
    struct Walk {
        int square = 0;  // indices into the board
        int from = 0;
        std::vector<int> next;
    };
    // What ending a walk on a square does, as far as the plan is concerned.
    struct Landing {
        enum Kind : int8_t { None, Money, Rest, Warp, Event } kind = None;
        int8_t owner = 0;
        bool plus = false;
        bool warpToEvent = false;
        int warpState = -1;  // the state a working warp leaves the piece in
    };

    void build(const GameSession& s);
    bool sameShape(const GameSession& s) const;
    int stateOf(int square, int from) const;
    void plan(const GameSession& s, int seat, Strength strength, int turns);

    // The board as planned for: its squares without the amounts, and the amounts apart.
    int16_t width_ = -1, height_ = -1;
    std::vector<Cell> shape_;
    std::vector<int32_t> amounts_;
    std::vector<Walk> states_;
    std::vector<std::vector<std::pair<int, int>>> entered_;  // per square: (from square, state)
    std::vector<Landing> landing_;                           // per square
    // The last plan: for whom, and best_[d][state], the most a walk of d more steps from that
    // state is worth, landing and the rounds after it included.
    int seat_ = -1;
    Strength strength_ = Strength::Random;
    int turns_ = -1;
    RuleSettings rules_;
    std::vector<std::vector<double>> best_;
};

}  // namespace tw
