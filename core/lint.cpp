/*
 * Lints a stage by following pieces over a graph and by scanning the board. A graph node is a
 * square together with the square the piece came from, since that pair decides which steps are
 * allowed. The graph is grown from the start squares of seats in play and must be complete before
 * the checks for unreached squares, dead ends and one-way joins read it by node number. The other
 * checks need only the stage. All findings go into one list, sorted by square at the end.
 */
#include "lint.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <unordered_map>

#include "walk.h"

namespace tw {
namespace {

constexpr int kLongestWalk = 6;
// One more than any real distance (0 to 6), so the first arrival at a state counts as nearer.
constexpr int kUnreached = kLongestWalk + 1;
constexpr std::array<std::array<int, 2>, 4> kNeighbours{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

// Where a piece can be: on a square, having come from another. Squares are indices y * W + x.
struct State {
    int pos = 0;
    int prev = 0;
    int dist = kUnreached;  // fewest steps into a walk it is reached at; 0: a walk can begin here
    bool endable = false;   // a walk can end here after 1 to 6 steps
    // Tells steps not yet worked out from a state that has none: an empty list is a real answer, a
    // dead end.
    bool stepsKnown = false;
    std::vector<int> steps;  // states one allowed step away, one per square
};

// Numbers the states as they are met and works out their steps on demand. A number stays valid
// while `states` grows, but a reference into it does not. The stage is held by reference and must
// outlive this object.
class Play {
public:
    explicit Play(const Stage& s) : s_(s), w_(s.boardWidth) {}

    GridPoint point(int i) const { return {static_cast<int16_t>(i % w_), static_cast<int16_t>(i / w_)}; }
    int index(GridPoint p) const { return p.y * w_ + p.x; }
    const Cell& cell(int i) const { return s_.cell(point(i)); }
    std::optional<GridPoint> warp(int square) const { return warpTarget(s_, cell(square)); }

    std::vector<State> states;

    int id(int pos, int prev) {
        // The pair packs into one key, the square in the high half: square 5 from square 3 gives 5
        // * 2^32 + 3.
        const uint64_t key = static_cast<uint64_t>(pos) << 32 | static_cast<uint32_t>(prev);
        auto [it, added] = ids_.try_emplace(key, static_cast<int>(states.size()));
        if (added) {
            State st;
            st.pos = pos;
            st.prev = prev;
            states.push_back(std::move(st));
        }
        return it->second;
    }

    const std::vector<int>& steps(int st) {
        if (!states[st].stepsKnown) {
            const int pos = states[st].pos;
            const int prev = states[st].prev;
            const Cell& c = cell(pos);
            std::array<int, kSlots> squares{};
            const auto first = squares.begin();
            auto last = first;
            for (int k = 0; k < usedSlots(c.exitCount); ++k) {
                const int to = index(c.exits[static_cast<size_t>(k)]);
                // Two exits to the same square lead to the same state, so the second is dropped.
                if (allowedStep(c, k, point(prev)) && std::find(first, last, to) == last) *last++ = to;
            }
            // The list is built apart and moved in last, because id() may move `states` in memory
            // as it adds to it.
            std::vector<int> next;
            next.reserve(static_cast<size_t>(last - first));
            for (auto to = first; to != last; ++to) next.push_back(id(*to, pos));
            states[st].steps = std::move(next);
            states[st].stepsKnown = true;
        }
        return states[st].steps;
    }

    // A walk that cannot take even its first step ends where it began, so such a state counts as a
    // landing too, and a warp there still works.
    bool walkMayEnd(int st) { return states[st].endable || (states[st].dist == 0 && steps(st).empty()); }

    // The state a landing leaves the piece in: a working warp moves it on.
    int landing(int st) {
        // On a warp's target the piece counts as coming from the warp's square. Without a warp the
        // state is unchanged, so the next walk still cannot step straight back.
        const int pos = states[st].pos;
        const std::optional<GridPoint> to = warp(pos);
        return to ? id(index(*to), pos) : st;
    }

    // Every state the pieces of the seats in play can reach.
    void explore() {
        // A worklist run until nothing changes. A state is queued again when its distance drops or
        // when it first becomes endable, as either can open new moves. Distances only fall and the
        // endable mark is never taken back, so the loop ends.
        std::deque<int> work;
        const auto reach = [&](int st, int dist) {
            if (dist < states[st].dist) {
                states[st].dist = dist;
                work.push_back(st);
            }
        };
        for (int seat = 0; seat < 4; ++seat)
            if (seatInPlay(s_, seat)) reach(id(index(s_.startPositions[static_cast<size_t>(seat)]), 0), 0);
        while (!work.empty()) {
            const int st = work.front();
            work.pop_front();
            if (states[st].dist < kLongestWalk) {
                for (int to : steps(st)) {  // reach() adds no state, so the steps stay put
                    reach(to, states[st].dist + 1);
                    if (!states[to].endable) {
                        states[to].endable = true;
                        work.push_back(to);
                    }
                }
            }
            // A landing begins a new walk. On a square without a warp, a state met at distance 4,
            // say, drops to 0 and is queued again with all six steps ahead.
            if (walkMayEnd(st)) reach(landing(st), 0);
        }
    }

    bool reached(int st) const { return states[st].dist < kUnreached; }

    // The moves out of a reached state: its steps within a walk, and the warp after a landing.
    template <class F>
    void forEachMove(int st, F&& f) {
        // Once explore() has run, every move given for a reached state leads to a reached state
        // that already has a number, so callers can size arrays by the state count and nest these
        // calls.
        if (states[st].dist < kLongestWalk)
            for (int to : steps(st)) f(to, false);
        if (walkMayEnd(st) && warp(states[st].pos)) f(landing(st), true);
    }

private:
    const Stage& s_;
    int w_;
    std::unordered_map<uint64_t, int> ids_;
};

// Strongly connected parts of the reached states, sinks first.
struct Components {
    std::vector<int> of;                 // state -> component
    std::vector<std::vector<int>> members;
};

// Tarjan's algorithm with its own stack of frames, since the depth can grow with the number of
// states. `order` tells when a state was first met, `low` the earliest state on the stack it is
// known to lead back to; where the two are equal, a component closes. With moves A to B, B to C
// and C to B the orders are 0, 1 and 2. C's low becomes 1, so B closes component 0 with C in it,
// and A then closes component 1.
Components components(Play& play) {
    const int n = static_cast<int>(play.states.size());
    Components c;
    c.of.assign(static_cast<size_t>(n), -1);
    std::vector<int> order(static_cast<size_t>(n), -1), low(static_cast<size_t>(n), 0);
    std::vector<bool> onStack(static_cast<size_t>(n), false);
    std::vector<int> stack;
    int counter = 0;
    // A frame's moves are moves[first, end), stacked as the frames are.
    struct Frame {
        int st;
        size_t first;
        size_t next;
        size_t end;
    };
    std::vector<Frame> frames;
    std::vector<int> moves;
    const auto enter = [&](int st) {
        order[static_cast<size_t>(st)] = low[static_cast<size_t>(st)] = counter++;
        stack.push_back(st);
        onStack[static_cast<size_t>(st)] = true;
        const size_t first = moves.size();
        play.forEachMove(st, [&](int to, bool) { moves.push_back(to); });
        frames.push_back({st, first, first, moves.size()});
    };
    for (int root = 0; root < n; ++root) {
        if (!play.reached(root) || order[static_cast<size_t>(root)] >= 0) continue;
        enter(root);
        while (!frames.empty()) {
            // enter() can move the frames in memory, so f is not touched after that call within a
            // pass.
            Frame& f = frames.back();
            if (f.next < f.end) {
                const auto to = static_cast<size_t>(moves[f.next++]);
                if (order[to] < 0) {
                    enter(static_cast<int>(to));
                } else if (onStack[to]) {
                    // Only states still on the stack count: one already off it belongs to a
                    // finished component and must not lower this one.
                    low[static_cast<size_t>(f.st)] = std::min(low[static_cast<size_t>(f.st)], order[to]);
                }
                continue;
            }
            const auto st = static_cast<size_t>(f.st);
            // What lies above st on the stack belongs with it. The component is numbered only
            // after all the others its moves lead to, hence sinks first.
            if (low[st] == order[st]) {
                std::vector<int> members;
                int m = -1;
                do {
                    m = stack.back();
                    stack.pop_back();
                    onStack[static_cast<size_t>(m)] = false;
                    c.of[static_cast<size_t>(m)] = static_cast<int>(c.members.size());
                    members.push_back(m);
                } while (m != f.st);
                c.members.push_back(std::move(members));
            }
            const int lowHere = low[st];
            // The top frame's moves lie at the end of the array, so cutting back to its first one
            // drops just those.
            moves.resize(f.first);
            frames.pop_back();
            if (!frames.empty()) {
                const auto parent = static_cast<size_t>(frames.back().st);
                low[parent] = std::min(low[parent], lowHere);
            }
        }
    }
    return c;
}

using Bits = std::vector<uint64_t>;
// Bit i sits in word i / 64: bit 70 is bit 6 of word 1.
bool has(const Bits& b, size_t i) { return (b[i / 64] >> (i % 64)) & 1u; }
void set(Bits& b, size_t i) { b[i / 64] |= uint64_t{1} << (i % 64); }
bool empty(const Bits& b) {
    return std::all_of(b.begin(), b.end(), [](uint64_t w) { return w == 0; });
}

class Findings {
public:
    void add(StageWarning w) { out_.push_back(std::move(w)); }
    std::vector<StageWarning> sorted() {
        std::stable_sort(out_.begin(), out_.end(), [](const StageWarning& a, const StageWarning& b) {
            return a.square.y != b.square.y ? a.square.y < b.square.y : a.square.x < b.square.x;
        });
        // Moves the list out, so this is called once, after the last check.
        return std::move(out_);
    }

private:
    std::vector<StageWarning> out_;
};

// Unreached squares that touch (4-neighbours) make one region, named at its first square in file order.
void unreachedRegions(const Stage& s, Play& play, Findings& out) {
    std::vector<bool> left(static_cast<size_t>(s.boardWidth * s.boardHeight), false);
    for (size_t i = 0; i < left.size(); ++i) left[i] = play.cell(static_cast<int>(i)).kind != Ground;
    for (size_t i = 0; i < play.states.size(); ++i)
        if (play.reached(static_cast<int>(i))) left[static_cast<size_t>(play.states[i].pos)] = false;
    // Squares are tried row by row, so the first one met names its region. Unreached squares
    // (2,0), (3,0) and (3,1) give one finding at (2,0) with a count of 3.
    for (size_t i = 0; i < left.size(); ++i) {
        if (!left[i]) continue;
        StageWarning w{WarningKind::Unreached, play.point(static_cast<int>(i))};
        std::vector<GridPoint> work{w.square};
        left[i] = false;
        while (!work.empty()) {
            const GridPoint p = work.back();
            work.pop_back();
            ++w.count;
            for (const auto& [dx, dy] : kNeighbours) {
                const GridPoint n{static_cast<int16_t>(p.x + dx), static_cast<int16_t>(p.y + dy)};
                if (n.x < 0 || n.y < 0 || n.x >= s.boardWidth || n.y >= s.boardHeight) continue;
                const auto k = static_cast<size_t>(play.index(n));
                if (!left[k]) continue;
                // Cleared when queued, not when taken, so a square with two neighbours in the
                // region is still counted once.
                left[k] = false;
                work.push_back(n);
            }
        }
        out.add(std::move(w));
    }
}

void deadEnds(const Stage& s, Play& play, Findings& out) {
    std::vector<std::vector<int>> cameFrom(static_cast<size_t>(s.boardWidth * s.boardHeight));
    for (size_t i = 0; i < play.states.size(); ++i) {
        const int st = static_cast<int>(i);
        // steps() can add states here when it first works out a state's steps. Those are
        // unreached, so the loop passes over them when it gets there.
        if (play.reached(st) && play.steps(st).empty())
            cameFrom[static_cast<size_t>(play.states[i].pos)].push_back(play.states[i].prev);
    }
    for (size_t i = 0; i < cameFrom.size(); ++i) {
        std::vector<int>& from = cameFrom[i];
        if (from.empty()) continue;
        std::sort(from.begin(), from.end());
        StageWarning w{WarningKind::DeadEnd, play.point(static_cast<int>(i))};
        for (int f : from) w.cameFrom.push_back(play.point(f));
        bool startsHere = false;
        for (int seat = 0; seat < 4; ++seat)
            startsHere = startsHere || (seatInPlay(s, seat) && s.startPositions[static_cast<size_t>(seat)] == w.square);
        // Index 0 is (0, 0), which the sort puts at the front if it is there. Being a start square
        // is not enough: the dead way in must be the one a starting piece has.
        w.startsHere = startsHere && from.front() == 0;
        out.add(std::move(w));
    }
}

// Looks at every working warp, whether or not a piece reaches it. A target with no exits in use,
// or none but back to the warp, is dead.
void deadWarps(const Stage& s, Findings& out) {
    for (int16_t y = 0; y < s.boardHeight; ++y) {
        for (int16_t x = 0; x < s.boardWidth; ++x) {
            const Cell& c = s.cell(x, y);
            const std::optional<GridPoint> target = warpTarget(s, c);
            if (!target) continue;
            const GridPoint to = *target;
            const Cell& t = s.cell(to);
            const auto end = t.exits.begin() + usedSlots(t.exitCount);
            const bool canStep = std::any_of(t.exits.begin(), end, [&](GridPoint e) { return !(e == GridPoint{x, y}); });
            if (!canStep) {
                StageWarning w{WarningKind::DeadWarp, {x, y}};
                w.to = to;
                out.add(std::move(w));
            }
        }
    }
}

// Finds which circles each component can still get to, then reports a move between components when
// that set shrinks and some square can be circled no more. Moves within a component lose nothing,
// as the piece can come back.
void oneWayJoins(const Stage& s, Play& play, Findings& out) {
    const Components comp = components(play);
    // Circles: parts of two or more states, where a piece can go round for ever.
    std::vector<int> circleOf(comp.members.size(), -1);
    std::vector<std::vector<int>> circleSquares;
    for (size_t c = 0; c < comp.members.size(); ++c) {
        if (comp.members[c].size() < 2) continue;
        circleOf[c] = static_cast<int>(circleSquares.size());
        std::vector<int> squares;
        for (int st : comp.members[c]) squares.push_back(play.states[static_cast<size_t>(st)].pos);
        std::sort(squares.begin(), squares.end());
        squares.erase(std::unique(squares.begin(), squares.end()), squares.end());
        circleSquares.push_back(std::move(squares));
    }
    // With fewer than two circles, none can be lost while another remains.
    if (circleSquares.size() < 2) return;
    // The circles each part can still get to; sinks come first, so successors are done.
    const size_t words = (circleSquares.size() + 63) / 64;
    std::vector<Bits> ahead(comp.members.size(), Bits(words, 0));
    for (size_t c = 0; c < comp.members.size(); ++c) {
        if (circleOf[c] >= 0) set(ahead[c], static_cast<size_t>(circleOf[c]));
        for (int st : comp.members[c]) {
            play.forEachMove(st, [&](int to, bool) {
                // A move within the component merges its own set, which changes nothing. Any other
                // target has a lower number, so its set is final.
                const Bits& next = ahead[static_cast<size_t>(comp.of[static_cast<size_t>(to)])];
                for (size_t w = 0; w < words; ++w) ahead[c][w] |= next[w];
            });
        }
    }
    const size_t squares = static_cast<size_t>(s.boardWidth * s.boardHeight);
    // A square of a circle left behind that no circle still ahead passes, or -1.
    const auto lostSquare = [&](const Bits& before, const Bits& after) {
        // An empty set after the move means no circle is left at all, which is not a join.
        if (after == before || empty(after)) return -1;
        // A circle left behind matters only for squares that no remaining circle has. With circles
        // {1, 2, 3} and {3, 4} before and only {3, 4} after, square 3 is kept and the result is 1,
        // the lowest lost index.
        std::vector<bool> kept(squares, false);
        for (size_t k = 0; k < circleSquares.size(); ++k)
            if (has(after, k))
                for (int sq : circleSquares[k]) kept[static_cast<size_t>(sq)] = true;
        int lost = -1;
        for (size_t k = 0; k < circleSquares.size(); ++k)
            if (has(before, k) && !has(after, k))
                for (int sq : circleSquares[k])
                    if (!kept[static_cast<size_t>(sq)] && (lost < 0 || sq < lost)) lost = sq;
        return lost;  // -1: the same squares, gone round the other way
    };
    // The squares a piece can still reach from a state.
    const auto reachable = [&](int from) {
        // Marks states and squares apart: a square entered from several sides is several states
        // but counts once. The square of `from` counts too.
        std::vector<bool> visited(play.states.size(), false), onSquare(squares, false);
        std::vector<int> work{from};
        visited[static_cast<size_t>(from)] = true;
        int count = 0;
        while (!work.empty()) {
            const int at = work.back();
            work.pop_back();
            const auto sq = static_cast<size_t>(play.states[static_cast<size_t>(at)].pos);
            if (!onSquare[sq]) {
                onSquare[sq] = true;
                ++count;
            }
            play.forEachMove(at, [&](int next, bool) {
                if (!visited[static_cast<size_t>(next)]) {
                    visited[static_cast<size_t>(next)] = true;
                    work.push_back(next);
                }
            });
        }
        return count;
    };
    std::map<std::pair<int, int>, int> lostBetween;  // parts of a move -> its lost square
    std::set<std::array<int, 3>> seen;               // from square, to square, warp
    for (size_t i = 0; i < play.states.size(); ++i) {
        const int st = static_cast<int>(i);
        if (!play.reached(st)) continue;
        const int from = comp.of[i];
        play.forEachMove(st, [&](int to, bool warp) {
            const int into = comp.of[static_cast<size_t>(to)];
            if (into == from) return;
            // The lost square depends only on the two components, so it is worked out once for
            // each pair.
            auto [it, fresh] = lostBetween.try_emplace({from, into}, -1);
            if (fresh) it->second = lostSquare(ahead[static_cast<size_t>(from)], ahead[static_cast<size_t>(into)]);
            // Tested before `seen` is filled: the same two squares can also join other components,
            // through another came-from square, and a pair that loses nothing must not hide one
            // that does.
            if (it->second < 0) return;
            const std::array<int, 3> key{play.states[i].pos, play.states[static_cast<size_t>(to)].pos, warp};
            if (!seen.insert(key).second) return;
            StageWarning w{warp ? WarningKind::OneWayWarp : WarningKind::OneWayStep, play.point(key[0])};
            w.to = play.point(key[1]);
            w.squares = reachable(to);
            w.lost = play.point(it->second);
            out.add(std::move(w));
        });
    }
}

void seatSquares(const Stage& s, Findings& out) {
    for (int seat = 0; seat < 4; ++seat) {
        if (!seatInPlay(s, seat)) continue;
        int plus = 0;
        int minus = 0;
        for (int16_t y = 0; y < s.boardHeight; ++y)
            for (int16_t x = 0; x < s.boardWidth; ++x) {
                const Cell& c = s.cell(x, y);
                // A seat's squares have kind seat + 1; sign 0 counts as plus and any other sign as
                // minus.
                if (c.kind == seat + 1) ++(c.sign == 0 ? plus : minus);
            }
        const GridPoint start = s.startPositions[static_cast<size_t>(seat)];
        const int total = plus + minus;
        // Whole-number division: 10 squares allow a difference of 2, so 6 and 4 pass while 7 and 3
        // are reported. The floor of 1 lets 3 squares split into 2 and 1.
        const int allowed = std::max(1, total / 4);
        StageWarning w{total == 0 ? WarningKind::NoMoneySquares : WarningKind::Lopsided, start};
        w.seat = seat;
        w.plus = plus;
        w.minus = minus;
        w.allowed = allowed;
        if (total == 0 || std::abs(plus - minus) > allowed) out.add(std::move(w));
    }
}

void groundExits(const Stage& s, Findings& out) {
    for (int16_t y = 0; y < s.boardHeight; ++y)
        for (int16_t x = 0; x < s.boardWidth; ++x)
            if (groundWithExits(s.cell(x, y))) {
                StageWarning w{WarningKind::GroundExits, {x, y}};
                // Capped at the number of slots, since exitCount may be larger.
                w.count = std::min<int>(s.cell(x, y).exitCount, kSlots);
                out.add(std::move(w));
            }
}

void idleMoney(const Stage& s, Findings& out) {
    for (int seat = 0; seat < 4; ++seat) {
        StageWarning w{WarningKind::IdleMoney, {}};
        w.seat = seat;
        // The count goes up last in the chain, so only matching squares raise it, and the first
        // match in row order gives the square.
        for (int16_t y = 0; y < s.boardHeight; ++y)
            for (int16_t x = 0; x < s.boardWidth; ++x)
                if (idleMoneySquare(s, s.cell(x, y)) && s.cell(x, y).kind == seat + 1 && w.count++ == 0) w.square = {x, y};
        if (w.count > 0) out.add(std::move(w));
    }
}

void farExits(const Stage& s, Findings& out) {
    for (int16_t y = 0; y < s.boardHeight; ++y)
        for (int16_t x = 0; x < s.boardWidth; ++x) {
            const Cell& c = s.cell(x, y);
            if (c.kind == Ground) continue;  // groundExits tells of these
            for (int k = 0; k < usedSlots(c.exitCount); ++k) {
                const GridPoint to = c.exits[static_cast<size_t>(k)];
                // Columns apart plus rows apart: 1 is a square beside this one, 0 the square
                // itself, and 2 a diagonal such as (3,3) to (4,4).
                if (std::abs(to.x - x) + std::abs(to.y - y) == 1) continue;
                StageWarning w{WarningKind::FarExit, {x, y}};
                w.to = to;
                out.add(std::move(w));
            }
        }
}

}  // namespace

std::vector<StageWarning> stageWarnings(const Stage& s) {
    // The checks below turn exits and start squares into indices without range tests, so a stage
    // with problems stops here.
    if (!stageProblems(s).empty()) return {};
    Play play(s);
    play.explore();
    Findings out;
    // The order of these calls shows in the result: the sort is stable, so findings on the same
    // square stay in the order they were added.
    unreachedRegions(s, play, out);
    deadEnds(s, play, out);
    deadWarps(s, out);
    oneWayJoins(s, play, out);
    seatSquares(s, out);
    groundExits(s, out);
    idleMoney(s, out);
    farExits(s, out);
    return out.sorted();
}

}  // namespace tw
