// A game as a value: a copy plays on without touching the game it came from.
#include <gtest/gtest.h>

#include "core/headless.h"
#include "files/save_file.h"
#include "files/stage_file.h"

namespace tw {
namespace {

// Four CPU seats of each strength on the sample stage, some rounds in.
struct Played {
    HeadlessGame h{17};
    Played() {
        Result<Stage> stage = readStage(std::string(TALLOWIN_SOURCE_DIR) + "/stages/sample.TWS");
        NewGame g = kWizardDefaults;
        g.stage = std::move(stage.value());
        const Strength strengths[] = {Strength::Random, Strength::Normal, Strength::Strong, Strength::Random};
        for (size_t i = 0; i < 4; ++i) {
            g.seats[i].name = "CPU " + std::to_string(i + 1);
            g.seats[i].controller = Controller::Cpu;
            g.seats[i].strength = strengths[i];
        }
        h.record = true;
        h.game.startGame(std::move(g));
        for (int i = 0; i < 40; ++i) h.game.fireRunningTimer();
    }
};

std::string saveBytes(const Game& g) { return formatSave(g.session()).value(); }

void playOut(Game& g) {
    while (g.fireRunningTimer()) {
    }
}

TEST(Snapshot, ACopyPlayedOnLeavesTheOriginalAsItWas) {
    Played p;
    const std::string before = saveBytes(p.h.game);
    const size_t logged = p.h.log.size();
    const uint64_t nextDraw = RandomSource(p.h.game.random()).nextBits();

    Game copy(p.h.game.snapshot());
    playOut(copy);
    EXPECT_NE(saveBytes(copy), before);
    EXPECT_EQ(saveBytes(p.h.game), before);
    EXPECT_EQ(p.h.log.size(), logged);  // the copy has no frontend: it told the original's nothing
    EXPECT_EQ(RandomSource(p.h.game.random()).nextBits(), nextDraw);

    // Same source, same game: the original played on ends where its copy did.
    playOut(p.h.game);
    EXPECT_EQ(saveBytes(p.h.game), saveBytes(copy));
    EXPECT_EQ(p.h.game.state().walks, copy.state().walks);
}

TEST(Snapshot, ALookaheadDrawsFromASourceOfItsOwn) {
    Played p;
    Game ahead(p.h.game.lookahead(99));
    EXPECT_EQ(ahead.session(), p.h.game.session());
    EXPECT_NE(RandomSource(ahead.random()).nextBits(), RandomSource(p.h.game.random()).nextBits());
    Game again(p.h.game.snapshot());
    playOut(ahead);
    playOut(again);
    EXPECT_NE(saveBytes(ahead), saveBytes(again));
}

}  // namespace
}  // namespace tw
