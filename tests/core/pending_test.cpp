// Every input against every state the game can wait in: what does not fit is refused, and the
// answer to a landing's prompt hands the turn over exactly once.
#include <gtest/gtest.h>

#include <sstream>

#include "fixture.h"

using namespace tw;
using namespace tw::test;

namespace {

enum class Waits { Go, Walk, Money, Rest, Event, Die, Finish };
const char* const kWaitNames[] = {"waiting for GO", "walking", "money prompt", "rest prompt", "event prompt",
                                  "die rolling", "finished"};

// Each action as the seat it acts for would send it, from a replay (an origin that may do
// everything); the step goes to the next square of the ring, box 1.
struct Input {
    const char* name;
    Action (*make)(const Game&);
};
template <Verb V>
Action forSeat(const Game& g) {
    return makeAction(g.seatFor(V), V, Origin::Replay);
}
const Input kActions[] = {
    {"go", forSeat<Verb::Go>},
    {"step 1", [](const Game& g) { return stepAction(g.seatFor(Verb::Step), 1, Origin::Replay); }},
    {"step random", [](const Game& g) { return stepAction(g.seatFor(Verb::Step), 0, Origin::Replay); }},
    {"answer money", [](const Game& g) { return answerAction(g.seatFor(Verb::Answer), Prompt::Money, Origin::Replay); }},
    {"answer rest", [](const Game& g) { return answerAction(g.seatFor(Verb::Answer), Prompt::Rest, Origin::Replay); }},
    {"answer event", [](const Game& g) { return answerAction(g.seatFor(Verb::Answer), Prompt::Event, Origin::Replay); }},
    {"close", forSeat<Verb::Close>},
    {"pause", forSeat<Verb::Pause>},
    {"die", forSeat<Verb::Die>},
    {"rolled", forSeat<Verb::Rolled>},
};
// The timers' ticks, which apply the actions they amount to.
const std::pair<const char*, void (Game::*)()> kTicks[] = {
    {"tickCPUMain", &Game::tickCPUMain}, {"tickMove", &Game::tickMove}, {"tickDie", &Game::tickDie}};

// What an input can change, as one line.
std::string snapshot(const Game& g) {
    const GameState& st = g.state();
    std::ostringstream out;
    out << st.pending.index() << ' ' << int(st.goKind) << ' ' << st.goSeat << ' ' << st.goEnabled << ' ' << st.die
        << ' ' << st.switches.unitMove << ' ' << st.timers.timCPUMain.running << st.timers.timMove.running;
    for (bool lit : st.lit) out << lit;
    if (const auto* roll = std::get_if<DieRoll>(&st.pending)) out << ' ' << roll->framesLeft;
    return out.str();
}

// One MAN seat on a ring: its own money square without an amount (2, 0), a rest square (3, 0)
// and an event square (4, 0); path squares elsewhere.
struct Table {
    HeadlessGame h{5};
    Game& g = h.game;

