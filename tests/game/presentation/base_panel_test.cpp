/*
 * Drives a panel through show and hide on simulated time and reads the outcome from its window's
 * active state, the animator's integer "key" and a count of completed hides. A show sets the key
 * to 0 and a plain hide to 1. The window closes only once the hide's timer has run, so the order
 * of calls and the seconds between them decide whether a hide completes. Further down, repeated
 * runs of an animator controller are compared with expected key sequences, and a spawner is
 * stepped frame by frame to see when it reports and where it puts its panels.
 */
#include "game/presentation/base_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "game/presentation/animator_controller.h"
#include "game/presentation/panel_animations.h"
#include "game/presentation/panel_spawner.h"
#include "support/driver.h"

namespace {

using game::Base_Panel;

// Counts through the overridden hook, which tells a hide that ran to its end from one that was
// cancelled or merely switched the window off.
class Counting_Panel : public Base_Panel {
public:
    using Base_Panel::Base_Panel;
    int completed = 0;
    void OnHidePanelCompleteAnimation() override { ++completed; }
};

// The driver has to stay the first member: the entity references below are initialised from its
// world, in declaration order.
struct PanelFixture : ::testing::Test {
    testing_support::Driver d;
    eng::Entity& root = d.world().CreateEntity("Panel");
    eng::Entity& window = d.world().CreateEntity("Window", &root.transform());
    eng::Entity& page = d.world().CreateEntity("Page", &root.transform());
    int shows = 0, hides = 0;

