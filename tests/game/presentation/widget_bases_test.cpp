/*
 * Checks small interface widgets by building them in a test world, acting on them, moving a
 * simulated clock and reading their state. The bubble and alert tests make their own driver, while
 * the button and banner tests use fixtures that prepare the canvas, tap overlay or animator. The
 * waits are chosen around the widgets' own times, so a changed default time needs changed waits
 * here.
 */
#include <gtest/gtest.h>

#include "engine/ui/scroll_view.h"
#include "game/foundation/debugger.h"
#include "game/presentation/auto_scroll.h"
#include "game/presentation/base_alert.h"
#include "game/presentation/base_bubble.h"
#include "game/presentation/base_button.h"
#include "game/presentation/button_extention.h"
#include "game/presentation/cut_in_action_yes.h"
#include "game/presentation/panel_animations.h"
#include "game/presentation/tap_blocker.h"
#include "../../engine/ui/ui_fixture.h"

namespace {

class Counting_Bubble : public game::Base_Bubble {
public:
    int timeOuts = 0;
    void OnTimeOut() override { ++timeOuts; }
};

TEST(BaseBubbleTest, TimesOutOncePerCountdownAndNeverWithoutAFullTime) {
    testing_support::Driver d;
    auto& b = d.world().CreateEntity("bubble").AddComponent<Counting_Bubble>();
    auto& fill = b.entity().AddComponent<eng::Image>();
    b.imgFillAmount = &fill;
    b.selfTimer = 1;
    d.Seconds(2);
    EXPECT_EQ(b.timeOuts, 0);  // maxTimer 0
    // A full time lets the countdown run. The fill near 0.5 after half a second shows that the two
    // seconds spent at maxTimer 0 used up nothing of selfTimer.
    b.maxTimer = 1;
    d.Seconds(0.5);
    EXPECT_NEAR(fill.fillAmount(), 0.5f, 0.05f);
    d.Seconds(1);
    EXPECT_EQ(b.timeOuts, 1);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0);
    // The countdown already stands at zero here, so this extra second would catch a time-out
    // raised again on later frames.
    d.Seconds(1);
    EXPECT_EQ(b.timeOuts, 1);
}

TEST(BaseAlertTest, EmptyTextKeepsThePreviousCount) {
    testing_support::Driver d;
    eng::Entity& badge = d.world().CreateEntity("badge");
    auto& count = badge.AddComponent<eng::Text>();
    auto& alert = d.world().CreateEntity("alert").AddComponent<game::Base_Alert>(&badge, &count);
    EXPECT_FALSE(badge.activeSelf());
    alert.Show("3");
    alert.Hide();
    // Showing without a text must bring the badge back and leave the "3" from the first call in
    // place.
    alert.Show();
    EXPECT_TRUE(badge.activeSelf());
    EXPECT_EQ(count.text, "3");
}

// The override leaves out the base call, so a tap is counted but the base class's own reaction to
// it is skipped.
class Silent_Button : public game::Base_Button {
public:
    int taps = 0;
    void OnButtonTap() override { ++taps; }
};

struct ButtonsTest : ui_testing::UIFixture {
    game::Tap_Blocker* blocker = nullptr;
    ButtonsTest() {
        eng::Entity& overlay = world().CreateEntity("TapBlock", &canvasEntity->transform());
        overlay.AddComponent<eng::UIRect>();
        overlay.AddComponent<eng::Image>().color = {0, 0, 0, 0};
        // The overlay starts inactive so that the first tap of a test can reach its button.
        overlay.SetActive(false);
        blocker = &canvasEntity->AddComponent<game::Tap_Blocker>();
        blocker->objTapBlock = &overlay;
    }
    // Buttons are 200 wide, so two placed at x 300 and x 700 cannot overlap and a tap hits one of
    // them.
    eng::Button& MakeButton(eng::Vec2 at) {
        eng::Image& img = Panel("Button", nullptr, at, {200, 100});
        return img.entity().AddComponent<eng::Button>();
    }
};

TEST_F(ButtonsTest, AButtonPressBlocksASecondPressForOneAndAHalfSeconds) {
    eng::Button& shop = MakeButton({300, 300});
    eng::Button& other = MakeButton({700, 300});
    int otherClicks = 0;
    // This button has a plain click listener and no Base_Button, so a lost tap is due to the
    // blocker and not to the button itself.
    other.onClick.Add([&] { ++otherClicks; });
    shop.entity().AddComponent<game::Base_Button>().btn = &shop;
    d.Frames(1);
    d.Tap(Px({300, 300}));
    EXPECT_TRUE(blocker->isBlocking());
    d.Tap(Px({700, 300}));
    EXPECT_EQ(otherClicks, 0);
    // 1.6 seconds is just past the block of one and a half.
    d.Seconds(1.6);
    d.Tap(Px({700, 300}));
    EXPECT_EQ(otherClicks, 1);
}

TEST_F(ButtonsTest, AnOverrideWithoutTheBaseBlocksNothing) {
    eng::Button& portal = MakeButton({300, 300});
    auto& b = portal.entity().AddComponent<Silent_Button>();
    b.btn = &portal;
    d.Frames(1);
    d.Tap(Px({300, 300}));
    EXPECT_EQ(b.taps, 1);
    EXPECT_FALSE(blocker->isBlocking());
}

