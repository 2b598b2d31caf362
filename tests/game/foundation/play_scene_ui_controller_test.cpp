/*
 * Runs the controller for one frame at several screen sizes and checks that its extra objects are
 * active only on screens narrower than 9:16.
 */
#include "game/foundation/play_scene_ui_controller.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "support/driver.h"

using namespace game;

namespace {

TEST(PlaySceneUIController, TallScreenObjectsShowOnlyBelowNineBySixteen) {
    struct Case {
        int width, height;
        bool shown;
    };
    // The first ratio is 0.5, below 0.5625. The other two are exactly 0.5625, so they pin the
    // limit itself as not tall.
    for (const Case& c : {Case{500, 1000, true}, Case{540, 960, false}, Case{1080, 1920, false}}) {
        testing_support::Driver d;
        d.world().Service<eng::Screen>().SetSize(c.width, c.height);
        auto& camera = d.world().CreateEntity("ui camera").AddComponent<eng::Camera>();
        eng::Entity& a = d.world().CreateEntity("a");
        eng::Entity& b = d.world().CreateEntity("b");
        auto& ui = d.world().CreateEntity("ui").AddComponent<Play_Scene_UI_Controller>();
        ui.m_Camera = &camera;
        ui.iPhoneObjects = {&a, &b};
        // The camera and the list must be set before this frame, in which the controller applies
        // them.
        d.Frames(1);
        EXPECT_EQ(a.activeSelf(), c.shown) << c.width << "x" << c.height;
        EXPECT_EQ(ui.m_IPhoneObjectAtLowerPanel(), &b);
        EXPECT_EQ(Play_Scene_UI_Controller::Of(b.world()), &ui);
    }
}

}  // namespace
