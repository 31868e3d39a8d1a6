// How a planning CPU seat chooses its steps. It sees what every player sees: the board and its
// amounts, the rules, the rounds left. It draws no random numbers, so its choice depends on the
// position alone.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "session.h"
#include "state.h"
#include "walk.h"

namespace tw {

class Planner {
public:
    // The next step of the seat on turn (it walks, with an allowed step): the first step of the
    // walk, of the steps it has left, whose landing is worth most to it. Normal values the
    // landing alone; Strong adds what the rounds left are worth from there.
    GridPoint choose(const GameSession& s, Strength strength);

    // The money a drawn amount brings on average under these rules.
    static double expectedAmount(const RuleSettings& r);

    // The board in play is now the one `walks` was made for (a new stage, a restored game): its
    // walks are worked out afresh at the next choice, unless they were worked out for this same
    // table, as when games of one stage share a planner. Amounts are looked at in every choice.
    void newBoard(std::shared_ptr<const WalkTable> walks) {
        if (!walks || walks != board_) columns_ = 0;
        board_ = std::move(walks);
    }

private:
    void build(const GameSession& s);
    int stateOf(int square, int from) const;
    void plan(const GameSession& s, int seat, Strength strength, int turns);
    void stepBefore(const std::vector<double>& later, std::vector<double>& out);

    // A walk's state is a square and the square it was entered from, which the next step may
    // not go back to. Per state: its square, the states its allowed steps lead to (a state with
    // none leads to itself, as the walk ends there), and what ending a walk there does: the
    // state the rounds after it go on from (past the last state: a rest, which skips one of
    // them) and whether an event follows. States are numbered most steps first: steps_[k][i]
    // is where the k-th step of state i leads, for the states that have one.
    int columns_ = 0;  // the board's cells a row; 0: not built
    std::shared_ptr<const WalkTable> board_;  // the table of the board they were built for, if given
    std::vector<std::vector<std::pair<int, int>>> entered_;  // per square: (from square, state)
    std::vector<int> square_, goesOn_;
    std::vector<std::vector<int>> steps_;
    std::vector<bool> event_;
    // The states on hubs come first, [0, hubStates_), by the square they were entered from: per
    // state its hub and the state its way back leads to (-1: none of the hub's steps). Per hub,
    // the states its steps lead to, from hubSteps_[hubFirst_[h]], and for one step of the walks
    // the most they lead to, the first of them that leads there and the most of the others.
    // steps_ then holds the steps of the states after them.
    size_t hubStates_ = 0;
    std::vector<int> hubOf_, back_, hubFirst_, hubSteps_;
    struct Best {
        double most[2];
        int first;
    };
    std::vector<Best> hubBest_;
    int squaresEnded_ = 0;  // squares a walk can end on
    // The last plan: for whom, on which amounts, and best_[d][state], the most a walk of d more
    // steps from that state is worth, landing and the rounds after it included.
    int seat_ = -1;
    Strength strength_ = Strength::Random;
    int turns_ = -1;
    RuleSettings rules_;
    std::vector<int32_t> amounts_;
    std::vector<std::vector<double>> best_;
};

}  // namespace tw
