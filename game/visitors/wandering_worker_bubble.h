#pragma once
// The bubble over visitors waiting at the King. Its newcomer face shows over newcomers who offer
// to join, and a tap on it (or on the first of them) opens the request panel's hire offer. A
// visitor with a role (shop offer, merchant, wise man, daily visitor) grows in under it once and
// its tap is handed to that role's offer (onVisitorOfferTap). The bubble is pooled and goes back
// to its pool once tapped.
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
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

    // The panel below hears these two, so it owns them.
    static inline Request_Panel::OnNewWorkerTap& onNewWorkerTapEvent = Request_Panel::onNewWorkerTapEvent;
    static inline OnRequestBubblePopUp& onRequestBubbleTap = Request_Panel::onRequestBubbleTap;
    static OnRequestBubblePopUp onRequestBubbleShow;
    // A tap on a role visitor's bubble: the role (IAP, Merchant, Wiseman or Dailyman), the step
    // and the visitors; the role's offer panel hears it.
    using OnVisitorOfferTap = eng::StaticEvent<Worker_Group_Type, const Step&, const Walkers&>;
    static OnVisitorOfferTap onVisitorOfferTap;
    OnAutoOrder onAutoOrder;  // this bubble's newcomer face was shown

    eng::Ref<eng::Entity> objBubble;  // the root; active while the bubble offers something
    eng::Ref<eng::Entity> objNormalTapListener;
    eng::Ref<eng::Entity> objNewWorkerNormalBubble;
    eng::Ref<eng::SpriteRenderer> workerIcon;  // tinted red while the village is full
    eng::Ref<Pooling_Returner> pooling_Returner;
    eng::Color redTint{1, 0.35f, 0.3f, 1};
    Step step;
    Walkers workers;

    void OnCreate() override;
    // Placed by the pool: shows the face for these visitors.
    void Initialize(const Step& step, const Walkers& workers);
    // The newcomer tap; automatic ordering calls it with true.
    void OnNewWorkerBtnTap(bool isAutoOrder);
    bool IsBubbleEnable() const { return objBubble && objBubble->activeSelf(); }
    Worker* m_FirstWorker() const;
    // The role the first visitor plays, in the order of the offers: shop offer, merchant, wise
    // man, daily visitor; Null for a newcomer.
    Worker_Group_Type m_VisitorRole() const;
    std::string GetParam2() const { return "hire"; }

private:
    void RefreshNewWorkerBubble(bool isShowRoot);
    void SetCapacityTint(bool isFull);
    void King_onWorkerCapacityChange(bool isFull);
    void Touch_Tap_onBubbleTap(eng::Entity* tapped);
    void Worker_onNewWorkerTap(Worker* worker);
    void RaiseShowOrTap(OnRequestBubblePopUp& event);
    void ReturnToPool();

    bool isShownFull = false;  // the capacity the tint last showed
};

}  // namespace game
