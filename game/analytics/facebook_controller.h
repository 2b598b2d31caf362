#pragma once
// The game's side of the social platform: it initialises the platform's client (kept for the
// whole run of the app), activates the app and sends app events: "enter_game" when the game
// starts ("open_app_event" when the client was initialised already, "open_app_inapp_event" when
// this start initialised it) and "log_events" after every rewarded video with how it ended.
// The client is our local stand-in, which keeps the events in the data folder.
#include <string>

#include "engine/platform/social_platform.h"
#include "engine/scene/component.h"
#include "engine/scene/singleton.h"
#include "game/foundation/ads.h"

namespace game {

class FacebookController : public eng::Component, public eng::Singleton<FacebookController> {
public:
    struct FacebookEventName {
        enum class EventName { VideoWatched = 0, EnterGame = 1 };
    };
    using EventName = FacebookEventName::EventName;
    using eng::Singleton<FacebookController>::Get;
    using eng::Singleton<FacebookController>::Instance;

    static constexpr const char* kEnterGame = "enter_game";
    static constexpr const char* kLogEvents = "log_events";
    static constexpr const char* kOpenApp = "open_app_event";
    static constexpr const char* kOpenAppInApp = "open_app_inapp_event";
    static constexpr const char* kEnterGameDescription = "Enter game events.";
    static constexpr const char* kVideoWatched = "video_watched_inapp_event";

    void OnCreate() override;

    void LogEvent(EventName eventName, const std::string& contentId, const std::string& description, bool isSuccess);
    // Every rewarded video's end, reported with its outcome.
    void Ads_onVideoOutcome(Ads::Video_Outcome outcome);
    static const char* DescriptionOf(Ads::Video_Outcome outcome);
    void InitCallback();
    void OnHideUnity(bool isGameShown);

private:
    eng::SocialPlatform& Client();
    void EnterGame(const char* contentId);
};

}  // namespace game
