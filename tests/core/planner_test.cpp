// The planning CPU seats: the walks they choose, on small forks and in whole games.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "files/stage_maker.h"
#include "fixture.h"

using namespace tw;
using namespace tw::test;

namespace {

constexpr GridPoint kFork{0, 0};

Cell owned(int seat, bool plus, int32_t amount) {
    Cell c;
    c.kind = static_cast<int16_t>(seat + 1);
    c.sign = plus ? 0 : 1;
    c.amount = amount;
    return c;
}
Cell square(int16_t kind) {
    Cell c;
    c.kind = kind;
    return c;
}

// A fork at (0, 0): up through (1, 0) to (2, 0), down through (1, 1) to (2, 1); both go on to
// (3, 0), a rival's plus square of 200, and back to the fork. Seat 0, a CPU, stands on the fork
// with two steps to go: its walk ends on `up` or on `down`.
// Each case lays its board in a new game: a game's stage changes only through its operations.
struct ForkTest : ::testing::Test {
    std::unique_ptr<HeadlessGame> h;
    Game* game = nullptr;

    // A new game on a w x h board of path squares, which `lay` fills in.
    GameSession& board(int16_t w, int16_t h_, uint64_t seed) {
        h = std::make_unique<HeadlessGame>(seed);
        game = &h->game;
        GameSession& s = sessionOf(*game);
        s.resetBoard(w, h_);
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w; ++x) s.cell(x, y).kind = PathCell;
        return s;
    }
    // Seat 0, a CPU of `strength`, on turn at `at` with `moves` steps to go, having come from a
    // square that is none of its exits.
    Game& begin(Strength strength, GridPoint at, int moves) {
        Game& g = *game;
        setupSeats(g, "CC");
        g.setController(0, Controller::Cpu, strength);
        g.startNewGame();
        g.pressGo();
        Player& p = GameTestAccess::current(g);
        p.pos = at;
        p.prevPos = {3, 1};
        sessionOf(g).movesLeft = static_cast<int16_t>(moves);
        return g;
    }

    Game& lay(Cell up, Cell down, Strength strength, uint64_t seed = 5) {
        GameSession& s = board(4, 2, seed);
        s.cell(2, 0) = up;
        s.cell(2, 1) = down;
        s.cell(3, 0) = owned(1, true, 200);
        setExits(s, kFork, {{1, 0}, {1, 1}});
        setExits(s, {1, 0}, {{2, 0}});
        setExits(s, {1, 1}, {{2, 1}});
        setExits(s, {2, 0}, {{3, 0}});
        setExits(s, {2, 1}, {{3, 0}});
        setExits(s, {3, 0}, {kFork});
        return begin(strength, kFork, 2);
    }
    // The square where the walk ends.
    GridPoint walk() {
        while (game->session().movesLeft > 0) game->tickCPUMain();
        return game->current().pos;
    }
};

const Strength kPlanners[] = {Strength::Normal, Strength::Strong};

// The lander takes the amount of a rival's plus square and pays that of a minus square: the
// walk ends on the plus square, whichever branch it lies on.
TEST_F(ForkTest, TakesRatherThanPays) {
    for (Strength strength : kPlanners)
        for (bool plusUp : {true, false}) {
            const Cell plus = owned(1, true, 300), minus = owned(1, false, 300);
            lay(plusUp ? plus : minus, plusUp ? minus : plus, strength);
            EXPECT_EQ(walk(), (GridPoint{2, int16_t(plusUp ? 0 : 1)})) << int(strength) << plusUp;
        }
}

// A rival's square without an amount is worth a drawn amount's mean (260.5 with the wizard's
// amounts): better than paying 200, worse than taking 300.
TEST_F(ForkTest, AnAmountNotYetDrawnCountsAtItsMean) {
    for (Strength strength : kPlanners) {
        lay(owned(1, false, 0), owned(1, false, 200), strength);
        EXPECT_EQ(walk(), (GridPoint{2, 1})) << int(strength);
        lay(owned(1, true, 300), owned(1, true, 0), strength);
        EXPECT_EQ(walk(), (GridPoint{2, 0})) << int(strength);
    }
    EXPECT_NEAR(Planner::expectedAmount(kWizardDefaults.rules), 255290.0 / 980, 0.05);  // 20 to 510, 20 and 510 rarer
}

