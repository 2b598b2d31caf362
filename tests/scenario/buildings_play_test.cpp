// Buildings and fog tiles on the real play scene: the catch-up of a building's countdown at a
// returning start, and the fog tiles written into the save whenever the player leaves.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "game/foundation/save.h"
#include "game/world/render_texture_to_texture2d.h"
#include "scenario/play_run.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

using testing_support::Play_Run;

namespace {

class BuildingsPlayTest : public ::testing::Test {
protected:
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
};

TEST_F(BuildingsPlayTest, UnfinishedBuildingsCountDownTheTimeAwayAtAReturningStart) {
    eng::SysTime quitAt;
    {
        Play_Run first;
        ASSERT_TRUE(first.UntilReady());
        game::Building_Inventory& rows = first.save().GetWorldData()->building_Inventory;
        rows.StoreBuildingCost("RES_Builder_3_0_5", "wood", 10, 5000, 1);
        rows.StoreBuiltTimer("RES_Builder_3_0_5", 5000);
        rows.StoreBuildingCost("RES_Builder_9_0_5", "wood", 10, 100, 2);
        rows.StoreBuiltTimer("RES_Builder_9_0_5", 100);
        first.driver.Quit();
        quitAt = first.driver.clock().UtcNow();
    }
    Play_Run second(quitAt + std::chrono::hours(1));
    ASSERT_TRUE(second.UntilReady());
    game::Building_Inventory& rows = second.save().GetWorldData()->building_Inventory;
    EXPECT_FLOAT_EQ(rows.GetData("RES_Builder_3_0_5")->builtTimer, 5000 - 3600);
    EXPECT_FLOAT_EQ(rows.GetData("RES_Builder_9_0_5")->builtTimer, 0);  // completes on the first action
}

TEST_F(BuildingsPlayTest, LeavingTheGameWritesEveryFogTileIntoTheSave) {
    Play_Run run;
    ASSERT_TRUE(run.UntilReady());
    eng::World& world = run.driver.world();
    std::vector<game::RenderTextureToTexture2D*> tiles;
    for (float x : {0.0f, 30.0f}) {
        eng::Entity& e = world.CreateEntity("Fog tile");
        e.transform().SetPosition({x, 0, 0});
        auto& tile = e.AddComponent<game::RenderTextureToTexture2D>();
        tile.spriteRenderer = &e.AddComponent<eng::SpriteRenderer>();
        tile.ConvertToTexture2D();
        tiles.push_back(&tile);
    }
    const auto& saved = run.save().GetWorldData()->fog_Of_War_Inventory.fowSaveDatas;
    ASSERT_EQ(saved.Find(tiles[1]->m_UID()), nullptr);
    run.driver.FocusLost();
    run.driver.Frames(1);
    for (auto* tile : tiles) {
        SCOPED_TRACE(tile->m_UID());
        const auto* png = saved.Find(tile->m_UID());
        ASSERT_NE(png, nullptr);
        EXPECT_FALSE(png->texture2D.empty());
    }
}

}  // namespace
