/*
 * Checks how timed speed records in the save become the game's speed factor, the badge text and
 * the fill bar. The fixture wires a Speed component to a bare badge, text and image, raises world
 * init and runs one frame, so each test starts with no record. Tests then grant records through
 * the save's inventory, which refreshes factor and badge at once, and let the driver pass time to
 * watch them count down and end. The save's boost flag and slow motion also act on the factor, but
 * not on the records' time.
 */
#include "game/visitors/speed.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/world.h"
#include "game/foundation/ads.h"
#include "game/foundation/debugger.h"
#include "game/foundation/world_signals.h"
#include "support/driver.h"
#include "support/game_holder.h"
#include "support/temp_data_folder.h"

using game::Debugger;
using game::Speed;
using game::Speed_Inventory;

namespace {

constexpr const char* kWiseman = "wisemanSpeed";

class SpeedTest : public ::testing::Test {
protected:
    // The save needs its first entry before anything calls records(), which takes the front of
    // that list. The widgets are assigned before init is raised, so Speed has them from its first
    // frame.
    SpeedTest() {
        save->datas.emplace_back();
        settings->gameSettingData.iapSpeedBoostMultiplier = 2;
        testing_support::AddHolder(d.world(), save, settings);
        eng::Entity& badge = d.world().CreateEntity("badge");
        eng::Entity& texts = d.world().CreateEntity("texts");
        speed = &d.world().CreateEntity("Speed").AddComponent<Speed>();
        speed->objWisemanSpeedHUD = &badge;
        speed->txtSpeedMultiplier = &texts.AddComponent<eng::Text>();
        speed->imgFillAmount = &texts.AddComponent<eng::Image>();
        game::World_Signals::onInit.Invoke();
        d.Frames(1);
    }
    Speed_Inventory& records() { return save->datas.front().speed_Inventory; }
    bool badgeShown() { return speed->objWisemanSpeedHUD->activeSelf(); }
    const std::string& badgeText() { return speed->txtSpeedMultiplier->text; }
    float bar() { return speed->imgFillAmount->fillAmount(); }

