/*
 * Checks what the squares of the board do to a game: money, rest, warp and event squares, and the
 * random amounts behind them. Most tests build a Table, change a few squares and put a seat on one
 * with landAt, which runs landOnCell and then answers the prompt. They compare three records
 * afterwards: the states Spy copied as prompts opened, the trace events, and the log of sounds and
 * view calls. Seeds are fixed, so a draw repeats from run to run, and the statistical limits
 * either hold in every run or in none.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "fixture.h"

using namespace tw;
using namespace tw::view;
using namespace tw::test;

namespace {

constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();

// A headless game that keeps a copy of the state as each prompt opens.
struct Spy : HeadlessGame {
    explicit Spy(uint64_t seed) : HeadlessGame(seed) {}
    std::vector<GameState> opened;
    std::vector<Prompt> prompts;
    // The copies are taken before the base class gets the call, so they show the prompt and its
    // timer untouched by whatever the base does next.
    void promptOpened(Prompt p) override {
        opened.push_back(game.state());
        prompts.push_back(p);
        HeadlessGame::promptOpened(p);
    }
};

// Gives a reference into the state passed in, so that state has to outlive it. std::get throws
// when another kind of prompt, or none, is pending, which fails the test instead of reading the
// wrong fields.
template <class P> const P& waiting(const GameState& st) { return std::get<P>(st.pending); }

// A 6 x 2 stage of path squares, four MAN seats with 1000 each, landings made by hand.
struct Table {
    // h comes first because g and s refer into it and members are built in this order. The trace
    // handler also holds this, so a Table must stay where it was built and not be copied.
    Spy h;
    Game& g = h.game;
    GameSession& s = sessionOf(g);
    std::vector<TraceEvent> events;

    explicit Table(uint64_t seed = 3, const std::string& seats = "MMMM") : h(seed) {
        s.resetBoard(6, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 6; ++x) s.cell(x, y).kind = PathCell;
        setupSeats(g, seats);
        // The seats' money and the turn number are set by hand because startNewGame is not called
        // here; a test starts from a board on which nothing has happened.
        s.turnNumber = 1;
        for (Player& p : s.players) p.money = 1000;
        h.onTrace = [this](const TraceEvent& e) { events.push_back(e); };
        // Switched on last, so that the set-up above leaves nothing in the log; some tests compare
        // the whole log or expect it to be empty.
        h.record = true;
    }
    // Seat n owns squares of kind n + 1, so seat 2 gives kind 3. Sign 0 pays the lander and the
    // other signs pay the owner; an amount of 0 or less means that none is set yet. The cell is
    // returned for further changes.
    Cell& owned(GridPoint at, int ownerSeat, int16_t sign, int32_t amount) {
        Cell& c = s.cell(at);
        c.kind = static_cast<int16_t>(ownerSeat + 1);
        c.sign = sign;
        c.amount = amount;
        return c;
    }
    // Fills the first target alone. The count is passed in so that a test can also build a warp
    // that does not work, with 0 or 2.
    void warp(GridPoint at, int16_t count, GridPoint target) {
        Cell& c = s.cell(at);
        c.kind = WarpCell;
        c.warpCount = count;
        c.warpTargets[0] = target;
    }
    // Moves a seat straight to a square, without a roll or steps, and plays the landing to its
    // end. The position is written to both the player and the piece, since the two must agree.
    // Answering the prompt is part of the call, so what the prompt looked like has to be read from
    // h.opened, and a test that needs it still open cannot use this.
    void landAt(int seat, GridPoint at) {
        s.currentSeat = static_cast<int16_t>(seat);
        GameTestAccess::current(g).pos = at;
        g.placePiece(seat, at);
        g.landOnCell();
        h.answerPrompt();
    }
    bool logged(const std::string& line) const {
        return std::find(h.log.begin(), h.log.end(), line) != h.log.end();
    }
    // Keeps the order of the events and returns copies, so a reference to an element must not be
    // kept from a call whose result is not stored.
    std::vector<TraceEvent> ofKind(TraceEvent::Kind k) const {
        std::vector<TraceEvent> out;
        for (const TraceEvent& e : events)
            if (e.kind == k) out.push_back(e);
        return out;
    }
};

// Landings of seat 1 on money squares of amount 120 (or none): which rows show whom, the
// sound, the prompt's form and the money afterwards.
TEST(MoneySquare, PromptRowsSoundAndTransfer) {
    enum Form { Full, Reduced, NoPrompt };
    struct Case {
        const char* what;
        int owner;
        int16_t sign;
        int32_t amount;
        Form form;
        // The upper seat is the one that gains: the lander on a plus square, the owner on a minus
        // square. On an own square both rows name seat 1.
        int upper, lower;  // seats named in the rows
        const char* sound;
        // On an own square both fields describe the same player, hence 1000 twice.
        int32_t landerAfter, ownerAfter;
    };
    const Case cases[] = {
        {"other's plus square", 0, 0, 120, Full, 1, 0, "plus", 1120, 880},
        {"other's minus square", 0, 1, 120, Full, 0, 1, "minus", 880, 1120},
        {"any sign but 0 pays", 3, 2, 120, Full, 3, 1, "minus", 880, 1120},
        {"own plus square, no amount", 1, 0, 0, Reduced, 1, 1, "plus", 1000, 1000},
        {"own minus square, no amount", 1, 1, -5, Reduced, 1, 1, "minus", 1000, 1000},
        {"own square with an amount", 1, 0, 120, NoPrompt, 1, 1, "plus", 1000, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Table t;
        t.owned({2, 0}, c.owner, c.sign, c.amount);
        t.landAt(1, {2, 0});

        EXPECT_TRUE(t.logged(std::string("sound ") + c.sound));
        // Landing on one's own square with an amount opens no prompt, yet the checks below still
        // expect its sound and one money event.
        ASSERT_EQ(t.h.opened.size(), c.form == NoPrompt ? 0u : 1u);
        const std::vector<TraceEvent> money = t.ofKind(TraceEvent::Money);
        ASSERT_EQ(money.size(), 1u);
        const TraceEvent& e = money[0];
        EXPECT_EQ(e.seat, 1);
        EXPECT_EQ(e.other, c.owner);
        EXPECT_EQ(e.at, (GridPoint{2, 0}));
        // Any amount of 0 or less counts as missing, so the case with -5 has to draw just as the
        // one with 0 does.
        EXPECT_EQ(e.drawn, c.amount <= 0);
        if (c.amount > 0) {
            EXPECT_EQ(e.value, c.amount);
        }

        if (c.form != NoPrompt) {
            const MoneyPrompt& m = waiting<MoneyPrompt>(t.h.opened[0]);
            EXPECT_EQ(m.lander, 1);
            EXPECT_EQ(m.owner, c.owner);
            EXPECT_EQ(m.plus ? m.lander : m.owner, c.upper);
            EXPECT_EQ(m.plus ? m.owner : m.lander, c.lower);
            // The amount shown must be the one traced, which for a drawn amount is the only way to
            // know it here.
            EXPECT_EQ(m.amount, e.value);
            EXPECT_EQ(m.ownSquare, c.form == Reduced);
            EXPECT_FALSE(t.h.opened[0].timers.timCPUEvent[0].running);  // a MAN lander confirms by hand
        }
        EXPECT_FALSE(t.g.state().waitsForPrompt());

        EXPECT_EQ(t.s.players[1].money, c.landerAfter);
        EXPECT_EQ(t.s.players[static_cast<size_t>(c.owner)].money, c.ownerAfter);
    }
}

// The payment is not cut to what the payer has: 50 - 200 leaves -150, and the owner still receives
// the full 200.
TEST(MoneySquare, PaymentMayGoBelowZero) {
    Table t;
    t.s.players[1].money = 50;
    t.owned({2, 0}, 0, 1, 200);
    t.landAt(1, {2, 0});
    EXPECT_EQ(t.s.players[1].money, -150);
    EXPECT_EQ(t.s.players[0].money, 1200);
}

// Money stops at the ends of the 32-bit range; the own square still changes nothing.
TEST(MoneySquare, MoneySaturatesAtThe32BitRange) {
    // Each side stops at its own limit. The lander has room for 10 of the 120 and the owner can
    // lose 10 before reaching the lowest value.
    Table t;
    t.s.players[1].money = kMax32 - 10;
    t.s.players[0].money = kMin32 + 10;
    t.owned({2, 0}, 0, 0, 120);
    t.landAt(1, {2, 0});
    EXPECT_EQ(t.s.players[1].money, kMax32);
    EXPECT_EQ(t.s.players[0].money, kMin32);

    // Three above the lowest value, a payment to oneself would show: paying 20 would stop at
    // kMin32 and receiving 20 would then give kMin32 + 20. The balance must stay at kMin32 + 3.
    t.s.players[1].money = kMin32 + 3;
    t.owned({3, 0}, 1, 1, 0);
    t.landAt(1, {3, 0});
    EXPECT_EQ(t.s.players[1].money, kMin32 + 3);
}

TEST(MoneySquare, SettledAmountStaysForEveryLaterLanding) {
    Table t;
    // Amount 0 makes the first landing draw; the drawn value is then written to the square and
    // logged as a change of it.
    t.owned({2, 0}, 0, 0, 0);
    t.landAt(1, {2, 0});
    const int32_t drawn = t.ofKind(TraceEvent::Money)[0].value;
    EXPECT_GT(drawn, 0);
    EXPECT_EQ(t.s.cell(2, 0).amount, drawn);
    EXPECT_TRUE(t.logged("amount 2,0"));
    EXPECT_TRUE(t.ofKind(TraceEvent::Money)[0].settled);

    // A copy of the generator, taken between the landings. If the second landing drew a number,
    // the next one from the game would no longer equal the next one from this copy.
    RandomSource before = t.g.random();
    t.landAt(2, {2, 0});
    EXPECT_EQ(waiting<MoneyPrompt>(t.h.opened.back()).amount, drawn);
    EXPECT_EQ(RandomSource(t.g.random()).next(), before.next());  // nothing was drawn
    // A copy and not a reference, since the vector from ofKind is gone at the end of the
    // statement.
    const TraceEvent second = t.ofKind(TraceEvent::Money)[1];
    EXPECT_FALSE(second.drawn);
    EXPECT_FALSE(second.settled);
    EXPECT_EQ(t.s.players[2].money, 1000 + drawn);
}

TEST(MoneySquare, WithoutSettlingEveryLandingDrawsAnew) {
    Table t;
    // With settling off the square keeps its 0, so each of the three landings finds no amount and
    // draws again.
    t.s.rules.settleAmounts = 0;
    t.owned({2, 0}, 0, 1, 0);
    for (int i = 0; i < 3; ++i) t.landAt(1, {2, 0});
    EXPECT_EQ(t.s.cell(2, 0).amount, 0);
    EXPECT_FALSE(t.logged("amount 2,0"));
    std::set<int32_t> amounts;
    for (const TraceEvent& e : t.ofKind(TraceEvent::Money)) {
        EXPECT_TRUE(e.drawn);
        EXPECT_FALSE(e.settled);
        amounts.insert(e.value);
    }
    // More than one distinct value shows that the amount is not merely drawn once and repeated.
    // Three equal draws would fail too, but the seed is fixed.
    EXPECT_GT(amounts.size(), 1u);
}

// The prompt names the seats by number, so two seats with one name stay apart.
TEST(MoneySquare, SharedNameKeepsTheSeatsApart) {
    Table t;
    t.s.players[0].name = "A";
    t.s.players[2].name = "A";
    t.owned({2, 0}, 0, 0, 120);
    t.landAt(2, {2, 0});
    const MoneyPrompt& m = waiting<MoneyPrompt>(t.h.opened.at(0));
    EXPECT_EQ(m.lander, 2);
    EXPECT_EQ(m.owner, 0);
    EXPECT_EQ(t.s.players[2].money, 1120);
    EXPECT_EQ(t.s.players[0].money, 880);
}

// The prompt's own timer confirms for a CPU lander only when "ﾎﾞﾀﾝも任せる" is ticked.
TEST(Prompts, CpuLanderConfirmsByTimerWhenButtonsAreLeftToIt) {
    struct Case {
        const char* seats;
        bool chkCpuButton;
        bool timer;
    };
    // The first case has both conditions, a CPU lander and the ticked switch; each of the others
    // lacks one of them, and no timer may run there.
    const Case cases[] = {{"MCMM", true, true}, {"MCMM", false, false}, {"MMMM", true, false}};
    for (const Case& c : cases)
        for (int kind : {1, int(RestCell), int(EventCell)}) {
            SCOPED_TRACE(std::string(c.seats) + (c.chkCpuButton ? " ticked" : " clear") + " kind " +
                         std::to_string(kind));
            Table t(3, c.seats);
            stateOf(t.g).switches.cpuButton = c.chkCpuButton;
            // The same known interval for the three timers, so that the clock reading afterwards
            // tells a confirmation by timer (700) from one by hand (0).
            for (Timer& timer : stateOf(t.g).timers.timCPUEvent) timer.intervalMs = 700;
            // Kind 1 is a square of seat 0, so seat 1 lands on another's square and gets the full
            // money prompt. On its own square with an amount there would be none.
            t.s.cell(2, 0).kind = static_cast<int16_t>(kind);
            t.landAt(1, {2, 0});
            ASSERT_EQ(t.h.opened.size(), 1u);
            // Money, rest and event prompts are numbered 0, 1 and 2, and the same number picks the
            // timer that belongs to the prompt.
            const size_t prompt = kind == 1 ? 0 : kind == RestCell ? 1 : 2;
            EXPECT_EQ(t.h.prompts[0], Prompt(prompt));
            EXPECT_EQ(t.h.opened[0].timers.timCPUEvent[prompt].running, c.timer);
            EXPECT_EQ(t.h.nowMs, c.timer ? 700 : 0);  // confirmed by the tick, or by hand at once
            for (const Timer& timer : t.g.state().timers.timCPUEvent) EXPECT_FALSE(timer.running);
            EXPECT_FALSE(t.g.state().waitsForPrompt());
        }
}

// A CPU lander would normally be given the timer, but here no prompt opens; a timer started anyway
// would tick with nothing to confirm.
TEST(Prompts, OwnSquareWithAmountStartsNoTimer) {
    Table t(3, "MCMM");
    t.owned({2, 0}, 1, 0, 50);
    t.landAt(1, {2, 0});
    EXPECT_TRUE(t.h.opened.empty());
    EXPECT_FALSE(t.g.state().timers.timCPUEvent[0].running);
    EXPECT_FALSE(t.logged("modal money"));
}

// A one-seat ring of rest squares: every walk ends on one.
struct RestRing {
    Spy h{9};
    Game& g = h.game;
    std::vector<TraceEvent::Kind> kinds;
    RestRing() {
        makeRing(sessionOf(g), 6);
        for (int x = 0; x < 6; ++x) sessionOf(g).cell(x, 0).kind = RestCell;
        setupSeats(g, "M");
        sessionOf(g).players[0].name = "ﾀﾛｳ";
        // Steps are left out because their number depends on the roll, while the order of the
        // other events does not. The handler is set before startNewGame so that nothing from the
        // start of the game is missed.
        h.onTrace = [this](const TraceEvent& e) {
            if (e.kind != TraceEvent::Step) kinds.push_back(e.kind);
        };
        g.startNewGame();
    }
};

// The first turn's confirmation sets the flag, and the second turn uses it up: it traces a Skip in
// place of a Roll and clears the flag. The third turn can therefore roll again.
TEST(RestSquare, ConfirmedRestSkipsExactlyTheNextTurn) {
    RestRing r;
    playTurn(r.h);
    ASSERT_EQ(r.h.opened.size(), 1u);
    EXPECT_EQ(waiting<RestPrompt>(r.h.opened[0]).seat, 0);
    EXPECT_TRUE(sessionOf(r.g).players[0].resting);
    playTurn(r.h);  // sits out
    EXPECT_EQ(sessionOf(r.g).players[0].resting, 0);
    playTurn(r.h);  // plays, and rests again
    using K = TraceEvent;
    EXPECT_EQ(r.kinds, (std::vector<TraceEvent::Kind>{K::Turn, K::Roll, K::Rest, K::Turn, K::Skip,
                                                      K::Turn, K::Roll, K::Rest}));
}

TEST(RestSquare, CloseBoxEndsThePromptWithoutResting) {
    RestRing r;
    // Made a CPU seat so that the prompt starts its timer, which closing must then stop. A MAN
    // seat would leave nothing to check there.
    sessionOf(r.g).players[0].controller = Controller::Cpu;
    // The turn is driven on the game itself and not through playTurn, which would confirm the
    // rest; closeRest needs the prompt still open.
    r.g.pressGo();
    while (!r.g.state().waitsForPrompt()) r.g.stepAtRandom();
    ASSERT_EQ(r.h.opened.size(), 1u);
    EXPECT_TRUE(r.h.opened[0].timers.timCPUEvent[1].running);
    r.g.closeRest();
    EXPECT_FALSE(r.g.state().timers.timCPUEvent[1].running);
    EXPECT_FALSE(r.g.state().waitsForPrompt());
    EXPECT_EQ(sessionOf(r.g).players[0].resting, 0);
    r.g.pressGo();
    // The second turn rolls straight away: with no Rest traced and the flag clear, there is no
    // Skip between the two turns.
    EXPECT_EQ(r.kinds, (std::vector<TraceEvent::Kind>{TraceEvent::Turn, TraceEvent::Roll,
                                                      TraceEvent::Turn, TraceEvent::Roll}));
}

TEST(WarpSquare, WarpOntoAnEventSquareFiresTheEvent) {
    Table t;
    t.s.cell(4, 1).kind = EventCell;
    t.warp({1, 0}, 1, {4, 1});
    t.landAt(0, {1, 0});
    const Player& p = t.s.players[0];
    EXPECT_EQ(p.pos, (GridPoint{4, 1}));
    // The previous position is the warp square itself, the one the piece jumped from.
    EXPECT_EQ(p.prevPos, (GridPoint{1, 0}));
    EXPECT_EQ(piecePlace(t.g.state().pieces[0].square), (TwipsPlace{1920, 380}));
    EXPECT_TRUE(t.logged("centre 4,1"));
    ASSERT_EQ(t.h.prompts, std::vector<Prompt>{Prompt::Event});
    // The warp is traced before the event and carries the square reached, not the one left.
    ASSERT_EQ(t.events.size(), 2u);
    EXPECT_EQ(t.events[0].kind, TraceEvent::Warp);
    EXPECT_EQ(t.events[0].at, (GridPoint{4, 1}));
    EXPECT_EQ(t.events[1].kind, TraceEvent::Event);
}

// One jump at most, and the square reached by a warp acts only when it is an event square.
TEST(WarpSquare, TargetsBeyondTheJumpDoNothing) {
    struct Case {
        const char* what;
        int16_t kind;
    };
    for (const Case& c : {Case{"warp", WarpCell}, Case{"money", 1}, Case{"rest", RestCell}}) {
        SCOPED_TRACE(c.what);
        Table t;
        t.warp({1, 0}, 1, {3, 0});
        t.s.cell(3, 0).kind = c.kind;
        // Count and target are set for the three kinds alike. A second jump would leave the piece
        // on (5, 1) and trace a second warp, so the checks on position and events would catch it.
        t.s.cell(3, 0).warpCount = 1;  // a working warp onward to (5, 1), for the first case
        t.s.cell(3, 0).warpTargets[0] = {5, 1};
        stateOf(t.g).switches.mapMove = false;
        t.landAt(0, {1, 0});
        EXPECT_EQ(t.s.players[0].pos, (GridPoint{3, 0}));
        EXPECT_TRUE(t.h.prompts.empty());
        ASSERT_EQ(t.events.size(), 1u);
        EXPECT_EQ(t.events[0].kind, TraceEvent::Warp);
        EXPECT_TRUE(t.h.log.empty());  // no sound, no view move with chkMapMove clear
    }
}

// Squares that do nothing: warps that do not work, and the kinds without an effect.
TEST(WarpSquare, InertSquaresLeaveEverythingAsItWas) {
    struct Case {
        const char* what;
        int16_t kind;
        int16_t warpCount;
        GridPoint target;
    };
    // The stage is 6 wide, so x runs from 0 to 5 and (6, 0) is in the spare column, which the grid
    // holds but the stage does not. (40, 9) lies beyond the grid as well.
    const Case cases[] = {
        {"warpCount 0", WarpCell, 0, {3, 0}},     {"warpCount 2", WarpCell, 2, {3, 0}},
        {"target off the stage", WarpCell, 1, {6, 0}}, {"target off the grid", WarpCell, 1, {40, 9}},
        {"ground", Ground, 1, {3, 0}},            {"path", PathCell, 1, {3, 0}},
        {"blank", BlankCell, 1, {3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Table t;
        // An event square as the target makes a jump taken by mistake easy to see: it would open a
        // prompt as well as move the player.
        t.s.cell(3, 0).kind = EventCell;
        t.warp({1, 0}, c.warpCount, c.target);
        // Has to follow warp(), which sets the kind to WarpCell. The ground, path and blank cases
        // thus keep a complete warp entry that their kind must make the game ignore.
        t.s.cell(1, 0).kind = c.kind;
        t.s.currentSeat = 0;
        t.s.players[0].pos = {1, 0};
        // Taken after the seat and position are set, so that any difference comes from the
        // landing. landOnCell is called directly, as landAt would also move the piece, which is
        // compared below.
        const GameSession before = t.s;
        const GameState st = t.g.state();
        t.g.landOnCell();
        EXPECT_EQ(t.s.players, before.players);
        EXPECT_EQ(t.s.board, before.board);
        EXPECT_EQ(t.g.state().pieces[0].square, st.pieces[0].square);
        EXPECT_TRUE(t.h.log.empty());
        EXPECT_TRUE(t.events.empty());
    }
}

// A board of every sort of square, to see which ones each event clears.
//   row 0: seat 0 +10, seat 0 -20, seat 2 +30, seat 2 -40, seat 2 +0, an event square
//   row 1: seat 3 -60, seat 1 +70, a path square holding 80, seat 2 with sign 2
TEST(EventSquare, EachEventClearsExactlyItsSquares) {
    struct Case {
        // Kinds 0, 1 and 2 clear all, the plus or the minus squares of one seat; 3, 4 and 5 do the
        // same for every seat. The seat counts from 1, so 3 means seat 2 of the board above, and
        // 5, one past the four seats, means all.
        int kind, who;
        std::vector<GridPoint> cleared;
    };
    const Case cases[] = {
        {0, 3, {{2, 0}, {3, 0}, {4, 0}, {3, 1}}},
        {1, 3, {{2, 0}, {4, 0}}},
        {2, 3, {{3, 0}}},
        {0, 1, {{0, 0}, {1, 0}}},
        {3, 5, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 1}, {1, 1}, {3, 1}}},
        {4, 5, {{0, 0}, {2, 0}, {4, 0}, {1, 1}}},
        {5, 5, {{1, 0}, {3, 0}, {0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("eventKind " + std::to_string(c.kind) + " eventSeat " + std::to_string(c.who));
        Table t;
        t.owned({0, 0}, 0, 0, 10);
        t.owned({1, 0}, 0, 1, 20);
        t.owned({2, 0}, 2, 0, 30);
        t.owned({3, 0}, 2, 1, 40);
        // Already at 0, yet still expected among the cleared squares and repainted.
        t.owned({4, 0}, 2, 0, 0);
        t.s.cell(5, 0).kind = EventCell;
        t.s.cell(5, 0).amount = 50;
        t.owned({0, 1}, 3, 1, 60);
        t.owned({1, 1}, 1, 0, 70);
        t.s.cell(2, 1).amount = 80;
        // Sign 2 belongs to neither the plus nor the minus events: kinds 2 and 5 leave this square
        // alone, while 0 and 3 clear it. In a landing the same sign would pay the owner.
        t.owned({3, 1}, 2, 2, 90);
        const GameSession before = t.s;
        t.s.currentSeat = 0;
        // The prompt is put in place by hand instead of being drawn, so each case can choose its
        // kind and seat. The timer is started to show that confirming stops it.
        stateOf(t.g).pending = EventPrompt{c.kind, c.who};
        stateOf(t.g).timers.timCPUEvent[2].start();
        t.g.confirmEvent();

        std::vector<std::string> painted;
        for (GridPoint p : c.cleared) painted.push_back("cell " + std::to_string(p.x) + "," + std::to_string(p.y));
        // The whole log is compared, so the squares must be painted row by row, in the order of
        // the list, with nothing else drawn or sounded.
        EXPECT_EQ(t.h.log, painted);
        // Goes one past the stage in both directions, so that the spare column and row are seen to
        // be unchanged too.
        for (int y = 0; y <= 2; ++y)
            for (int x = 0; x <= 6; ++x) {
                const bool cleared = std::count(c.cleared.begin(), c.cleared.end(),
                                                GridPoint{int16_t(x), int16_t(y)}) > 0;
                EXPECT_EQ(t.s.cell(x, y).amount, cleared ? 0 : before.cell(x, y).amount) << x << "," << y;
            }
        EXPECT_EQ(t.s.players, before.players);
        EXPECT_FALSE(t.g.state().waitsForPrompt());
        EXPECT_FALSE(t.g.state().timers.timCPUEvent[2].running);
        ASSERT_EQ(t.events.size(), 1u);
        EXPECT_EQ(t.events[0].value, c.kind);
        EXPECT_EQ(t.events[0].other, c.who);
        EXPECT_EQ(t.events[0].cleared, c.cleared);
    }
}

// The event draw: k and the seat each uniform; the kinds of seat events name a seat, the
// others all squares.
TEST(EventSquare, DrawIsUniform) {
    Table t(20240601, "MMM");
    t.s.stageSeats = 3;
    t.s.cell(0, 0).kind = EventCell;
    t.h.record = false;
    constexpr int kDraws = 60000;
    std::map<std::pair<int, int>, int> counts;
    for (int i = 0; i < kDraws; ++i) {
        t.landAt(i % 3, {0, 0});
        const EventPrompt& m = waiting<EventPrompt>(t.h.opened.back());
        // Copied out because m refers into the last saved state, which the clear below destroys.
        // Clearing keeps 60000 whole game states from piling up.
        const int kind = m.kind, who = m.seat;
        ASSERT_TRUE(kind >= 0 && kind <= 5 && who >= 1 && who <= 4) << kind << " " << who;
        // With three seats, 4 stands for all. Seat events are kinds 0 to 2 with a seat from 1 to
        // 3, and the others are kinds 3 to 5 with 4.
        ASSERT_EQ(kind >= 3, who == 4);
        // Kind modulo 3 undoes the shift by 3 that goes with "all", which leaves the first number
        // drawn. The pairs then form 3 x 4 equally likely cells, 5000 draws expected in each.
        ++counts[{kind % 3, who}];
        t.h.opened.clear();
    }
    // Chi-square over the 3 x 4 cells, 11 degrees of freedom; 31.26 is the 0.1% point.
    ASSERT_EQ(counts.size(), 12u);
    const double expected = kDraws / 12.0;
    double chi2 = 0;
    for (const auto& [cell, n] : counts) chi2 += (n - expected) * (n - expected) / expected;
    EXPECT_LT(chi2, 31.26);
}

// The draw counts the stage's seats, not the seats in play: a save can make them differ.
TEST(EventSquare, TheDrawCountsTheStagesSeats) {
    for (auto [stageSeats, inPlay] : {std::pair<int16_t, int16_t>{2, 4}, {4, 2}}) {
        SCOPED_TRACE(stageSeats);
        Table t(8);
        t.s.stageSeats = stageSeats;
        // Changed after the Table has set up its four seats, so the two counts really disagree: a
        // stage of 2 must give 1 to 3 and a stage of 4 must give 1 to 5, whatever the number in
        // play.
        t.s.rules.seatCount = inPlay;
        t.s.cell(0, 0).kind = EventCell;
        std::set<int> whos;
        for (int i = 0; i < 400; ++i) {
            t.landAt(0, {0, 0});
            whos.insert(waiting<EventPrompt>(t.h.opened.back()).seat);
        }
        std::set<int> want;
        for (int w = 1; w <= stageSeats + 1; ++w) want.insert(w);  // each seat of the stage, then "all"
        EXPECT_EQ(whos, want);
    }
}

// A stage seat count outside 1..4 in a board built in memory names no missing seat.
TEST(EventSquare, SeatCountOutsideTheFourSeatsNamesOnlyRealSeats) {
    for (int16_t seats : {int16_t(0), int16_t(7)}) {
        Table t(5);
        t.s.stageSeats = seats;
        t.s.cell(0, 0).kind = EventCell;
        for (int i = 0; i < 200; ++i) {
            t.landAt(0, {0, 0});
            const int who = waiting<EventPrompt>(t.h.opened.back()).seat;
            // Both 0 and 7 must end up within 1 to 5, the four seats or the value for all; a
            // higher number would name a seat that does not exist.
            EXPECT_TRUE(who >= 1 && who <= 5) << who;
        }
    }
}

// The three rules stay changed in the game, and calls on one game go on along the same random
// sequence.
int32_t drawWith(Game& g, int32_t min, int32_t max, int16_t step) {
    sessionOf(g).rules.minAmount = min;
    sessionOf(g).rules.maxAmount = max;
    sessionOf(g).rules.amountStep = step;
    return g.drawRandomAmount();
}

// The wizard's defaults against the exact distribution: 20 with 19/980, 510 with 1/980,
// 30 .. 500 with 20/980 each.
TEST(DrawRandomAmount, DefaultsFollowTheExactDistribution) {
    // The shares fit a number n from 0 to 490 whose two ends have half the weight of the rest,
    // turned into 10 + 10 * (n / 10 + 1). In halves, n = 0 to 9 gives 1 + 18 = 19 of 980 for the
    // result 20, and n = 490 alone gives 1 for 510. The maximum is thus not the upper bound: a
    // result can exceed it by one step.
    HeadlessGame h(77);
    // Makes even the rarest result, 510, expected 200 times, enough for the chi-square sum to mean
    // something.
    constexpr int kDraws = 196000;
    std::map<int32_t, int> counts;
    for (int i = 0; i < kDraws; ++i) ++counts[drawWith(h.game, 10, 500, 10)];
    ASSERT_EQ(counts.size(), 50u);
    EXPECT_EQ(counts.begin()->first, 20);
    EXPECT_EQ(counts.rbegin()->first, 510);
    double chi2 = 0;
    for (const auto& [value, n] : counts) {
        ASSERT_EQ(value % 10, 0) << value;
        const double p = value == 20 ? 19 / 980.0 : value == 510 ? 1 / 980.0 : 20 / 980.0;
        const double expected = kDraws * p;
        chi2 += (n - expected) * (n - expected) / expected;
    }
    EXPECT_LT(chi2, 85.35);  // the 0.1% point for 49 degrees of freedom
}

// The set of results for other settings, among them the ones no wizard default gives.
TEST(DrawRandomAmount, ResultsForOtherSettings) {
    const auto range = [](int32_t from, int32_t to, int32_t by) {
        std::set<int32_t> s;
        for (int32_t v = from; v <= to; v += by) s.insert(v);
        return s;
    };
    struct Case {
        const char* what;
        int32_t min, max;
        int16_t step;
        std::set<int32_t> results;
    };
    // The results start one step above the minimum, as in 10 + 7 = 17. A negative step works
    // downwards from there: 10 - 10 = 0 for the quotient 0, and 10 - 10 * (-49 + 1) = 490 for the
    // quotient -49. For 0 to -5, the quotient -5 / 10 must be 0; rounding down to -1 would add the
    // result 0.
    const Case cases[] = {
        {"from 0", 0, 100, 10, range(10, 110, 10)},
        {"max equals min", 100, 100, 10, {110}},
        {"step 1", 10, 500, 1, range(11, 501, 1)},
        {"step 7", 10, 500, 7, range(17, 507, 7)},
        {"step 0 draws as step 1", 10, 500, 0, range(11, 501, 1)},
        {"negative step", 10, 500, -10, range(0, 490, 10)},
        {"quotient truncated toward zero", 0, -5, 10, {10}},
        {"saturates above", kMax32 - 5, kMax32, 10, {kMax32}},
        {"saturates below", kMin32, kMin32, -10, {kMin32}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessGame h(4);
        std::set<int32_t> seen;
        // Enough draws for the rare end values to turn up as well, since the sets must match
        // exactly and not merely contain one another.
        for (int i = 0; i < 30000; ++i) seen.insert(drawWith(h.game, c.min, c.max, c.step));
        EXPECT_EQ(seen, c.results);
    }
}

TEST(DrawRandomAmount, StepZeroDrawsTheSameAsStepOne) {
    // Equal seeds let the two games be compared draw by draw; they would drift apart if step 0
    // used up a different count of random numbers.
    HeadlessGame a(8), b(8);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(drawWith(a.game, -300, 9000, 0), drawWith(b.game, -300, 9000, 1));
}

TEST(DrawRandomAmount, FullRangeStaysInside32Bits) {
    HeadlessGame h(12);
    int32_t lowest = kMax32, highest = kMin32;
    for (int i = 0; i < 20000; ++i) {
        // The distance from minimum to maximum is 4294967295, more than 32 bits with a sign can
        // hold. Wrapped to -1 it would leave the draws next to kMin32, and the check of the
        // highest value would fail.
        const int32_t v = drawWith(h.game, kMin32, kMax32, 1);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_LT(lowest, kMin32 / 2);
    EXPECT_GT(highest, kMax32 / 2);
}

// In fixed mode drawing the board gives each owned square without an amount a drawn one, row by
// row; the spare column and row are left alone, and random mode draws nothing.
TEST(DrawBoard, FixedModeDrawsMissingAmountsRowByRow) {
    for (AmountMode mode : {AmountMode::Fixed, AmountMode::Random}) {
        SCOPED_TRACE(mode == AmountMode::Fixed ? "fixed" : "random");
        Spy h(31);
        GameSession& s = sessionOf(h.game);
        setupSeats(h.game, "MM");
        s.rules.amountMode = mode;
        s.resetBoard(4, 3);
        // Kind 2 is a square of seat 1. The amounts cover the cases: 0 and -3 count as missing, 77
        // has to be kept.
        const auto own = [&](int x, int y, int32_t amount) {
            s.cell(x, y).kind = 2;
            s.cell(x, y).amount = amount;
        };
        own(3, 0, 0);
        own(0, 1, 77);
        own(1, 1, -3);
        own(2, 2, 0);
        own(4, 0, 0);  // the spare column
        s.cell(1, 0).kind = PathCell;
        h.record = true;
        h.game.drawBoard();
        // One repaint of the whole board; the amounts filled in are not logged as changes of
        // single squares.
        EXPECT_EQ(h.log, std::vector<std::string>{"board"});

        // A second game with the same seed and rules gives the amounts to expect, in order. Going
        // row by row (3, 0) gets the first, (1, 1) the second and (2, 2) the third; going by
        // columns would give (1, 1) the first.
        HeadlessGame ref(31);
        sessionOf(ref.game).rules = s.rules;
        const bool fixed = mode == AmountMode::Fixed;
        const int32_t first = ref.game.drawRandomAmount();
        const int32_t second = ref.game.drawRandomAmount();
        const int32_t third = ref.game.drawRandomAmount();
        EXPECT_EQ(s.cell(3, 0).amount, fixed ? first : 0);
        EXPECT_EQ(s.cell(0, 1).amount, 77);
        EXPECT_EQ(s.cell(1, 1).amount, fixed ? second : -3);
        EXPECT_EQ(s.cell(2, 2).amount, fixed ? third : 0);
        EXPECT_EQ(s.cell(4, 0).amount, 0);
        EXPECT_EQ(s.cell(1, 0).amount, 0);
        // The next number is the one after those drawn.
        RandomSource next(31);
        // Each amount takes one number from the generator, so three are skipped in fixed mode and
        // none in random mode.
        for (int i = 0; i < (fixed ? 3 : 0); ++i) next.next();
        EXPECT_EQ(RandomSource(h.game.random()).next(), next.next());
    }
}

}  // namespace
