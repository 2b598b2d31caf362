// Rewarded videos, shop offers, timed speed and a feature hint in the real play scene across a
// restart: a multiplier doubles the game's speed and counts engine seconds; a video stops both
// its clock and the offers' countdown; a video closed early pays nothing, one watched pays once;
// the countdowns and take counts are saved, the offer takes the time away and then stands
// paused; the starter pack's hint is asked for once per save.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "engine/platform/local_rewarded_video.h"
#include "engine/ui/button.h"
#include "game/foundation/ads.h"
#include "game/foundation/debugger.h"
#include "game/foundation/save.h"
#include "game/onboarding/tutorial.h"
#include "game/onboarding/tutorial_tap_hint.h"
#include "game/visitors/speed.h"
#include "scenario/play_run.h"
#include "support/temp_data_folder.h"

namespace {

using game::Ads;
using game::Debugger;
using game::Tutorial;
using testing_support::Play_Run;

constexpr const char* kWiseman = "wisemanSpeed";
constexpr const char* kPack = "IAP_001";
const eng::Vec3 kBubble{2, 0, 3};

float SpeedLeft(Play_Run& run) { return run.save().GetWorldData()->speed_Inventory.datas.at(0).timer; }
float OfferLeft(Play_Run& run) { return run.save().iap_Inventory.GetData(kPack)->timeLeft; }
bool Pointing(eng::World& world) {
    game::Tutorial_Tap_Hint* hint = game::Tutorial_Tap_Hint::Of(world);
    return hint && hint->IsShown();
}
eng::LocalRewardedVideo& Video() { return dynamic_cast<eng::LocalRewardedVideo&>(Ads::Get()->service()); }

TEST(VideosAndSpeedPlayTest, SpeedOffersAndVideosPlayOnTheirClocksAndAreKeptAcrossARestart) {
    testing_support::TempDataFolder folder;
    eng::SysTime quitAt;
    float speedAtQuit = 0, offerAtQuit = 0;
    {
        Play_Run run;
        ASSERT_TRUE(run.UntilReady());
        ASSERT_TRUE(Ads::Get() && game::Speed::Of(run.world()));
        game::Save_Data& world = *run.save().GetWorldData();
        world.speed_Inventory.AddSpeedMultiplier(kWiseman, 300, 1);
        EXPECT_FLOAT_EQ(Debugger::speedChange(), 2);
        EXPECT_TRUE(game::Speed::Of(run.world())->objWisemanSpeedHUD->activeSelf());
        run.save().iap_Inventory.AddTimeOut(kPack, 600, game::Timeout_Renewal::Keep);
        world.iap_Buy_Count_Per_Map_Inventory.Buy("IAP_002");
        world.iap_Buy_Count_Per_Map_Inventory.Buy("IAP_002");

        run.driver.Seconds(10);
        EXPECT_NEAR(SpeedLeft(run), 290, 0.1);  // engine seconds, not game seconds
        EXPECT_NEAR(OfferLeft(run), 580, 1.01);  // game seconds, twice as many

        std::vector<bool> answers;
        const auto show = [&] { Ads::Get()->ShowVideoAds([&](bool ok) { answers.push_back(ok); }); };
        show();
        const float speedBefore = SpeedLeft(run), offerBefore = OfferLeft(run);
        run.driver.Seconds(2);
        EXPECT_FLOAT_EQ(SpeedLeft(run), speedBefore);
        EXPECT_FLOAT_EQ(OfferLeft(run), offerBefore);
        ASSERT_TRUE(Video().overlay());
        ASSERT_TRUE(run.driver.TapUI(Video().overlay()->closeButton->entity()));
        run.driver.Seconds(eng::LocalRewardedVideo::kVideoSeconds);
        EXPECT_TRUE(answers.empty());
        show();
        run.driver.Seconds(eng::LocalRewardedVideo::kVideoSeconds + 0.5);
        EXPECT_EQ(answers, std::vector<bool>{true});
        EXPECT_EQ(run.driver.world().time().timeScale, 1);

        Tutorial::OnIAPMerchantTutorial(kBubble);
        run.driver.Seconds(Tutorial::kVisitorHintDelay + 0.1);
        EXPECT_TRUE(Pointing(run.world()));
        speedAtQuit = SpeedLeft(run);
        offerAtQuit = OfferLeft(run);
        quitAt = run.driver.clock().UtcNow();
        run.driver.Quit();
        run.driver.Frames(1);
    }
    Play_Run run(quitAt + std::chrono::seconds(100));
    ASSERT_TRUE(run.UntilReady());
    // The multiplier has no catch-up: it resumes with the time it had, less the start's seconds.
    EXPECT_NEAR(SpeedLeft(run), speedAtQuit, 5);
    EXPECT_LT(SpeedLeft(run), speedAtQuit);
    EXPECT_FLOAT_EQ(Debugger::speedChange(), 2);
    // The offer took the time away once and stands paused until its bubble or the shop resumes it.
    EXPECT_NEAR(OfferLeft(run), offerAtQuit - 100, 0.01);
    run.driver.Seconds(5);
    EXPECT_NEAR(OfferLeft(run), offerAtQuit - 100, 0.01);
    run.save().iap_Inventory.ResumeTimeOut(kPack);
    run.driver.Seconds(5);
    EXPECT_NEAR(OfferLeft(run), offerAtQuit - 110, 1.01);
    EXPECT_EQ(run.save().GetWorldData()->iap_Buy_Count_Per_Map_Inventory.GetData("IAP_002")->buyCount, 2);

    Tutorial::OnIAPMerchantTutorial(kBubble);
    run.driver.Seconds(Tutorial::kVisitorHintDelay + 1);
    EXPECT_FALSE(Pointing(run.world()));  // asked for in the first session already
}

}  // namespace
