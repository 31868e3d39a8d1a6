// A headless game that no window shows plays exactly as one that is shown: the same events,
// money and squares; only what the windows alone read is left unbuilt.
#include <gtest/gtest.h>

#include <sstream>

#include "core/headless.h"
#include "support/ring.h"

using namespace tw;
using namespace tw::test;

namespace {

struct Played {
    std::string events;
    GameSession session;
    size_t clearedListed = 0;
};

// Four CPU seats, 12 rounds, on a ring of every kind with a warp across it.
Played play(bool shown) {
    HeadlessGame h(99);
    h.showsWindows = shown;
    h.tracesCleared = shown;
    Played out;
    std::ostringstream events;
    h.onTrace = [&](const TraceEvent& e) {
        events << e.kind << ' ' << e.seat << ' ' << e.value << ' ' << e.other << ' ' << e.at.x << ',' << e.at.y
               << (e.drawn ? " d" : "") << (e.settled ? " s" : "") << '\n';
        out.clearedListed += e.cleared.size();
    };
    NewGame setup = kWizardDefaults;
    layRing(setup.stage, {1, 5, 2, 8, 3, 7, 4, 6, 1, 2, 8, 9, 3, 4, 5, 8});
    setup.stage.cell(7, 0).warpCount = 1;
    setup.stage.cell(7, 0).warpTargets[0] = {13, 0};
    setup.stage.stageSeats = 4;
    for (SeatSetup& seat : setup.seats) seat.controller = Controller::Cpu;
    setup.rules.turnLimit = 12;
    h.game.startGame(setup);
    EXPECT_TRUE(h.runUntilResults());
    out.events = events.str();
    out.session = h.game.session();
    return out;
}

TEST(UnwatchedGame, PlaysTheSameGame) {
    const Played shown = play(true);
    const Played unwatched = play(false);
    EXPECT_EQ(unwatched.events, shown.events);
    EXPECT_EQ(unwatched.session, shown.session);
    EXPECT_GT(shown.clearedListed, 0u);  // there were events, and their squares were listed
    EXPECT_EQ(unwatched.clearedListed, 0u);
}

}  // namespace