    // Call it once per test. The two events are static, so a second call would add the listeners
    // again and count each show or hide twice.
    Counting_Panel& Make(bool withAnimator = true) {
        Base_Panel::Objects o;
        o.objsPanel = {&window};
        // The page is listed only among the objects to hide, which lets a test tell a plain hide,
        // which closes it, from a forced one, which leaves it alone.
        o.objsPanelToHide = {&page};
        if (withAnimator) o.animator = &window.AddComponent<eng::Animator>(game::panel_animations::Panel());
        Base_Panel::onShowPanel.Add([this] { ++shows; });
        Base_Panel::onHidePanel.Add([this] { ++hides; });
        return root.AddComponent<Counting_Panel>(std::move(o));
    }
    // Needs a panel made with its animator, since the looked-up component is dereferenced
    // unchecked.
    int Key() { return window.GetComponent<eng::Animator>()->GetInteger("key"); }
};

TEST_F(PanelFixture, SetUpHidesAndShowStartsTheShowState) {
    Counting_Panel& p = Make();
    EXPECT_FALSE(window.activeSelf());
    EXPECT_FALSE(p.animator->enabled());
    p.ShowPanel();
    EXPECT_TRUE(p.IsShow());
    EXPECT_TRUE(p.animator->enabled());
    EXPECT_EQ(Key(), 0);
    EXPECT_EQ(shows, 1);
}

TEST_F(PanelFixture, ShowDuringAPendingHideCancelsIt) {
    Counting_Panel& p = Make();
    p.ShowPanel();
    p.HidePanel();
    EXPECT_EQ(Key(), 1);
    // 0.2 s falls inside the default wait, which ends between 0.4 and 0.6 s. The further second
    // goes well past it, so a surviving timer would have closed the window and raised the count to
    // 1.
    d.Seconds(0.2);
    p.ShowPanel();
    d.Seconds(1.0);
    EXPECT_TRUE(window.activeSelf());
    EXPECT_EQ(Key(), 0);
    EXPECT_EQ(p.completed, 0);
}

TEST_F(PanelFixture, PlainHideCompletesAfterItsTimer) {
    Counting_Panel& p = Make();
    p.ShowPanel();
    // Switched on by hand, so that finding it inactive later is the hide's doing.
    page.SetActive(true);
    p.HidePanel();
    d.Seconds(0.4);
    EXPECT_TRUE(window.activeSelf());
    d.Seconds(0.2);
    EXPECT_FALSE(window.activeSelf());
    EXPECT_FALSE(page.activeSelf());
    EXPECT_FALSE(p.animator->enabled());
    EXPECT_EQ(p.completed, 1);
}

TEST_F(PanelFixture, TimerZeroHideCompletesInsideTheCall) {
    Counting_Panel& p = Make();
    p.ShowPanel();
    // No frame runs before the checks, so a zero timer must finish within the call and not on the
    // next update.
    p.HidePanel({.timer = 0});
    EXPECT_FALSE(window.activeSelf());
    EXPECT_EQ(p.completed, 1);
}

TEST_F(PanelFixture, ForcedHideTouchesOnlyThePanelObjects) {
    Counting_Panel& p = Make();
    p.ShowPanel();
    page.SetActive(true);
    p.HidePanel();                     // plain hide pending
    p.HidePanel({.isForceHide = true});  // forced
    EXPECT_FALSE(window.activeSelf());
    EXPECT_TRUE(page.activeSelf());
    // The window is already closed here; the active page alone keeps this true.
    EXPECT_TRUE(p.m_IsAnyPanelOpened());
    EXPECT_EQ(p.completed, 0);
    d.Seconds(0.7);                    // the pending plain hide still completes
    EXPECT_EQ(p.completed, 1);
    EXPECT_FALSE(page.activeSelf());
}

TEST_F(PanelFixture, ReverseHidePlaysShowReverseAndNoEventWhenAsked) {
    Counting_Panel& p = Make();
    p.ShowPanel();
    p.HidePanel({.isUsingShowReverseToHide = true, .timer = 1.0f, .isNotSendEvent = true});
    EXPECT_EQ(Key(), -1);
    EXPECT_EQ(hides, 0);
    // The key changes inside the call, but the animator needs a frame to enter the matching state.
    d.Frames(1);
    EXPECT_EQ(p.animator->currentStateName(), "Show Reverse");
    d.Seconds(1.1);
    // Withholding the hide event does not withhold the completion hook.
    EXPECT_EQ(p.completed, 1);
}

TEST_F(PanelFixture, PanelWithoutAnimatorKeepsTheTiming) {
    Counting_Panel& p = Make(false);
    p.ShowPanel();
    EXPECT_EQ(p.m_Animator(), nullptr);
    p.HidePanel();
    d.Seconds(0.4);
    EXPECT_TRUE(p.IsShow());
    d.Seconds(0.2);
    EXPECT_FALSE(p.IsShow());
}

TEST(PanelEmpty, EmptyListsReadAsClosed) {
    testing_support::Driver d;
    auto& p = d.world().CreateEntity("p").AddComponent<Base_Panel>();
    // With no objects both answers must be false; a plain "all are active" check over an empty
    // list would give true.
    EXPECT_FALSE(p.IsShow());
    EXPECT_FALSE(p.m_IsAnyPanelOpened());
}

struct PopUpCase {
    bool idle;
    bool offWhenPlayed;
    std::vector<int> keysAfterRuns;
};

class AnimatorControllerRuns : public ::testing::TestWithParam<PopUpCase> {};

TEST_P(AnimatorControllerRuns, KeySequence) {
    const PopUpCase& c = GetParam();
    testing_support::Driver d;
    eng::Entity& e = d.world().CreateEntity("bubble");
    auto& anim = e.AddComponent<eng::Animator>(game::panel_animations::Panel());
    auto& ac = e.AddComponent<game::Animator_Controller>();
    ac.animator = &anim;
    ac.isUseIdlePanelAnimation = c.idle;
    ac.isTurnAnimatorOffWhenPlayed = c.offWhenPlayed;
    // One run per expected key, read half a second later on the same controller, so state left by
    // one run carries into the next.
    for (int want : c.keysAfterRuns) {
        ac.Run();
        d.Seconds(0.5);
        EXPECT_EQ(anim.GetInteger("key"), want);
    }
}

// Staying on, the pop-up reads 2 after each run and the idle variant 3. With the animator turned
// off when played, the key alternates instead: 1, 0, 1.
INSTANTIATE_TEST_SUITE_P(Variants, AnimatorControllerRuns,
                         ::testing::Values(PopUpCase{false, false, {2, 2, 2}}, PopUpCase{false, true, {1, 0, 1}},
                                           PopUpCase{true, false, {3, 3}}),
                         [](const ::testing::TestParamInfo<PopUpCase>& info) {
                             // The two flags alone form the name, so another row with the same
                             // pair would clash.
                             return std::string(info.param.idle ? "idle" : "popUp") +
                                    (info.param.offWhenPlayed ? "_offWhenPlayed" : "_staysOn");
                         });

TEST(PanelSpawnerTest, NoTemplatesRaisesInitOneFrameAfterStart) {
    testing_support::Driver d;
    int inits = 0;
    game::Panel_Spawner::onInit.Add([&] { ++inits; });
    d.world().CreateEntity("spawner").AddComponent<game::Panel_Spawner>();
    d.Frames(1);  // start
    EXPECT_EQ(inits, 0);
    // The spawner starts in the first frame and raises the event in the second, which leaves
    // listeners a frame to subscribe.
    d.Frames(1);
    EXPECT_EQ(inits, 1);
}

TEST(PanelSpawnerTest, CreatesTemplatesUnderTheParent) {
    testing_support::Driver d;
    d.world().RegisterTemplate("Shop", [](eng::World& w) -> eng::Entity& { return w.CreateEntity("Shop"); });
    eng::Entity& parent = d.world().CreateEntity("Panels");
    auto& s = d.world().CreateEntity("spawner").AddComponent<game::Panel_Spawner>();
    // Filled in before any frame runs, because the spawner begins its work on the first one.
    s.panelPrefabs = {"Shop"};
    s.panelParentTo = &parent;
    d.Frames(2);
    ASSERT_EQ(parent.transform().childCount(), 1);
    EXPECT_EQ(parent.transform().GetChild(0)->entity().name(), "Shop");
}

}  // namespace