    testing_support::TempDataFolder folder;
    testing_support::Driver d;
    std::shared_ptr<game::Save> save = std::make_shared<game::Save>();
    std::shared_ptr<game::Game_Settings> settings = std::make_shared<game::Game_Settings>();
    Speed* speed = nullptr;
};

// The factor starts at 1 and adds each record: 1 + 1 + 0.5 = 2.5. The badge shows the records' sum
// alone, 1.5.
TEST_F(SpeedTest, MultipliersAddUpInTheFactorAndTheBadgeButTheBoostOnlyInTheFactor) {
    EXPECT_FALSE(badgeShown());
    EXPECT_FLOAT_EQ(Debugger::speedChange(), 1);
    records().AddSpeedMultiplier(kWiseman, 300, 1);
    records().AddSpeedMultiplier("other", 200, 0.5f);
    EXPECT_FLOAT_EQ(Debugger::speedChange(), 2.5f);
    EXPECT_TRUE(badgeShown());
    EXPECT_EQ(badgeText(), "x1.5");
    save->isSpeedBoostActive = true;
    // The flag was written straight into the save, so the factor has to be recalculated by hand; a
    // grant does this by itself.
    speed->SpeedCalculate();
    EXPECT_FLOAT_EQ(Debugger::speedChange(), 3.5f);  // the boost of 2 adds one whole speed
    EXPECT_EQ(badgeText(), "x1.5");
    Debugger::SetSlowMotion(true);
    // Slow motion replaces the factor instead of scaling it: 3.5 becomes 0.1, not 0.35.
    EXPECT_FLOAT_EQ(Debugger::speedChange(), 0.1f);
    d.Seconds(10);  // slow motion or not, the records count engine seconds
    EXPECT_NEAR(records().datas[0].timer, 290, 0.05);
    EXPECT_NEAR(records().datas[1].timer, 190, 0.05);
    Debugger::SetSlowMotion(false);
}

TEST_F(SpeedTest, ARenewalReplacesTimeAndAmountAndKeepsTheBarsWhole) {
    records().AddSpeedMultiplier(kWiseman, 300, 1);
    d.Seconds(100);
    // The bar is time left over full time: (300 - 100) / 300, about 0.67.
    EXPECT_NEAR(bar(), 200.0f / 300, 0.01);
    // A grant under a known uid overwrites its record: 300 seconds rather than 200 + 300, and a
    // multiplier of 2 rather than 1 + 2.
    records().AddSpeedMultiplier(kWiseman, 300, 2);
    ASSERT_EQ(records().datas.size(), 1u);
    EXPECT_FLOAT_EQ(records().datas[0].timer, 300);
    EXPECT_FLOAT_EQ(records().datas[0].maxTimer, 300);
    EXPECT_FLOAT_EQ(records().datas[0].speedMultiplier, 2);
    EXPECT_EQ(badgeText(), "x2");
    records().AddSpeedMultiplier(kWiseman, 600, 2);  // longer than first granted: a full bar
    d.Frames(1);
    EXPECT_FLOAT_EQ(bar(), 1);
}

TEST_F(SpeedTest, ARecordEndsOnItsOwnClockAndTheFactorDropsThatFrame) {
    records().AddSpeedMultiplier(kWiseman, 1, 1);
    records().AddSpeedMultiplier("short", 0.5f, 3);
    // 1 + 1 + 3 = 5. When "short" ends after half a second its 3 goes and 2 is left.
    EXPECT_FLOAT_EQ(Debugger::speedChange(), 5);
    // Equal or not, the one ending first fills the bar.
    EXPECT_EQ(records().GetLowestTimerLeft()->uid, "short");
    d.Seconds(0.5);
    EXPECT_EQ(records().datas.size(), 1u);
    EXPECT_FLOAT_EQ(Debugger::speedChange(), 2);
    d.Seconds(0.6);
    EXPECT_TRUE(records().datas.empty());
    EXPECT_FLOAT_EQ(Debugger::speedChange(), 1);
    EXPECT_FALSE(badgeShown());
    EXPECT_EQ(records().GetLowestTimerLeft(), nullptr);
    // Between equal timers the later row wins.
    Speed_Inventory ties;
    ties.datas = {{"a", 5, 5, 1}, {"b", 5, 5, 1}};
    EXPECT_EQ(ties.GetLowestTimerLeft()->uid, "b");
}

// With no record the badge's clock sleeps; each grant wakes it, also after the last one ran out.
TEST_F(SpeedTest, AGrantAfterTheLastRanOutCountsDownAgain) {
    EXPECT_TRUE(speed->updatesAsleep());
    // The second round matters most: it starts with the clock asleep after a record ran out, not
    // fresh from init.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        records().AddSpeedMultiplier(kWiseman, 1, 1);
        EXPECT_FALSE(speed->updatesAsleep());
        d.Seconds(0.5);
        EXPECT_NEAR(records().datas[0].timer, 0.5, 0.05);
        EXPECT_NEAR(bar(), 0.5, 0.05);
        d.Seconds(0.6);
        EXPECT_TRUE(records().datas.empty());
        d.Frames(1);
        EXPECT_TRUE(speed->updatesAsleep());
        EXPECT_FLOAT_EQ(Debugger::speedChange(), 1);
    }
}

TEST_F(SpeedTest, AVideoStopsTheirClock) {
    auto& ads = d.world().CreateEntity("Ads").AddComponent<game::Ads>();
    d.Frames(1);
    // Granted before the video starts, so a clock that kept running would read 296 after the 4
    // seconds below.
    records().AddSpeedMultiplier(kWiseman, 300, 1);
    bool paid = false;
    ads.ShowVideoAds([&](bool ok) { paid = ok; });
    d.Seconds(4);
    EXPECT_FLOAT_EQ(records().datas[0].timer, 300);
    d.Seconds(2);  // the video ends after 5 s; its last second counts again
    EXPECT_TRUE(paid);
    EXPECT_NEAR(records().datas[0].timer, 299, 0.05);
}

}  // namespace