// A round sat out is a round without a landing on the plus square ahead.
TEST_F(ForkTest, AvoidsARestWhileRoundsAreLeft) {
    for (Strength strength : kPlanners)
        for (bool restUp : {true, false}) {
            lay(square(restUp ? RestCell : PathCell), square(restUp ? PathCell : RestCell), strength);
            EXPECT_EQ(walk(), (GridPoint{2, int16_t(restUp ? 1 : 0)})) << int(strength) << restUp;
        }
}

// Stepping back onto a plus square of 500 would end the walk there; the plan never offers it.
TEST_F(ForkTest, NeverStepsBack) {
    for (Strength strength : kPlanners) {
        GameSession& s = sessionOf(lay(square(PathCell), square(PathCell), strength));
        s.cell(kFork) = owned(1, true, 500);
        setExits(s, kFork, {{1, 0}, {1, 1}});
        setExits(s, {1, 0}, {kFork, {2, 0}});
        Player& p = GameTestAccess::current(*game);
        p.pos = {1, 0};
        p.prevPos = kFork;
        s.movesLeft = 1;
        EXPECT_EQ(walk(), (GridPoint{2, 0})) << int(strength);
    }
}

// A board of 12 x 3 for the hub cases: the fork at (0, 0), a `fork` square, leads through (1, 0)
// to a rival's 300 at (2, 0), or into the hub at (0, 1), whose ten slots lead to (k + 1, 2) for
// slot k, rivals' plus squares of amount(k) that lead back to the fork; slot `back` (-1: none)
// leads to the fork. Seat 0 stands on the fork with two steps to go.
template <class Amount>
void layHub(ForkTest& t, Strength strength, Cell fork, int16_t back, Amount amount) {
    GameSession& s = t.board(12, 3, 5);
    s.cell(kFork) = fork;
    setExits(s, kFork, {{1, 0}, {0, 1}});
    setExits(s, {1, 0}, {{2, 0}});
    s.cell(2, 0) = owned(1, true, 300);
    setExits(s, {2, 0}, {kFork});
    Cell& hub = s.cell(0, 1);
    hub.exitCount = kSlots;
    for (int16_t k = 0; k < kSlots; ++k) {
        const GridPoint to = k == back ? kFork : GridPoint{static_cast<int16_t>(k + 1), 2};
        hub.exits[static_cast<size_t>(k)] = to;
        if (k == back) continue;
        s.cell(to) = owned(1, true, amount(k));
        setExits(s, to, {kFork});
    }
    t.begin(strength, kFork, 2);
}

// Through (1, 0) the walk ends on the 300; through the hub on one of its squares, 100s but one
// 500. The walk takes the 500, whichever of the hub's slots it lies behind.
TEST_F(ForkTest, SeesEveryExitOfAHub) {
    for (Strength strength : kPlanners)
        for (int16_t best = 0; best < kSlots; ++best) {
            layHub(*this, strength, square(PathCell), -1, [&](int16_t k) { return k == best ? 500 : 100; });
            EXPECT_EQ(walk(), (GridPoint{static_cast<int16_t>(best + 1), 2})) << int(strength) << " slot " << best;
        }
}

// The fork is a rival's 500, and the hub's way back leads there, which the walk may not take;
// its other squares are 100s but (`other`) one more 500. The walk weighs the hub by its best
// step but the way back, whichever slot that lies in.
TEST_F(ForkTest, AHubsWayBackIsLeftOut) {
    struct Case {
        int16_t back, other;  // the hub's slots; other -1: none
    };
    for (Strength strength : kPlanners)
        for (const Case c : {Case{0, -1}, Case{9, -1}, Case{4, 5}, Case{5, 4}, Case{0, 9}}) {
            layHub(*this, strength, owned(1, true, 500), c.back, [&](int16_t k) { return k == c.other ? 500 : 100; });
            const GridPoint end = c.other < 0 ? GridPoint{2, 0} : GridPoint{static_cast<int16_t>(c.other + 1), 2};
            EXPECT_EQ(walk(), end) << int(strength) << " back " << c.back << " other " << c.other;
        }
}

// The planner's rules, each on a fork of its own:
//   rounds: the down branch takes 300 but leads (Trap) to a rival's minus square of 500 with no
//     step out, where every later walk ends; the up branch takes 100 and goes on round the
//     ring. ふつう weighs this landing alone, つよい the rounds left too, and in the last round
//     none are left.
//   own: a seat's own squares move no money when it lands on them.
//   tie: of two branches worth the same, the one behind the lower exit slot (Swapped: the
//     fork's slots list down first).
//   event: an event clears amounts; one is worth having while the seat's own square of 2000
//     is a plus square (OwnPlus: the rivals would take less from it) and worth avoiding while
//     it is a minus square (OwnMinus: the rivals would pay it less).
//   rest: ふつう fears a rest while rounds are left, not in the last round.
enum class Extra { None, Trap, Swapped, OwnPlus, OwnMinus };

