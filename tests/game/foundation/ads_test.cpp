/*
 * Runs the ads component against the local rewarded video service, with scripted failures and
 * outcomes in place of a real network. The component's first frame reads its settings, initialises
 * the service and loads a video; showing one stops game time, and its end sets time going again
 * and has the next one loaded. A result reaches both the caller's own callback and a shared event,
 * and the tests record the two apart. Loads that fail are tried again after growing waits,
 * measured here in game time.
 */
#include "game/foundation/ads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/local_rewarded_video.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "support/driver.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

using game::Ads;
using Outcome = eng::LocalRewardedVideo::ShowOutcome;

namespace {

// Starting is a separate step and not part of the constructor, so a test can first write settings
// or build a world of its own. The service is reached through the component, so video() may be
// used only after Start.
class AdsTest : public ::testing::Test {
protected:
    void Start() {
        d.world().Service<eng::Screen>().SetSize(540, 960);
        ads = &d.world().CreateEntity("Ads").AddComponent<Ads>();
        d.Frames(1);  // the start initialises the service and loads the first video
        Ads::onVideoAdsCallback.Add([this](bool ok) { raised.push_back(ok); });
    }
    // The cast to a reference throws if the component uses another kind of service, so a wrong
    // setup fails here and not in a later check.
    eng::LocalRewardedVideo& video() { return dynamic_cast<eng::LocalRewardedVideo&>(ads->service()); }
    float timeScale() { return d.world().time().timeScale; }
    void Show() {
        ads->ShowVideoAds([this](bool ok) { answers.push_back(ok); });
    }

