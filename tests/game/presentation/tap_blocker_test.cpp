/*
 * Checks a full-screen, transparent overlay that swallows taps for a while after an element is
 * pressed, along with two smaller tap helpers. The fixture builds a canvas holding an inactive
 * overlay and two small panels; the blocking cases call BlockNow, advance the driver's clock and
 * read the result. A single overlay entity moves between parents, so where it hangs and whether it
 * is active are checked separately. The last case needs no canvas and runs on its own driver.
 */
#include "game/presentation/tap_blocker.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/foundation/game_settings.h"
#include "game/presentation/base_panel.h"
#include "game/presentation/clear_all_child_raycast.h"
#include "game/presentation/tap_parent_object.h"
#include "../../engine/ui/ui_fixture.h"
#include "tests/support/game_holder.h"

namespace {

using game::Tap_Blocker;

struct TapBlockerTest : ui_testing::UIFixture {
    TapBlockerTest() {
        eng::Entity& overlay = world().CreateEntity("TapBlock", &canvasEntity->transform());
        overlay.AddComponent<eng::UIRect>();
        // Alpha zero keeps the image invisible, yet it still takes hits, which the first case
        // depends on.
        overlay.AddComponent<eng::Image>().color = {0, 0, 0, 0};
        overlay.SetActive(false);
        blocker = &canvasEntity->AddComponent<Tap_Blocker>();
        blocker->objTapBlock = &overlay;
        // A small button in the lower-left and another at the upper-right corner.
        left = &Panel("Left", nullptr, {200, 200}, {200, 100}).entity();
        corner = &Panel("Corner", nullptr, {1070, 1910}, {20, 20}).entity();
    }
    eng::Entity* Hit(eng::Vec2 units) { return world().Service<eng::UISystem>().HitTest(Px(units)); }

    Tap_Blocker* blocker = nullptr;
    eng::Entity* left = nullptr;
    eng::Entity* corner = nullptr;
};

TEST_F(TapBlockerTest, OverlayCoversTheWholeScreenUnderThePressedElement) {
    blocker->BlockNow(*left);
    // The parent is just 200 by 100 units, so hits at the far corners show that the overlay is
    // sized to the screen and not to its parent.
    d.Frames(1);
    EXPECT_EQ(&blocker->objTapBlock->transform().parent()->entity(), left);
    // Every corner of the screen, the far ones included, lands on the overlay.
    for (eng::Vec2 p : {eng::Vec2{1, 1}, eng::Vec2{1079, 1919}, eng::Vec2{1, 1919}, eng::Vec2{1079, 1}, eng::Vec2{200, 200}})
        EXPECT_EQ(Hit(p), blocker->objTapBlock.get()) << p.x << "," << p.y;
}

TEST_F(TapBlockerTest, TwoBlocksASecondApartEndOneAndAHalfSecondsAfterTheSecond) {
    blocker->BlockNow(*left);
    d.Seconds(1.0);
    blocker->BlockNow(*corner);
    EXPECT_EQ(&blocker->objTapBlock->transform().parent()->entity(), corner);
    d.Seconds(1.4);
    EXPECT_TRUE(blocker->isBlocking());
    d.Seconds(0.2);
    EXPECT_FALSE(blocker->isBlocking());
    EXPECT_EQ(&blocker->objTapBlock->transform().parent()->entity(), canvasEntity);
    // With the overlay off and back under the canvas, the same point reaches the button again.
    EXPECT_EQ(Hit({200, 200}), left);
}

TEST_F(TapBlockerTest, AutomaticOrderLaysNoBlock) {
    auto settings = std::make_shared<game::Game_Settings>();
    settings->gameSettingData.isAutomaticOrder = true;
    testing_support::AddHolder(world(), nullptr, settings);
    blocker->BlockNow(*left);
    EXPECT_FALSE(blocker->isBlocking());
    EXPECT_EQ(&blocker->objTapBlock->transform().parent()->entity(), canvasEntity);
}

TEST_F(TapBlockerTest, APanelShowClearsTheOverlayAndTheTimerStillSendsItHome) {
    blocker->BlockNow(*left);
    d.Seconds(0.2);
    // The event switches the overlay off but does not move it. The countdown from the press keeps
    // running and passes its 1.5 s at 0.2 + 1.4 = 1.6 s, when the overlay returns to the canvas.
    game::Base_Panel::onShowPanel.Invoke();
    EXPECT_FALSE(blocker->isBlocking());
    EXPECT_EQ(&blocker->objTapBlock->transform().parent()->entity(), left);
    d.Seconds(1.4);
    EXPECT_EQ(&blocker->objTapBlock->transform().parent()->entity(), canvasEntity);
}

TEST_F(TapBlockerTest, EngineTimeScaleZeroHoldsTheBlock) {
    blocker->BlockNow(*left);
    world().time().timeScale = 0;
    // Three seconds is twice the block's length, so the block can outlast it only if its countdown
    // follows scaled time. Once the scale is back to 1, the full 1.5 s still has to run.
    d.Seconds(3);
    EXPECT_TRUE(blocker->isBlocking());
    world().time().timeScale = 1;
    d.Seconds(1.6);
    EXPECT_FALSE(blocker->isBlocking());
}

TEST_F(TapBlockerTest, ClearAllChildRaycastKeepsTheElementsOwnImage) {
    eng::Image& img = Panel("Card", nullptr, {500, 500}, {300, 300});
    eng::Entity& label = world().CreateEntity("Label", &img.entity().transform());
    // Both labels stretch over the whole card, so either would take the hit at its middle if its
    // raycastTarget stayed on.
    label.AddComponent<eng::UIRect>().Stretch();
    auto& t1 = label.AddComponent<eng::Text>();
    eng::Entity& label2 = world().CreateEntity("Label2", &img.entity().transform());
    label2.AddComponent<eng::UIRect>().Stretch();
    auto& t2 = label2.AddComponent<eng::Text>();
    auto& clear = img.entity().AddComponent<game::ClearAllChildRaycast>();
    d.Frames(2);
    EXPECT_TRUE(img.raycastTarget);
    EXPECT_FALSE(t1.raycastTarget);
    EXPECT_FALSE(t2.raycastTarget);
    EXPECT_EQ(clear.textsInChild.size(), 2u);
    EXPECT_EQ(Hit({500, 500}), &img.entity());
}

TEST(TapParentObjectTest, OwnerIsFoundThroughTheMarker) {
    testing_support::Driver d;
    eng::Entity& owner = d.world().CreateEntity("owner");
    eng::Entity& collider = d.world().CreateEntity("collider", &owner.transform());
    eng::Entity& stranger = d.world().CreateEntity("stranger");
    // The marker names the owner directly. The owner also matches itself without a marker, while
    // an unmarked entity and null both give false.
    collider.AddComponent<game::Tap_Parent_Object>().objParent = &owner;
    EXPECT_TRUE(game::Tap_Parent_Object::BelongsTo(&owner, owner));
    EXPECT_TRUE(game::Tap_Parent_Object::BelongsTo(&collider, owner));
    EXPECT_FALSE(game::Tap_Parent_Object::BelongsTo(&stranger, owner));
    EXPECT_FALSE(game::Tap_Parent_Object::BelongsTo(nullptr, owner));
}

}  // namespace
