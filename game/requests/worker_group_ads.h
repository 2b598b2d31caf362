#pragma once
// The countdown of a rewarded request over a worker group: a bar that empties in game time.
// What the request grants is the request panel's business; the countdown runs to its end.
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class Animator_Controller;
class Worker_Group;

class Worker_Group_Ads : public eng::Component, public Holder_Access {
public:
    // workerType, requestContents ("rewardedRequest"), requestOrder, currentWorkerAmount
    using OnRewardedRequestPop = eng::StaticEvent<const std::string&, const std::string&, int, int>;
    using OnTimeOut = eng::StaticEvent<Worker_Group*>;

    static OnRewardedRequestPop onRewardedRequestPop;
    static OnTimeOut onTimeOut;  // the panel switches its rewarded button off for the group

    static constexpr const char* kRequestContents = "rewardedRequest";

    eng::Ref<eng::Entity> objAdsFillBar;
    eng::Ref<eng::Image> imgAdsFillAmount;
    bool isAdsUsable = false;  // set by UseAdsRequest, which wakes the countdown
    float adsTimeOut = 0;     // seconds of game time left
    float adsTimeOutMax = 0;  // the full time
    eng::Ref<Worker_Group> worker_Group;
    eng::Ref<Animator_Controller> animator_Controller;

    // A second call starts the countdown again.
    void UseAdsRequest();
    float GetFillAmount() const { return adsTimeOutMax > 0 ? adsTimeOut / adsTimeOutMax : 0; }
    void OnUpdate() override;
};

}  // namespace game
