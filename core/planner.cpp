// A walk's worth is reckoned backwards, as a table over walk states (square, came-from square):
// best[d][state] is the most a walk of d more steps from there is worth, its landing and, for
// つよい, the expected worth of the rounds after it. One table serves every step of a walk while
// the board's amounts stay as they are.
#include "planner.h"

#include <algorithm>

#include "game.h"

namespace tw {

namespace {
constexpr int kFaces = 6;
constexpr int kOpenHorizon = 25;  // rounds planned for when the game has no turn limit
constexpr int kMaxHorizon = 50;   // further rounds add time, and little to the choice

int usedSlots(int16_t count) { return std::clamp<int>(count, 0, kSlots); }

// The rounds the seat on turn still plays after this walk.
int roundsAfter(const GameSession& s) {
    if (s.rules.turnLimit < 1) return kOpenHorizon;
    return std::clamp(s.rules.turnLimit - s.turnNumber, 0, kMaxHorizon);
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

bool Planner::sameShape(const GameSession& s) const {
    if (s.boardWidth != width_ || s.boardHeight != height_ || s.board.size() != shape_.size()) return false;
    for (size_t i = 0; i < shape_.size(); ++i) {
        const Cell& a = s.board[i];
        const Cell& b = shape_[i];
        if (a.kind != b.kind || a.sign != b.sign || a.exitCount != b.exitCount || a.exits != b.exits ||
            a.warpCount != b.warpCount || a.warpTargets != b.warpTargets)
            return false;
    }
    return true;
}

void Planner::build(const GameSession& s) {
    width_ = s.boardWidth;
    height_ = s.boardHeight;
    shape_ = s.board;
    for (Cell& c : shape_) c.amount = 0;
    const int columns = width_ + 1;
    const auto onGrid = [&](GridPoint p) { return p.x >= 0 && p.y >= 0 && p.x <= width_ && p.y <= height_; };
    const auto indexOf = [&](GridPoint p) { return p.y * columns + p.x; };
    const int n = static_cast<int>(shape_.size());
    entered_.assign(static_cast<size_t>(n), {});
    states_.clear();
    landing_.assign(static_cast<size_t>(n), Landing{});
    const auto add = [&](int square, int from) {
        if (stateOf(square, from) >= 0) return;
        entered_[static_cast<size_t>(square)].emplace_back(from, static_cast<int>(states_.size()));
        states_.push_back(Walk{square, from, {}});
    };
    for (int q = 0; q < n; ++q) {
        const Cell& c = shape_[static_cast<size_t>(q)];
        for (int i = 0; i < usedSlots(c.exitCount); ++i)
            if (onGrid(c.exits[static_cast<size_t>(i)])) add(indexOf(c.exits[static_cast<size_t>(i)]), q);
        if (warpWorks(c) && s.onStage(c.warpTargets[0])) add(indexOf(c.warpTargets[0]), q);
    }
    for (Walk& w : states_) {
        const Cell& c = shape_[static_cast<size_t>(w.square)];
        for (int i = 0; i < usedSlots(c.exitCount); ++i) {
            const GridPoint t = c.exits[static_cast<size_t>(i)];
            if (!onGrid(t) || indexOf(t) == w.from) continue;
            const int next = stateOf(indexOf(t), w.square);
            if (std::find(w.next.begin(), w.next.end(), next) == w.next.end()) w.next.push_back(next);
        }
    }
    for (int q = 0; q < n; ++q) {
        const Cell& c = shape_[static_cast<size_t>(q)];
        Landing& l = landing_[static_cast<size_t>(q)];
        if (isOwnedKind(c.kind)) {
            l.kind = Landing::Money;
            l.owner = static_cast<int8_t>(c.kind - 1);
            l.plus = c.sign == 0;
        } else if (c.kind == RestCell) {
            l.kind = Landing::Rest;
        } else if (warpWorks(c) && s.onStage(c.warpTargets[0])) {
            l.kind = Landing::Warp;
            l.warpState = stateOf(indexOf(c.warpTargets[0]), q);
            l.warpToEvent = s.cell(c.warpTargets[0]).kind == EventCell;
        } else if (c.kind == EventCell) {
            l.kind = Landing::Event;
        }
    }
    seat_ = -1;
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
    // The money a square moves to or from the seat: the amount shown, or a drawn one's mean.
    const auto signedAmount = [&](size_t q) {
        const double a = amounts_[q] > 0 ? amounts_[q] : drawn;
        return landing_[q].plus ? a : -a;
    };
    std::vector<double> money(landing_.size(), 0);
    for (size_t q = 0; q < landing_.size(); ++q)
        if (landing_[q].kind == Landing::Money && landing_[q].owner != seat) money[q] = signedAmount(q);

    // An event clears amounts: what a landing on those squares is worth changes to a drawn
    // amount's. The seat lands on a rival's square, the rivals on the seat's own, each about
    // once in as many walks as the board has squares to end on.
    std::array<std::array<double, 3>, 4> change{};  // per owner: plus, minus (sign 1), other signs
    for (size_t q = 0; q < landing_.size(); ++q) {
        const Landing& l = landing_[q];
        if (l.kind != Landing::Money || amounts_[q] <= 0) continue;
        const double gain = (l.plus ? drawn : -drawn) - signedAmount(q);
        const double lands = l.owner == seat ? -(seats - 1) : 1;
        const int sign = l.plus ? 0 : shape_[q].sign == 1 ? 1 : 2;
        change[static_cast<size_t>(l.owner)][static_cast<size_t>(sign)] += lands * gain;
    }
    // The three kinds of event clear a seat's squares of either sign, its plus squares, its
    // minus squares: summed, each owner's squares count twice over its plus and minus ones.
    const auto cleared = [](const std::array<double, 3>& owner) { return 2 * owner[0] + 2 * owner[1] + owner[2]; };
    const int named = std::clamp<int>(s.stageSeats, 1, 4);  // an event names one of these seats, or all squares
    double eventSum = 0;
    for (int w = 0; w < named; ++w) eventSum += cleared(change[static_cast<size_t>(w)]);
    for (const auto& owner : change) eventSum += cleared(owner);
    const auto endings = static_cast<double>(std::count_if(entered_.begin(), entered_.end(),
                                                           [](const auto& e) { return !e.empty(); }));
    const double eventPerRound = eventSum / (3.0 * (named + 1)) / std::max(1.0, endings);
    const bool ahead = strength == Strength::Strong;
    const double restLoss = drawn / 2;  // ふつう: a round missed, at half a drawn amount

    // The landing of a walk that ends in each state, with `after` rounds left: its money, and
    // for つよい the rounds after it from where it leaves the piece (a rest skips one of them).
    const size_t count = states_.size();
    std::vector<double> land(count), worth(count, 0), worthBefore(count, 0), sum(count);
    const auto landings = [&](int after) {
        const double event = after * eventPerRound;
        for (size_t i = 0; i < count; ++i) {
            const size_t q = static_cast<size_t>(states_[i].square);
            const Landing& l = landing_[q];
            double v = 0;
            switch (l.kind) {
            case Landing::None: v = worth[i]; break;
            case Landing::Money: v = money[q] + worth[i]; break;
            case Landing::Rest: v = ahead ? worthBefore[i] : (after > 0 ? -restLoss : 0); break;
            case Landing::Warp:
                v = (l.warpState >= 0 ? worth[static_cast<size_t>(l.warpState)] : 0) + (l.warpToEvent ? event : 0);
                break;
            case Landing::Event: v = event + worth[i]; break;
            }
            land[i] = v;
        }
    };
    // One more step before the landing; a state with no allowed step lands where it is.
    const auto stepBefore = [&](const std::vector<double>& later, std::vector<double>& out) {
        for (size_t i = 0; i < count; ++i) {
            const std::vector<int>& next = states_[i].next;
            if (next.empty()) {
                out[i] = land[i];
                continue;
            }
            double b = later[static_cast<size_t>(next[0])];
            for (size_t j = 1; j < next.size(); ++j) b = std::max(b, later[static_cast<size_t>(next[j])]);
            out[i] = b;
        }
    };

    best_.assign(kFaces, std::vector<double>(count));
    for (int after = 0; ahead && after < turns; ++after) {
        // The worth of after + 1 rounds from each state: the mean over the die of the best walk.
        landings(after);
        std::vector<double>* later = &land;
        std::fill(sum.begin(), sum.end(), 0.0);
        for (int d = 1; d <= kFaces; ++d) {
            std::vector<double>& walk = best_[static_cast<size_t>(d - 1)];
            stepBefore(*later, walk);
            for (size_t i = 0; i < count; ++i) sum[i] += walk[i];
            later = &walk;
        }
        worthBefore.swap(worth);
        for (size_t i = 0; i < count; ++i) worth[i] = sum[i] / kFaces;
    }
    landings(turns);
    best_[0] = land;
    for (size_t d = 1; d < kFaces; ++d) stepBefore(best_[d - 1], best_[d]);
}

GridPoint Planner::choose(const GameSession& s, Strength strength) {
    const int seat = s.currentSeat;
    const Player& p = s.players.at(static_cast<size_t>(seat));
    if (!sameShape(s)) build(s);
    const int turns = roundsAfter(s);
    const bool sameAmounts = std::equal(amounts_.begin(), amounts_.end(), s.board.begin(), s.board.end(),
                                        [](int32_t a, const Cell& c) { return a == c.amount; });
    if (seat != seat_ || strength != strength_ || turns != turns_ || !(s.rules == rules_) || !sameAmounts)
        plan(s, seat, strength, turns);

    const int columns = width_ + 1;
    const int here = p.pos.y * columns + p.pos.x;
    const std::vector<double>& walk = best_[static_cast<size_t>(std::clamp<int>(s.movesLeft, 1, kFaces) - 1)];
    const Cell& c = s.cell(p.pos);
    GridPoint choice = p.prevPos;
    double most = 0;
    bool found = false;
    for (int i = 0; i < usedSlots(c.exitCount); ++i) {
        const GridPoint t = c.exits[static_cast<size_t>(i)];
        if (t == p.prevPos) continue;
        const int state = stateOf(t.y * columns + t.x, here);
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
