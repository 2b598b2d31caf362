// The timed cheats on a scene with nothing to work on: no node, no site and no King. Each run ends
// in the frame it starts, with no wait and nothing divided by an empty list.
#include "game/debug/debugger_panel.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/foundation/debugger.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "support/driver.h"
#include "support/game_holder.h"
#include "support/log_capture.h"

namespace {

TEST(DebuggerPanelEmptyScene, TheTimedCheatsEndAtOnceWithNothingToDo) {
    testing_support::Driver d;
    testing_support::LogCapture log;
    auto settings = std::make_shared<game::Game_Settings>();
    settings->gameSettingData.cheatDeadAllInTimer = 5;
    testing_support::AddHolder(d.world(), std::make_shared<game::Save>(game::Save::Shipped()), settings);
    game::Debugger_Panel& p = d.world().CreateEntity("Debugger").AddComponent<game::Debugger_Panel>();
    d.Frames(1);

    p.OnAllTreesRocksFruitsDead();
    EXPECT_TRUE(log.Contains("timerToKill: 0"));
    EXPECT_TRUE(log.Contains("Done kill all resources"));
    EXPECT_FALSE(game::Debugger::isCheatFastKillingResource.get());
    p.OnBuildAll();
    p.OnDestoryResourcesOnBuilding();
    p.CheatCleanStumpAllResources();
    p.CheatAddWorkerNow(game::Worker_Group_Type::Miner);  // no King: nobody to hire
    d.Frames(2);
    EXPECT_TRUE(log.Contains("Debug_Controller >> CheatBuildAll"));
}

}  // namespace
