/*
 * Drives a camera rig with a simulated finger and checks what the control tells its listeners
 * about drags and zooms. The listeners are added before the first frame, because the control
 * already announces a drag state at its start.
 */
#include "game/presentation/touch_camera_control.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/presentation/lower_panel.h"
#include "support/driver.h"

namespace {

using game::Touch_Camera_Control;

TEST(TouchCameraControl, TellsPansWithTheirBarsAndZoomsAndHoldsTheCheatOfTheLimit) {
    testing_support::Driver d;
    d.world().Service<eng::Screen>().SetSize(540, 960);
    eng::Entity& rig = d.world().CreateEntity("camera");
    rig.SetTag(eng::Camera::kMainTag);
    rig.transform().SetPosition({0, 50, 0});
    rig.AddComponent<eng::Camera>().orthographicSize = 10;
    auto& touch = rig.AddComponent<eng::TouchCamera>();
    auto& control = rig.AddComponent<Touch_Camera_Control>();
    // This value, cast to int, is the 2 that comes with each drag event below.
    control.dragPanelControl = static_cast<int>(game::Lower_Panel::PanelControl::Upper);
    std::vector<std::pair<bool, int>> drags;
    int zooms = 0;
    Touch_Camera_Control::onDrag.Add([&](bool dragging, int panel) { drags.emplace_back(dragging, panel); });
    Touch_Camera_Control::onZoom.Add([&] { ++zooms; });
    d.Frames(1);
    ASSERT_EQ(Touch_Camera_Control::Of(rig.world()), &control);
    EXPECT_EQ(drags, (std::vector<std::pair<bool, int>>{{true, 2}}));  // once at start

    d.Press({270, 480});
    d.Frames(1);
    // A move of 100 px turns the press into a pan, which is announced with true; the release
    // announces false.
    d.Move({370, 480});
    d.Frames(1);
    d.Release({370, 480});
    d.Frames(1);
    EXPECT_EQ(drags, (std::vector<std::pair<bool, int>>{{true, 2}, {true, 2}, {false, 2}}));

    touch.zoomMin = 5;
    touch.zoomRange = 10;
    bool cheatSeen = false;
    // InitZoom must set isCheat before it asks for the limit, since the callback reads the flag.
    // The returned 8 then becomes zoomMax.
    touch.zoomOutLimit = [&] {
        cheatSeen = control.isCheat;
        return 8.0f;
    };
    control.InitZoom(true);
    EXPECT_TRUE(cheatSeen);
    EXPECT_FLOAT_EQ(touch.zoomMax, 8);
    // The camera starts at size 10, outside the new limit of 8, so the way back produces zoom
    // events without a finger.
    d.Seconds(1);  // springs back inside the new limit
    EXPECT_GT(zooms, 0);
}

}  // namespace
