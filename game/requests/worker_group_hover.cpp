#include "game/requests/worker_group_hover.h"

#include <cmath>

#include "game/foundation/currency_type_helper.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/neighbour_design.h"
#include "game/foundation/save.h"
#include "game/foundation/stamina_list.h"
#include "game/foundation/tutorial_progress.h"
#include "game/foundation/worker_request.h"
#include "game/presentation/not_enough_cost.h"
#include "game/presentation/sfx_controller.h"
#include "game/presentation/touch_tap.h"
#include "game/requests/deck_step_runner.h"
#include "game/requests/worker_group.h"
#include "game/requests/worker_group_hover_tap_from_worker.h"
#include "game/units/king.h"
#include "game/units/request_panel_events.h"
#include "game/world/center_point_group.h"
#include "game/world/need_more_land.h"
#include "game/world/object_resources.h"
#include "game/world/object_resources_clean_detector.h"

namespace game {

Worker_Group_Hover::OnRequestBubblePopUp Worker_Group_Hover::onRequestBubbleShow;
Worker_Group_Hover::OnRequestBubblePopUp Worker_Group_Hover::onRequestBubbleTap;
Worker_Group_Hover::OnTapToOrder Worker_Group_Hover::onTapToOrder;

Currency_Type Request_Cost_Line::Currency() const {
    return Currency_Type_Helper::GetCurrencyTypeFromSpreadSheetsItemType(item);
}

void Worker_Group_Hover::OnCreate() {
    Listen(Deck_Step_Runner::onAction, [this](const Deck_Deal& d) { Deck_Step_Runner_onAction(d); });
    Listen(Touch_Tap::onWorkerGroupBubbleTap, [this](eng::Entity* e) { Touch_Tap_onWorkerGroupBubbleTap(e); });
    Listen(Worker_Group_Hover_Tap_From_Worker::onWorkerTap, [this](Worker_Group_Base* g) { Worker_onWorkerTap(g); });
    Listen(Object_Resources_Clean_Detector::onCleanedStatic, [this] { Clean_Detector_onCleanedStatic(); });
    Listen(Object_Resources::onDead, [this](Object_Resources* r) { Object_Resources_onDead(r); });
    Listen(Object_Resources::onCleaned, [this](Object_Resources*) { Object_Resources_onCleaned(); });
    Listen(Inventory::onStoreResource, [this] { Inventory_onStoreResource(); });
    Listen(Request_Panel_Events::onOrderOnResources,
           [this](Worker_Group_Base* g, const Resource_List&, bool, bool, int, int, bool, bool, const Resource_List&) {
               Panel_onOrderOnResources(g);
           });
    Listen(Request_Panel_Events::onOrderOnBeasts, [this](Worker_Group_Base* g, const Beast_List&) { Panel_onOrderOnBeasts(g); });
    Listen(Request_Panel_Events::onHealing,
           [this](Worker_Group_Base* g, const Resource_List&, bool, bool, int, int, bool, bool, const Resource_List&) {
               Panel_onHealing(g);
           });
    Listen(Request_Panel_Events::onGaveABirth,
           [this](Worker_Group_Base* g, const Resource_List&, bool, bool, int, int, bool, bool, const Resource_List&) {
               Panel_onGaveABirth(g);
           });
    if (pivotHover) pivotHover->SetActive(false);
}

// --- receiving a deal ---

void Worker_Group_Hover::Deck_Step_Runner_onAction(const Deck_Deal& d) {
    Worker_Group* group = worker_Group.get();
    if (!group || d.worker_Group.get() != group) return;
    step = d.step;
    tier = d.upgradeTier;
    isGaveABirth = d.isGaveABirth;
    isTreasureHole = d.isTreasureHole;
    isCleanUpStump = d.isCleanUpStump;
    farmTier = d.farmTier;
    isHealing = d.isHealing;
    beastLv = d.beastLv;
    hint = d.hint;
    isRepair = d.isRepair;
    isUpgrade = d.isUpgrade;
    isMarble = d.isCopper;
    if (!group->IsAllWorkersIdle()) return;
    ReadyToOrder();
    TurnOnHover();
    SetTint();
    if (pivotHover) Tutorial_Progress::lastHintPosition = pivotHover->transform().position() + eng::Vec3{0, 0, kHintAbove};
    RaiseBubbleEvent(onRequestBubbleShow);
    onActionAutoOrder.Invoke();
    // Offering the request as a rewarded one (GetCost >= 1) comes with the rewarded-request controller.
}

void Worker_Group_Hover::SetTint() {
    isRedIconUsing = false;
    eng::Color color = eng::Color::White();
    if (!hint.empty()) {
        if (farmTier == 99 || IsCostEnough()) {
            color = redTint;
            isRedIconUsing = true;
        } else {
            hint = kForceNotEnough;
        }
    }
    for (const eng::Ref<eng::SpriteRenderer>& image : images)
        if (image) image->color = color;
}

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
    return {&objHoverWood,   &objHoverStone, &objHoverFood, &objHoverBuilder, &objHoverFarmer,
            &objHoverHunter, &objHoverBirth, &objHoverHeal, &objHoverRest};
}