TEST_F(ButtonsTest, CoolDownHoldsTheButtonAndDeactivationEndsIt) {
    eng::Button& b = MakeButton({300, 300});
    auto& ext = b.entity().AddComponent<game::ButtonExtention>();
    ext.disableGraphicOnCoolDown = true;
    eng::Entity& lock = world().CreateEntity("lock");
    ext.lockObjects = {&lock};
    d.Frames(1);
    EXPECT_FALSE(lock.activeSelf());
    d.Tap(Px({300, 300}));
    EXPECT_FALSE(b.interactable);
    d.Seconds(0.6);
    EXPECT_TRUE(b.interactable);
    EXPECT_TRUE(b.entity().GetComponent<eng::Image>()->enabled());
    d.Tap(Px({300, 300}));
    // Deactivating in the middle of the second cool-down gives interactable back at once, without
    // waiting for the time to run out.
    b.entity().SetActive(false);
    EXPECT_TRUE(b.interactable);
    EXPECT_FALSE(b.entity().GetComponent<eng::Image>()->enabled());  // stays off, as it was
    ext.OnClickButton();  // inactive: no cool-down
    EXPECT_FALSE(ext.isCoolingDown());
}

// The members are built in the order they are declared, and later ones use earlier ones: the
// banner takes the animator, which needs the entity, which needs the driver's world. Keep that
// order.
struct BannerTest : ::testing::Test {
    testing_support::Driver d;
    eng::Entity& e = d.world().CreateEntity("Banner");
    eng::Entity& text = d.world().CreateEntity("Objective", &e.transform());
    eng::Animator& anim = e.AddComponent<eng::Animator>(game::panel_animations::Banner());
    game::Cut_In_Action_Yes& banner = e.AddComponent<game::Cut_In_Action_Yes>(&anim, nullptr);
    int closes = 0;
    BannerTest() {
        banner.txtObjective = &text.AddComponent<eng::Text>();
        game::Cut_In_Action_Yes::onActionYesCutInEnd.Add([this] { ++closes; });
    }
};

TEST_F(BannerTest, ZeroTimeClosesWithinTheCall) {
    EXPECT_FALSE(anim.enabled());
    // No time is advanced after this call, so the end event and the animator's switch-off must
    // both happen inside it.
    banner.ShowCutIn(0, "Cut 5 trees");
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(anim.GetInteger("key"), 1);
    EXPECT_FALSE(anim.enabled());
    EXPECT_EQ(banner.txtObjective->text, "Cut 5 trees");
    EXPECT_EQ(game::Cut_In_Action_Yes::Of(d.world()), &banner);
}

TEST_F(BannerTest, SlowMotionStretchesTheBanner) {
    game::Debugger::SetSlowMotion(true);
    banner.ShowCutIn(1);
    EXPECT_EQ(anim.GetInteger("key"), 0);
    // A one-second banner is still open after 9.8 seconds and closed after 10.2, so slow motion
    // stretches its time about tenfold.
    d.Seconds(9.8);
    EXPECT_EQ(closes, 0);
    d.Seconds(0.4);
    EXPECT_EQ(closes, 1);
}

TEST_F(BannerTest, ASecondShowRestartsTheTime) {
    banner.ShowCutIn(1);
    d.Seconds(0.8);
    banner.ShowCutIn(1);
    // 1.6 seconds have passed since the first show but 0.8 since the second, so a close here would
    // mean the old time was still running.
    d.Seconds(0.8);
    EXPECT_EQ(closes, 0);
    d.Seconds(0.3);
    EXPECT_EQ(closes, 1);
}

TEST_F(ButtonsTest, AutoScrollTakesOverFromTheCurrentPosition) {
    eng::Entity& view = Element("View", nullptr, {540, 960}, {600, 600}).entity();
    auto& scroll = view.AddComponent<eng::ScrollView>();
    eng::Entity& content = world().CreateEntity("Content", &view.transform());
    auto& rect = content.AddComponent<eng::UIRect>();
    // Both vertical anchors sit at the top, so sizeDelta's 2000 is the content's full height.
    // Against a 600-high view that leaves 1400 to scroll.
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.pivot = {0.5f, 1};
    rect.sizeDelta = {0, 2000};
    scroll.content = &rect;
    auto& auto_ = view.AddComponent<game::Auto_Scroll>();
    auto_.scrollRect = &scroll;
    scroll.SetVerticalNormalizedPosition(0);
    auto_.AutoScrollToTop();
    // Half the way in a quarter of a second means the default scroll takes about half a second, so
    // the later wait of 0.6 covers a whole one.
    d.Seconds(0.25);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.5f, 0.05f);
    auto_.AutoScrollToBottom();
    EXPECT_NEAR(auto_.currentPos, 0.5f, 0.05f);
    d.Seconds(0.6);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0, 1e-3);
    EXPECT_FALSE(auto_.isScrolling);
    // With a zero time the scroll must reach its end within a single frame.
    auto_.lerpTimer = 0;
    auto_.AutoScrollToTop();
    d.Frames(1);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1, 1e-3);
}

}  // namespace
