// The actions' text form, and the stream of accepted actions a game announces.
#include <gtest/gtest.h>

#include "fixture.h"

using namespace tw;
using namespace tw::test;

namespace {

TEST(ActionText, EveryFormReadsBackToTheSameValue) {
    for (const char* line : {"2 go", "0 go", "2 step 5", "4 step random", "1 step 10", "3 answer money",
                             "3 answer rest", "3 answer event", "3 close", "0 pause", "0 die", "1 rolled",
                             "0 settings", "0 switches +map -unit +button", "0 switches -map +unit -button",
                             "0 controller 2 cpu strong", "0 controller 4 cpu random", "0 controller 1 man",
                             "0 intervals 1000 250", "0 results"}) {
        SCOPED_TRACE(line);
        const auto parsed = parseAction(line);
        ASSERT_TRUE(std::holds_alternative<Action>(parsed));
        EXPECT_EQ(actionText(std::get<Action>(parsed)), line);
        EXPECT_EQ(std::get<Action>(parsed).origin, Origin::Replay);
    }
    // Values the text does not hold do not make actions differ; the ones it holds do.
    Action a = stepAction(2, 5);
    Action b = a;
    b.moveMs = 7;
    b.origin = Origin::Timers;
    EXPECT_EQ(a, b);
    b.box = 6;
    EXPECT_NE(a, b);
}

TEST(ActionText, ABrokenLineIsAnErrorValue) {
    const std::pair<const char*, ParseError> cases[] = {
        {"", ParseError::NoSeat},
        {"5 go", ParseError::BadSeat},
        {"-1 go", ParseError::BadSeat},
        {"x go", ParseError::BadSeat},
        {"2", ParseError::UnknownVerb},
        {"2 jump", ParseError::UnknownVerb},
        {"2 GO", ParseError::UnknownVerb},
        {"2 step 0", ParseError::BadArgument},
        {"2 step 11", ParseError::BadArgument},
        {"2 step", ParseError::BadArgument},
        {"3 answer yes", ParseError::BadArgument},
        {"0 switches +map +unit", ParseError::BadArgument},
        {"0 switches +unit +map +button", ParseError::BadArgument},
        {"0 controller 5 man", ParseError::BadArgument},
        {"0 controller 1 cpu", ParseError::BadArgument},
        {"0 intervals 10", ParseError::BadArgument},
        {"0 intervals 10 99999999999", ParseError::BadArgument},
        {"2 go now", ParseError::ExtraWords},
        {"2 step 3 4", ParseError::ExtraWords},
    };
    for (auto [line, want] : cases) {
        SCOPED_TRACE(line);
        const auto parsed = parseAction(line);
        ASSERT_TRUE(std::holds_alternative<ParseError>(parsed));
        EXPECT_EQ(std::get<ParseError>(parsed), want);
    }
}

// A game of CPU seats announces each action it takes, as the action it was: the GO, each step
// as the box the timer drew, each answer; a refused action is not announced.
TEST(ActionStream, EveryAcceptedActionIsAnnounced) {
    HeadlessGame h(9);
    std::vector<std::string> seen;
    h.onAction = [&](const Action& a) { seen.push_back(actionText(a)); };
    layRing(sessionOf(h.game), {PathCell, PathCell, OwnedCell1, RestCell, EventCell, PathCell});
    setupSeats(h.game, "C", 3);
    h.game.startNewGame();
    EXPECT_EQ(h.game.apply(makeAction(0, Verb::Die)), Refusal::NotPending);
    EXPECT_TRUE(seen.empty());
    while (seen.size() < 12 && h.fireNextTimer()) {
    }
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0], "1 go");
    EXPECT_EQ(seen[1], "1 step random");  // a CPU of the random strength steps at random
    for (const std::string& line : seen) EXPECT_TRUE(line == "1 go" || line == "1 step random" || line.starts_with("1 answer")) << line;
}

}  // namespace

namespace {

// Each rule the game keeps between actions can be seen broken; a game played holds them all
// after each of its actions.
TEST(Invariants, EachCanFailAndAPlayedGameKeepsThem) {
    const auto fresh = [](HeadlessGame& h) {
        layRing(sessionOf(h.game), {PathCell, PathCell, OwnedCell1, RestCell, EventCell, PathCell});
        setupSeats(h.game, "CC", 4);
        h.game.startNewGame();
    };
    const std::pair<const char*, void (*)(Game&)> breaks[] = {
        {"a piece stands off the stage", [](Game& g) {
             sessionOf(g).players[1].pos = {9, 0};
             g.placePiece(1, {9, 0});
         }},
        {"a piece stands elsewhere than its seat", [](Game& g) { g.placePiece(0, {3, 0}); }},
        {"a prompt's timer runs while it does not wait", [](Game& g) { stateOf(g).timers.timCPUEvent[1].start(); }},
        {"the round is not the turn count's", [](Game& g) { sessionOf(g).turnNumber = 3; }},
        {"a box is lit while no seat moves", [](Game& g) { stateOf(g).lit[0] = true; }},
    };
    for (auto [broken, make] : breaks) {
        HeadlessGame h(4);
        fresh(h);
        ASSERT_EQ(h.game.brokenInvariant(), nullptr);
        make(h.game);
        ASSERT_NE(h.game.brokenInvariant(), nullptr);
        EXPECT_STREQ(h.game.brokenInvariant(), broken);
    }
    HeadlessGame h(4);
    fresh(h);
    int actions = 0;
    h.onAction = [&](const Action&) {
        ++actions;
        EXPECT_EQ(h.game.brokenInvariant(), nullptr) << actions;
    };
    EXPECT_TRUE(h.runUntilResults());
    EXPECT_GT(actions, 20);
}

}  // namespace