struct Rule {
    const char* name;
    Strength strength;
    Cell up, down;
    Extra extra;
    int turn;           // the round being played, of 25
    int16_t expectedY;  // 0: the walk ends up, 1: down
};

void add(GameSession& s, Extra extra) {
    switch (extra) {
    case Extra::None: break;
    case Extra::Trap:
        s.cell(3, 1) = owned(1, false, 500);
        setExits(s, {2, 1}, {{3, 1}});
        setExits(s, {3, 1}, {{2, 1}});  // back where it came from: no allowed step
        break;
    case Extra::Swapped: setExits(s, kFork, {{1, 1}, {1, 0}}); break;
    case Extra::OwnPlus:
    case Extra::OwnMinus: s.cell(0, 1) = owned(0, extra == Extra::OwnPlus, 2000); break;
    }
}

TEST_F(ForkTest, PlannerRules) {
    const Cell rival100 = owned(1, true, 100), rival300 = owned(1, true, 300);
    const Cell path = square(PathCell), event = square(EventCell), rest = square(RestCell);
    const Strength normal = Strength::Normal, strong = Strength::Strong;
    const Rule rules[] = {
        {"rounds", normal, rival100, rival300, Extra::Trap, 1, 1},
        {"rounds", strong, rival100, rival300, Extra::Trap, 1, 0},
        {"rounds", strong, rival100, rival300, Extra::Trap, 24, 0},
        {"rounds", strong, rival100, rival300, Extra::Trap, 25, 1},
        {"own", normal, owned(0, true, 500), rival100, Extra::None, 1, 1},
        {"own", strong, owned(0, true, 500), rival100, Extra::None, 1, 1},
        {"own", normal, owned(1, false, 100), owned(0, false, 500), Extra::None, 1, 1},
        {"own", strong, owned(1, false, 100), owned(0, false, 500), Extra::None, 1, 1},
        {"tie", normal, path, path, Extra::None, 1, 0},
        {"tie", strong, path, path, Extra::None, 1, 0},
        {"tie", normal, path, path, Extra::Swapped, 1, 1},
        {"tie", strong, path, path, Extra::Swapped, 1, 1},
        {"event", normal, path, event, Extra::OwnPlus, 1, 1},
        {"event", strong, path, event, Extra::OwnPlus, 1, 1},
        {"event", normal, event, path, Extra::OwnMinus, 1, 1},
        {"event", strong, event, path, Extra::OwnMinus, 1, 1},
        {"rest", normal, rest, path, Extra::None, 24, 1},
        {"rest", normal, rest, path, Extra::None, 25, 0},
    };
    for (const Rule& r : rules) {
        GameSession& s = sessionOf(lay(r.up, r.down, r.strength));
        add(s, r.extra);
        s.turnNumber = static_cast<int16_t>(r.turn);
        stateOf(*game).round = s.turnNumber;  // the caption names the round set
        EXPECT_EQ(walk(), (GridPoint{2, r.expectedY}))
            << r.name << " " << (r.strength == strong ? "strong" : "normal") << " round " << r.turn;
    }
}

// The plan reads nothing from the game's random source and draws nothing from it: games seeded
// apart take the same walk, and the source stands where it stood.
TEST_F(ForkTest, TheGamesRandomSourceHasNoSay) {
    for (uint64_t seed : {1u, 2u, 3u}) {
        Game& g = lay(owned(1, false, 300), owned(1, true, 300), Strength::Strong, seed);
        RandomSource before = g.random();
        g.tickCPUMain();
        EXPECT_EQ(g.current().pos, (GridPoint{1, 1}));
        RandomSource after = g.random();
        EXPECT_EQ(before.nextBits(), after.nextBits());
    }
}

// A seat switched from one strength to another, or to MAN, steps by its new controller at its
// next step; a MAN seat keeps no strength.
TEST_F(ForkTest, ASwitchTakesEffectAtTheNextStep) {
    Game& g = lay(owned(1, false, 300), owned(1, true, 300), Strength::Random);
    g.setController(0, Controller::Cpu, Strength::Normal);
    EXPECT_EQ(walk(), (GridPoint{2, 1}));
    g.setController(0, Controller::Man, Strength::Strong);
    EXPECT_EQ(g.state().strengths[0], Strength::Random);
}

