/*
 * Checks the components that show and hide interface objects, and those that choose an icon's
 * sprite and size. UIController switches its object and fires its events at once when it has no
 * animator; with one, it waits for the Show or Hide state to end. The other visibility components
 * act on groups of objects, together or one after another. The driver's clock carries animations
 * and delays forward, and a captured log holds the errors some cases expect.
 */
#include <gtest/gtest.h>

#include "engine/anim/controller_builder.h"
#include "engine/platform/data_folder.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/presentation/icon_element.h"
#include "game/presentation/ui_controller.h"
#include "game/presentation/ui_controller_hide_all.h"
#include "game/presentation/ui_turn_on_off.h"
#include "support/driver.h"
#include "support/log_capture.h"

using namespace game;

namespace {

// Show and Hide states of one second each (no clips), played on "Play" by "Is Show".
eng::ControllerPtr ShowHideController() {
    eng::ControllerBuilder b("ui");
    b.Bool(UIController::kIsShow).Trigger(UIController::kPlay).Bool(UIController::kCanTransitionToSelf);
    b.State("Idle", nullptr).State("Show", nullptr).State("Hide", nullptr).DefaultState("Idle");
    // Both conditions must hold, so changing the bool alone starts nothing until the trigger is
    // set. Leaving from any state lets a hide interrupt a show and the other way round.
    b.FromAnyState("Show").When(UIController::kIsShow, eng::ConditionMode::IsTrue).When(UIController::kPlay, eng::ConditionMode::Trigger);
    b.FromAnyState("Hide").When(UIController::kIsShow, eng::ConditionMode::IsFalse).When(UIController::kPlay, eng::ConditionMode::Trigger);
    return b.Build().controller;
}

class UiVisibility : public ::testing::Test {
protected:
    testing_support::Driver d;
    testing_support::LogCapture log;
    eng::World& w() { return d.world(); }

