// Buildings and fog tiles on the real play scene: the catch-up of a building's countdown at a
// returning start, and the fog tiles written into the save whenever the player leaves.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "game/foundation/save.h"
#include "game/world/building_built.h"
#include "game/world/building_upgrade.h"
#include "game/world/decoration_bonus.h"
#include "game/world/house_healing_upgrade.h"
#include "game/world/need_more_land.h"
#include "game/world/object_resources_priority_container.h"
#include "game/world/object_resources.h"
#include "game/world/render_texture_to_texture2d.h"
#include "game/world/resource_priority.h"
#include "game/world/world_layout.h"
#include "scenario/play_run.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

using testing_support::Play_Run;

namespace {

// Plays the real scene through Play_Run and checks what buildings and fog tiles leave in the world
// data. Building timers and fog masks are read back from the save's inventories, while site, farm
// and house checks look at the live nodes and their sprites. Each test gets its own folder and
// log, built before any run starts and destroyed after the last one ends. A run must pass
// UntilReady before its world or save is used.
class BuildingsPlayTest : public ::testing::Test {
protected:
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
};

TEST_F(BuildingsPlayTest, UnfinishedBuildingsCountDownTheTimeAwayAtAReturningStart) {
    // Lives outside the block because the first run, with its clock, is destroyed before the
    // second starts.
    eng::SysTime quitAt;
    {
        Play_Run first;
        ASSERT_TRUE(first.UntilReady());
        game::Building_Inventory& rows = first.save().GetWorldData()->building_Inventory;
        // One countdown outlasts the hour away (5000 s) and the other runs out within it (100 s),
        // so both outcomes are covered.
        rows.StoreBuildingCost("RES_Builder_3_0_5", "wood", 10, 5000, 1);
        rows.StoreBuiltTimer("RES_Builder_3_0_5", 5000);
        rows.StoreBuildingCost("RES_Builder_9_0_5", "wood", 10, 100, 2);
        rows.StoreBuiltTimer("RES_Builder_9_0_5", 100);
        first.driver.Quit();
        // Read after Quit, so the time away is measured from the moment of leaving.
        quitAt = first.driver.clock().UtcNow();
    }
    Play_Run second(quitAt + std::chrono::hours(1));
    ASSERT_TRUE(second.UntilReady());
    game::Building_Inventory& rows = second.save().GetWorldData()->building_Inventory;
    // One hour is 3600 s, so 1400 s remain.
    EXPECT_FLOAT_EQ(rows.GetData("RES_Builder_3_0_5")->builtTimer, 5000 - 3600);
    // Plain subtraction would give 100 - 3600 = -3500; the countdown must stop at zero.
    EXPECT_FLOAT_EQ(rows.GetData("RES_Builder_9_0_5")->builtTimer, 0);  // completes on the first action
}

TEST_F(BuildingsPlayTest, LeavingTheGameWritesEveryFogTileWithSomethingClearedIntoTheSave) {
    Play_Run run;
    ASSERT_TRUE(run.UntilReady());
    eng::World& world = run.driver.world();
    std::vector<game::RenderTextureToTexture2D*> tiles;
    // tiles[0] stands at x = 0 and tiles[1] at x = 30; the checks below rely on this order.
    for (float x : {0.0f, 30.0f}) {
        eng::Entity& e = world.CreateEntity("Fog tile");
        e.transform().SetPosition({x, 0, 0});
        auto& tile = e.AddComponent<game::RenderTextureToTexture2D>();
        tile.spriteRenderer = &e.AddComponent<eng::SpriteRenderer>();
        tile.ConvertToTexture2D();
        tiles.push_back(&tile);
    }
    // A reference to the live container, so the lookups after the focus loss see what was written
    // in between.
    const auto& saved = run.save().GetWorldData()->fog_Of_War_Inventory.fowSaveDatas;
    // Shows that converting the far tile does not itself store it.
    ASSERT_EQ(saved.Find(tiles[1]->m_UID()), nullptr);
    run.driver.FocusLost();
    run.driver.Frames(1);
    // The tile over the start's clearing is written; the one out in the dark has nothing cleared
    // and stays out of the save (with no saved mask it starts from its first capture all the same).
    const auto* png = saved.Find(tiles[0]->m_UID());
    ASSERT_NE(png, nullptr);
    EXPECT_FALSE(png->texture2D.empty());
    EXPECT_EQ(saved.Find(tiles[1]->m_UID()), nullptr);
}

// Returns the world's own nodes, so the pointers must not be used after the run that holds them
// ends.
std::vector<game::Object_Resources*> NodesOf(eng::World& world, game::Worker_Group_Type type) {
    std::vector<game::Object_Resources*> out;
    for (auto* n : world.FindAll<game::Object_Resources>(true))
        if (n->m_WorkerGroupType() == type) out.push_back(n);
    return out;
}

TEST_F(BuildingsPlayTest, NewGameShowsItsSitesAndFarmsAndABuilderGetsASite) {
    Play_Run run;
    ASSERT_TRUE(run.UntilReady());
    eng::World& world = run.driver.world();
    // Sites and plots are counted from the world file itself, so the expected numbers follow edits
    // to the layout.
    const game::World_Layout layout = game::LoadWorldLayout(std::string(VILLAGE_CONTENT_DIR) + "/worlds/world1.json").layout;
    const auto sites = NodesOf(world, game::Worker_Group_Type::Builder);
    ASSERT_EQ(sites.size(), layout.sites.size());
    for (auto* site : sites) {
        SCOPED_TRACE(site->m_UID());
        ASSERT_NE(site->spriteRenderer->sprite, nullptr);
        EXPECT_EQ(site->spriteRenderer->sprite->name, "site_construction");
    }
    // Each plot is its own Farmer node: farms with 3 and 4 plots would give 7 nodes, not 2.
    std::size_t plots = 0;
    for (const auto& f : layout.farms) plots += f.plots.size();
    EXPECT_EQ(NodesOf(world, game::Worker_Group_Type::Farmer).size(), plots);
    EXPECT_EQ(world.FindAll<game::Decoration_Bonus>(true).size(), 6u);

    // The list is sorted only after a wait, so the test runs half a second past it before reading
    // the order.
    run.driver.Seconds(game::Resource_Priority::kSortWait + 0.5);
    game::Resource_Priority* priority = game::Resource_Priority::Of(world);
    ASSERT_TRUE(game::Resource_Priority::isSorted.get());
    EXPECT_EQ(priority->datas.size(), layout.sites.size());
    // Nearest first; only the two ends are compared, not every neighbouring pair.
    EXPECT_LE(priority->datas.front()->m_Distance(), priority->datas.back()->m_Distance());

    auto& builder = world.CreateEntity("WORKER_1").AddComponent<game::Base_Object>();
    game::Site_Node* site = game::Need_More_Land::Of(world)->RequestNeedMoreLand(&builder);
    ASSERT_NE(site, nullptr);
    // The site handed to a builder must lie on revealed ground.
    EXPECT_FALSE(priority->IsTargetLocatedOutsideRevealRange(site->transform().position()));
}

TEST_F(BuildingsPlayTest, AFinishedHouseShowsItsWoodTierAndAwaitsAnUpgrade) {
    Play_Run run;
    ASSERT_TRUE(run.UntilReady());
    // A node may have no resource data, so that is checked before its uid; with several houses the
    // last one found is used.
    game::Object_Resources* house = nullptr;
    for (auto* n : NodesOf(run.driver.world(), game::Worker_Group_Type::Builder))
        if (n->m_ObjectResourcesData() && n->m_ObjectResourcesData()->uid == "House") house = n;
    ASSERT_NE(house, nullptr);
    auto* built = house->entity().GetComponent<game::Building_Built>();
    auto* upgrade = house->entity().GetComponent<game::Building_Upgrade>();
    // The cost row is stored under the house's own id before its timer starts.
    run.save().GetWorldData()->building_Inventory.StoreBuildingCost(house->m_UID(), "wood", 10, 1, 1);
    built->SetupTimer(1, 1);
    built->StartTime(nullptr);
    // Half a second more than the 1 s build, so the timer has run out by the checks.
    run.driver.Seconds(1.5);
    EXPECT_FALSE(house->m_IsAlive());
    // The picture changes hands on completion: the node's own renderer is emptied and the
    // upgrade's renderer shows the wood tier.
    EXPECT_EQ(house->spriteRenderer->sprite, nullptr);
    ASSERT_NE(upgrade->spriteRenderer->sprite, nullptr);
    EXPECT_EQ(upgrade->spriteRenderer->sprite->name, "house_wood");
    EXPECT_TRUE(upgrade->m_IsNeedUpgrade());
}

}  // namespace
