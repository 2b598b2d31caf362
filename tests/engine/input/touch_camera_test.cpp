#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/touch_camera.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "support/driver.h"

using namespace eng;
using testing_support::Driver;

namespace {

// A 540 x 960 screen seeing 20 world units high: 48 pixels per world unit.
class TouchCameraTest : public ::testing::Test {
protected:
    static constexpr float kPixelsPerUnit = 48;
    TouchCameraTest() {
        d.world().Service<Screen>().SetSize(540, 960);
        Entity& e = d.world().CreateEntity("camera");
        e.SetTag(Camera::kMainTag);
        e.transform().SetPosition({0, 50, 0});
        cam = &e.AddComponent<Camera>();
        cam->orthographicSize = 10;
        touch = &e.AddComponent<TouchCamera>();
        touch->dragPanelControl = 3;
        TouchCamera::onDrag.Add([this](bool dragging, int panel) { drags.emplace_back(dragging, panel); });
        TouchCamera::onZoom.Add([this] { ++zooms; });
        d.Frames(1);
    }
    Vec3 position() const { return cam->transform().position(); }
    // Where the world origin shows on screen.
    Vec2 OriginOnScreen() const {
        Vec3 s = cam->WorldToScreenPoint({0, 0, 0});
        return {s.x, s.y};
    }
    // Presses at from, moves in equal steps to to (one per frame), lifts after `still` frames.
    void Drag(Vec2 from, Vec2 to, int steps, int still = 0) {
        d.Press(from);
        d.Frames(1);
        for (int i = 1; i <= steps; ++i) {
            d.Move(Vec2::Lerp(from, to, static_cast<float>(i) / steps));
            d.Frames(1);
        }
        d.Frames(still);
        d.Release(to);
        d.Frames(1);
    }
    void Wheel(float steps) {
        PointerEvent e;
        e.type = PointerEvent::Type::Wheel;
        e.wheel = steps;
        d.world().Service<Input>().Push(e);
        d.Frames(1);
    }

