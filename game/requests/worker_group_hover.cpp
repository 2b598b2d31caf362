/*
 * Turns deals into a visible bubble and taps into opened requests. Deal stores the request, lets
 * ReadyToOrder pick the icon, then tints, announces and prices it; OnTap hides the bubble and
 * raises onTapToOrder. The remaining handlers react to changes elsewhere: they test the bubble's
 * own state and, when its request may be stale, ask the group again, which can end in a fresh
 * Deal. Part of the state lives in the scene itself, in which icons are active and how the images
 * are tinted, so the icon must be chosen before anything is priced.
 */
#include "game/requests/worker_group_hover.h"

#include "game/requests/request_panel.h"

#include "game/foundation/save.h"
#include "game/foundation/tutorial_state.h"
#include "game/presentation/not_enough_cost.h"
#include "game/presentation/sfx_controller.h"
#include "game/units/groups/king_groups.h"
#include "game/units/groups/worker_group.h"
#include "game/units/king.h"
#include "game/units/request_orders.h"
#include "game/units/stamina.h"
#include "game/world/center_point_group.h"
#include "game/world/need_more_land.h"
#include "game/world/object_resources.h"
#include "game/world/object_resources_clean_detector.h"
#include "game/units/worker.h"

namespace game {

Worker_Group_Hover::OnRequestBubblePopUp Worker_Group_Hover::onRequestBubbleShow;
Worker_Group_Hover::OnRequestBubblePopUp Worker_Group_Hover::onRequestBubbleTap;
Worker_Group_Hover::OnTapToOrder Worker_Group_Hover::onTapToOrder;
Worker_Group_Hover::OnPricedRequestShow Worker_Group_Hover::onPricedRequestShow;

// The events heard here are static, so a bubble is told of changes that have nothing to do with
// its group; the handlers filter them. The pivot starts inactive, so nothing shows before the
// first deal.
void Worker_Group_Hover::OnCreate() {
    Listen(Object_Resources_Clean_Detector::onCleanedStatic, [this] { Clean_Detector_onCleanedStatic(); });
    Listen(Object_Resources::onDead, [this](Object_Resources* r) { Object_Resources_onDead(r); });
    Listen(Object_Resources::onCleaned, [this](Object_Resources*) { Object_Resources_onCleaned(); });
    Listen(Inventory::onStoreResource, [this] { Inventory_onStoreResource(); });
    if (pivotHover) pivotHover->SetActive(false);
}

void Worker_Group_Hover::Serve(Worker_Group& group) {
    worker_Group = &group;
    Listen(group.onHideBubble, [this] { TurnOffHover(); });
    Listen(group.onShowBubble, [this] { ReadyToOrder(); });
    // The group keeps this function, so it captures a Ref and not a bare pointer: once the bubble
    // is gone the answer is false.
    group.isBubbleShown = [self = eng::Ref<Worker_Group_Hover>(this)] { return self && self->IsBubbleEnable(); };
}

// --- receiving a deal ---

void Worker_Group_Hover::Deal(const Request& d) {
    Worker_Group* group = worker_Group.get();
    if (!group || d.worker_Group.get() != group) return;
    request = d;
    // The request is already stored at this point. With a worker still busy it is kept, but the
    // bubble is not switched on and no event is raised.
    if (!group->IsAllWorkersIdle()) return;
    // The icon has to come first: SetTint and GetCost both price through Ask, which reads the rest
    // icon. Tinting earlier would price this deal with the icon of the one before.
    ReadyToOrder();
    TurnOnHover();
    SetTint();
    // The pivot, as a newcomer's bubble gives its own: the tutorial's shift brings the finger's tip
    // onto the bubble, drawn at the same height over both.
    if (pivotHover) Tutorial_State::lastGroupHintPosition = pivotHover->transform().position();
    RaiseBubbleEvent(onRequestBubbleShow);
    onActionAutoOrder.Invoke();
    // GetCost gives 0 without a holder, so such a request raises no priced event, just like a free
    // one.
    if (GetCost() >= 1) onPricedRequestShow.Invoke(*group);
}

// Without a hint the images turn white. With one they turn red if farmTier is 99 or the price is
// covered; otherwise they stay white and the hint is overwritten with kForceNotEnough, the mark
// Inventory_onStoreResource later looks for.
void Worker_Group_Hover::SetTint() {
    isRedIconUsing = false;
    eng::Color color = eng::Color::White();
    if (!request.hint.empty()) {
        if (request.farmTier == 99 || IsCostEnough()) {
            color = redTint;
            isRedIconUsing = true;
        } else {
            request.hint = kForceNotEnough;
        }
    }
    for (const eng::Ref<eng::SpriteRenderer>& image : images)
        if (image) image->color = color;
}

// The event is raised even when data is missing: no group reports the Null type, no save reports
// order 0, and no world data reports 0 workers.
void Worker_Group_Hover::RaiseBubbleEvent(const OnRequestBubblePopUp& event) {
    Worker_Group* group = worker_Group.get();
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    Save* save = holder ? holder->m_Save() : nullptr;
    Save_Data* world = save ? save->GetWorldData() : nullptr;
    const std::string type(group ? NameOf(group->m_WorkerGroupType()) : NameOf(Worker_Group_Type::Null));
    event.Invoke(type, GetParam2(), save ? save->requestOrder : 0, world ? world->save_Workers.GetWorkerCount() : 0);
}

// --- placing the bubble and choosing the icon ---

std::vector<eng::Ref<eng::Entity>*> Worker_Group_Hover::Icons() {
    // Gives the addresses of the fields, not copies. A new icon must be added here too, or
    // ReadyToOrder would leave it lit beside the next one.
    return {&objHoverWood,   &objHoverStone, &objHoverFood, &objHoverBuilder, &objHoverFarmer,
            &objHoverHunter, &objHoverBirth, &objHoverHeal, &objHoverRest};
}

void Worker_Group_Hover::ReadyToOrder() {
    Worker_Group* group = worker_Group.get();
    if (pivotHover) {
        const bool hasWorkers = group && !group->workers.empty();
        // The centre is worked out only for a group with at least one worker; otherwise the bubble
        // stands at this component's own position.
        pivotHover->transform().SetPosition(hasWorkers ? Center_Point_Group::GetCenterPoint(&group->workers)
                                                       : transform().position());
    }
    for (eng::Ref<eng::Entity>* icon : Icons())
        if (*icon) (*icon)->SetActive(false);
    // The first match wins: healing, birth, exhaustion, then the group's type. A Miner group with
    // neither flag set gets the rest icon at stamina 0 and the stone icon at stamina 3. A type
    // outside the switch lights no icon.
    eng::Ref<eng::Entity>* on = nullptr;
    // Hiding the workers' hurt markers comes with the markers.
    if (request.isHealing) on = &objHoverHeal;
    else if (request.isGaveABirth) on = &objHoverBirth;
    else if (IsOutOfStamina()) on = &objHoverRest;
    else if (group) {
        switch (group->m_WorkerGroupType()) {
            case Worker_Group_Type::Harvester: on = &objHoverFood; break;
            case Worker_Group_Type::Miner: on = &objHoverStone; break;
            case Worker_Group_Type::Woodcutter: on = &objHoverWood; break;
            case Worker_Group_Type::Builder: on = &objHoverBuilder; break;
            case Worker_Group_Type::Farmer: on = &objHoverFarmer; break;
            case Worker_Group_Type::Hunter: on = &objHoverHunter; break;
            default: break;
        }
    }
    if (on && *on) (*on)->SetActive(true);
    if (objRequestAction) objRequestAction->SetActive(true);
}

// A group with no Stamina or no inventory entry counts as rested, so it can still show the icon of
// its type.
bool Worker_Group_Hover::IsOutOfStamina() const {
    Worker_Group* group = worker_Group.get();
    Stamina* stamina = group ? Stamina::Of(*group) : nullptr;
    const Stamina_Inventory::Data* entry = stamina ? stamina->m_StaminaInventory() : nullptr;
    return entry && entry->stamina <= 0;
}

void Worker_Group_Hover::TurnOnHover() {
    if (pivotHover) pivotHover->SetActive(true);
    if (SFX_Controller* sfx = SFX_Controller::Get()) sfx->PlayBubbleShow(transform().position());
}

// Only the pivot goes off. The icon and the tint keep their state, so OnTap can hide the bubble
// and still report the right kind to analytics afterwards.
void Worker_Group_Hover::TurnOffHover() {
    if (pivotHover) pivotHover->SetActive(false);
}

bool Worker_Group_Hover::IsBubbleEnable() const { return pivotHover && pivotHover->activeSelf(); }

bool Worker_Group_Hover::IsHealOrRestOrPregnantBubbleUsing() const {
    return IsActive(objHoverBirth) || IsActive(objHoverHeal) || IsActive(objHoverRest);
}

// Reads the colour the images really carry, not isRedIconUsing; a single image in redTint is
// enough.
bool Worker_Group_Hover::IsRed() const {
    for (const eng::Ref<eng::SpriteRenderer>& image : images)
        if (image && image->color == redTint) return true;
    return false;
}

// --- the kind and the price ---

Request_Price_Ask Worker_Group_Hover::Ask() const {
    Request_Price_Ask ask;
    // Points into this bubble's request instead of copying it, so an ask should be used at once:
    // the next deal overwrites the step beneath it.
    ask.step = &request.step;
    ask.group = worker_Group.get();
    ask.tier = request.tier;
    ask.isCleanUpStump = request.isCleanUpStump;
    ask.isHealing = request.isHealing;
    // Resting is not part of the dealt request. It comes from the icon ReadyToOrder chose, so a
    // change of stamina alters the kind and price only when ReadyToOrder runs again.
    ask.isResting = IsActive(objHoverRest);
    ask.isGaveABirth = request.isGaveABirth;
    ask.isRepair = request.isRepair;
    ask.isMarble = request.isMarble;
    ask.beastLv = request.beastLv;
    return ask;
}

// A builder's upgrade and a rest report their own kinds: counted as hunts they would disagree
// with the request the panel opens and charges.
std::string Worker_Group_Hover::GetParam2() { return AnalyticsKey(RequestKindOf(Ask(), WorldData())); }

int Worker_Group_Hover::GetCost() {
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    return holder && worker_Group ? PriceOf(*holder, Ask()).ChargedQuantity() : 0;
}

// Missing data counts as covered, so a hinted request then turns red instead of being marked
// kForceNotEnough.
bool Worker_Group_Hover::IsCostEnough() {
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    Save_Data* world = WorldData();
    return !holder || !world || !worker_Group || IsPriceCovered(*world, PriceOf(*holder, Ask()));
}

// --- opening the request ---

void Worker_Group_Hover::OnTap(bool isAutoTap) {
    Worker_Group* group = worker_Group.get();
    if (!group) return;
    // Done before the early exits, so even a tap that opens nothing clears the group's mark.
    if (Save_Data* world = WorldData()) world->build_Order_Inventory.UnmarkAsMark(group->buildIndex);
    if (King::IsAnyWorkerGroupUsingRequestPanel(world())) return;
    Action_Positions* place = group->m_KingIdlePositions();
    if (place && place->m_IsTemporary()) return;
    const bool red = IsRed();
    // An automatic order is dropped when the bubble is hidden. For a tap on a worker, OnWorkerTap
    // has made the same test before calling.
    if (isAutoTap && !IsBubbleEnable()) return;
    if (!isAutoTap && !red)
        if (Base_Object* first = group->m_FirstWorkers())
            if (Request_Panel* panel = Request_Panel::Of(this->world()))
                panel->OnHintBuilder(first->transform().position() + eng::Vec3{0, 0, 1}, 0);
    // Only a red Builder bubble can be stopped here; a red bubble of another type goes on to open
    // its request. With no Need_More_Land in the world, the builder is treated as lacking land.
    if (red && group->m_WorkerGroupType() == Worker_Group_Type::Builder) {
        Need_More_Land* land = Need_More_Land::Of(this->world());
        if (!land || land->IsBuilderNotHadInList(group->m_FirstWorkers())) {
            if (Not_Enough_Cost* toast = Not_Enough_Cost::Of(this->world())) toast->Show(kNeedMoreLand);
            // Nobody will answer this bubble for the automatic order: as a declined request does,
            // the builder gives its place to a group waiting for one (the cutters who clear the
            // land), or every place could end up held by builders with nothing to build.
            if (isAutoTap) group->GoOutToTemporaryIdlePosition();
            return;
        }
    }
    // Hidden before the event goes out: if a handler causes a new deal, hiding afterwards would
    // close the bubble that deal had just shown.
    TurnOffHover();
    onTapToOrder.Invoke(isAutoTap, group, this, request);
    RaiseBubbleEvent(onRequestBubbleTap);
}

void Worker_Group_Hover::OnBubbleTap() {
    if (Tutorial_State::IsFirstTutorialOpening(kLastTutorialLockedStep)) return;
    OnTap(false);
}

void Worker_Group_Hover::OnWorkerTap(const Worker_Group& group) {
    if (&group == worker_Group.get() && IsBubbleEnable()) OnTap(false);
}

// --- asking for a new deal ---

void Worker_Group_Hover::AskAgain(bool isForce, bool isHide) {
    // Both steps come before the ask because the group may deal at once. Done later, they would
    // wipe the new request's hint and hide its bubble.
    request.hint.clear();
    if (isHide) TurnOffHover();
    if (Worker_Group* group = worker_Group.get()) group->CheckIsReadyToOrder(isForce, false);
}

void Worker_Group_Hover::BuilderRecheckRedIcon() {
    Worker_Group* group = worker_Group.get();
    if (!group || group->m_WorkerGroupType() != Worker_Group_Type::Builder) return;
    AskAgain(true, true);
}

void Worker_Group_Hover::HearOrder(const Order& order, Order_Kind kind) {
    Worker_Group* ordered = order.Group();
    if (!ordered) return;
    King_Groups& roster = King_Groups::Of(ordered->world());
    // A bubble asking again may make the deck deal, which may change the roster.
    std::vector<eng::Ref<Worker_Group>> groups = roster.worker_Groups;
    groups.insert(groups.end(), roster.temporary_Groups.begin(), roster.temporary_Groups.end());
    for (const eng::Ref<Worker_Group>& g : groups) {
        if (!g || g.get() == ordered) continue;
        if (Worker_Group_Hover* bubble = g->entity().GetComponent<Worker_Group_Hover>())
            bubble->HearOtherGroupsOrder(ordered, kind);
    }
}

void Worker_Group_Hover::HearOtherGroupsOrder(Worker_Group* other, Order_Kind kind) {
    switch (kind) {
        case Order_Kind::Work:
            return Panel_onOrderOnResources(other);
        case Order_Kind::Hunt:
            return Panel_onOrderOnBeasts(other);
        case Order_Kind::Heal:
            return Panel_onHealing(other);
        case Order_Kind::Birth:
            return Panel_onGaveABirth(other);
    }
}

void Worker_Group_Hover::Panel_onGaveABirth(Worker_Group* other) {
    // Forced and not hidden: the bubble stays up while the group is asked to deal over it.
    if (other != worker_Group.get() && IsActive(objHoverBirth)) AskAgain(true, false);
}

void Worker_Group_Hover::Panel_onHealing(Worker_Group* other) {
    if (other != worker_Group.get() && IsActive(objHoverHeal)) AskAgain(true, false);
}

void Worker_Group_Hover::Panel_onOrderOnBeasts(Worker_Group* other) {
    Worker_Group* group = worker_Group.get();
    if (other != group && IsBubbleEnable() && group && group->m_WorkerGroupType() == Worker_Group_Type::Hunter)
        AskAgain(true, false);
}

// Only Builder and Farmer groups react, and only to an order by their own type. When one Farmer
// group starts work, another Farmer bubble asks again; a Miner bubble keeps its request whichever
// group was ordered.
void Worker_Group_Hover::Panel_onOrderOnResources(Worker_Group* other) {
    Worker_Group* group = worker_Group.get();
    if (!other || !group || other == group || !IsBubbleEnable()) return;
    const Worker_Group_Type mine = group->m_WorkerGroupType();
    const bool shared = mine == Worker_Group_Type::Builder || mine == Worker_Group_Type::Farmer;
    if (shared && other->m_WorkerGroupType() == mine) AskAgain(true, false);
}

// Reacts only to the mark SetTint left. Hiding the bubble first lets the ask go unforced, and
// since AskAgain clears the mark, further stored resources cause no more asks until a new deal
// falls short again.
void Worker_Group_Hover::Inventory_onStoreResource() {
    if (request.hint == kForceNotEnough && IsCostEnough()) AskAgain(false, true);
}

// A red Builder bubble asks again for any dead node, a red Farmer bubble only for one flagged
// m_ObjectResourcesInvisibleBuilt. Other types ignore the event.
void Worker_Group_Hover::Object_Resources_onDead(Object_Resources* node) {
    Worker_Group* group = worker_Group.get();
    if (!group || !IsBubbleEnable() || !IsRed()) return;
    if (group->m_WorkerGroupType() == Worker_Group_Type::Builder) BuilderRecheckRedIcon();
    else if (group->m_WorkerGroupType() == Worker_Group_Type::Farmer && node && node->m_ObjectResourcesInvisibleBuilt())
        AskAgain(true, true);
}

void Worker_Group_Hover::Object_Resources_onCleaned() {
    if (IsBubbleEnable() && IsRed()) BuilderRecheckRedIcon();
}

void Worker_Group_Hover::Clean_Detector_onCleanedStatic() {
    if (!IsBubbleEnable() || !request.isCleanUpStump) return;
    King* king = King::Of(world());
    // While a stump remains the request still stands. A missing King counts as no stump left.
    if (king && king->IsHadAvailableStump()) return;
    TurnOffHover();
    if (Worker_Group* group = worker_Group.get()) group->CheckIsReadyToOrder(false, false);
}

}  // namespace game
