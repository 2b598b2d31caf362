/*
 * Plays the demo scene frame by frame through a Driver and checks what a player would notice: the
 * walker's path, taps on the king, the button, map panning and the wheel. Each test loads the
 * scene into a fresh driver, feeds it pointer events and runs frames so that they take effect.
 * Results are read from the scene's components, the camera, the recorded sounds and the frame's
 * draw list.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/audio/recorder_audio_device.h"
#include "engine/input/input.h"
#include "engine/nav/nav_obstacle.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/entity.h"
#include "engine/ui/ui_rect.h"
#include "app/demo/demo_scene.h"
#include "app/demo/demo_tap_target.h"
#include "app/demo/demo_walker.h"
#include "support/driver.h"

using namespace eng;
using testing_support::Driver;

namespace {

struct DemoSceneTest : ::testing::Test {
    Driver driver;
    void SetUp() override {
        driver.world().Service<DrawList>();  // the tests read the frames' pictures
        demo::RegisterDemoScene(driver.world());
        driver.world().scenes().Load(demo::kDemoSceneName);
        driver.Frames(1);
    }
    demo::DemoWalker& walker() { return *driver.world().FindFirst<demo::DemoWalker>(); }
    // The offset is in world units and is added before projecting. The result holds for the camera
    // as it stands now, so ask again after the map has moved.
    Vec2 ScreenOf(const char* name, Vec3 offset = {}) {
        Vec3 at = driver.world().FindEntity(name)->transform().position() + offset;
        Vec3 s = Camera::Main()->WorldToScreenPoint(at);
        return {s.x, s.y};
    }
};

TEST_F(DemoSceneTest, TheWalkerGoesAroundTheWallThatRisesMidWay) {
    driver.Frames(2);
    ASSERT_TRUE(walker().path().found());
    // Two corners are just the start and the goal, a straight line.
    EXPECT_EQ(walker().path().corners().size(), 2u) << "the way is open at first";
    const int plansBefore = walker().plans();

    // The flag lets the search find the wall while it is still inactive, as the next line
    // requires.
    Entity* wall = &driver.world().FindFirst<NavObstacle>(true)->entity();
    ASSERT_FALSE(wall->activeSelf());
    bool walkedIntoWall = false;
    bool wentUp = false;
    // Runs at most 720 frames and ends early at the first finished trip.
    for (int frame = 0; frame < 60 * 12 && walker().tripsDone() == 0; ++frame) {
        driver.Frames(1);
        // Until the wall is up there is nothing to bump into, so distances count only from then
        // on.
        if (!wall->activeSelf()) continue;
        if (!wentUp) {
            wentUp = true;
            driver.Frames(1);  // the mesh changes from the frame after
            EXPECT_GT(walker().plans(), plansBefore);
            EXPECT_GT(walker().path().corners().size(), 2u) << "the new path bends round the wall";
        }
        NavShape shape = wall->GetComponent<NavObstacle>()->WorldShape();
        Vec3 p = walker().transform().position();
        if (shape.GroundDistance(p) < 0.05f) walkedIntoWall = true;
    }
    // Without this check a wall that never rose would let the next one pass unproven.
    EXPECT_TRUE(wentUp);
    EXPECT_FALSE(walkedIntoWall);
    EXPECT_EQ(walker().tripsDone(), 1) << "the far goal is reached";
}

TEST_F(DemoSceneTest, TheKingCountsTapsButNotDragsOrTapsBesideHim) {
    auto* king = driver.world().FindFirst<demo::DemoTapTarget>();
    ASSERT_NE(king, nullptr);
    const Vec2 onKing = ScreenOf("King", {0, 0, 0.6f});
    driver.Tap(onKing);
    EXPECT_EQ(king->taps(), 1);
    // A reference to the recorder's list, so the count at the end includes later sounds without
    // fetching it again.
    const auto& played = driver.world().Service<Audio>().recorder()->played();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].clip, "tap");

    driver.Tap(ScreenOf("King", {2.5f, 0, 0}));
    EXPECT_EQ(king->taps(), 1);

    // A drag that starts on the king and ends 120 pixels to the right, with a frame after each
    // event so that press, move and release are handled apart.
    driver.Press(onKing);
    driver.Frames(1);
    driver.Move(onKing + Vec2{120, 0});
    driver.Frames(1);
    driver.Release(onKing + Vec2{120, 0});
    driver.Frames(1);
    EXPECT_EQ(king->taps(), 1);

    driver.Frames(30);
    driver.Tap(ScreenOf("King", {0, 0, 0.6f}));  // the drag panned the map under the king
    EXPECT_EQ(king->taps(), 2);
    // Two sounds for two counted taps: the miss and the drag were silent too.
    EXPECT_EQ(played.size(), 2u);
}

TEST_F(DemoSceneTest, TheButtonCheersWithoutTappingTheMapAndTheTitleIsColoured) {
    auto* king = driver.world().FindFirst<demo::DemoTapTarget>();
    Rect button = driver.world().FindEntity("Cheer Button")->GetComponent<UIRect>()->screenRect();
    driver.Tap(button.center());
    EXPECT_EQ(king->taps(), 0) << "the button took the press, not the map";
    EXPECT_EQ(driver.world().Service<Audio>().recorder()->played().size(), 1u);

    // The overlay holds a frame's pictures, so one more frame is run to show the count after the
    // cheer.
    driver.Frames(1);
    bool gold = false, status = false;
    for (const DrawCommand& c : driver.world().Service<DrawList>().overlay()) {
        if (c.kind != DrawCommand::Kind::Text) continue;
        // Only the green channel is compared: 0xd5 is 213, so about 0.835, give or take 0.01.
        if (c.text.find("Village") != std::string::npos && std::fabs(c.color.g - 0xd5 / 255.0f) < 0.01f) gold = true;
        if (c.text == "1") status = true;  // the cheer count
    }
    EXPECT_TRUE(gold);
    EXPECT_TRUE(status);
}

TEST_F(DemoSceneTest, TheMapFollowsADragAndTheWheelButNotAPressOnTheButton) {
    Camera& cam = *Camera::Main();
    // Maps a screen point to the ground's x and z through the camera's current position, so the
    // same pixel gives another point once the map has moved.
    auto ground = [&](Vec2 screen) {
        Vec3 w = cam.ScreenToWorldPoint({screen.x, screen.y, 0});
        return Vec2{w.x, w.z};
    };
    const Vec2 from{200, 500}, to{300, 420};
    const Vec2 grabbed = ground(from);
    driver.Press(from);
    driver.Frames(1);
    // Ten even steps of (10, -8) pixels, a frame each, so the pan is followed as a movement and
    // not as one jump.
    for (int i = 1; i <= 10; ++i) {
        driver.Move(Vec2::Lerp(from, to, i / 10.0f));
        driver.Frames(1);
    }
    EXPECT_LT(Vec2::Distance(ground(to), grabbed), 0.02f) << "the grabbed point stays under the finger";
    driver.Release(to);
    // Lets any glide after the release run out; the exact comparison with settled below would
    // otherwise see leftover motion.
    driver.Frames(120);

    const Vec3 settled = cam.transform().position();
    Rect button = driver.world().FindEntity("Cheer Button")->GetComponent<UIRect>()->screenRect();
    driver.Press(button.center());
    driver.Frames(1);
    // The pointer leaves the button while held, yet the map must stay: what was under the press
    // decides who gets the drag.
    driver.Move(button.center() + Vec2{0, 200});
    driver.Frames(5);
    driver.Release(button.center() + Vec2{0, 200});
    driver.Frames(1);
    EXPECT_EQ(cam.transform().position(), settled) << "the button took that press";

    const float size = cam.orthographicSize;
    PointerEvent wheel;
    wheel.type = PointerEvent::Type::Wheel;
    wheel.wheel = 2;
    driver.world().Service<Input>().Push(wheel);
    driver.Frames(1);
    // A smaller orthographic size shows less of the world, which is closer in.
    EXPECT_LT(cam.orthographicSize, size) << "the wheel zooms in";
}

TEST_F(DemoSceneTest, EveryFrameDrawsTheSceneAfresh) {
    driver.Frames(3);
    const std::size_t drawn = driver.world().Service<DrawList>().world().size();
    EXPECT_GT(drawn, 60u);
    driver.Frames(60);
    // With more than 60 commands a frame, a list that was not cleared would gain over 3600 in
    // these 60 frames; the slack of 16 only allows for small changes in the scene.
    EXPECT_LE(driver.world().Service<DrawList>().world().size(), drawn + 16) << "the list must not pile up";
}

}  // namespace