// Whole games on a board where every square has four exits, with warps, rests and events:
// each step is an allowed one, and the game reaches its results.
TEST(PlannerGames, PlayWholeGamesByTheRules) {
    for (uint64_t seed : {7u, 8u}) {
        HeadlessGame h(seed);
        h.showsWindows = false;
        NewGame setup = kWizardDefaults;
        setup.stage = gridStage(9, 7);
        const Strength strengths[4] = {Strength::Strong, Strength::Normal, Strength::Random, Strength::Strong};
        for (size_t i = 0; i < 4; ++i) {
            setup.seats[i].controller = Controller::Cpu;
            setup.seats[i].strength = strengths[i];
        }
        std::array<GridPoint, 4> pos = setup.stage.startPositions, prev{};
        int steps = 0;
        h.onTrace = [&](const TraceEvent& e) {
            const auto seat = static_cast<size_t>(e.seat);
            if (e.kind == TraceEvent::Step) {
                const Cell& c = h.game.session().cell(pos[seat]);
                const auto end = c.exits.begin() + c.exitCount;
                EXPECT_NE(std::find(c.exits.begin(), end, e.at), end);
                EXPECT_FALSE(e.at == prev[seat]);
                ++steps;
            }
            if (e.kind == TraceEvent::Step || e.kind == TraceEvent::Warp) {
                prev[seat] = pos[seat];
                pos[seat] = e.at;
            }
        };
        h.game.startGame(setup);
        ASSERT_TRUE(h.runUntilResults());
        EXPECT_GT(steps, 100);
        EXPECT_EQ(h.game.session().turnNumber, 26);
    }
}

// The squares each step of a whole game of four つよい seats leads to, played with `planner`
// (none: the game's own) and the walk table `walks`.
std::vector<GridPoint> steps(const Stage& stage, std::shared_ptr<const WalkTable> walks, std::shared_ptr<Planner> planner) {
    HeadlessGame h(9);
    h.showsWindows = false;
    NewGame setup = kWizardDefaults;
    setup.stage = stage;
    setup.walks = std::move(walks);
    setup.planner = std::move(planner);
    for (SeatSetup& seat : setup.seats) {
        seat.controller = Controller::Cpu;
        seat.strength = Strength::Strong;
    }
    std::vector<GridPoint> out;
    h.onTrace = [&](const TraceEvent& e) {
        if (e.kind == TraceEvent::Step) out.push_back(e.at);
    };
    h.game.startGame(setup);
    EXPECT_TRUE(h.runUntilResults());
    return out;
}

// A planner kept from game to game (as simulate keeps one a thread) plays as a new one would:
// it keeps its walks while the games share the stage's walk table, and works them out anew for
// a board of another table, here one of the same size with other exits.
TEST(PlannerGames, APlannerKeptFromGameToGamePlaysAsANewOne) {
    const Stage grid = gridStage(9, 7);
    Stage other = grid;
    for (Cell& c : other.board)
        if (c.exitCount == 4) std::swap(c.exits[0], c.exits[3]);  // ties go the other way
    for (Cell& c : other.board)
        if (c.exitCount == 4) c.exitCount = 3;  // and no step back up
    const auto gridWalks = std::make_shared<const WalkTable>(grid);
    const auto otherWalks = std::make_shared<const WalkTable>(other);
    const auto kept = std::make_shared<Planner>();
    const std::vector<GridPoint> first = steps(grid, gridWalks, kept);
    EXPECT_EQ(first, steps(grid, gridWalks, nullptr));
    EXPECT_EQ(steps(grid, gridWalks, kept), first);
    const std::vector<GridPoint> fresh = steps(other, otherWalks, nullptr);
    EXPECT_NE(fresh, first);
    EXPECT_EQ(steps(other, otherWalks, kept), fresh);
}

// Strengths live beside the save file: a restore keeps those of the seats that stay CPU.
TEST(PlannerGames, ARestoreKeepsTheStrengthsOfSeatsThatStayCpu) {
    HeadlessGame h(3);
    NewGame setup = kWizardDefaults;
    setup.stage = gridStage(5, 5);
    for (size_t i = 0; i < 4; ++i) {
        setup.seats[i].controller = Controller::Cpu;
        setup.seats[i].strength = Strength::Strong;
    }
    h.game.startGame(setup);
    GameSession saved = h.game.session();
    saved.players[1].controller = Controller::Man;
    h.game.restoreGame(saved, false);
    const std::array<Strength, 4> kept{Strength::Strong, Strength::Random, Strength::Strong, Strength::Strong};
    EXPECT_EQ(h.game.state().strengths, kept);
}

}  // namespace
