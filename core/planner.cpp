// A walk's worth is reckoned backwards, as a table over walk states (square, came-from square):
// best[d][state] is the most a walk of d more steps from there is worth, its landing and, for
// つよい, the expected worth of the rounds after it. One table serves every step of a walk while
// the board's amounts stay as they are.
#include "planner.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <type_traits>

#include "game.h"
#include "walk.h"

namespace tw {

namespace {
constexpr int kFaces = 6;
// Rounds planned ahead at most, and when the game has no turn limit: a whole game of the
// wizard's. Further rounds add time (a 68 x 68 board with four exits to every square takes 4 ms
// for 24) and little to the choice.
constexpr int kHorizon = 25;
// A square with more steps than this is a hub: its states take the most of its steps, found
// once for all of them, in place of each state's own.
constexpr size_t kHubSteps = 6;

// out[i] for the states [begin, end), each with N steps or more: the most of their first N,
// steps[k][i - first] being the k-th step of state i. The states of a run take as many steps
// each, and a maximum is stored either way: branching on which is more would be a coin's toss.
template <size_t N>
void mostOf(const std::vector<std::vector<int>>& steps, size_t first, const std::vector<double>& later,
            std::vector<double>& out, size_t begin, size_t end) {
    if (begin >= end) return;
    std::array<const int*, N> lane;
    for (size_t k = 0; k < N; ++k) lane[k] = steps[k].data() - first;
    for (size_t i = begin; i < end; ++i) {
        double most = later[static_cast<size_t>(lane[0][i])];
        for (size_t k = 1; k < N; ++k) {
            const double l = later[static_cast<size_t>(lane[k][i])];
            most = l > most ? l : most;
        }
        out[i] = most;
    }
}

// The rounds the seat on turn still plays after this walk.
int roundsAfter(const GameSession& s) {
    if (s.rules.turnLimit < 1) return kHorizon;
    return std::clamp(s.rules.turnLimit - s.turnNumber, 0, kHorizon);
}
}  // namespace

double Planner::expectedAmount(const RuleSettings& r) {
    constexpr int kPoints = 256;  // the draw as a sum over evenly spaced random numbers
    double sum = 0;
    for (int i = 0; i < kPoints; ++i) sum += drawnAmount(r, (i + 0.5) / kPoints);
    return sum / kPoints;
}

int Planner::stateOf(int square, int from) const {
    if (square < 0 || square >= static_cast<int>(entered_.size())) return -1;
    for (const auto& [f, state] : entered_[static_cast<size_t>(square)])
        if (f == from) return state;
    return -1;
}

void Planner::build(const GameSession& s) {
    columns_ = s.boardWidth + 1;
    const auto onGrid = [&](GridPoint p) { return p.x >= 0 && p.y >= 0 && p.x <= s.boardWidth && p.y <= s.boardHeight; };
    const auto indexOf = [&](GridPoint p) { return p.y * columns_ + p.x; };
    const int n = static_cast<int>(s.board.size());
    entered_.assign(static_cast<size_t>(n), {});
    square_.clear();
    std::vector<int> from;
    const auto add = [&](int square, int f) {
        if (stateOf(square, f) >= 0) return;
        entered_[static_cast<size_t>(square)].emplace_back(f, static_cast<int>(square_.size()));
        square_.push_back(square);
        from.push_back(f);
    };
    for (int q = 0; q < n; ++q) {
        const Cell& c = s.board[static_cast<size_t>(q)];
        for (int i = 0; i < usedSlots(c.exitCount); ++i)
            if (onGrid(c.exits[static_cast<size_t>(i)])) add(indexOf(c.exits[static_cast<size_t>(i)]), q);
        if (const std::optional<GridPoint> to = warpTarget(s, c)) add(indexOf(*to), q);
    }
    squaresEnded_ = static_cast<int>(std::count_if(entered_.begin(), entered_.end(), [](const auto& e) { return !e.empty(); }));

    const size_t count = square_.size();
    std::vector<std::vector<int>> hubSteps(static_cast<size_t>(n));  // per hub square: the states its steps lead to
    for (int q = 0; q < n; ++q) {
        const Cell& c = s.board[static_cast<size_t>(q)];
        std::vector<int>& leads = hubSteps[static_cast<size_t>(q)];
        for (int k = 0; k < usedSlots(c.exitCount); ++k)
            if (const GridPoint t = c.exits[static_cast<size_t>(k)]; onGrid(t)) {
                const int next = stateOf(indexOf(t), q);
                if (std::find(leads.begin(), leads.end(), next) == leads.end()) leads.push_back(next);
            }
        if (leads.size() <= kHubSteps) leads.clear();
    }
    const auto onHub = [&](int i) { return !hubSteps[static_cast<size_t>(square_[static_cast<size_t>(i)])].empty(); };
    std::vector<std::vector<int>> steps(count);  // per state: the states its allowed steps lead to
    goesOn_.resize(count);
    event_.assign(count, false);
    for (size_t i = 0; i < count; ++i) {
        const int q = square_[i];
        const Cell& c = s.board[static_cast<size_t>(q)];
        std::vector<int>& leads = steps[i];
        leads = {static_cast<int>(i)};  // no allowed step: the walk ends here
        for (int k = 0; k < usedSlots(c.exitCount); ++k) {
            const GridPoint t = c.exits[static_cast<size_t>(k)];
            const GridPoint back{static_cast<int16_t>(from[i] % columns_), static_cast<int16_t>(from[i] / columns_)};
            if (!onGrid(t) || !allowedStep(c, k, back)) continue;
            const int next = stateOf(indexOf(t), q);
            if (leads[0] == static_cast<int>(i))
                leads[0] = next;
            else if (std::find(leads.begin(), leads.end(), next) == leads.end())
                leads.push_back(next);
        }
        // What a landing here leaves: the piece where it is, or at the warp's target (where an
        // event square fires); a rest square skips the next round.
        goesOn_[i] = static_cast<int>(c.kind == RestCell ? count + i : i);
        event_[i] = c.kind == EventCell;
        if (const std::optional<GridPoint> to = warpTarget(s, c)) {
            goesOn_[i] = stateOf(indexOf(*to), q);
            event_[i] = s.cell(*to).kind == EventCell;
        }
    }

    // The states are numbered anew: those on hubs first, then the others most steps first, so
    // that the k-th steps of all states that have one make one array, and a pass over it takes
    // them one after another.
    std::vector<int> byStep(count), newOf(count);
    std::iota(byStep.begin(), byStep.end(), 0);
    const auto rank = [&](int i) { return onHub(i) ? count + 1 : steps[static_cast<size_t>(i)].size(); };
    std::stable_sort(byStep.begin(), byStep.end(), [&](int a, int b) {
        if (rank(a) != rank(b)) return rank(a) > rank(b);
        return onHub(a) && from[static_cast<size_t>(a)] < from[static_cast<size_t>(b)];
    });
    for (size_t i = 0; i < count; ++i) newOf[static_cast<size_t>(byStep[i])] = static_cast<int>(i);
    const auto state = [&](int i) { return newOf[static_cast<size_t>(i)]; };
    const auto renumbered = [&](const auto& perState, auto value) {
        std::remove_cvref_t<decltype(perState)> out(perState.size());
        for (size_t i = 0; i < count; ++i) out[static_cast<size_t>(newOf[i])] = value(perState[i]);
        return out;
    };
    square_ = renumbered(square_, [](int q) { return q; });
    event_ = renumbered(event_, [](bool e) { return e; });
    goesOn_ = renumbered(goesOn_, [&](int i) { return i < static_cast<int>(count) ? state(i) : static_cast<int>(count) + state(i - static_cast<int>(count)); });
    for (auto& e : entered_)
        for (auto& [f, st] : e) st = state(st);
    // A hub's states keep the way back, left out where it leads to the most.
    std::vector<int> hubOfSquare(static_cast<size_t>(n), -1);
    hubFirst_.assign(1, 0);
    hubSteps_.clear();
    for (int q = 0; q < n; ++q) {
        const std::vector<int>& leads = hubSteps[static_cast<size_t>(q)];
        if (leads.empty()) continue;
        hubOfSquare[static_cast<size_t>(q)] = static_cast<int>(hubFirst_.size()) - 1;
        for (int next : leads) hubSteps_.push_back(state(next));
        hubFirst_.push_back(static_cast<int>(hubSteps_.size()));
    }
    hubOf_.clear();
    back_.clear();
    for (hubStates_ = 0; hubStates_ < count && !hubSteps[static_cast<size_t>(square_[hubStates_])].empty(); ++hubStates_) {
        const int q = square_[hubStates_];
        const int back = stateOf(from[static_cast<size_t>(byStep[hubStates_])], q);
        const std::vector<int>& leads = hubSteps[static_cast<size_t>(q)];
        hubOf_.push_back(hubOfSquare[static_cast<size_t>(q)]);
        back_.push_back(std::any_of(leads.begin(), leads.end(), [&](int next) { return state(next) == back; }) ? back : -1);
    }
    hubBest_.resize(hubFirst_.size() - 1);
    steps_.clear();
    for (size_t i = hubStates_; i < count; ++i) {
        const std::vector<int>& leads = steps[static_cast<size_t>(byStep[i])];
        if (steps_.size() < leads.size()) steps_.resize(leads.size());
        for (size_t k = 0; k < leads.size(); ++k) steps_[k].push_back(state(leads[k]));
    }
    seat_ = -1;
}

// One more step before the landing: the most of each state's allowed steps, or its own worth
// when it has none. A hub's most and its most but one serve all its states.
void Planner::stepBefore(const std::vector<double>& later, std::vector<double>& out) {
    constexpr double kNone = -std::numeric_limits<double>::infinity();
    for (size_t hub = 0; hub < hubBest_.size(); ++hub) {
        Best b{{kNone, kNone}, -1};
        for (int k = hubFirst_[hub]; k < hubFirst_[hub + 1]; ++k) {
            const int i = hubSteps_[static_cast<size_t>(k)];
            const double v = later[static_cast<size_t>(i)];
            const double lower = v < b.most[0] ? v : b.most[0];
            b.most[1] = lower > b.most[1] ? lower : b.most[1];
            b.first = v > b.most[0] ? i : b.first;
            b.most[0] = v > b.most[0] ? v : b.most[0];
        }
        hubBest_[hub] = b;
    }
    for (size_t i = 0; i < hubStates_; ++i) {
        const Best& b = hubBest_[static_cast<size_t>(hubOf_[i])];
        out[i] = b.most[back_[i] == b.first];
    }
    const size_t count = square_.size(), from = hubStates_;
    const auto having = [&](size_t k) { return from + (k < steps_.size() ? steps_[k].size() : 0); };  // states with k + 1 steps or more
    static_assert(kHubSteps == 6);
    mostOf<6>(steps_, from, later, out, from, having(5));
    mostOf<5>(steps_, from, later, out, having(5), having(4));
    mostOf<4>(steps_, from, later, out, having(4), having(3));
    mostOf<3>(steps_, from, later, out, having(3), having(2));
    mostOf<2>(steps_, from, later, out, having(2), having(1));
    mostOf<1>(steps_, from, later, out, having(1), count);
}

void Planner::plan(const GameSession& s, int seat, Strength strength, int turns) {
    seat_ = seat;
    strength_ = strength;
    turns_ = turns;
    rules_ = s.rules;
    amounts_.resize(s.board.size());
    for (size_t i = 0; i < s.board.size(); ++i) amounts_[i] = s.board[i].amount;

    const double drawn = expectedAmount(s.rules);
    const int seats = seatsInPlay(s);
    // The money a landing on a square moves to the seat (negative: from it): the amount shown,
    // or a drawn one's mean.
    const auto signedAmount = [&](size_t q) {
        const double a = amounts_[q] > 0 ? amounts_[q] : drawn;
        return s.board[q].sign == 0 ? a : -a;
    };
    // An event clears amounts: a landing on those squares is then worth a drawn amount's mean.
    // The seat lands on a rival's square, the rivals on the seat's own, each about once in as
    // many walks as the board has squares to end on.
    std::array<std::array<double, 3>, 4> change{};  // per owner: plus, minus (sign 1), other signs
    for (size_t q = 0; q < s.board.size(); ++q) {
        const Cell& c = s.board[q];
        if (!isOwnedKind(c.kind) || amounts_[q] <= 0) continue;
        const double gain = (c.sign == 0 ? drawn : -drawn) - signedAmount(q);
        const double lands = c.kind - 1 == seat ? -(seats - 1) : 1;
        change[static_cast<size_t>(c.kind - 1)][c.sign == 0 ? 0u : c.sign == 1 ? 1u : 2u] += lands * gain;
    }
    // The three kinds of event clear a seat's squares of either sign, its plus squares, its
    // minus squares: summed, each owner's squares count twice over its plus and minus ones.
    const auto cleared = [](const std::array<double, 3>& owner) { return 2 * owner[0] + 2 * owner[1] + owner[2]; };
    const int named = std::clamp<int>(s.stageSeats, 1, 4);  // an event names one of these seats, or all squares
    double eventSum = 0;
    for (int w = 0; w < named; ++w) eventSum += cleared(change[static_cast<size_t>(w)]);
    for (const auto& owner : change) eventSum += cleared(owner);
    const double eventPerRound = eventSum / (3.0 * (named + 1)) / std::max(1, squaresEnded_);

    const size_t count = square_.size();
    std::vector<double> base(count, 0), event(count, 0);
    for (size_t i = 0; i < count; ++i) {
        const auto q = static_cast<size_t>(square_[i]);
        if (isOwnedKind(s.board[q].kind) && s.board[q].kind - 1 != seat) base[i] = signedAmount(q);
        if (event_[i]) event[i] = eventPerRound;
    }

    // The landing of a walk that ends in each state, with `after` rounds left: its money, an
    // event's, and the worth of the rounds after it from where it leaves the piece: rounds[i]
    // for after rounds, rounds[count + i] for one fewer (after a rest). ふつう looks no further
    // than the landing and counts a rest as half a drawn amount lost.
    std::vector<double> land(count), rounds(2 * count, 0);
    if (strength != Strength::Strong && turns > 0) std::fill(rounds.begin() + static_cast<std::ptrdiff_t>(count), rounds.end(), -drawn / 2);
    const auto landings = [&](int after) {
        for (size_t i = 0; i < count; ++i) land[i] = base[i] + after * event[i] + rounds[static_cast<size_t>(goesOn_[i])];
    };
    best_.assign(kFaces, std::vector<double>(count));
    for (int after = 0; strength == Strength::Strong && after < turns; ++after) {
        // The worth of after + 1 rounds from each state: the mean over the die of the best walk.
        landings(after);
        const std::vector<double>* later = &land;
        for (std::vector<double>& walk : best_) {
            stepBefore(*later, walk);
            later = &walk;
        }
        std::copy(rounds.begin(), rounds.begin() + static_cast<std::ptrdiff_t>(count), rounds.begin() + static_cast<std::ptrdiff_t>(count));
        // Summed in one pass, in the order of the faces.
        const auto& w = best_;
        for (size_t i = 0; i < count; ++i)
            rounds[i] = (0.0 + w[0][i] + w[1][i] + w[2][i] + w[3][i] + w[4][i] + w[5][i]) / kFaces;
    }
    landings(turns);
    best_[0] = land;
    for (size_t d = 1; d < kFaces; ++d) stepBefore(best_[d - 1], best_[d]);
}

GridPoint Planner::choose(const GameSession& s, Strength strength) {
    const int seat = s.currentSeat;
    const Player& p = s.players.at(static_cast<size_t>(seat));
    if (columns_ != s.boardWidth + 1 || entered_.size() != s.board.size()) build(s);
    const int turns = roundsAfter(s);
    const bool sameAmounts = std::equal(amounts_.begin(), amounts_.end(), s.board.begin(), s.board.end(),
                                        [](int32_t a, const Cell& c) { return a == c.amount; });
    if (seat != seat_ || strength != strength_ || turns != turns_ || !(s.rules == rules_) || !sameAmounts)
        plan(s, seat, strength, turns);

    // The walk's first step; among steps worth the same, the lowest exit slot.
    const int here = p.pos.y * columns_ + p.pos.x;
    const std::vector<double>& walk = best_[static_cast<size_t>(std::clamp<int>(s.movesLeft, 1, kFaces) - 1)];
    const Cell& c = s.cell(p.pos);
    GridPoint choice = p.prevPos;
    double most = 0;
    bool found = false;
    for (int i = 0; i < usedSlots(c.exitCount); ++i) {
        const GridPoint t = c.exits[static_cast<size_t>(i)];
        if (!allowedStep(c, i, p.prevPos)) continue;
        const int state = stateOf(t.y * columns_ + t.x, here);
        const double v = state >= 0 ? walk[static_cast<size_t>(state)] : 0;
        if (!found || v > most) {
            choice = t;
            most = v;
            found = true;
        }
    }
    return choice;
}

}  // namespace tw
