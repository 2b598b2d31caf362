// The social platform's reporting: "enter_game" with the content id of each start, and
// "log_events" after every rewarded video with how it really ended.
#include "game/analytics/facebook_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/data_folder.h"
#include "engine/platform/local_rewarded_video.h"
#include "engine/platform/social_platform.h"
#include "engine/render/screen.h"
#include "game/analytics/report_settings.h"
#include "game/foundation/ads.h"
#include "support/driver.h"
#include "support/event_lines.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

namespace {

using game::FacebookController;
using Outcome = eng::LocalRewardedVideo::ShowOutcome;
using testing_support::EventLines;

// Read without a flush, unlike the analytics file: the tests expect a line to be there as soon as
// its event has been reported.
const std::string kFile = game::Report_Settings::kSocialFile;

class FacebookControllerTest : public ::testing::Test {
protected:
    // The "enter_game" line is written during this call. The second start below is checked with no
    // frame run after it.
    FacebookController& Create() { return d.world().CreateEntity("social").AddComponent<FacebookController>(); }
    eng::Json Last() { return EventLines(kFile).back(); }

    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
    testing_support::Driver d;
};

TEST_F(FacebookControllerTest, TheFirstStartInitialisesTheClientAndALaterSceneFindsItReady) {
    // The client is reached through a static call and not through the world, so the test first
    // makes sure that none is there yet.
    EXPECT_EQ(eng::SocialPlatform::Current(), nullptr);
    FacebookController& first = Create();
    ASSERT_NE(eng::SocialPlatform::Current(), nullptr);
    EXPECT_TRUE(eng::SocialPlatform::Current()->IsInitialized());
    // The next scene's controller meets the client of this run of the app.
    d.world().Destroy(first.entity());
    // Lets the destruction finish before the next controller is made. The client outlives the
    // controller that initialised it.
    d.Frames(1);
    Create();
    const auto lines = EventLines(kFile);
    ASSERT_EQ(lines.size(), 2u);
    // The first id belongs to the start that had to initialise the client, the second to a start
    // that found it ready.
    const char* contentIds[] = {FacebookController::kOpenAppInApp, FacebookController::kOpenApp};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(lines[i]["event"], "enter_game");
        EXPECT_EQ(lines[i]["parameters"], (eng::Json{{"fb_content_id", contentIds[i]},
                                                     {"fb_description", "Enter game events."},
                                                     {"fb_success", "1"}}));
        // The version stands beside the parameters here, not as the last of them as in the
        // analytics events.
        EXPECT_EQ(lines[i]["version"], eng::BuildInfo::Version());
    }
}

TEST_F(FacebookControllerTest, EveryVideoAnswerIsReportedWithItsOutcome) {
    d.world().Service<eng::Screen>().SetSize(540, 960);
    auto& ads = d.world().CreateEntity("Ads").AddComponent<game::Ads>();
    Create();
    d.Frames(1);  // the video service starts and loads
    // The scripting calls exist on the local service. If Ads ran on another one, the cast would
    // throw and end the test.
    auto& video = dynamic_cast<eng::LocalRewardedVideo&>(ads.service());
    struct Case {
        const char* name;
        std::function<void()> script;
        const char* description;
        const char* success;
    };
    // Each script sets up only the next show, and an unscripted show plays to its end. A video
    // that fails to show and one that never loaded give the same report.
    const Case cases[] = {
        {"watched", [] {}, "Rewarded video watched", "1"},
        {"closed early", [&] { video.ScriptShow(Outcome::CloseEarly); }, "Rewarded video closed early", "0"},
        {"failed to show", [&] { video.ScriptShow(Outcome::FailToShow); }, "Rewarded video failed", "0"},
        {"none loaded", [&] { video.ScriptLoadFailures(1), ads.LoadRewardedAd(); }, "Rewarded video failed", "0"},
    };
    for (const Case& c : cases) {
        c.script();
        const std::size_t before = EventLines(kFile).size();
        // The callback does nothing, so the report cannot depend on what the caller does with the
        // answer.
        ads.ShowVideoAds([](bool) {});
        d.Seconds(eng::LocalRewardedVideo::kVideoSeconds + 1);
        const auto lines = EventLines(kFile);
        // Exactly one line per video: a missing report and a doubled one both fail here.
        ASSERT_EQ(lines.size(), before + 1) << c.name;
        EXPECT_EQ(lines.back()["event"], "log_events") << c.name;
        EXPECT_EQ(lines.back()["parameters"], (eng::Json{{"fb_content_id", "video_watched_inapp_event"},
                                                         {"fb_description", c.description},
                                                         {"fb_success", c.success}}))
            << c.name;
        // Outlasting the retry gives the next case a loaded video to start from.
        d.Seconds(70);  // a failed load is retried within a minute
    }
}

}  // namespace
