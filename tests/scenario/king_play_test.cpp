// The King in the real play scene: at his layout place, every node and site registered with him,
// the worker count on the HUD, and the camera's zoom-out limit following discovery.
#include <gtest/gtest.h>

#include "engine/input/touch_camera.h"
#include "game/foundation/save.h"
#include "game/presentation/touch_camera_control.h"
#include "game/units/king.h"
#include "game/units/worker_count.h"
#include "game/world/world_controller.h"
#include "scenario/play_run.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

namespace {

using testing_support::Play_Run;

class KingPlayTest : public ::testing::Test {
protected:
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
};

TEST_F(KingPlayTest, TheKingKnowsTheMapAndTheZoomLimitFollowsDiscovery) {
    Play_Run run;
    ASSERT_TRUE(run.UntilReady());
    run.driver.Frames(3);
    game::King* king = game::King::Of(run.world());
    ASSERT_NE(king, nullptr);
    EXPECT_GT(king->allCutterResource.size(), 0u);
    EXPECT_GT(king->buildings.size(), 0u);
    ASSERT_NE(game::Worker_Count::Of(run.world()), nullptr);
    ASSERT_NE(game::Worker_Count::Of(run.world())->txtWorkerCount, nullptr);
    const int workers = run.save().GetWorldData()->save_Workers.GetWorkerCount();
    EXPECT_EQ(game::Worker_Count::Of(run.world())->txtWorkerCount->text.rfind(std::to_string(workers), 0), 0u);

    game::Touch_Camera_Control* control = game::Touch_Camera_Control::Of(run.world());
    ASSERT_NE(control, nullptr);
    eng::TouchCamera& camera = *control->touchCamera;
    game::Fog_Of_War_Inventory& fog = run.save().GetWorldData()->fog_Of_War_Inventory;
    fog.datas = {};
    control->InitZoom(false);
    const float closed = camera.zoomMax;
    EXPECT_FLOAT_EQ(king->king_Discovery.GetDiscoveryPercentage(), 0);
    // The whole map discovered takes the limit past the first view's zoom-out.
    for (int i = 0; i < game::World_Controller::maxResources.get(); ++i) fog.AddData("RES_" + std::to_string(i));
    control->InitZoom(false);
    EXPECT_NEAR(king->king_Discovery.GetDiscoveryPercentage(), 1.0f, 0.01f);
    EXPECT_GT(camera.zoomMax, closed);
}

}  // namespace