    explicit Table(Waits w) {
        h.animatesDie = w == Waits::Die;
        layRing(sessionOf(g), {PathCell, PathCell, OwnedCell1, RestCell, EventCell, PathCell});
        setupSeats(g, "M", 3);
        g.startNewGame();
        switch (w) {
        case Waits::Go: break;
        case Waits::Walk: lastStepTo(1, 3); break;
        case Waits::Money: lastStepTo(2); break;
        case Waits::Rest: lastStepTo(3); break;
        case Waits::Event: lastStepTo(4); break;
        case Waits::Die: g.pressGo(); break;
        case Waits::Finish: {
            GameSession over = g.session();
            over.turnNumber = 4;
            g.restoreGame(over, false);
            break;
        }
        }
    }
    // Seat 0 one square before x with `moves` steps left, then a step onto x.
    void lastStepTo(int16_t x, int16_t moves = 1) {
        GameSession& s = sessionOf(g);
        s.currentSeat = 0;
        s.players[0].pos = GridPoint{int16_t(x - 1), 0};
        s.players[0].prevPos = GridPoint{5, 0};
        s.movesLeft = int16_t(moves);
        g.showMoveTargets();
        g.MoveToBox(x, 0);
    }
};

// Which actions and ticks each state takes; every other leaves the game as it was.
bool takes(Waits w, const std::string& input) {
    switch (w) {
    case Waits::Go:
    case Waits::Finish: return input == "go" || input == "tickCPUMain";
    case Waits::Walk:
        return input == "step 1" || input == "step random" || input == "tickCPUMain" || input == "tickMove" ||
               input == "die";
    case Waits::Money: return input == "answer money";
    case Waits::Rest: return input == "answer rest" || input == "close";
    case Waits::Event: return input == "answer event";
    case Waits::Die: return input == "rolled" || input == "tickDie";
    }
    return false;
}

// Plays one input on a fresh table: whether it changed anything.
template <class Op>
bool changes(Waits w, Op op) {
    Table t(w);
    const GameSession before = t.g.session();
    const std::string seen = snapshot(t.g);
    op(t.g);
    return !(t.g.session() == before) || snapshot(t.g) != seen || t.h.resultsShown;
}

TEST(PendingInput, EachStateTakesOnlyTheActionsThatFitIt) {
    for (Waits w : {Waits::Go, Waits::Walk, Waits::Money, Waits::Rest, Waits::Event, Waits::Die, Waits::Finish}) {
        for (const Input& in : kActions) {
            SCOPED_TRACE(std::string(kWaitNames[int(w)]) + ", " + in.name);
            Refusal r = Refusal::None;
            const bool changed = changes(w, [&](Game& g) { r = g.apply(in.make(g)); });
            EXPECT_EQ(changed, takes(w, in.name));
            EXPECT_EQ(r == Refusal::None, takes(w, in.name)) << refusalText(r);
        }
        for (auto [name, tick] : kTicks) {
            SCOPED_TRACE(std::string(kWaitNames[int(w)]) + ", " + name);
            EXPECT_EQ(changes(w, [tick](Game& g) { (g.*tick)(); }), takes(w, name));
        }
    }
}

// Who may do what: (state, origin, action) and the answer. The walk is seat 1's, a MAN seat
// played here, unless the case makes it a CPU seat or one played at another machine.
TEST(PendingInput, TheOriginAndTheSeatDecide) {
    struct Case {
        const char* name;
        Waits w;
        bool cpu;
        const char* line;
        Origin origin;
        Refusal want;
        bool remote = false;
    };
    const Case cases[] = {
        {"the person steps a MAN seat", Waits::Walk, false, "1 step 1", Origin::Local, Refusal::None},
        {"the person does not step a CPU seat", Waits::Walk, true, "1 step 1", Origin::Local, Refusal::Forbidden},
        {"the CPU's timer steps it", Waits::Walk, true, "1 step 1", Origin::Timers, Refusal::None},
        {"a replay steps it", Waits::Walk, true, "1 step 1", Origin::Replay, Refusal::None},
        {"the person draws no step", Waits::Walk, false, "1 step random", Origin::Local, Refusal::Forbidden},
        {"a step for another seat", Waits::Walk, false, "2 step 1", Origin::Replay, Refusal::WrongSeat},
        {"a step for the game", Waits::Walk, false, "0 step 1", Origin::Timers, Refusal::WrongSeat},
        {"a box with no exit", Waits::Walk, false, "1 step 2", Origin::Local, Refusal::NotAStep},
        {"a remote seat steps its own seat", Waits::Walk, false, "1 step 1", Origin::Remote, Refusal::None, true},
        {"a remote action for a seat played here", Waits::Walk, false, "1 step 1", Origin::Remote, Refusal::Elsewhere},
        {"a remote seat clicks no die", Waits::Walk, false, "0 die", Origin::Remote, Refusal::Forbidden},
        {"the person answers a CPU seat's prompt", Waits::Money, true, "1 answer money", Origin::Local, Refusal::None},
        {"a stale answer", Waits::Money, false, "1 answer rest", Origin::Local, Refusal::NotPending},
        {"the person closes the rest prompt", Waits::Rest, false, "1 close", Origin::Local, Refusal::None},
        {"the person presses GO for a CPU seat", Waits::Go, true, "1 go", Origin::Local, Refusal::None},
        {"GO for the seat after", Waits::Go, false, "2 go", Origin::Local, Refusal::WrongSeat},
        {"the person ends no roll", Waits::Die, false, "1 rolled", Origin::Local, Refusal::Forbidden},
        {"Finish is the game's GO", Waits::Finish, false, "0 go", Origin::Local, Refusal::None},
        {"a remote seat presses no Finish", Waits::Finish, false, "0 go", Origin::Remote, Refusal::Forbidden},
        {"settings change at any time", Waits::Money, false, "0 intervals 500 200", Origin::Local, Refusal::None},
        {"a remote seat changes no settings", Waits::Go, false, "0 switches +map -unit +button", Origin::Remote,
         Refusal::Forbidden},
        // The person here and the timers at a seat another machine plays.
        {"the person steps no remote seat", Waits::Walk, false, "1 step 1", Origin::Local, Refusal::Elsewhere, true},
        {"the person presses no GO for it", Waits::Go, false, "1 go", Origin::Local, Refusal::Elsewhere, true},
        {"the person answers no prompt of it", Waits::Money, false, "1 answer money", Origin::Local, Refusal::Elsewhere,
         true},
        {"the person closes no rest prompt of it", Waits::Rest, false, "1 close", Origin::Local, Refusal::Elsewhere, true},
        {"the person changes not its controller", Waits::Go, false, "0 controller 1 cpu normal", Origin::Local,
         Refusal::Elsewhere, true},
        {"the host stands the computer in", Waits::Go, false, "0 controller 1 cpu normal", Origin::Timers, Refusal::None,
         true},
        {"the timers step no remote person's seat", Waits::Walk, false, "1 step random", Origin::Timers,
         Refusal::Elsewhere, true},
        {"the timers press no GO for it", Waits::Go, false, "1 go", Origin::Timers, Refusal::Elsewhere, true},
        {"the timers step it while the computer plays it", Waits::Walk, true, "1 step random", Origin::Timers,
         Refusal::None, true},
        {"the computer answers its prompt", Waits::Money, true, "1 answer money", Origin::Timers, Refusal::None, true},
        {"a replay plays it", Waits::Walk, false, "1 step 1", Origin::Replay, Refusal::None, true},
        {"the person still presses Finish", Waits::Finish, false, "0 go", Origin::Local, Refusal::None, true},
        {"and still clicks the die", Waits::Walk, false, "0 die", Origin::Local, Refusal::None, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Table t(c.w);
        if (c.cpu) sessionOf(t.g).players[0].controller = Controller::Cpu;
        t.g.setRemoteSeats({c.remote});
        const auto parsed = parseAction(c.line, c.origin);
        ASSERT_TRUE(std::holds_alternative<Action>(parsed));
        const GameSession before = t.g.session();
        const std::string seen = snapshot(t.g);
        EXPECT_EQ(t.g.apply(std::get<Action>(parsed)), c.want);
        if (c.want != Refusal::None) {
            EXPECT_EQ(t.g.session(), before);
            EXPECT_EQ(snapshot(t.g), seen);
        }
    }
}

Action controllerAction(Controller c) {
    Action a = makeAction(0, Verb::Controller, Origin::Timers);
    a.box = 1;
    a.controller = c;
    a.strength = Strength::Normal;
    return a;
}

// A remote seat's person walks it alone: the CPU's timer, running on after the computer gave the
// seat back, and timMove, with pieces moving by themselves, step it no more, and a game with no
// clock does not spin on them. The computer back in steps it again.
TEST(PendingInput, NoTimerWalksARemoteSeatsPerson) {
    Table t(Waits::Walk);
    t.g.setRemoteSeats({true});
    ASSERT_EQ(t.g.apply(controllerAction(Controller::Cpu)), Refusal::None);
    t.g.confirmSettings(100, 100);
    ASSERT_EQ(t.g.apply(makeAction(0, Verb::Die)), Refusal::None);
    ASSERT_EQ(t.g.apply(controllerAction(Controller::Man)), Refusal::None);
    ASSERT_TRUE(t.g.state().timers.timCPUMain.running && t.g.state().timers.timMove.running);
    const GameSession before = t.g.session();
    t.g.tickCPUMain();
    t.g.tickMove();
    EXPECT_TRUE(t.g.fireRunningTimer());
    EXPECT_EQ(t.g.session(), before);
    ASSERT_EQ(t.g.apply(controllerAction(Controller::Cpu)), Refusal::None);
    t.g.tickMove();
    EXPECT_EQ(t.g.session().movesLeft, before.movesLeft - 1);
}

// A seat that changes hands while its prompt waits: the computer answers it on the prompt's
// timer, its person with OK alone. The same on a seat played here or at another machine.
TEST(PendingInput, APromptsTimerGoesWithItsSeat) {
    for (bool remote : {false, true}) {
        SCOPED_TRACE(remote ? "remote" : "here");
        Table t(Waits::Money);
        t.g.setRemoteSeats({remote});
        const Timer& timer = t.g.state().timers.timCPUEvent[0];
        ASSERT_FALSE(timer.running);
        t.g.apply(controllerAction(Controller::Cpu));
        EXPECT_TRUE(timer.running);
        t.g.apply(controllerAction(Controller::Man));
        EXPECT_FALSE(timer.running);
        EXPECT_FALSE(t.g.brokenInvariant());
    }
}

// The answer to a landing's prompt, whichever it is, hands over once: the round goes on by one
// (one seat), GO names the seat again, and the same answer once more does nothing.
TEST(PendingInput, ThePromptsAnswerHandsOverOnce) {
    const std::pair<Waits, void (*)(Game&)> answers[] = {
        {Waits::Money, [](Game& g) { g.confirmMoney(); }},
        {Waits::Rest, [](Game& g) { g.confirmRest(); }},
        {Waits::Rest, [](Game& g) { g.closeRest(); }},
        {Waits::Event, [](Game& g) { g.confirmEvent(); }},
    };
    for (auto [w, answer] : answers) {
        SCOPED_TRACE(kWaitNames[int(w)]);
        Table t(w);
        ASSERT_TRUE(t.g.state().waitsForPrompt());
        EXPECT_EQ(t.g.session().phase, Phase::Moving);  // the turn is not handed over yet
        EXPECT_EQ(t.g.session().turnNumber, 1);
        answer(t.g);
        EXPECT_FALSE(t.g.state().waitsForPrompt());
        EXPECT_EQ(t.g.session().phase, Phase::Waiting);
        EXPECT_EQ(t.g.session().turnNumber, 2);
        EXPECT_EQ(t.g.state().goSeat, 0);
        EXPECT_TRUE(t.g.state().goEnabled);
        const GameSession after = t.g.session();
        answer(t.g);
        EXPECT_EQ(t.g.session(), after);
    }
    // A prompt opened by a landing alone, with no walk ended, hands nothing over.
    Table t(Waits::Go);
    sessionOf(t.g).currentSeat = 0;
    sessionOf(t.g).players[0].pos = GridPoint{3, 0};
    t.g.landOnCell();
    ASSERT_TRUE(t.g.state().waitsForPrompt());
    t.g.confirmRest();
    EXPECT_EQ(t.g.session().turnNumber, 1);
    EXPECT_TRUE(t.g.session().players[0].resting);
}

// A roll shown frame by frame: the outcome is in the session at the press, the 51 faces are
// those of the draws a roll without frames makes, and the last one stays.
TEST(PendingInput, AShownRollEndsOnTheFaceOfAnUnshownOne) {
    Table shown(Waits::Die);
    Table unshown(Waits::Go);
    unshown.g.pressGo();
    EXPECT_EQ(shown.g.session(), unshown.g.session());
    const DieRoll roll = std::get<DieRoll>(shown.g.state().pending);
    int ticks = 0;
    while (shown.g.state().rolling()) {
        EXPECT_EQ(shown.g.session(), unshown.g.session());
        shown.g.tickDie();
        EXPECT_EQ(shown.g.state().die, roll.faces[size_t(ticks)]);
        ++ticks;
    }
    EXPECT_EQ(ticks, kRollFrames);
    EXPECT_EQ(shown.g.state().die, unshown.g.state().die);
    EXPECT_EQ(RandomSource(shown.g.random()).nextBits(), RandomSource(unshown.g.random()).nextBits());
    EXPECT_FALSE(shown.g.state().timers.timDie.running);
}

// Esc pauses a CPU seat's roll as it would its walk; the die rolls on, and once it has stopped
// the CPU stays paused until GO.
TEST(PendingInput, EscDuringARollPausesTheCpu) {
    HeadlessGame h(5);
    h.animatesDie = true;
    Game& g = h.game;
    makeRing(sessionOf(g), 6);
    setupSeats(g, "C");
    g.startNewGame();
    g.tickCPUMain();  // the CPU presses GO
    ASSERT_TRUE(g.state().rolling());
    g.pressEsc();
    EXPECT_EQ(g.state().goKind, GoKind::Resume);
    EXPECT_FALSE(g.state().timers.timCPUMain.running);
    g.pressGo();  // refused while the die rolls
    EXPECT_EQ(g.state().goKind, GoKind::Resume);
    while (g.state().rolling()) g.tickDie();
    EXPECT_FALSE(g.state().timers.timCPUMain.running);
    g.pressGo();
    EXPECT_EQ(g.state().goKind, GoKind::Turn);
    EXPECT_TRUE(g.state().timers.timCPUMain.running);
}

// A roll on a square with no allowed step ends the walk there; the turn goes on once the die
// has stopped, whether it was shown rolling or not: GO names the next seat.
TEST(PendingInput, ARollWithNoStepAllowedNamesTheNextSeat) {
    for (bool animated : {false, true}) {
        SCOPED_TRACE(animated ? "animated" : "not animated");
        HeadlessGame h(5);
        h.animatesDie = animated;
        Game& g = h.game;
        makeRing(sessionOf(g), 6);
        setupSeats(g, "MM");
        g.startNewGame();
        GameSession& s = sessionOf(g);
        s.players[0].pos = GridPoint{1, 0};
        g.placePiece(0, GridPoint{1, 0});
        setExits(s, {1, 0}, {{0, 0}});  // the only exit leads back to where the seat came from
        g.pressGo();
        EXPECT_EQ(g.state().rolling(), animated);
        while (g.state().rolling()) g.tickDie();
        EXPECT_EQ(s.phase, Phase::Waiting);
        EXPECT_EQ(s.players[0].pos, (GridPoint{1, 0}));
        EXPECT_EQ(g.state().goSeat, 1);
        EXPECT_TRUE(g.state().goEnabled);
        EXPECT_EQ(g.state().goKind, GoKind::Turn);
    }
}

// A save made during a roll holds the state after it: restoring it walks on with those steps.
TEST(PendingInput, RestoreDuringARollDropsTheFrames) {
    Table t(Waits::Die);
    const GameSession saved = t.g.session();
    t.g.restoreGame(saved, false);
    EXPECT_FALSE(t.g.state().rolling());
    EXPECT_FALSE(t.g.state().timers.timDie.running);
    EXPECT_EQ(t.g.session().movesLeft, saved.movesLeft);
    EXPECT_EQ(t.g.session().phase, Phase::Moving);
}

}  // namespace
