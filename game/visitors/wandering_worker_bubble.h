#pragma once
// The bubble over visitors waiting at the King (or the healer at his house). It has one face per
// kind of visit, chosen from its first visitor's role: a newcomer who offers to join (also the
// explorer visitor), the offer visitor, the merchant, the advice, healer and speed wise men and
// the daily visitor. It starts or shows the visit's countdown, and turns a tap on the bubble or on
// the first visitor into the event that opens that visit's panel. Pooled: it goes back to its pool
// when its visit is tapped or its countdown runs out.
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/base_timer_inventory.h"
#include "game/foundation/deck_data.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/requests/request_panel.h"

namespace game {

class Worker;
class Pooling_Returner;

class Wandering_Worker_Bubble : public eng::Component, public Holder_Access {
public:
    using Step = Deck_Data::Data::Step;
    using Walkers = std::vector<eng::Ref<Worker>>;
    // workerType, requestContents, requestOrder, currentWorkerAmount
    using OnRequestBubblePopUp = Request_Panel::OnRequestBubblePopUp;
    using OnAutoOrder = eng::Event<>;
    using OnBubbleSelfTimer = eng::StaticEvent<Wandering_Worker_Bubble*>;
    using OnTapEvent = eng::StaticEvent<const Step&, const Walkers&>;
    using OnIAPBubblePopUp = eng::StaticEvent<const std::string&>;  // the face's uid

    static constexpr const char* kOfferCode = "IAP_";  // in a step's code: the visit sells a shop offer
    static constexpr const char* kMerchantCountdown = "merchant";
    static constexpr const char* kMerchantStay = "merchant_time_out";
    static constexpr const char* kMerchantStayWithPack = "merchant_time_out_iap";
    static constexpr const char* kWisemanStay = "wiseman_time_out";
    static constexpr const char* kHealCode = "heal";
    static constexpr const char* kSpeedCode = "speed";
    static constexpr float kMerchantAfterOffer = 60;
    static constexpr float kHintAhead = 3;  // a face's feature hint, up the map from the bubble

    // The panel below hears these two, so it owns them.
    static inline Request_Panel::OnNewWorkerTap& onNewWorkerTapEvent = Request_Panel::onNewWorkerTapEvent;
    static inline OnRequestBubblePopUp& onRequestBubbleTap = Request_Panel::onRequestBubbleTap;
    static OnRequestBubblePopUp onRequestBubbleShow;
    // The offers' panels hear these: the starter pack (from the offer visitor, or a merchant
    // carrying it), the merchant's wares, the three wise men and the daily visitor.
    static OnTapEvent onNewWorkerIAPTapEvent, onMerchantTapIAPEvent, onMerchantTapEvent, onWisemanTapEvent,
        onWisemanHealTapEvent, onWisemanSpeedTapEvent, onDailymanTapEvent;
    static OnBubbleSelfTimer onBubbleSelfTimerTap;  // a healer or speed tap: its panel follows the countdown
    static OnIAPBubblePopUp onDailymanBubbleTap, onDailymanBubbleShow, onWisemanSpeedBubbleTap, onWisemanHealBubbleTap,
        onWisemanBubbleTap, onWisemanBubbleShow, onMerchantBubbleShow, onMerchantBubbleTap, onIAPBubbleShow,
        onIAPBubbleTap;
    OnAutoOrder onAutoOrder;  // this bubble's newcomer face was shown

    float selfTimer = 0;  // the healer's or speed wise man's stay, game seconds; 0 when none runs
    eng::Ref<eng::Entity> objBubble;  // the root; active while the bubble offers something
    // The faces and their tap targets, in one order: newcomer, offer visitor, merchant, advice,
    // healer, speed, daily.
    eng::Ref<eng::Entity> objNewWorkerNormalBubble, objNewWorkerIAPBubble, objMerchantBubble, objWisemanBubble,
        objWisemanHealBubble, objWisemanSpeedBubble, objDailymanBubble;
    eng::Ref<eng::Entity> objNormalTapListener, objIAPTapListener, objMerchantTapListener, objWisemanTapListener,
        objWisemanHealTapListener, objWisemanSpeedTapListener, objDailymanTapListener;
    eng::Ref<eng::Text> txtDailymanDayAmount, txtIAPTimer, txtMerchantTimer;
    eng::Ref<eng::SpriteRenderer> imgWisemanReward;  // the advice wise man's gift
    eng::Ref<eng::Image> imgWisemanFill, imgWisemanHealerFill, imgWisemanSpeedFill;
    eng::Ref<eng::SpriteRenderer> workerIcon;  // tinted red while the village is full
    eng::Ref<Pooling_Returner> pooling_Returner;
    eng::Color redTint{1, 0.35f, 0.3f, 1};
    Step step;
    Walkers workers;
    std::string iapUID, merchantUID, wisemanUID, dailymanUID;
    bool isIAPStarterPack = false, isSellItem = false;

    void OnCreate() override;
    void OnUpdate() override;
    // Placed by the pool: shows the face for these visitors.
    void Initialize(const Step& step, const Walkers& workers);
    // A tap on one of the faces' tap targets.
    void OnBubbleTap(const eng::Entity& tapped);
    // The newcomer tap; automatic ordering calls it with true.
    void OnNewWorkerBtnTap(bool isAutoOrder);
    bool IsBubbleEnable() const { return objBubble && objBubble->activeSelf(); }
    Worker* m_FirstWorker() const;
    float m_SelfTimer() const { return selfTimer; }
    Pooling_Returner* m_PoolingReturner() const { return pooling_Returner.get(); }
    // "sellStarterPack", "sellItem" or "hire".
    std::string GetParam2() const;
    // Ends the bubble's visit: no visitors, no countdown, back to its pool.
    void ReturnToPool();

private:
    void RefreshNewWorkerBubble(bool isShowRoot);
    void ShowIAP(Worker& first);
    void ShowMerchant(Worker& first);
    void ShowWiseman(Worker& first);
    void ShowDailyman(Worker& first);
    void ShowNewcomer();
    bool IsOfferDeclined() const;
    void GoWithoutVisitor();
    void SetCapacityTint(bool isFull);
    void King_onWorkerCapacityChange(bool isFull);
    void IAP_Inventory_onTimeChanged(const std::string& uid);
    void Wiseman_Inventory_onTimeChanged(const std::string& uid);
    void Wiseman_Healing_Controller_onReturnWisemanHealerBubble(Worker* healer);
    void Worker_onNewWorkerTap(Worker* worker);
    void OnIAPTap();
    void OnMerchantTap();
    void OnWisemanTap();
    void OnDailymanTap();
    void OnSelfTimerTap(OnIAPBubblePopUp& shown, OnTapEvent& tapped);
    // The tap of a face that ends the visit: hint, the face's two events, the face off, back to the pool.
    void EndWithTap(eng::Entity* face, OnIAPBubblePopUp& tapped, const std::string& uid, OnTapEvent& offer);
    void HintAt(const eng::Entity* at);
    // A newcomer refused for want of room: the worker counter shakes, a builder is pointed at.
    void PointAtNoRoom();
    void RaiseShowOrTap(OnRequestBubblePopUp& event);
    bool IsShowing(const eng::Ref<eng::Entity>& face) const { return face && face->activeSelf(); }
    float TimeLeftOf(Base_Timer_Inventory& list, const std::string& uid) const;

    bool isShownFull = false;  // the capacity the tint last showed
};

}  // namespace game
