// The snapshot's game with every action's view laid over it is the game's own JSON, all the way
// through a whole game of computer seats that draws and settles amounts.
#include <gtest/gtest.h>

#include "core/headless.h"
#include "files/stage_file.h"
#include "net/base64.h"
#include "net/game_view.h"

namespace tw::net {
namespace {

TEST(GameView, ViewsLaidOverTheSnapshotFollowTheGame) {
    Result<Stage> stage = readStage(TALLOWIN_SOURCE_DIR "/stages/crossroads.TWS");
    ASSERT_TRUE(stage);
    NewGame setup = kWizardDefaults;
    setup.stage = stage.value();
    setup.rules.turnLimit = 4;
    for (SeatSetup& s : setup.seats) s.controller = Controller::Cpu;
    HeadlessGame h(7);
    h.showsWindows = false;
    h.game.startGame(setup);
    nlohmann::json copy = gameJson(h.game, setup.stage).value();
    EXPECT_EQ(base64Decode(copy["stage"].get<std::string>()), formatStage(setup.stage).value());
    size_t seen = h.game.changedAmounts().size(), actions = 0, differ = 0, steps = 0;
    h.onAction = [&](const Action& a) {
        const nlohmann::json view = viewJson(h.game, a, seen);
        seen = h.game.changedAmounts().size();
        EXPECT_FALSE(view.contains("stage"));
        if (a.verb == Verb::Step) {
            ++steps;
            EXPECT_EQ(view["step"], nlohmann::json::array({h.game.current().pos.x, h.game.current().pos.y}));
        }
        applyView(copy, view);
        ++actions;
        if (copy != *gameJson(h.game, setup.stage)) ++differ;
    };
    ASSERT_TRUE(h.runUntilResults(200000));
    EXPECT_GT(steps, 20u);
    EXPECT_EQ(differ, 0u) << "of " << actions;
    EXPECT_FALSE(copy["amounts"].empty());  // random amounts settled on their squares
    EXPECT_EQ(copy["seats"].size(), 4u);
    EXPECT_EQ(copy["go"]["kind"], "finish");
}

TEST(GameView, AmountsMergeSquareBySquare) {
    nlohmann::json game = {{"amounts", nlohmann::json::array({{3, 0, 120}, {1, 2, 5}})}, {"round", 1}};
    applyView(game, {{"round", 2}, {"amounts", {{1, 2, 40}, {0, 1, 9}}}, {"step", {0, 1}}});
    EXPECT_EQ(game["round"], 2);
    EXPECT_EQ(game["amounts"], nlohmann::json::parse("[[3,0,120],[0,1,9],[1,2,40]]"));  // by row, then column
    EXPECT_FALSE(game.contains("step"));
}

}  // namespace
}  // namespace tw::net
