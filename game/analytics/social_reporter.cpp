/*
 * Reports game starts and rewarded video outcomes to the social platform as app events. A start
 * passes through OnCreate, and through InitCallback as well if the client still has to be
 * initialised, before EnterGame activates the app and logs it. Video outcomes arrive by
 * subscription and go straight to LogEvent. All sending goes through the shared client from
 * Client().
 */
#include "game/analytics/social_reporter.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/local_social_platform.h"
#include "engine/scene/world.h"
#include "game/analytics/report_settings.h"

namespace game {

void Social_Reporter::OnCreate() {
    // Subscribed before the branch below, whose early return would otherwise skip it.
    Listen(Ads::onVideoOutcome, [this](Ads::Video_Outcome outcome) { Ads_onVideoOutcome(outcome); });
    eng::SocialPlatform& client = Client();
    if (client.IsInitialized()) {
        EnterGame(kOpenApp);
        return;
    }
    client.Init([this] { InitCallback(); }, [this](bool isGameShown) { OnHideGame(isGameShown); });
}

// The client lives in the platform's static slot, not in this component, so a later reporter finds
// it there with its initialised state. Settings are read only when the slot is empty.
eng::SocialPlatform& Social_Reporter::Client() {
    if (!eng::SocialPlatform::Current())
        eng::SocialPlatform::Install(std::make_shared<eng::LocalSocialPlatform>(
            Report_Settings::kSocialFile, Report_Settings::Read().maxEventFileBytes, eng::BuildInfo::Version()));
    return *eng::SocialPlatform::Current();
}

void Social_Reporter::InitCallback() {
    // A failed initialisation ends here with a warning: the app is not activated and no
    // "enter_game" is logged.
    if (!Client().IsInitialized()) {
        eng::Log::Warning("Failed to initialise the social client");
        return;
    }
    EnterGame(kOpenAppInApp);
}

// Shared by both start routes; contentId is what tells them apart in the logged event.
void Social_Reporter::EnterGame(const char* contentId) {
    Client().ActivateApp();
    LogEvent(EventName::EnterGame, contentId, kEnterGameDescription, true);
    eng::Log::Info("Social_Reporter >> Initialize success");
}

void Social_Reporter::OnHideGame(bool isGameShown) { world().time().timeScale = isGameShown ? 1.0f : 0.0f; }

void Social_Reporter::LogEvent(EventName eventName, const std::string& contentId, const std::string& description,
                                  bool isSuccess) {
    const char* name = eventName == EventName::VideoWatched ? kLogEvents : kEnterGame;
    eng::Log::Info(std::string("Social_Reporter >> LogEvent >> eventName: ") + name + ", ContentID: " + contentId +
                   ", Description: " + description + ", isSuccess: " + (isSuccess ? "True" : "False"));
    // The parameters travel as text, so the flag is sent as "1" or "0", unlike the True or False
    // of the log line above.
    Client().LogAppEvent(name, {{"fb_content_id", contentId},
                                {"fb_description", description},
                                {"fb_success", isSuccess ? "1" : "0"}});
}

const char* Social_Reporter::DescriptionOf(Ads::Video_Outcome outcome) {
    switch (outcome) {
        case Ads::Video_Outcome::Watched:
            return "Rewarded video watched";
        case Ads::Video_Outcome::ClosedEarly:
            return "Rewarded video closed early";
        case Ads::Video_Outcome::Failed:
            // Failed leaves the switch for the last return, which also answers for a value outside
            // the enum.
            break;
    }
    return "Rewarded video failed";
}

void Social_Reporter::Ads_onVideoOutcome(Ads::Video_Outcome outcome) {
    LogEvent(EventName::VideoWatched, kVideoWatched, DescriptionOf(outcome), outcome == Ads::Video_Outcome::Watched);
}

}  // namespace game
