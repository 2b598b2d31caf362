#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "ui_fixture.h"

using namespace eng;
using ui_testing::ExpectRect;

namespace {

class UIRectTest : public ui_testing::UIFixture {};

TEST_F(UIRectTest, ReferenceCanvasOnHalfSizeScreenMapsUnitsToHalfPixels) {
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    ExpectRect(canvasEntity->GetComponent<UIRect>()->rect(), {0, 0, 1080, 1920});

    // A top bar: stretched across, 200 units tall, hanging from the top edge.
    UIRect& bar = Element("bar", nullptr, {}, {});
    bar.anchorMin = {0, 1};
    bar.anchorMax = {1, 1};
    bar.pivot = {0.5f, 1};
    bar.sizeDelta = {0, 200};
    ExpectRect(bar.rect(), {0, 1720, 1080, 200});
    ExpectRect(bar.screenRect(), {0, 860, 540, 100});

    // A button in the bar's right end: anchored right-middle, pivot right, 40 units in.
    UIRect& button = Element("button", &bar.entity(), {}, {160, 120});
    button.anchorMin = button.anchorMax = {1, 0.5f};
    button.pivot = {1, 0.5f};
    button.anchoredPosition = {-40, 0};
    ExpectRect(button.rect(), {1080 - 40 - 160, 1720 + 100 - 60, 160, 120});
    ExpectRect(button.screenRect(), {440, 880, 80, 60});
    EXPECT_EQ(button.canvas(), canvas);
}

TEST_F(UIRectTest, OffsetsMoveOneCornerAndKeepTheOther) {
    UIRect& r = Element("r", nullptr, {}, {});
    r.anchorMin = {0.25f, 0.25f};
    r.anchorMax = {0.75f, 0.75f};
    r.SetOffsetMin({-10, -10});
    r.SetOffsetMax({-10, -10});
    // The overlay trick of the tap blocker: the anchored rect's size, shifted left and down.
    ExpectRect(r.rect(), {270 - 10, 480 - 10, 540, 960});
    EXPECT_EQ(r.offsetMin(), Vec2(-10, -10));
    EXPECT_EQ(r.offsetMax(), Vec2(-10, -10));

    r.SetOffsetMax({30, 40});
    ExpectRect(r.rect(), {260, 470, 580, 1010});
}

TEST_F(UIRectTest, LocalScaleShrinksAboutThePivotAndCarriesToChildren) {
    UIRect& panel = Element("panel", nullptr, {540, 960}, {400, 200});
    UIRect& child = Element("child", &panel.entity(), {100, 100}, {100, 100});
    panel.entity().transform().SetLocalScale(0.5f);
    ExpectRect(panel.rect(), {340, 860, 400, 200});  // local rect unchanged
    ExpectRect(panel.screenRect(), {(540 - 100) * 0.5f, (960 - 50) * 0.5f, 100, 50});
    // The child's lower-left is 50 units in from the panel's lower-left, halved.
    ExpectRect(child.screenRect(), {(440 + 25) * 0.5f, (910 + 25) * 0.5f, 25, 25});
    // Back from pixels into the units of its rect.
    Vec2 local = child.ScreenToLocal(child.screenRect().center());
    EXPECT_NEAR(local.x, child.rect().center().x, 1e-3);
    EXPECT_NEAR(local.y, child.rect().center().y, 1e-3);
}

TEST_F(UIRectTest, MatchBlendsWidthAndHeightScalesOnAnotherAspect) {
    world().Service<Screen>().SetSize(1080, 960);  // wide: width scale 1, height scale 0.5
    struct Case {
        float match;
        float scale;
    } cases[] = {{0, 1}, {1, 0.5f}, {0.5f, 0.70710678f}};
    for (const Case& c : cases) {
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5) << c.match;
        Rect root = canvasEntity->GetComponent<UIRect>()->rect();
        EXPECT_NEAR(root.width, 1080 / c.scale, 1e-2);
        EXPECT_NEAR(root.height, 960 / c.scale, 1e-2);
    }
}

// The scale is kept between asks: each input changed after an ask is seen at the next one.
TEST_F(UIRectTest, ScaleFollowsEachInputChangedAfterAnAsk) {
    Screen& screen = world().Service<Screen>();
    struct Case {
        const char* changed;
        int width, height;
        Vec2 reference;
        float match;
        float scale;
    } cases[] = {
        {"nothing", 540, 960, Canvas::kReferenceResolution, 0, 0.5f},
        {"screen width", 1080, 960, Canvas::kReferenceResolution, 0, 1},
        {"match", 1080, 960, Canvas::kReferenceResolution, 1, 0.5f},
        {"screen height", 1080, 1920, Canvas::kReferenceResolution, 1, 1},
        {"reference", 1080, 1920, {540, 960}, 1, 2},
        {"back", 540, 960, Canvas::kReferenceResolution, 0, 0.5f},
    };
    for (const Case& c : cases) {
        screen.SetSize(c.width, c.height);
        canvas->referenceResolution = c.reference;
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5) << c.changed;
        EXPECT_NEAR(canvasEntity->GetComponent<UIRect>()->rect().width, c.width / c.scale, 1e-2) << c.changed;
    }
}

TEST_F(UIRectTest, WorldCanvasSitsOverItsPointAndZoomsWithTheCamera) {
    Entity& camEntity = world().CreateEntity("cam");
    camEntity.SetTag(Camera::kMainTag);
    auto& cam = camEntity.AddComponent<Camera>();
    cam.orthographicSize = 5;  // 960 px show 10 units: 96 px a unit
    camEntity.transform().SetPosition({0, 20, 0});

    Entity& unit = world().CreateEntity("unit");
    unit.transform().SetPosition({1, 0, 2});
    Entity& bubbleRoot = world().CreateEntity("bubble", &unit.transform());
    bubbleRoot.transform().SetLocalPosition({0, 0, 1});  // one unit above it on screen
    auto& bubble = bubbleRoot.AddComponent<Canvas>();
    bubble.mode = CanvasMode::WorldSpace;
    bubble.worldUnitsPerUnit = 0.01f;
    auto& root = *bubbleRoot.GetComponent<UIRect>();
    root.sizeDelta = {200, 100};
    root.pivot = {0.5f, 0};

    // Screen point of (1, 3): 270 + 96, 480 + 3 * 96; 200 units at 0.96 px each.
    ExpectRect(root.screenRect(), {366 - 96, 768, 192, 96});
    EXPECT_FALSE(bubble.receivesPointer());
    cam.orthographicSize = 10;
    ExpectRect(root.screenRect(), {270 + 48 - 48, 480 + 144, 96, 48});
    // Held at a height (a bar over a head), it stands up like a sprite: as high up the screen.
    bubbleRoot.transform().SetLocalPosition({0, 1, 0});
    ExpectRect(root.screenRect(), {270 + 48 - 48, 480 + 144, 96, 48});
    bubbleRoot.transform().SetLocalPosition({0, 2, 1});
    ExpectRect(root.screenRect(), {270 + 48 - 48, 480 + 5 * 48, 96, 48});
}

}  // namespace
