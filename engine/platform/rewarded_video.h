#pragma once
// The rewarded video advertising service as the game sees it: configure and start it, load one
// video for an ad unit, ask whether it is ready, show it; the service answers through its events.
// The local stand-in (local_rewarded_video.h) plays a "video" overlay of our own.
#include <string>

#include "engine/core/event.h"

namespace eng {

class RewardedVideo {
public:
    using UnitEvent = Event<const std::string&>;  // the ad unit id

    virtual ~RewardedVideo() = default;

    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    virtual void Initialize() = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetIsAgeRestrictedUser(bool restricted) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    // Only after IsRewardedAdReady; the outcome comes through the events below.
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

    Event<> onInitialized;
    UnitEvent onLoaded;
    UnitEvent onLoadFailed;
    UnitEvent onDisplayed;
    UnitEvent onClicked;
    UnitEvent onRevenuePaid;
    UnitEvent onHidden;         // the video closed, watched to its end or not
    UnitEvent onDisplayFailed;  // it could not be shown
    UnitEvent onRewardReceived;  // watched long enough: before onHidden
};

}  // namespace eng
