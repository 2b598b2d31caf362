/*
 * Runs the screen fade, the sprite fade and the target indicator on a simulated clock and checks
 * the alpha, enabled state or position they reach. The two fade fixtures build and wire their
 * component, then each case starts a fade, advances the driver d and reads the colour back. The
 * indicator case builds its own world with a tagged camera, a canvas and a registered template,
 * and follows one target from off screen to on screen to removed.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/foundation/debugger.h"
#include "game/presentation/fade_animation.h"
#include "game/presentation/fade_screen.h"
#include "game/presentation/target_indicator_controller.h"
#include "../../engine/ui/ui_fixture.h"

namespace {

// A black image covering the whole 1080x1920 canvas. It starts disabled so that a test can see
// Fade switch it on.
struct FadeScreenTest : ui_testing::UIFixture {
    eng::Image& img = Panel("Fade", nullptr, {540, 960}, {1080, 1920});
    game::Fade_Screen& fade = canvasEntity->AddComponent<game::Fade_Screen>();
    FadeScreenTest() {
        img.color = {0, 0, 0, 1};
        img.SetEnabled(false);
        fade.imgFadeScreen = &img;
    }
};

TEST_F(FadeScreenTest, FadeOutAtDoubleSpeedEndsInHalfTheTimeAndStaysDark) {
    game::Debugger::speedChange(2);
    fade.Fade(true, 2);
    EXPECT_TRUE(img.enabled());
    EXPECT_FLOAT_EQ(img.color.a, 0);
    // Game speed 2 turns the 2 s fade into 1 s of driver time, so 0.5 s gives alpha 0.5 and 1.05 s
    // lies just past the end.
    d.Seconds(0.5);
    EXPECT_NEAR(img.color.a, 0.5f, 0.05f);
    d.Seconds(0.55);
    EXPECT_FALSE(fade.isFading);
    EXPECT_FLOAT_EQ(img.color.a, 1);
    d.Seconds(5);
    EXPECT_TRUE(img.enabled());
}

TEST_F(FadeScreenTest, InterruptedFadeInDarkensFromClear) {
    fade.Fade(false, 2);
    d.Seconds(1);
    fade.Fade(true, 1);
    // A new fade-out starts again from 0, whatever alpha the interrupted fade-in had reached.
    EXPECT_FLOAT_EQ(img.color.a, 0);
}

TEST_F(FadeScreenTest, ZeroLengthFadeOutThenFadeInAsTheArrivalDoes) {
    fade.Fade(true, 0);
    d.Seconds(0.5);
    EXPECT_TRUE(img.enabled());
    EXPECT_FLOAT_EQ(img.color.a, 0);
    // With length zero the fade stays in progress at alpha 0. The fade-in below reaches 1 by its
    // own reset, not by continuing from here.
    EXPECT_TRUE(fade.isFading);
    fade.Fade(false, 2);
    EXPECT_FLOAT_EQ(img.color.a, 1);
    d.Seconds(2.05);
    // A finished fade-in disables the image, while a finished fade-out must leave it enabled to
    // keep the screen dark.
    EXPECT_FALSE(img.enabled());
    EXPECT_FLOAT_EQ(img.color.a, 0);
}

struct FadeAnimationTest : ::testing::Test {
    testing_support::Driver d;
    eng::Entity& e = d.world().CreateEntity("worker");
    eng::SpriteRenderer& a = e.AddComponent<eng::SpriteRenderer>();
    eng::SpriteRenderer& b = e.AddComponent<eng::SpriteRenderer>();
    game::Fade_Animation& fade = e.AddComponent<game::Fade_Animation>();
    FadeAnimationTest() { fade.spriteRenderers = {&a, &b}; }
};

TEST_F(FadeAnimationTest, DelayedFadeOutShowsFullAlphaFirst) {
    // 0.3 differs from both ends of the fade, so the jump to 1 shows that the old alpha is not
    // used.
    a.color.a = b.color.a = 0.3f;
    fade.PlayFadeOut(0.05f);
    EXPECT_FLOAT_EQ(a.color.a, 1);
    d.Frames(3);  // the delay
    EXPECT_FLOAT_EQ(b.color.a, 1);
    // After the delay the fade lasts about a second: 0.5 s gives half alpha, and 1.1 s is past the
    // end.
    d.Seconds(0.5);
    EXPECT_NEAR(a.color.a, 0.5f, 0.05f);
    d.Seconds(0.6);
    EXPECT_FLOAT_EQ(a.color.a, 0);
    EXPECT_FLOAT_EQ(b.color.a, 0);
}

TEST_F(FadeAnimationTest, AutoTurnsTheDirectionAndAnInterruptJumpsToTheStart) {
    fade.PlayFadeOut();
    d.Seconds(0.5);
    fade.PlayAuto();  // last was out: fades in, from 0
    EXPECT_FALSE(fade.isFadeOut);
    EXPECT_NEAR(a.color.a, 0, 0.02f);  // the first step of the fade runs within the call
    d.Seconds(1.1);
    EXPECT_FLOAT_EQ(a.color.a, 1);
}

TEST(TargetIndicatorTest, HeldAtTheEdgeTowardAnOffScreenTarget) {
    testing_support::Driver d;
    eng::Entity& camEntity = d.world().CreateEntity("cam");
    camEntity.SetTag(eng::Camera::kMainTag);
    camEntity.transform().SetPosition({0, 20, 0});
    camEntity.AddComponent<eng::Camera>().orthographicSize = 8;
    auto& canvas = d.world().CreateEntity("canvas").AddComponent<eng::Canvas>();
    d.world().RegisterTemplate("Indicator", [](eng::World& w) -> eng::Entity& {
        eng::Entity& e = w.CreateEntity("Indicator");
        e.AddComponent<eng::UIRect>();
        e.AddComponent<game::TargetIndicator>();
        return e;
    });
    auto& controller = d.world().CreateEntity("ctl").AddComponent<game::TargetIndicatorController>();
    controller.canvas = &canvas;
    controller.TargetIndicatorPrefab = "Indicator";
    controller.RemoveTarget();  // nothing to remove
    eng::Entity& beast = d.world().CreateEntity("beast");
    // With an orthographic size of 8, x = 100 is far outside the view.
    beast.transform().SetPosition({100, 0, 0});
    controller.AddTargetIndicator(beast);
    ASSERT_EQ(controller.targetIndicators.size(), 1u);
    d.Frames(1);
    game::TargetIndicator& ind = *controller.targetIndicators.front();
    EXPECT_FALSE(ind.isOnScreen());
    const eng::Vec2 p = ind.entity().GetComponent<eng::UIRect>()->anchoredPosition;
    // The target lies straight to the right, so the indicator stops one margin short of the right
    // edge (1080) at half the canvas height, 1920 / 2 = 960.
    EXPECT_NEAR(p.x, 1080 - game::TargetIndicator::kEdgeMargin, 1);
    EXPECT_NEAR(p.y, 960, 1);
    beast.transform().SetPosition({0, 0, 0});
    d.Frames(1);
    EXPECT_TRUE(ind.isOnScreen());
    controller.RemoveTarget();
    // The frame lets the removal take effect before the world is searched.
    d.Frames(1);
    EXPECT_TRUE(controller.targetIndicators.empty());
    EXPECT_EQ(d.world().FindFirst<game::TargetIndicator>(), nullptr);
}

}  // namespace