    Driver d;
    Camera* cam = nullptr;
    TouchCamera* touch = nullptr;
    std::vector<std::pair<bool, int>> drags;
    int zooms = 0;
};

TEST_F(TouchCameraTest, PanKeepsTheWorldPointUnderTheFingerAndRaisesDragEvents) {
    ASSERT_EQ(TouchCamera::Instance(), touch);
    EXPECT_EQ(drags, (std::vector<std::pair<bool, int>>{{true, 3}}));  // once at start
    drags.clear();
    d.Press({270, 480});
    d.Frames(1);
    d.Move({275, 480});  // within the threshold: a tap may still follow
    d.Frames(1);
    EXPECT_EQ(position(), (Vec3{0, 50, 0}));
    EXPECT_TRUE(drags.empty());
    for (Vec2 p : {Vec2{318, 504}, Vec2{366, 528}, Vec2{366, 528}}) {
        d.Move(p);
        d.Frames(1);
        Vec2 origin = OriginOnScreen();
        EXPECT_NEAR(origin.x, p.x, 1e-2);
        EXPECT_NEAR(origin.y, p.y, 1e-2);
    }
    EXPECT_NEAR(position().x, -96 / kPixelsPerUnit, 1e-4);
    EXPECT_NEAR(position().z, -48 / kPixelsPerUnit, 1e-4);
    EXPECT_FLOAT_EQ(position().y, 50);
    EXPECT_TRUE(touch->isDragging());
    d.Frames(10);  // the finger rests before lifting: hardly any glide
    d.Release({366, 528});
    d.Frames(1);
    EXPECT_EQ(drags, (std::vector<std::pair<bool, int>>{{true, 3}, {false, 3}}));
    EXPECT_FLOAT_EQ(touch->glideVelocity().Length(), 0);
}

TEST_F(TouchCameraTest, FlingGlidesOnAndSlowsToAStop) {
    Drag({270, 480}, {270 - 5 * 48, 480}, 5);  // one world unit a frame to the left
    Vec2 v = touch->glideVelocity();
    EXPECT_GT(v.x, 20);  // about 60 units/s
    EXPECT_NEAR(v.y, 0, 1e-4);
    std::vector<float> steps;
    for (int i = 0; i < 30; ++i) {
        float before = position().x;
        d.Frames(1);
        steps.push_back(position().x - before);
    }
    for (size_t i = 1; i < steps.size(); ++i) {
        EXPECT_GT(steps[i - 1], 0);
        EXPECT_LT(steps[i], steps[i - 1]);
    }
    d.Seconds(3);
    float rest = position().x;
    d.Frames(5);
    EXPECT_FLOAT_EQ(position().x, rest);
    EXPECT_FLOAT_EQ(touch->glideVelocity().Length(), 0);
}

TEST_F(TouchCameraTest, BoundsHoldThePanAndSpringBack) {
    touch->bounds = Rect{-5, -5, 10, 10};
    touch->overscroll = 2;
    Drag({500, 480}, {20, 480}, 10, 2);  // 10 units: far past the right edge
    EXPECT_LE(position().x, 7 + 1e-4);
    EXPECT_GT(position().x, 5);
    d.Seconds(1);
    EXPECT_NEAR(position().x, 5, 1e-3);
    EXPECT_NEAR(position().z, 0, 1e-4);
}

// The map's area holds what the camera shows: a pan past its edge and a zoom out near it both
// spring back until the view lies on the area again, or on its middle where the view is larger.
TEST_F(TouchCameraTest, ViewBoundsKeepTheViewOnTheAreaAtEveryZoom) {
    const Rect area{-30, -30, 60, 60};
    touch->viewBounds = area;
    touch->zoomMax = 40;
    auto expectOnArea = [&](const char* after) {
        const Rect view = cam->GroundRect();
        if (view.width <= area.width) {
            EXPECT_GE(view.x, area.x - 1e-3f) << after;
            EXPECT_LE(view.xMax(), area.xMax() + 1e-3f) << after;
        } else {
            EXPECT_NEAR(view.center().x, area.center().x, 1e-3f) << after;
        }
        if (view.height <= area.height) {
            EXPECT_GE(view.y, area.y - 1e-3f) << after;
            EXPECT_LE(view.yMax(), area.yMax() + 1e-3f) << after;
        } else {
            EXPECT_NEAR(view.center().y, area.center().y, 1e-3f) << after;
        }
    };
    for (int i = 0; i < 4; ++i) Drag({500, 480}, {20, 480}, 10, 2);  // 40 units to the right
    EXPECT_LE(cam->GroundRect().xMax(), area.xMax() + touch->overscroll + 1e-3f);  // held while dragging
    d.Seconds(1);
    expectOnArea("a pan past the right edge");
    EXPECT_NEAR(cam->GroundRect().xMax(), area.xMax(), 1e-3f);  // right on the edge, not half a screen short

    for (int i = 0; i < 4; ++i) Drag({270, 100}, {270, 900}, 10, 2);  // 66 units up the map
    d.Seconds(1);
    expectOnArea("a pan past the corner");

    Wheel(-20);  // out to the limit: the view is now taller than the area

    EXPECT_FLOAT_EQ(cam->orthographicSize, 40);
    d.Seconds(1);
    expectOnArea("a zoom out near the corner");

    Wheel(12);  // back in
    d.Seconds(1);
    expectOnArea("a zoom in again");
}

TEST_F(TouchCameraTest, BlockedOrUncountedInputDoesNothing) {
    bool blocked = true, counting = true;
    touch->inputBlocked = [&] { return blocked; };
    touch->countFingers = [&] { return counting; };
    touch->bounds = Rect{-5, -5, 10, 10};
    cam->transform().SetPosition({20, 50, 0});  // a scripted move outside the bounds
    cam->orthographicSize = 30;                 // and a scripted zoom past the limit
    drags.clear();
    Drag({270, 480}, {100, 300}, 5);
    Wheel(3);
    d.Seconds(1);
    EXPECT_EQ(position(), (Vec3{20, 50, 0}));
    EXPECT_FLOAT_EQ(cam->orthographicSize, 30);
    EXPECT_TRUE(drags.empty());
    EXPECT_EQ(zooms, 0);

    blocked = false;
    counting = false;  // e.g. the gesture began on the interface
    Drag({270, 480}, {100, 300}, 5);
    EXPECT_TRUE(drags.empty());
    d.Seconds(2);  // the spring still brings camera and zoom back
    EXPECT_NEAR(position().x, 5, 1e-3);
    EXPECT_NEAR(cam->orthographicSize, 20, 1e-3);
    EXPECT_GT(zooms, 0);
}

TEST_F(TouchCameraTest, PinchZoomsAboutTheMidpointWithinLimits) {
    Vec2 mid{370, 580};
    Vec3 under = cam->ScreenToWorldPoint({mid.x, mid.y, 0});
    d.Press({mid.x - 50, mid.y}, 1);
    d.Press({mid.x + 50, mid.y}, 2);
    d.Frames(1);
    d.Move({mid.x - 100, mid.y}, 1);
    d.Move({mid.x + 100, mid.y}, 2);
    d.Frames(1);
    EXPECT_NEAR(cam->orthographicSize, 5, 1e-4);  // twice the spread: half the size
    Vec3 now = cam->ScreenToWorldPoint({mid.x, mid.y, 0});
    EXPECT_NEAR(now.x, under.x, 1e-3);
    EXPECT_NEAR(now.z, under.z, 1e-3);
    EXPECT_EQ(zooms, 1);
    EXPECT_FALSE(touch->isDragging());

    // Past the smallest size only by the overscroll, then back to it.
    d.Move({mid.x - 200, mid.y}, 1);
    d.Move({mid.x + 200, mid.y}, 2);
    d.Frames(1);
    EXPECT_NEAR(cam->orthographicSize, 4.5f, 1e-4);
    d.Release({mid.x - 200, mid.y}, 1);
    d.Release({mid.x + 200, mid.y}, 2);
    d.Seconds(1);
    EXPECT_NEAR(cam->orthographicSize, 5, 1e-3);
}

TEST_F(TouchCameraTest, WheelZoomsAndInitZoomResetsTheLimit) {
    Wheel(1);
    EXPECT_NEAR(cam->orthographicSize, 10 / 1.1f, 1e-4);
    Wheel(-50);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 20);
    touch->zoomMin = 10;
    touch->zoomRange = 30;
    touch->InitZoom(false);
    EXPECT_FLOAT_EQ(touch->zoomMax, 40);
    touch->zoomOutLimit = [](bool isCheat) { return isCheat ? 40.0f : 12.0f; };
    touch->InitZoom(false);
    EXPECT_FLOAT_EQ(touch->zoomMax, 12);
    d.Seconds(1);
    EXPECT_NEAR(cam->orthographicSize, 12, 1e-3);  // springs into the new limit
}

}  // namespace
