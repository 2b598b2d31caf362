/*
 * Checks how a camera's orthographic size moves over time, how far out a player may zoom, and how
 * a shake displaces a rig and lets it rest. Zooms follow the game speed and are corrected for
 * screens narrower than 540 by 960, while a shake keeps running when the time scale is zero. The
 * end of a cutscene overrides a running zoom with the initial size of 17. Most checks bracket an
 * end time from both sides, so changing a duration means changing the waits as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/foundation/cinematic_state.h"
#include "game/presentation/camera_lerp_zoom.h"
#include "game/presentation/camera_shake.h"
#include "game/presentation/camera_zoom_range.h"
#include "game/presentation/touch_camera_control.h"
#include "game/foundation/debugger.h"
#include "support/driver.h"

namespace {

using game::Camera_Lerp_Zoom;

struct ZoomTest : ::testing::Test {
    testing_support::Driver d;
    eng::Camera* cam = nullptr;
    Camera_Lerp_Zoom* zoom = nullptr;

    // Must come first in a test, since both pointers are null until then. The size starts at 10,
    // the value from which the zooms below depart.
    void Make(int width, int height) {
        d.world().Service<eng::Screen>().SetSize(width, height);
        eng::Entity& e = d.world().CreateEntity("Main Camera");
        cam = &e.AddComponent<eng::Camera>();
        cam->orthographicSize = 10;
        zoom = &e.AddComponent<Camera_Lerp_Zoom>();
        zoom->m_Camera = cam;
    }
};

// endsAfter is in driver seconds: a zoom of 2 s at speed 2 ends after 1.
struct SpeedCase {
    float speed;
    double endsAfter;
};

class ZoomSpeed : public ZoomTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(ZoomSpeed, EndsExactlyOnTheSizeAfterItsPlayTime) {
    Make(540, 960);
    game::Debugger::speedChange(GetParam().speed);
    zoom->Zoom(15, 2);
    // For the 2 s case the size is read at 1.9 s, still short of 15, and at 2.05 s, exactly 15.
    d.Seconds(GetParam().endsAfter - 0.1);
    EXPECT_LT(cam->orthographicSize, 15);
    d.Seconds(0.15);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 15);
    EXPECT_FALSE(zoom->isZooming());
}

INSTANTIATE_TEST_SUITE_P(GameSpeeds, ZoomSpeed, ::testing::Values(SpeedCase{1, 2.0}, SpeedCase{2, 1.0}),
                         [](const ::testing::TestParamInfo<SpeedCase>& info) {
                             // The cast drops fractions, so speeds 1 and 1.5 would get the same
                             // name.
                             return "speed" + std::to_string(static_cast<int>(info.param.speed));
                         });

TEST_F(ZoomTest, NarrowScreenWidensTheSizeAndTheIntroSize) {
    // 443 / 960 is about 0.4615 against 0.5625 for 540 by 960, a factor of about 1.219. That turns
    // 15 into 18.28 and the initial 17 into 20.72, while m_InitialCameraZoom keeps the uncorrected
    // 17.
    Make(443, 960);  // about 9:19.5
    zoom->Zoom(15, 0);
    EXPECT_NEAR(cam->orthographicSize, 15 * 0.5625f / (443.0f / 960), 1e-3);
    EXPECT_NEAR(cam->orthographicSize, 18.28f, 0.02f);
    game::Cinematic_State::onEndCutscene.Invoke();
    EXPECT_NEAR(cam->orthographicSize, 20.72f, 0.02f);
    EXPECT_FLOAT_EQ(zoom->m_InitialCameraZoom(), 17);
}

TEST_F(ZoomTest, ZeroTimeSetsTheSizeInsideTheCall) {
    Make(540, 960);
    zoom->Zoom(7, 0);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 7);
}

TEST_F(ZoomTest, SecondZoomStartsFromTheSizeReached) {
    Make(540, 960);
    zoom->Zoom(20, 2);
    d.Seconds(1);
    const float reached = cam->orthographicSize;
    EXPECT_GT(reached, 10);
    zoom->Zoom(5, 2);
    d.Frames(1);
    // One frame covers little distance, so the size must still be near the one reached; starting
    // again from 10 would show as a jump.
    EXPECT_NEAR(cam->orthographicSize, reached, 0.1f);
    d.Seconds(2.1);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 5);
}

TEST_F(ZoomTest, IntroEndStopsACutsZoom) {
    Make(540, 960);
    game::Cinematic_State::onCameraZoom.Invoke(30, 3);
    d.Seconds(1);
    game::Cinematic_State::onEndCutscene.Invoke();
    // The cut's zoom had two seconds left, so three are enough to expose one that kept running
    // towards 30.
    d.Seconds(3);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 17);
}

struct LimitCase {
    bool cheat;
    float zoomMin, zoomRange, curveValue, limit;
};

class ZoomOutLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(ZoomOutLimit, FollowsTheDiscoveredShare) {
    const LimitCase& c = GetParam();
    testing_support::Driver d;
    auto& range = d.world().CreateEntity("range").AddComponent<game::Camera_ZoomRange>();
    // A flat curve gives the same value at any share, so the 0.5 passed below has no influence on
    // the result.
    range.camZoomCurve = eng::Curve::Linear(0, c.curveValue, 1, c.curveValue);
    EXPECT_FLOAT_EQ(range.ZoomOutLimit(c.cheat, c.zoomMin, c.zoomRange, 0.5f), c.limit);
}

// The played rows agree with zoomMin + 2 + zoomRange * curve, held between zoomMin + 2 and zoomMin
// + zoomRange. A curve value of 0.5 gives 10 + 2 + 15 = 27, 1 gives 42 cut to 40, and -1 gives -18
// raised to 12. The cheat ignores the curve but still stays 2 above a huge minimum.
INSTANTIATE_TEST_SUITE_P(Table, ZoomOutLimit,
                         ::testing::Values(LimitCase{true, 5, 30, 0, 40}, LimitCase{true, 10000, 30, 0, 10002},
                                           LimitCase{false, 10, 30, 1, 40}, LimitCase{false, 10, 30, 0, 12},
                                           LimitCase{false, 10, 30, 0.5f, 27}, LimitCase{false, 10, 30, -1, 12}),
                         [](const ::testing::TestParamInfo<LimitCase>& info) {
                             // The index keeps names unique, as two played rows share the limit
                             // 12.
                             return std::string(info.param.cheat ? "cheat" : "played") + "_limit" +
                                    std::to_string(static_cast<int>(info.param.limit)) + "_" + std::to_string(info.index);
                         });

TEST(ZoomRangeBinding, TouchCameraUsesTheRule) {
    testing_support::Driver d;
    eng::Entity& e = d.world().CreateEntity("Main Camera");
    e.AddComponent<eng::Camera>();
    auto& touch = e.AddComponent<eng::TouchCamera>();
    touch.zoomMin = 10;
    touch.zoomRange = 30;
    auto& control = e.AddComponent<game::Touch_Camera_Control>();
    auto& range = e.AddComponent<game::Camera_ZoomRange>();
    // Bound before InitZoom, which is where the limit is worked out; a share of 1 opens the whole
    // range, 10 + 30 = 40.
    range.BindTo(control, [] { return 1.0f; });
    control.InitZoom(false);
    EXPECT_FLOAT_EQ(touch.zoomMax, 40);
    control.InitZoom(true);
    EXPECT_FLOAT_EQ(touch.zoomMax, game::Camera_ZoomRange::kCheatLimit);
}

struct ShakeTest : ::testing::Test {
    testing_support::Driver d;
    eng::Entity& rig = d.world().CreateEntity("Rig");
    game::Camera_Shake& shake = rig.AddComponent<game::Camera_Shake>();
    ShakeTest() {
        rig.transform().SetLocalPosition({1, 20, 2});
        // The rig is moved before these frames, so the shake component starts with it already at
        // the position the tests treat as rest.
        d.Frames(2);
    }
};

TEST_F(ShakeTest, HorizontalShakeRunsAWholeCycleOfThreeLegs) {
    game::Camera_Shake::Shake(d.world(), 0.05f, 0.5f, 1);
    double lastMoved = 0;
    float minX = 1, maxX = 1;
    for (int frame = 1; frame <= 60; ++frame) {
        d.Frames(1);
        const eng::Vec3 p = rig.transform().localPosition();
        // Keeps the last frame seen away from rest. Without any movement it stays 0 and fails the
        // duration check, whose lower bound is 0.08 s.
        if (p != eng::Vec3{1, 20, 2}) lastMoved = frame / 60.0;
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
    }
    const double t = lastMoved;
    // The shake outlasts the 0.05 s asked for, because a cycle once begun is finished.
    EXPECT_NEAR(t, 0.12, 0.04);
    EXPECT_NEAR(minX, 0.5f, 0.1f);  // a leg is set before its time advances
    EXPECT_NEAR(maxX, 1.5f, 0.1f);
}

TEST_F(ShakeTest, RandomShakeRunsOnRealTimeAndReturnsToRest) {
    // Game time stands still, so both the movement and the return must come from unscaled time.
    d.world().time().timeScale = 0;
    game::Camera_Shake::Shake(d.world(), 0.3f, 1, 0);
    d.Frames(3);
    EXPECT_NE(rig.transform().localPosition(), (eng::Vec3{1, 20, 2}));
    d.Seconds(0.4);
    EXPECT_EQ(rig.transform().localPosition(), (eng::Vec3{1, 20, 2}));
}

TEST_F(ShakeTest, OtherTypesOnlyStopARunningShake) {
    game::Camera_Shake::Shake(d.world(), 5, 1, 0);
    d.Frames(3);
    const eng::Vec3 displaced = rig.transform().localPosition();
    // Type 2 starts no movement of its own. It ends the 5 s shake where it is, and the rig stays
    // displaced instead of going back to rest.
    game::Camera_Shake::Shake(d.world(), 1, 1, 2);
    d.Seconds(0.5);
    EXPECT_EQ(rig.transform().localPosition(), displaced);
    EXPECT_EQ(shake._originalPos, displaced);
}

}  // namespace
