// An accepted build of a decoration site in the real play scene on world 1: a first order counts
// the decoration, stores its cost and a time scaled by its size, and starts the construction; a
// resumed one (its record has time left) keeps the stored time as it stands, is not counted
// again and stores no new cost.
#include <gtest/gtest.h>

#include "game/foundation/save.h"
#include "game/requests/request_panel.h"
#include "game/units/groups/worker_group.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/world/building_built.h"
#include "game/world/object_resources.h"
#include "scenario/play_run.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

namespace {

using game::Worker_Group_Type;
using testing_support::Play_Run;

class RequestPanelBuildTest : public ::testing::Test {
  protected:
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
};

game::Object_Resources* DecorationSite(eng::World& world) {
    for (game::Object_Resources* node : world.FindAll<game::Object_Resources>())
        if (node->IsBuilderSite() && node->IsDecoration() &&
            node->entity().GetComponent<game::Building_Built>())
            return node;
    return nullptr;
}

TEST_F(RequestPanelBuildTest, AFirstOrderScalesTheTimeByTheSizeAResumedOneKeepsItsStoredTime) {
    Play_Run run;
    ASSERT_TRUE(run.UntilReady());
    run.driver.Frames(3);
    game::King* king = game::King::Of(run.world());
    game::Request_Panel* panel = game::Request_Panel::Of(run.world());
    ASSERT_NE(king, nullptr);
    ASSERT_NE(panel, nullptr);
    game::Worker* builder = king->AddWorker(Worker_Group_Type::Builder, king->transform().position(), nullptr,
                                            {.isIAPBought = true});
    ASSERT_NE(builder, nullptr);
    auto* group = dynamic_cast<game::Worker_Group*>(builder->m_WorkerGroup());
    ASSERT_NE(group, nullptr);
    game::Object_Resources* site = DecorationSite(run.driver.world());
    ASSERT_NE(site, nullptr);
    const game::Object_Resources_Data* data = site->m_ObjectResourcesData();
    ASSERT_NE(data, nullptr);
    game::GameSettingData& tuning = run.settings();
    tuning.smallBuildingTimeCostMultiplier = tuning.mediumBuildingTimeCostMultiplier =
        tuning.largeBuildingTimeCostMultiplier = 3;
    game::Save_Data& world = *run.save().GetWorldData();
    auto& built = *site->entity().GetComponent<game::Building_Built>();

    auto order = [&] {
        panel->request.worker_Group = group;
        panel->request.step.worker_Group_Type = Worker_Group_Type::Builder;
        panel->quote.isUpgrading = panel->request.isHealing = panel->request.isGaveABirth = false;
        panel->quote.holdingResources = {site};
        panel->quote.currentBuildIndex = 0;
        group->buildTarget = site;
        game::ExecuteRequest(panel->request, panel->quote, game::Village::Of(run.world()), {});
    };

    // A first order: the full time of its build-order step, times the size's multiplier.
    const float full =
        run.session->design->game_Database->m_NewBuildingOrder()->GetTimeCost(0, world.build_Order_Inventory);
    ASSERT_GT(full, 0);
    const int decorations = world.build_Order_Inventory.decorationBuiltCount;
    order();
    const game::Building_Inventory::Data* record = world.building_Inventory.GetData(site->m_UID());
    ASSERT_NE(record, nullptr);
    EXPECT_FLOAT_EQ(record->timeCost, full * 3);
    EXPECT_FLOAT_EQ(built.maxBuiltTimer, full * 3);
    EXPECT_EQ(world.build_Order_Inventory.decorationBuiltCount, decorations + 1);
    EXPECT_TRUE(site->m_IsMarkedPlain());

    // A resume with 7 s left: the stored time stands, not seven times three.
    world.building_Inventory.StoreBuiltTimer(site->m_UID(), 7);
    const float cost = record->cost;
    order();
    EXPECT_FLOAT_EQ(built.maxBuiltTimer, 7);
    EXPECT_FLOAT_EQ(built.realMaxTimeCost, full * 3);
    EXPECT_FLOAT_EQ(world.building_Inventory.GetData(site->m_UID())->builtTimer, 7);
    EXPECT_FLOAT_EQ(world.building_Inventory.GetData(site->m_UID())->cost, cost);
    EXPECT_EQ(world.build_Order_Inventory.decorationBuiltCount, decorations + 1);
}

}  // namespace