    // Adds no animator, so a controller made here completes its shows and hides within the call.
    UIController& Plain(const char* name, eng::Entity* parent = nullptr) {
        eng::Entity& e = w().CreateEntity(name, parent ? &parent->transform() : nullptr);
        auto& c = e.AddComponent<UIController>();
        return c;
    }
};

TEST_F(UiVisibility, WithoutAControllerAssetShowAndHideAreImmediate) {
    UIController& c = Plain("Panel");  // shown on enable
    // The show on enable is already over when the listeners are added, so both counts start clean.
    int shows = 0, hides = 0;
    c.m_OnShow.Add([&] { ++shows; });
    c.m_OnHide.Add([&] { ++hides; });
    c.Hide();
    EXPECT_FALSE(c.entity().activeSelf());
    EXPECT_EQ(hides, 1);
    c.Show();
    EXPECT_TRUE(c.entity().activeSelf());
    EXPECT_EQ(shows, 1);
    int once = 0;
    // The callback belongs to this one hide; the second hide below must not raise the count.
    c.Hide([&] { ++once; });
    c.Show();
    c.Hide();
    EXPECT_EQ(once, 1);  // a one-time listener hears one completion
}

TEST_F(UiVisibility, AnimatedShowCompletesAtTheEndOfItsState) {
    eng::Entity& e = w().CreateEntity("Animated");
    e.AddComponent<eng::Animator>(ShowHideController());
    e.AddComponent<UIControllerStateMachine>();
    auto& c = e.AddComponent<UIController>(false);
    int shows = 0;
    c.m_OnShow.Add([&] { ++shows; });
    auto wait = c.ShowAsync();
    // Half a second lies inside the one-second Show state; after 0.7 s more the state is over and
    // both the event and the wait have completed.
    d.Seconds(0.5);
    EXPECT_TRUE(c.isPlaying());
    EXPECT_EQ(shows, 0);
    EXPECT_TRUE(wait->keepWaiting());
    d.Seconds(0.7);
    EXPECT_GE(shows, 1);
    EXPECT_FALSE(wait->keepWaiting());

    // Already shown and unable to transition to itself: the completion is announced again.
    const int before = shows;
    // The controller is in its Show state already and no new state end will come, so without this
    // direct announcement a caller waiting for the show would hang.
    c.Show();
    EXPECT_EQ(shows, before + 1);

    // A hide whose end comes after a new show leaves the object in place.
    c.OnHide();
    EXPECT_TRUE(e.activeSelf());
    c.Hide();
    // With an animator the object stays active until the one-second Hide state ends, so it is read
    // after 1.2 s.
    d.Seconds(1.2);
    EXPECT_FALSE(e.activeSelf());
}

TEST_F(UiVisibility, AWaitOnADestroyedControllerEndsWithAnError) {
    eng::Entity& e = w().CreateEntity("Doomed");
    e.AddComponent<eng::Animator>(ShowHideController());
    auto& c = e.AddComponent<UIController>();
    auto wait = c.HideAsync();
    // The wait is held apart from the controller and outlives it. It has to stop by itself, or
    // whatever waits on it would never continue.
    w().Destroy(e);
    d.Frames(1);
    EXPECT_FALSE(wait->keepWaiting());
    EXPECT_TRUE(log.Contains("is be destroy, you can't keep waiting."));
}

TEST_F(UiVisibility, HideAllReportsEachChildAndThenAll) {
    eng::Entity& root = w().CreateEntity("Root");
    std::vector<UIController*> children;
    for (const char* n : {"A", "B", "C"}) children.push_back(&Plain(n, &root));
    // The children are hidden before the component is added, so it finds none to collect and its
    // list starts empty.
    for (UIController* c : children) c->Hide();
    auto& all = root.AddComponent<UI_Controller_Hide_All>();
    int any = 0, allShown = 0;
    all.OnAnyChildDoneShow.Add([&] { ++any; });
    all.onAllChildDoneShow.Add([&] { ++allShown; });
    EXPECT_TRUE(all.list.empty());  // the hidden ones are not collected
    // Clearing doneInit lets Init run again, and with collectFromChild off it works with the list
    // filled here by hand.
    all.doneInit = false;
    for (UIController* c : children) all.list.push_back(c);
    all.collectFromChild = false;
    all.Init();
    // The children have no animators, so all three finish inside this call: one report per child,
    // then a single one after the last.
    all.CallAllChildShow();
    EXPECT_EQ(any, 3);
    EXPECT_EQ(allShown, 1);

    all.HideAll();
    for (UIController* c : children) {
        // HideAll sets the action to None, so a hide completes without deactivating the object.
        // The children stay active, unlike after the plain Hide calls above.
        EXPECT_EQ(c->onHideAction, UIController::OnHideAction::None);
        EXPECT_TRUE(c->entity().activeSelf());  // hidden in place
    }
}

TEST_F(UiVisibility, DelayedRevealRunsOnRealTimeEvenWhenTimeStops) {
    for (float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        eng::Entity& list = w().CreateEntity("List");
        for (int i = 0; i < 5; ++i) w().CreateEntity("Item", &list.transform());
        auto& order = list.AddComponent<UI_TurnOnDelayOrder>();
        order.CollectChild();
        // The time scale is shared beyond this list, so it is set back to 1 at the end of the
        // pass.
        eng::Time::Mutable().timeScale = scale;
        order.HideEverything();
        order.ShowUpEverythingWithDelay();
        auto shown = [&] {
            int n = 0;
            for (auto& o : order.gameObjects) n += o->activeSelf();
            return n;
        };
        // The first item comes on within the call itself, two more follow by 0.12 s and the last
        // two by 0.26 s. The counts are the same at scale 0, so the delay cannot be using scaled
        // time.
        EXPECT_EQ(shown(), 1);
        d.Seconds(0.12);
        EXPECT_EQ(shown(), 3);
        d.Seconds(0.14);
        EXPECT_EQ(shown(), 5);
        eng::Time::Mutable().timeScale = 1;
    }
}

TEST_F(UiVisibility, SwitchesOnEnableAtStartAndOutsideDevelopment) {
    eng::Entity& holder = w().CreateEntity("Holder");
    eng::Entity& a = w().CreateEntity("a", &holder.transform());
    eng::Entity& b = w().CreateEntity("b", &holder.transform());
    // Both children must exist by now, because the component switches them off while it is being
    // added.
    auto& off = holder.AddComponent<UI_TurnOffOnActive>(true);
    EXPECT_FALSE(a.activeSelf() || b.activeSelf());
    off.ShowEverything();
    EXPECT_TRUE(a.activeSelf() && b.activeSelf());

    eng::Entity& self = w().CreateEntity("Self");
    self.AddComponent<Turn_Off>();
    auto& dev = w().CreateEntity("Dev").AddComponent<Turn_Off_When_Not_Development>();
    dev.objs = {&a};
    d.Frames(2);
    EXPECT_FALSE(self.activeSelf());
    // The expectation follows the kind of build, so the case holds in both: the object stays on in
    // a development build and goes off in others.
    EXPECT_EQ(a.activeSelf(), eng::BuildInfo::IsDevelopmentBuild());
}

TEST_F(UiVisibility, IconsTakeTheirSizeByTargetAndNamedSpritesAreLookedUp) {
    auto sprite = std::make_shared<eng::Sprite>();
    sprite->name = "wood_30";
    // Registered under its name, because the data object below refers to the sprite by that string
    // alone.
    w().Service<eng::SpriteLibrary>().Add(sprite);
    Base_Scriptable_Object wood;
    wood.icon = "wood_30";

    struct Case {
        bool image;
        IconElement::SpriteSize size;
        float scale;
    } cases[] = {{true, IconElement::SpriteSize::small, 0.55f}, {false, IconElement::SpriteSize::small, 0.3f},
                 {true, IconElement::SpriteSize::large, 1.2f}, {false, IconElement::SpriteSize::large, 1.0f},
                 {true, IconElement::SpriteSize::normal, 1.2f}};
    // The scale depends on the size and on the component that draws the icon: small gives 0.55 on
    // an interface image but 0.3 on a sprite renderer.
    for (const Case& c : cases) {
        eng::Entity& e = w().CreateEntity("Icon");
        if (c.image) e.AddComponent<eng::Image>();
        else e.AddComponent<eng::SpriteRenderer>();
        auto& icon = e.AddComponent<IconElement>();
        icon.SetData(wood);
        icon.spriteSize = c.size;
        icon.iconWeight = IconWeight::icon_25px;  // missing: the plain icon stands in
        icon.UpdateIcon();
        EXPECT_FLOAT_EQ(e.transform().localScale().x, c.scale);
        EXPECT_EQ(c.image ? e.GetComponent<eng::Image>()->sprite : e.GetComponent<eng::SpriteRenderer>()->sprite, sprite);
    }
    auto& bare = w().CreateEntity("Bare").AddComponent<IconElement>();
    // Without data the icon logs a message that ends in the entity's name, which tells which
    // object was left unset.
    bare.UpdateIcon();
    EXPECT_TRUE(log.Contains("Missing Scritable Data : Bare"));

    auto& holder = w().CreateEntity("Icons").AddComponent<IconDataHolder>();
    holder.iconDatas.datas = {{"Gem", "wood_30"}};
    EXPECT_EQ(holder.GetSprite("Gem"), sprite);
    // Names are matched with their case, and an unknown name gives null.
    EXPECT_EQ(holder.GetSprite("gem"), nullptr);
    EXPECT_EQ(IconDataHolder::Get(), &holder);
}

}  // namespace