void Worker_Group_Hover::ReadyToOrder() {
    Worker_Group* group = worker_Group.get();
    if (pivotHover) {
        const bool hasWorkers = group && !group->workers.empty();
        pivotHover->transform().SetPosition(hasWorkers ? Center_Point_Group::GetCenterPoint(&group->workers)
                                                       : transform().position());
    }
    for (eng::Ref<eng::Entity>* icon : Icons())
        if (*icon) (*icon)->SetActive(false);
    eng::Ref<eng::Entity>* on = nullptr;
    // Hiding the workers' hurt markers comes with the markers; the rest icon with the stamina record.
    if (isHealing) on = &objHoverHeal;
    else if (isGaveABirth) on = &objHoverBirth;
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

void Worker_Group_Hover::TurnOnHover() {
    if (pivotHover) pivotHover->SetActive(true);
    if (SFX_Controller* sfx = SFX_Controller::Get()) sfx->PlayBubbleShow(transform().position());
}

void Worker_Group_Hover::TurnOffHover() {
    if (pivotHover) pivotHover->SetActive(false);
}

bool Worker_Group_Hover::IsBubbleEnable() const { return pivotHover && pivotHover->activeSelf(); }

bool Worker_Group_Hover::IsHealOrRestOrPregnantBubbleUsing() const {
    return IsActive(objHoverBirth) || IsActive(objHoverHeal) || IsActive(objHoverRest);
}

bool Worker_Group_Hover::IsRed() const {
    for (const eng::Ref<eng::SpriteRenderer>& image : images)
        if (image && image->color == redTint) return true;
    return false;
}

// --- the analytics key ---

// A builder's upgrade and a rest report their own kinds: counted as hunts they would disagree
// with the request the panel opens and charges.
std::string Worker_Group_Hover::GetParam2() const {
    if (IsActive(objHoverFood)) return isCleanUpStump ? "cleanStump" : "harvest";
    if (IsActive(objHoverWood)) return "cutWood";
    if (IsActive(objHoverFarmer)) return "farm";
    if (IsActive(objHoverBuilder)) return isUpgrade ? "upgrade" : "build";
    if (IsActive(objHoverStone)) return isMarble ? "mineMarble" : "mineStone";
    if (isHealing) return "heal";
    if (isGaveABirth) return "birth";
    if (IsActive(objHoverRest)) return "rest";
    if (IsActive(objHoverHunter) && beastLv == 99) return "fightBoss";
    return "hunt";
}

// --- the price ---

// One line for the price, the tint and the rewarded request alike; it follows the panel's own
// charge, so a bubble never shows as affordable what the panel then charges in another currency.
Request_Cost_Line Worker_Group_Hover::GetCostLine() {
    Worker_Group* group = worker_Group.get();
    if (!group) return {};
    if (isHealing) return HealOrRestCostLine();
    if (step.deck_Action != Deck_Data::Deck_Action::Action) return {};
    if (step.worker_Group_Type == Worker_Group_Type::Builder) return BuilderCostLine();
    if (group->m_WorkerGroupType() == Worker_Group_Type::Harvester && isCleanUpStump) return {};
    return ClassCostLine();
}

Request_Cost_Line Worker_Group_Hover::BuilderCostLine() {
    Worker_Group* group = worker_Group.get();
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    Save* save = holder ? holder->m_Save() : nullptr;
    Save_Data* world = save ? save->GetWorldData() : nullptr;
    if (isRepair) return {"wood", kRepairCost};
    if (!world || !holder) return {};
    if (isUpgrade) {
        Site_Node* target = group->upgradeTarget.get();
        const Building_Inventory::Data* record = target ? world->building_Inventory.GetData(target->m_UID()) : nullptr;
        if (!record || record->upgradeTimer > 0) return {};
        const std::string item = tier == 0 ? "stone" : tier == 1 ? "copper" : record->currencyType;
        return {item, static_cast<int>(std::ceil(record->cost * 0.5f))};
    }
    Site_Node* target = group->buildTarget.get();
    const Object_Resources_Data* data = target ? target->m_ObjectResourcesData() : nullptr;
    int index = 0;
    if (world->build_Order_Inventory.IsAllOrderBuilt()) {
        const New_Building_Order* order = holder->m_NewBuildingOrder();
        index = order && !order->datas.empty() ? static_cast<int>(order->datas.size()) - 1 : 0;
    } else {
        Need_More_Land* land = Need_More_Land::Get();
        Site_Node* site = target ? target : land ? land->RequestNeedMoreLand(group->m_FirstWorkers(), false) : nullptr;
        const bool decor = site && site->IsDecoration();
        const bool farm = site && !decor && site->m_ObjectResourcesInvisibleBuilt();
        const bool house = site && !decor && !farm;
        index = holder->GetCurrentBuildOrderIndex(decor, farm, house, false);
    }
    Request_Cost_Line line{"wood", holder->GetBuilderActionCost(index, data)};
    if (!target) return line;
    line.item = target->m_DecorationType() == Site_Node::DecorationType::Stone    ? "stone"
                : target->m_DecorationType() == Site_Node::DecorationType::Copper ? "copper"
                                                                                   : "wood";
    const Building_Inventory::Data* record = world->building_Inventory.GetData(target->m_UID());
    if (record && record->builtTimer > 0) line.quantity = 0;  // already paid
    return line;
}

Request_Cost_Line Worker_Group_Hover::ClassCostLine() {
    Worker_Group* group = worker_Group.get();
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    const Worker_Request* table = holder ? holder->m_WorkerRequest() : nullptr;
    const Worker_Request::Data* row = table ? table->GetData(group->m_WorkerGroupType()) : nullptr;
    if (!row) return {};
    King* king = King::Get();
    const float discovery = king ? king->king_Discovery.GetDiscoveryPercentage() : 0;
    int amount = static_cast<int>(std::floor(row->initialCost * std::pow(row->baseFloor + discovery, row->basePow)));
    if (row->isUseWorkerAmount) amount *= group->WorkerCount();
    return {row->costType, amount};
}

Request_Cost_Line Worker_Group_Hover::HealOrRestCostLine() {
    Worker_Group* group = worker_Group.get();
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    const Game_Settings* settings = holder ? holder->m_GameSettings() : nullptr;
    if (!settings) return {};
    const GameSettingData& s = settings->gameSettingData;
    if (group->isHealingStamina) {
        // The stamina fill of a dynamic rest price comes with the stamina record.
        const Stamina_List* stamina = holder->m_StaminaList();
        return {"Food", stamina ? stamina->restCostPerWorker * group->WorkerCount() : 0};
    }
    const int count = s.isUseWorkerCountInGroupForHealCost ? group->GetHurtCount() : 1;
    return {"Food", s.healingFoodCost * count};
}

bool Worker_Group_Hover::IsCostEnough() {
    if (worker_Group && worker_Group->m_WorkerGroupType() == Worker_Group_Type::Harvester && isCleanUpStump) return true;
    const Request_Cost_Line line = GetCostLine();
    if (line.item.empty()) return true;
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    Save* save = holder ? holder->m_Save() : nullptr;
    Save_Data* world = save ? save->GetWorldData() : nullptr;
    return !world || world->inventory.IsResourcesInStorageEnough(line.quantity, line.Currency());
}

// --- opening the request ---

void Worker_Group_Hover::OnTap(bool isAutoTap) {
    Worker_Group* group = worker_Group.get();
    if (!group) return;
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    Save* save = holder ? holder->m_Save() : nullptr;
    if (Save_Data* world = save ? save->GetWorldData() : nullptr) world->build_Order_Inventory.UnmarkAsMark(group->buildIndex);
    if (King::IsAnyWorkerGroupUsingRequestPanel()) return;
    Action_Positions* place = group->m_KingIdlePositions();
    if (place && place->m_IsTemporary()) return;
    const bool red = IsRed();
    if (isAutoTap && !IsBubbleEnable()) return;
    // The panel's camera hint for a player's tap comes with the panel's view.
    if (red && group->m_WorkerGroupType() == Worker_Group_Type::Builder) {
        Need_More_Land* land = Need_More_Land::Get();
        if (!land || land->IsBuilderNotHadInList(group->m_FirstWorkers())) {
            if (Not_Enough_Cost* toast = Not_Enough_Cost::Get()) toast->Show(kNeedMoreLand);
            return;
        }
    }
    TurnOffHover();
    onTapToOrder.Invoke(isAutoTap, group, this, step, tier, isGaveABirth, isTreasureHole, isCleanUpStump, farmTier,
                        isHealing, beastLv, hint, isMarble);
    RaiseBubbleEvent(onRequestBubbleTap);
}

void Worker_Group_Hover::Touch_Tap_onWorkerGroupBubbleTap(eng::Entity* tapped) {
    if (!tapped || tapped != objTapListener.get()) return;
    if (Tutorial_Progress::IsFirstTutorialOpening(kLastTutorialLockedStep)) return;
    OnTap(false);
}

void Worker_Group_Hover::Worker_onWorkerTap(Worker_Group_Base* group) {
    if (group && group == worker_Group.get() && IsBubbleEnable()) OnTap(false);
}

// --- asking for a new deal ---

void Worker_Group_Hover::AskAgain(bool isForce, bool isHide) {
    hint.clear();
    if (isHide) TurnOffHover();
    if (Worker_Group* group = worker_Group.get()) group->CheckIsReadyToOrder(isForce, false);
}

void Worker_Group_Hover::BuilderRecheckRedIcon() {
    Worker_Group* group = worker_Group.get();
    if (!group || group->m_WorkerGroupType() != Worker_Group_Type::Builder) return;
    AskAgain(true, true);
}

void Worker_Group_Hover::Panel_onGaveABirth(Worker_Group_Base* other) {
    if (other != worker_Group.get() && IsActive(objHoverBirth)) AskAgain(true, false);
}

void Worker_Group_Hover::Panel_onHealing(Worker_Group_Base* other) {
    if (other != worker_Group.get() && IsActive(objHoverHeal)) AskAgain(true, false);
}

void Worker_Group_Hover::Panel_onOrderOnBeasts(Worker_Group_Base* other) {
    Worker_Group* group = worker_Group.get();
    if (other != group && IsBubbleEnable() && group && group->m_WorkerGroupType() == Worker_Group_Type::Hunter)
        AskAgain(true, false);
}

void Worker_Group_Hover::Panel_onOrderOnResources(Worker_Group_Base* other) {
    Worker_Group* group = worker_Group.get();
    if (!other || !group || other == group || !IsBubbleEnable()) return;
    const Worker_Group_Type mine = group->m_WorkerGroupType();
    const bool shared = mine == Worker_Group_Type::Builder || mine == Worker_Group_Type::Farmer;
    if (shared && other->m_WorkerGroupType() == mine) AskAgain(true, false);
}

void Worker_Group_Hover::Inventory_onStoreResource() {
    if (hint == kForceNotEnough && IsCostEnough()) AskAgain(false, true);
}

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
    if (!IsBubbleEnable() || !isCleanUpStump) return;
    King* king = King::Get();
    if (king && king->IsHadAvailableStump()) return;
    TurnOffHover();
    if (Worker_Group* group = worker_Group.get()) group->CheckIsReadyToOrder(false, false);
}

}  // namespace game
