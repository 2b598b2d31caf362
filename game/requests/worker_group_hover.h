#pragma once
// The request bubble over a worker group: it keeps the request the deck dealt to its group,
// shows it with one icon for its kind (tinted red when it carries a hint), prices it, and turns
// a tap on the bubble, on one of the group's workers or an automatic order into onTapToOrder,
// which opens the request panel. It asks for a new deal when its request went stale.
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
#include "game/foundation/shared_types.h"
#include "game/requests/request_price.h"
#include "game/units/groups/request.h"

namespace game {

class Worker_Group;
class Object_Resources;
struct Save_Data;

class Worker_Group_Hover : public eng::Component, public Holder_Access {
public:
    // workerType, requestContents, requestOrder, currentWorkerAmount
    using OnRequestBubblePopUp = eng::StaticEvent<const std::string&, const std::string&, int, int>;
    // isAutoTap, the group, this bubble, the request it keeps
    using OnTapToOrder = eng::StaticEvent<bool, Worker_Group*, Worker_Group_Hover*, const Request&>;
    using OnActionAutoOrder = eng::Event<>;

    static OnRequestBubblePopUp onRequestBubbleShow;  // a dealt request is shown
    static OnRequestBubblePopUp onRequestBubbleTap;   // a tap opened it, after onTapToOrder
    static OnTapToOrder onTapToOrder;
    // A dealt request with a price was shown: the rewarded requests above may offer it free.
    using OnPricedRequestShow = eng::StaticEvent<Worker_Group&>;
    static OnPricedRequestShow onPricedRequestShow;
    OnActionAutoOrder onActionAutoOrder;  // raised each time a dealt request is shown

    static constexpr const char* kForceNotEnough = "[FORCE_NOT_ENOUGH]";
    static constexpr const char* kNeedMoreLand = "Need more land!";
    static constexpr int kLastTutorialLockedStep = 2;  // the first tutorial's steps that lock the bubble

    // A group's order started: it reaches only the bubbles of the groups whose shown request it may
    // have taken (the same shared kind of work, another hunt, another heal or birth), which ask again.
    static void HearOrder(const Order& order, Order_Kind kind);

    // --- the dealt request, as the deck made it; the bubble sets its hint to kForceNotEnough ---
    Request request;
    bool isRedIconUsing = false;
    // The cost lines the panel worked out for the request it opened.
    std::vector<Deck_Data::Data::Step::Cost> costs;

    // --- the scene ---
    eng::Ref<Worker_Group> worker_Group;
    eng::Ref<eng::Entity> pivotHover;      // the bubble's root; the bubble shows while it is active
    eng::Ref<eng::Entity> objTapListener;  // carries the collider that takes bubble taps
    eng::Ref<eng::Entity> objRequestAction;
    eng::Ref<eng::Entity> objHoverWood, objHoverStone, objHoverFood, objHoverBuilder, objHoverFarmer, objHoverHunter,
        objHoverBirth, objHoverHeal, objHoverRest;
    std::vector<eng::Ref<eng::SpriteRenderer>> images;  // tinted
    eng::Color redTint{0.9f, 0.2f, 0.15f, 1};

    void OnCreate() override;
    // The bubble of group: it hears the group's asks to show and hide and answers whether it shows.
    void Serve(Worker_Group& group);

    Deck_Data::Data::Step& m_Step() { return request.step; }
    Worker_Group* m_WorkerGroup() const { return worker_Group.get(); }
    bool m_IsRedIconUsing() const { return isRedIconUsing; }

    // The deck's deal for this group: keep it and, when every worker is idle, show it.
    void Deal(const Request& deal);
    // Places the bubble over the workers and switches on the one icon of the request's kind.
    void ReadyToOrder();
    void TurnOnHover();
    void TurnOffHover();
    // Opens the request; isAutoTap for an automatic order.
    void OnTap(bool isAutoTap);
    // A tap on the bubble's tap target; the first tutorial holds it until its bubble step.
    void OnBubbleTap();
    // A tap on one of group's workers opens its request while the bubble shows.
    void OnWorkerTap(const Worker_Group& group);
    void BuilderRecheckRedIcon();

    bool IsBubbleEnable() const;
    bool IsHealOrRestOrPregnantBubbleUsing() const;
    // The request as the shared pricing reads it: one kind and one price for the tint, the
    // rewarded request, the analytics key and the panel's charge.
    Request_Price_Ask Ask() const;
    // The analytics key of the request.
    std::string GetParam2();
    int GetCost();
    bool IsCostEnough();

private:
    std::vector<eng::Ref<eng::Entity>*> Icons();
    bool IsActive(const eng::Ref<eng::Entity>& icon) const { return icon && icon->activeSelf(); }
    bool IsRed() const;
    bool IsOutOfStamina() const;
    void SetTint();
    void RaiseBubbleEvent(const OnRequestBubblePopUp& event);
    // Clears the hint and makes the group deal again; force deals although the bubble shows.
    void AskAgain(bool isForce, bool isHide);

    void Object_Resources_onDead(Object_Resources* node);
    void Object_Resources_onCleaned();
    void Clean_Detector_onCleanedStatic();
    void Inventory_onStoreResource();
    void Panel_onOrderOnResources(Worker_Group* other);
    void Panel_onOrderOnBeasts(Worker_Group* other);
    void Panel_onHealing(Worker_Group* other);
    void Panel_onGaveABirth(Worker_Group* other);
    void HearOtherGroupsOrder(Worker_Group* other, Order_Kind kind);
};

}  // namespace game
