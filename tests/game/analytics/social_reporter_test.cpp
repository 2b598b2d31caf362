// The social platform's reporting: "enter_game" with the content id of each start, and
// "log_events" after every rewarded video with how it really ended; and the offered account
// operations against the local stand-in, whose login lasts across runs of the app.
#include "game/analytics/social_reporter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/platform/local_rewarded_video.h"
#include "engine/platform/local_social_platform.h"
#include "engine/platform/social_platform.h"
#include "engine/render/screen.h"
#include "game/analytics/report_settings.h"
#include "game/foundation/ads.h"
#include "support/driver.h"
#include "support/event_lines.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

namespace {

using game::Social_Reporter;
using Outcome = eng::LocalRewardedVideo::ShowOutcome;
using testing_support::EventLines;

const std::string kFile = game::Report_Settings::kSocialFile;

// Members are destroyed in reverse order of declaration, so the driver and its world go first,
// while the log capture and the data folder still stand. Keep the driver last.
class SocialReporterTest : public ::testing::Test {
protected:
    // Each call makes a fresh entity with its own reporter, so a second call plays the part of a
    // later scene within the same run.
    Social_Reporter& Create() { return d.world().CreateEntity("social").AddComponent<Social_Reporter>(); }
    eng::Json Last() { return EventLines(kFile).back(); }

    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
    testing_support::Driver d;
};

TEST_F(SocialReporterTest, TheFirstStartInitialisesTheClientAndALaterSceneFindsItReady) {
    // No client may exist before the first reporter: this shows that creating the reporter, and
    // not building the driver, sets it up.
    EXPECT_EQ(eng::SocialPlatform::Current(), nullptr);
    Social_Reporter& first = Create();
    ASSERT_NE(eng::SocialPlatform::Current(), nullptr);
    EXPECT_TRUE(eng::SocialPlatform::Current()->IsInitialized());
    // The next scene's controller meets the client of this run of the app.
    d.world().Destroy(first.entity());
    // A frame runs between the old reporter's destruction and the new one's creation, while the
    // client stays.
    d.Frames(1);
    Create();
    const auto lines = EventLines(kFile);
    // An assertion and not an expectation, because the loop below indexes both lines.
    ASSERT_EQ(lines.size(), 2u);
    // In the order of the starts: the one that had to initialise the client comes first, the one
    // that found it ready second.
    const char* contentIds[] = {Social_Reporter::kOpenAppInApp, Social_Reporter::kOpenApp};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(lines[i]["event"], "enter_game");
        // The whole object is compared, so a surplus parameter fails as well as a wrong one.
        // Success is the text "1", not a number.
        EXPECT_EQ(lines[i]["parameters"], (eng::Json{{"fb_content_id", contentIds[i]},
                                                     {"fb_description", "Enter game events."},
                                                     {"fb_success", "1"}}));
        EXPECT_EQ(lines[i]["version"], eng::BuildInfo::Version());
    }
}

TEST_F(SocialReporterTest, EveryVideoAnswerIsReportedWithItsOutcome) {
    d.world().Service<eng::Screen>().SetSize(540, 960);
    auto& ads = d.world().CreateEntity("Ads").AddComponent<game::Ads>();
    // This start writes its own enter_game line, so the file is not empty when the cases begin;
    // they compare against a count taken just before each show.
    Create();
    d.Frames(1);  // the video service starts and loads
    // The cast is to a reference, so any other kind of service throws here and the test ends
    // before a script is used.
    auto& video = dynamic_cast<eng::LocalRewardedVideo&>(ads.service());
    struct Case {
        const char* name;
        std::function<void()> script;
        const char* description;
        const char* success;
    };
    // Each script runs just before its show, and "watched" scripts nothing because a full viewing
    // is the default. A video that fails to show and one that never loaded share the same
    // description; only closing early has a text of its own.
    const Case cases[] = {
        {"watched", [] {}, "Rewarded video watched", "1"},
        {"closed early", [&] { video.ScriptShow(Outcome::CloseEarly); }, "Rewarded video closed early", "0"},
        {"failed to show", [&] { video.ScriptShow(Outcome::FailToShow); }, "Rewarded video failed", "0"},
        {"none loaded", [&] { video.ScriptLoadFailures(1), ads.LoadRewardedAd(); }, "Rewarded video failed", "0"},
    };
    for (const Case& c : cases) {
        c.script();
        const std::size_t before = EventLines(kFile).size();
        ads.ShowVideoAds([](bool) {});
        d.Seconds(eng::LocalRewardedVideo::kVideoSeconds + 1);
        const auto lines = EventLines(kFile);
        ASSERT_EQ(lines.size(), before + 1) << c.name;
        EXPECT_EQ(lines.back()["event"], "log_events") << c.name;
        EXPECT_EQ(lines.back()["parameters"], (eng::Json{{"fb_content_id", "video_watched_inapp_event"},
                                                         {"fb_description", c.description},
                                                         {"fb_success", c.success}}))
            << c.name;
        d.Seconds(70);  // a failed load is retried within a minute
    }
}

