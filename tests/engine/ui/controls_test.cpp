/*
 * Checks the slider, toggle and scroll view by pressing, dragging and tapping at known places and
 * then comparing the control's value, the rect it moves and the callbacks it fired. Layout is
 * given in canvas units, two to a pixel, so the expected numbers follow from each rect's centre
 * and size. A frame is run after simulated input before the results are read. The steps inside a
 * test build on one another: later checks start from the value, scroll position or click count
 * that earlier ones left.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

using namespace eng;

namespace {

class ControlsTest : public ui_testing::UIFixture {};

TEST_F(ControlsTest, SliderFollowsPressAndDragAcrossItsRect) {
    Image& track = Panel("slider", nullptr, {540, 960}, {800, 60});  // units 140..940
    auto& slider = track.entity().AddComponent<Slider>();
    UIRect& fill = Element("fill", &track.entity(), {}, {});
    fill.Stretch();
    // The slider sizes whatever rect it is handed here; the fill starts out stretched over the 800
    // unit track, so a quarter of the range should leave it 200 wide.
    slider.fillRect = &fill;
    slider.minValue = 0;
    slider.maxValue = 10;
    std::vector<float> changes;
    slider.onValueChanged.Add([&](float v) { changes.push_back(v); });

    // The track begins at 140, so (340 - 140) / 800 = 0.25, which on a range of 0 to 10 gives 2.5.
    d.Press(Px({340, 960}));  // a quarter across
    d.Frames(1);
    EXPECT_NEAR(slider.value(), 2.5f, 1e-4);
    EXPECT_NEAR(slider.normalizedValue(), 0.25f, 1e-5);
    EXPECT_NEAR(fill.rect().width, 200, 1e-3);
    d.Move(Px({1040, 960}));  // past the right end
    d.Release(Px({1040, 960}));
    d.Frames(1);
    EXPECT_FLOAT_EQ(slider.value(), 10);
    // Two entries only: the drag past the end is clamped to 10, and the release at the same spot
    // does not report that value again.
    EXPECT_EQ(changes, (std::vector<float>{2.5f, 10}));

    slider.wholeNumbers = true;
    // 0.33 of the range is 3.3, which whole numbers round to 3.
    slider.SetNormalizedValue(0.33f);
    EXPECT_FLOAT_EQ(slider.value(), 3);
    slider.SetValue(-4);
    EXPECT_FLOAT_EQ(slider.value(), 0);
    // The silent setter changes the value but leaves the 0 from the clamped SetValue(-4) as the
    // last reported change.
    slider.SetValueWithoutNotify(7);
    EXPECT_EQ(changes.back(), 0);

    slider.interactable = false;
    // An interactable slider would jump close to its right end here, since (900 - 140) / 800 =
    // 0.95; staying at 7 shows that the tap was ignored.
    d.Tap(Px({900, 960}));
    EXPECT_FLOAT_EQ(slider.value(), 7);
}

TEST_F(ControlsTest, ToggleFlipsOnClickAndShowsItsCheckmark) {
    Image& box = Panel("toggle", nullptr, {540, 960}, {100, 100});
    auto& toggle = box.entity().AddComponent<Toggle>();
    Image& check = Panel("check", &box.entity(), {50, 50}, {60, 60});
    // The checkmark covers the middle of the box, where the tap lands, so it is taken out of
    // raycasts and the box itself is hit.
    check.raycastTarget = false;
    toggle.checkmark = &check;
    std::vector<bool> changes;
    toggle.onValueChanged.Add([&](bool on) { changes.push_back(on); });
    d.Frames(1);
    EXPECT_FALSE(check.enabled());
    d.Tap(Px({540, 960}));
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(check.enabled());
    // The silent setter turns the toggle off unreported, and SetIsOn(false) then finds nothing to
    // change, so the tap's true stays the only entry.
    toggle.SetIsOnWithoutNotify(false);
    toggle.SetIsOn(false);
    EXPECT_EQ(changes, std::vector<bool>{true});
}

class ScrollViewTest : public ui_testing::UIFixture {
protected:
    // A 400x400 viewport (units 340..740 x 760..1160) over a 400x1200 column of content.
    ScrollViewTest() {
        Image& viewImage = Panel("scroll", nullptr, {540, 960}, {400, 400});
        viewImage.entity().AddComponent<RectMask>();
        scroll = &viewImage.entity().AddComponent<ScrollView>();
        content = &Element("content", &viewImage.entity(), {}, {400, 1200});
        // Anchors and pivot all at the top left pin the content's top edge to the viewport's, so
        // the start position shows the top, a normalised 1.
        content->anchorMin = content->anchorMax = content->pivot = {0, 1};
        scroll->content = content;
    }
    ScrollView* scroll = nullptr;
    UIRect* content = nullptr;
};

TEST_F(ScrollViewTest, NormalisedPositionsMapToContentPlacement) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // top shown
    struct Case {
        float v;
        // The content is 800 units taller than the viewport. At 0 its bottom meets the viewport's
        // at 760, and 0.25 lowers it by 0.25 * 800 = 200. Requests outside 0 to 1 land on the
        // nearer end.
        float contentBottom;  // units
    } cases[] = {{0, 760}, {0.25f, 760 - 200}, {1, 1160 - 1200}, {1.5f, 1160 - 1200}, {-1, 760}};
    for (const Case& c : cases) {
        scroll->SetVerticalNormalizedPosition(c.v);
        EXPECT_NEAR(content->rect().y, c.contentBottom, 1e-3) << c.v;
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), Clamp01(c.v), 1e-5) << c.v;
    }

    scroll->horizontal = true;
    content->sizeDelta.x = 1000;
    // With 1000 units of content in a 400 wide viewport, position 1 lines up the two right edges
    // at 740.
    scroll->SetHorizontalNormalizedPosition(1);
    EXPECT_NEAR(content->rect().xMax(), 740, 1e-3);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1, 1e-5);

    // Content that fits sits at the top whatever is asked.
    content->sizeDelta.y = 100;
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->rect().yMax(), 1160, 1e-3);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
}

TEST_F(ScrollViewTest, DragScrollsCancelsTheButtonUnderTheFingerAndEasesOutInsideTheEdges) {
    Image& rowImage = Panel("row", &content->entity(), {200, -100}, {400, 200});
    // Anchoring the row to the content's top left makes its -100 count down from the top: its
    // centre is at 1160 - 100 = 1060, where the taps and the press are aimed.
    rowImage.entity().GetComponent<UIRect>()->anchorMin = rowImage.entity().GetComponent<UIRect>()->anchorMax = {0, 1};
    auto& button = rowImage.entity().AddComponent<Button>();
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    d.Tap(Px({540, 1060}));
    EXPECT_EQ(clicks, 1);

    std::vector<Vec2> changes;
    scroll->onValueChanged.Add([&](Vec2 p) { changes.push_back(p); });
    d.Press(Px({540, 1060}));
    d.Frames(1);
    for (int i = 1; i <= 5; ++i) {  // 20 px (40 units) a frame upwards
        d.Move(Px({540, 1060.0f + 40 * i}));
        d.Frames(1);
    }
    EXPECT_TRUE(scroll->isDragging());
    EXPECT_FALSE(button.isPressed());
    // Five moves of 40 units scroll the content by 200 of its 800 hidden units, so the position
    // falls from 1 to 0.75. The whole distance counts, with nothing lost to the start of the drag.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 200.0f / 800, 1e-4);
    d.Release(Px({540, 1260}));
    d.Frames(1);
    // The count is still the one from the first tap, because the drag took the press away from the
    // button.
    EXPECT_EQ(clicks, 1);
    float afterRelease = scroll->verticalNormalizedPosition();
    d.Frames(30);
    EXPECT_LT(scroll->verticalNormalizedPosition(), afterRelease);  // it glides on
    d.Seconds(10);
    // The glide has to stop completely, not just become slow: the velocity is compared with exact
    // zero.
    EXPECT_EQ(scroll->velocity(), Vec2());
    EXPECT_GE(scroll->verticalNormalizedPosition(), 0);
    EXPECT_FALSE(changes.empty());

    // A row scrolled out of the viewport is clipped away from the pointer too.
    scroll->SetVerticalNormalizedPosition(0);
    d.Tap(Px({540, 1100}));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