    testing_support::TempDataFolder folder;
    testing_support::Driver d;
    Ads* ads = nullptr;
    std::vector<bool> answers;  // what the caller was told
    std::vector<bool> raised;   // what everyone heard
};

TEST_F(AdsTest, AWatchedVideoRewardsOnceWhileGameTimeStands) {
    Start();
    ASSERT_TRUE(ads->isVideoAdsReady);
    Show();
    ASSERT_TRUE(video().isShowing());
    EXPECT_EQ(timeScale(), 0);
    const double gameTime = d.world().time().time;
    // The video runs on while the time scale is 0, so its length must not be counted in game time.
    // This stops half a second before its end, and the next second goes past it.
    d.Seconds(eng::LocalRewardedVideo::kVideoSeconds - 0.5);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(d.world().time().time, gameTime);  // game time stood still
    d.Seconds(1);
    EXPECT_FALSE(video().isShowing());
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(raised, std::vector<bool>{true});
    EXPECT_EQ(timeScale(), 1);
    EXPECT_TRUE(ads->isVideoAdsReady);  // the next one is loaded
    // A longer wait shows that the loaded next video does not pay out or answer by itself.
    d.Seconds(10);
    EXPECT_EQ(answers.size(), 1u);
}

// A video that did not play to its reward pays nothing; one that could not play answers false.
TEST_F(AdsTest, ClosedEarlyFailedOrNotLoadedPayNothing) {
    struct Case {
        const char* name;
        bool loadFails;
        Outcome outcome;
        std::vector<bool> told;
    };
    // The cases share one component, started in the first pass, and each leaves a loaded video for
    // the next. An empty list means that nobody is told anything; only showing without a loaded
    // video answers, and it answers false.
    for (const Case& c : {Case{"closed early", false, Outcome::CloseEarly, {}},
                          Case{"failed to show", false, Outcome::FailToShow, {}},
                          Case{"none loaded", true, Outcome::Watch, {false}}}) {
        SCOPED_TRACE(c.name);
        answers.clear();
        raised.clear();
        if (!ads) Start();
        if (c.loadFails) {
            // One scripted failure uses up the load asked for on the next line. The retry two
            // seconds later succeeds, which is why a video is ready again at the end of the case.
            video().ScriptLoadFailures(1);
            ads->LoadRewardedAd();
            EXPECT_FALSE(ads->isVideoAdsReady);
        }
        video().ScriptShow(c.outcome);
        Show();
        d.Seconds(eng::LocalRewardedVideo::kVideoSeconds + 1);
        EXPECT_FALSE(video().isShowing());
        EXPECT_EQ(answers, c.told);
        EXPECT_EQ(raised, c.told);
        EXPECT_EQ(timeScale(), 1);
        d.Seconds(3);  // a failed load is retried after 2 s
        EXPECT_TRUE(ads->isVideoAdsReady);
    }
}

TEST_F(AdsTest, TheOverlaysCloseButtonEndsTheVideoWithoutItsReward) {
    Start();
    Show();
    d.Seconds(1);
    eng::RewardedVideoOverlay* overlay = video().overlay();
    ASSERT_TRUE(overlay);
    ASSERT_TRUE(d.TapUI(overlay->closeButton->entity()));
    EXPECT_FALSE(video().isShowing());
    EXPECT_EQ(timeScale(), 1);
    // Waits out the full length of the closed video, so a reward still due at its normal end would
    // show up here.
    d.Seconds(eng::LocalRewardedVideo::kVideoSeconds);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(raised.empty());
}

// The wait is 2 to the power of the attempt with the exponent held at 6: 2, 4, 8, 16, 32, 64 and
// then 64 again. Eight failures give eight waits, and the ninth load succeeds and sets the attempt
// count back to 0.
TEST_F(AdsTest, FailedLoadsWaitTwiceAsLongEachUpToAMinuteAndASuccessClearsTheCount) {
    Start();
    video().ScriptLoadFailures(8);
    const int before = video().loadCount();
    ads->LoadRewardedAd();
    std::vector<double> waits;
    double last = d.world().time().time;
    // Steps frame by frame and notes the game time between two changes of the load count. The call
    // above has already made the first load, so counting starts from before + 1 and ends when the
    // ninth has been made.
    for (int n = before + 1; video().loadCount() < before + 9;) {
        d.Frames(1);
        if (video().loadCount() == n) continue;
        n = video().loadCount();
        waits.push_back(d.world().time().time - last);
        last = d.world().time().time;
    }
    ASSERT_EQ(waits.size(), 8u);
    const std::vector<double> want{2, 4, 8, 16, 32, 64, 64, 64};
    // A load can only be noticed at the end of a frame, so the waits are compared with a small
    // tolerance.
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(waits[i], want[i], 0.05) << i;
    EXPECT_TRUE(ads->isVideoAdsReady);
    EXPECT_EQ(ads->retryAttempt, 0);
    EXPECT_FLOAT_EQ(Ads::RetryDelay(1), 2);
}

// The first case is accepted whole: a key of 86 characters and a unit id of 16 lowercase hex
// digits. The others fail by a key of 80 characters with dashes, an id in capitals, an id of 15
// digits, and text that is not JSON. What is refused reads as unset, and the component still
// starts.
TEST_F(AdsTest, SettingsOfTheWrongFormAreLeftUnsetAndTheKeyIsNeverLogged) {
    const std::string key(86, 'K');
    const std::string badKey = "not-a-key-" + std::string(70, 'q');
    struct Case {
        std::string json, sdkKey, unit;
    };
    for (const Case& c : {Case{R"({"sdkKey":")" + key + R"(","adUnitIdAndroid":"0123456789abcdef"})", key, "0123456789abcdef"},
                          Case{R"({"sdkKey":")" + badKey + R"(","adUnitIdAndroid":"0123456789ABCDEF"})", "", ""},
                          Case{R"({"adUnitIdAndroid":"0123456789abcde"})", "", ""}, Case{"{not json", "", ""}}) {
        SCOPED_TRACE(c.json);
        testing_support::LogCapture log;
        // The file must be written before the component's first frame, as the settings are read
        // when it starts. A new world for each case makes sure they are read again.
        folder.files().WriteText(Ads::kSettingsFile, c.json);
        testing_support::Driver local;
        Ads& a = local.world().CreateEntity("Ads").AddComponent<Ads>();
        local.Frames(1);
        EXPECT_EQ(a.sdkKey, c.sdkKey);
        EXPECT_EQ(a.adUnitId(), c.unit);
        auto& service = dynamic_cast<eng::LocalRewardedVideo&>(a.service());
        EXPECT_EQ(service.sdkKey(), c.sdkKey);
        EXPECT_FALSE(log.Contains(badKey));
        // Consent not given, not age-restricted, do not sell.
        EXPECT_FALSE(service.privacy().consent);
        EXPECT_FALSE(service.privacy().ageRestricted);
        EXPECT_TRUE(service.privacy().doNotSell);
        EXPECT_TRUE(a.isVideoAdsReady);  // the stand-in serves without them
    }
}

}  // namespace