TEST_F(SocialReporterTest, TheLoginButtonLogsInOnceTheQueriesFillTheRecordsAndLogoutEndsThem) {
    Social_Reporter& social = Create();
    int successes = 0, callbacks = 0;
    // The event and the callback given to Login are counted apart, so a login that fires one but
    // not the other is noticed.
    Social_Reporter::onLoginSuccess.Add([&] { ++successes; });
    ASSERT_FALSE(social.IsLogin());
    social.GetProfileName();
    EXPECT_TRUE(log.Contains("Get Profile Name >> Error: Not logged in"));
    EXPECT_EQ(social.profileNameData.name, "");
    // Collects every answer to both invitations below. It must stay empty throughout: the first is
    // refused for want of a login, the second succeeds without inviting anyone.
    std::vector<bool> invited;
    social.InviteFriends([&](bool ok, const std::string&) { invited.push_back(ok); });
    EXPECT_TRUE(log.Contains("InviteFriends >> Need login")) << "no invitation without a login";

    social.Login([&] { ++callbacks; });
    EXPECT_TRUE(social.IsLogin());
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(log.Contains("Permission grant: public_profile"));
    EXPECT_TRUE(log.Contains("Permission grant: email"));
    // The button takes the same player through a second login attempt, which must raise no second
    // success event.
    social.SettingPanel_onLoginBtnTap();
    EXPECT_EQ(successes, 1) << "already logged in";
    EXPECT_TRUE(log.Contains("Already login."));

    EXPECT_EQ(social.GetProfileId(), "") << "the id comes in the record, not at once";
    social.GetProfileName();
    social.GetProfilePicture();
    EXPECT_EQ(social.profileIdData.id, eng::LocalSocialPlatform::kLocalPlayerId);
    EXPECT_EQ(social.profileNameData.name, eng::LocalSocialPlatform::kLocalPlayerName);
    EXPECT_EQ(social.profileNameData.id, eng::LocalSocialPlatform::kLocalPlayerId);
    EXPECT_EQ(social.profilePictureData.data.width, 50);
    EXPECT_TRUE(social.profilePictureData.data.is_silhouette);
    EXPECT_EQ(social.GetInstalledFriendsList().size(), 2u);
    EXPECT_TRUE(log.Contains("GetInstalledFriendsList >> Result: "));
    const auto& friends = social.GetNewFriendsList().data;
    ASSERT_EQ(friends.size(), 5u);
    for (const auto& f : friends) {
        // The range is half open: kFriendUidMin may occur, kFriendUidEnd may not.
        EXPECT_GE(f.uid, Social_Reporter::kFriendUidMin);
        EXPECT_LT(f.uid, Social_Reporter::kFriendUidEnd);
    }
    social.InviteFriends([&](bool ok, const std::string&) { invited.push_back(ok); });
    EXPECT_TRUE(log.Contains("Invite success"));
    EXPECT_TRUE(invited.empty()) << "nobody was invited: the caller hears nothing";
    social.Share();
    EXPECT_TRUE(log.Contains("ShareLink Error: No link to share")) << "no link is set";

    // A new run of the app finds the player still logged in; a logout ends it.
    eng::LocalSocialPlatform next(kFile, game::Report_Settings::kDefaultMaxEventFileBytes, "0");
    // This second client lives beside the first. After the logout below it must answer false, so
    // it cannot keep the login it found when it was built; it has to follow the shared account
    // record.
    EXPECT_TRUE(next.IsLoggedIn());
    social.Logout();
    EXPECT_FALSE(next.IsLoggedIn());
    social.Logout();
    EXPECT_TRUE(log.Contains("Already logout"));
}

TEST_F(SocialReporterTest, ADamagedAccountRecordReadsAsLoggedOut) {
    // The text breaks off inside "true", so it cannot be parsed. It is written before Create so
    // that the reporter's client meets the damage on its first read.
    ASSERT_TRUE(eng::Files::Current().WriteText(eng::LocalSocialPlatform::kAccountFile, "{\"isLoggedIn\": tru"));
    Social_Reporter& social = Create();
    EXPECT_FALSE(social.IsLogin());
    EXPECT_TRUE(log.Contains("is damaged"));
    // An empty callback is allowed: the login must still go through with nobody to tell.
    social.Login(nullptr);
    EXPECT_TRUE(social.IsLogin()) << "a login writes a sound record again";
}

}  // namespace
