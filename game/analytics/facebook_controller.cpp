/*
 * Turns the start of the game and the end of each rewarded video into app events for the social
 * platform. OnCreate subscribes to the video outcomes, then reaches EnterGame directly or through
 * InitCallback, depending on whether the client is initialised. Both routes and the video handler
 * end in LogEvent, which sends through the one client that Client() hands out.
 */
#include "game/analytics/facebook_controller.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/local_social_platform.h"
#include "engine/scene/world.h"
#include "game/analytics/report_settings.h"

namespace game {

void FacebookController::OnCreate() {
    Listen(Ads::onVideoOutcome, [this](Ads::Video_Outcome outcome) { Ads_onVideoOutcome(outcome); });
    SetInstance();
    eng::SocialPlatform& client = Client();
    if (client.IsInitialized()) {
        EnterGame(kOpenApp);
        return;
    }
    // EnterGame has to wait for the callback here, as the client is not initialised yet.
    client.Init([this] { InitCallback(); }, [this](bool isGameShown) { OnHideUnity(isGameShown); });
}

// Installs the local client on the first call, and a client already installed is used as it is.
// The size limit is therefore read from the settings only at installation.
eng::SocialPlatform& FacebookController::Client() {
    if (!eng::SocialPlatform::Current())
        eng::SocialPlatform::Install(std::make_shared<eng::LocalSocialPlatform>(
            Report_Settings::kSocialFile, Report_Settings::Read().maxEventFileBytes, eng::BuildInfo::Version()));
    return *eng::SocialPlatform::Current();
}

void FacebookController::InitCallback() {
    // The callback alone does not prove success, so the client's state is asked before any event
    // is sent.
    if (!Client().IsInitialized()) {
        eng::Log::Warning("Failed to Initialize the Facebook SDK");
        return;
    }
    EnterGame(kOpenAppInApp);
}

void FacebookController::EnterGame(const char* contentId) {
    Client().ActivateApp();
    LogEvent(EventName::EnterGame, contentId, kEnterGameDescription, true);
    eng::Log::Info("FacebookController >> Initialize success");
}

// A time scale of 0 halts scaled game time while the game is hidden, and 1 runs it at normal
// speed.
void FacebookController::OnHideUnity(bool isGameShown) { world().time().timeScale = isGameShown ? 1.0f : 0.0f; }

void FacebookController::LogEvent(EventName eventName, const std::string& contentId, const std::string& description,
                                  bool isSuccess) {
    // Any value other than VideoWatched goes out as "enter_game".
    const char* name = eventName == EventName::VideoWatched ? kLogEvents : kEnterGame;
    eng::Log::Info(std::string("FacebookController >> LogEvent >> eventName: ") + name + ", ContentID: " + contentId +
                   ", Description: " + description + ", isSuccess: " + (isSuccess ? "True" : "False"));
    Client().LogAppEvent(name, {{"fb_content_id", contentId},
                                {"fb_description", description},
                                {"fb_success", isSuccess ? "1" : "0"}});
}

const char* FacebookController::DescriptionOf(Ads::Video_Outcome outcome) {
    switch (outcome) {
        case Ads::Video_Outcome::Watched:
            return "Rewarded video watched";
        case Ads::Video_Outcome::ClosedEarly:
            return "Rewarded video closed early";
        case Ads::Video_Outcome::Failed:
            break;
    }
    return "Rewarded video failed";
}

void FacebookController::Ads_onVideoOutcome(Ads::Video_Outcome outcome) {
    // Only a fully watched video counts as a success: ClosedEarly sends "log_events" with
    // "Rewarded video closed early" and fb_success "0".
    LogEvent(EventName::VideoWatched, kVideoWatched, DescriptionOf(outcome), outcome == Ads::Video_Outcome::Watched);
}

}  // namespace game
