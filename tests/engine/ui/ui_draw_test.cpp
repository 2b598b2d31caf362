/*
 * Checks the draw commands the interface produces for one frame: their order, the rects they cut
 * from screen and texture, their final colour and their clip. Each test builds panels, runs a
 * frame through the Frame helper and reads the overlay list. Expected rects are in pixels, half
 * the canvas units used for layout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "ui_fixture.h"

using namespace eng;
using ui_testing::ExpectRect;

namespace {

class UIDrawTest : public ui_testing::UIFixture {
protected:
    // Returns a reference to the live list, not a snapshot. Take a copy if the commands must
    // survive another frame.
    const std::vector<DrawCommand>& Frame() {
        d.Frames(1);
        return world().Service<DrawList>().overlay();
    }
    // Stands in for names when the order is checked, so it works only while each panel has a
    // colour of its own.
    std::vector<Color> Colors() {
        std::vector<Color> out;
        for (const DrawCommand& c : Frame()) out.push_back(c.color);
        return out;
    }
};

TEST_F(UIDrawTest, DrawOrderFollowsLayersSortOrderAndHierarchy) {
    Image& back = Panel("back", nullptr, {540, 960}, {100, 100});
    back.color = Color(1, 0, 0);
    Panel("child", &back.entity(), {50, 50}, {10, 10}).color = Color(0, 1, 0);
    Panel("front", nullptr, {540, 960}, {100, 100}).color = Color(0, 0, 1);

    Entity& popupCanvas = world().CreateEntity("popup");
    popupCanvas.AddComponent<Canvas>().sortOrder = -1;
    Panel("under", &popupCanvas, {540, 960}, {100, 100}).color = Color(1, 1, 0);

    Entity& camEntity = world().CreateEntity("cam");
    camEntity.SetTag(Camera::kMainTag);
    camEntity.AddComponent<Camera>();
    Entity& bubble = world().CreateEntity("bubble");
    bubble.AddComponent<Canvas>().mode = CanvasMode::WorldSpace;
    bubble.AddComponent<Image>().color = Color(0, 1, 1);

    // The world space canvas comes first although it was made last, then the canvas with order -1,
    // then the default one. Within that, back is followed by its child before its later sibling
    // front.
    EXPECT_EQ(Colors(), (std::vector<Color>{{0, 1, 1}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}));
}

TEST_F(UIDrawTest, FillCutsSourceAndDestFromTheOrigin) {
    auto tex = std::make_shared<Texture>(100, 40);
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = tex;
    sprite->rect = {0, 0, 100, 40};
    Image& bar = Panel("bar", nullptr, {540, 960}, {400, 80});  // pixels 170..370 x 460..500
    bar.sprite = sprite;
    struct Case {
        FillMethod method;
        FillOrigin origin;
        float amount;
        // Both rects shrink by the same share: a quarter of the 200 px bar is 50 px and of the 100
        // px texture 25. Filling from the end also moves the start, to 170 + 150 = 320 and 75. A
        // radial fill leaves both rects whole and passes the amount on, and an amount of 7 counts
        // as full.
        Rect dest, source;
        float radial;
    } cases[] = {
        {FillMethod::None, FillOrigin::Start, 0.3f, {170, 460, 200, 40}, {0, 0, 100, 40}, 1},
        {FillMethod::Horizontal, FillOrigin::Start, 0.25f, {170, 460, 50, 40}, {0, 0, 25, 40}, 1},
        {FillMethod::Horizontal, FillOrigin::End, 0.25f, {320, 460, 50, 40}, {75, 0, 25, 40}, 1},
        // Textures run top down: the bottom of the picture is the end of its region.
        {FillMethod::Vertical, FillOrigin::Start, 0.25f, {170, 460, 200, 10}, {0, 30, 100, 10}, 1},
        {FillMethod::Vertical, FillOrigin::End, 0.25f, {170, 490, 200, 10}, {0, 0, 100, 10}, 1},
        {FillMethod::Radial360, FillOrigin::Start, 0.6f, {170, 460, 200, 40}, {0, 0, 100, 40}, 0.6f},
        {FillMethod::Horizontal, FillOrigin::Start, 7, {170, 460, 200, 40}, {0, 0, 100, 40}, 1},
    };
    for (const Case& c : cases) {
        bar.fillMethod = c.method;
        bar.fillOrigin = c.origin;
        bar.SetFillAmount(c.amount);
        const auto& cmds = Frame();
        ASSERT_EQ(cmds.size(), 1u);
        SCOPED_TRACE(static_cast<int>(c.method) * 10 + static_cast<int>(c.origin));
        ExpectRect(cmds[0].dest, c.dest);
        ExpectRect(cmds[0].source, c.source);
        EXPECT_FLOAT_EQ(cmds[0].radialFill, c.radial);
        EXPECT_EQ(cmds[0].texture, tex);
    }
    bar.fillMethod = FillMethod::Horizontal;
    bar.SetFillAmount(-0.5f);  // a countdown past zero
    EXPECT_EQ(bar.fillAmount(), 0);
    // An empty bar yields no command at all, not one of zero width.
    EXPECT_TRUE(Frame().empty());
}

TEST_F(UIDrawTest, GroupAlphaMultipliesAndMasksClip) {
    Image& panel = Panel("panel", nullptr, {540, 960}, {400, 400});
    panel.color = Color(1, 1, 1, 0.5f);
    auto& group = panel.entity().AddComponent<CanvasGroup>();
    group.alpha = 0.5f;
    panel.entity().AddComponent<RectMask>();
    // The panel starts at 340, so this child spans 640..840 and the panel's right edge at 740 cuts
    // it in the middle.
    Image& inner = Panel("inner", &panel.entity(), {400, 200}, {200, 200});  // half outside
    auto cmds = Frame();
    ASSERT_EQ(cmds.size(), 2u);
    // The panel's own alpha of 0.5 times the group's 0.5 gives 0.25; the child has full alpha, so
    // only the group's 0.5 remains.
    EXPECT_FLOAT_EQ(cmds[0].color.a, 0.25f);
    EXPECT_FLOAT_EQ(cmds[1].color.a, 0.5f);
    // The mask applies to what is inside the panel, not to the panel itself, which carries no
    // clip.
    EXPECT_EQ(cmds[0].clip.width, 0);
    ExpectRect(cmds[1].clip, {170, 380, 200, 200});
    // The child's rect stays at its full 100 px; the cut is left to the clip rect that goes with
    // the command.
    ExpectRect(cmds[1].dest, {320, 430, 100, 100});

    inner.entity().GetComponent<UIRect>()->anchoredPosition = {1000, 200};  // fully outside
    // Only the panel is left: an element wholly outside the mask is dropped and not sent with a
    // clip.
    EXPECT_EQ(Frame().size(), 1u);
    group.alpha = 0;
    // At alpha 0 the group's own panel disappears from the list as well.
    EXPECT_TRUE(Frame().empty());
}

}  // namespace
