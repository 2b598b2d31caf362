// Deciding on a group's request: the declines, the accepts with their short stamina wait, paying,
// the builder's construction bookkeeping, the order event that hands the work to the King, and
// the rewarded request accepted without payment.
#include <algorithm>

#include "game/foundation/game_settings.h"
#include "game/foundation/new_building_order.h"
#include "game/foundation/save.h"
#include "game/foundation/save_data.h"
#include "game/foundation/tutorial_events.h"
#include "game/foundation/unlock_list.h"
#include "game/presentation/camera_follow_target.h"
#include "game/presentation/sfx_controller.h"
#include "game/requests/request_panel.h"
#include "game/requests/request_panel_stamina_dot.h"
#include "game/requests/worker_group.h"
#include "game/units/idle_position.h"
#include "game/units/worker.h"
#include "game/world/building_built.h"
#include "game/world/building_upgrade.h"
#include "game/world/object_resources.h"
#include "game/world/object_resources_clean_detector.h"
#include "game/world/object_resources_invisible_built.h"

namespace game {
namespace {

constexpr const char* kRewardedRequest = "rewardedRequest";
constexpr float kUpgradeShare = 0.5f;  // an upgrade takes half the building's time

float DecorationMultiplier(const GameSettingData& s, Object_Resources_Data::ObjectSize size) {
    switch (size) {
        case Object_Resources_Data::ObjectSize::Medium:
            return s.mediumBuildingTimeCostMultiplier;
        case Object_Resources_Data::ObjectSize::Large:
            return s.largeBuildingTimeCostMultiplier;
        default:
            return s.smallBuildingTimeCostMultiplier;
    }
}

}  // namespace

// --- shared steps ---

void Request_Panel::HideWithKey(int key) {
    HidePanel(false, false, kHideSeconds, false);
    if (eng::Animator* a = m_Animator()) a->SetInteger(kKey, key);
}

void Request_Panel::RaiseDecision(OnRequestPanelDecide& event) {
    Save* save = m_Save();
    Save_Data* world = WorldData();
    event.Invoke(lastRequest_workerType, lastRequest_requestContents, save ? save->requestOrder : 0,
                 world ? world->save_Workers.GetWorkerCount() : 0);
}

void Request_Panel::RaiseRewarded(OnRewardedRequestAnalytic& event) {
    if (!Group()) return;
    Save* save = m_Save();
    Save_Data* world = WorldData();
    event.Invoke(std::string(NameOf(Group()->worker_Group_Type)), kRewardedRequest,
                 save ? save->requestOrder : 0, world ? world->save_Workers.GetWorkerCount() : 0);
}

void Request_Panel::ReleaseGroup() {
    Worker_Group* group = Group();
    if (!group) return;
    group->isUsingRequestPanel = false;
    Idle_Position* idle = Idle_Position::Get();
    if (idle && idle->IsTemporaryIdlePositionHad(group))
        group->GoOutToTemporaryIdlePosition();
    else
        group->CheckIsReadyToOrder(false, false);
}

// --- declines ---

void Request_Panel::OnActionNoBtnTap() {
    DeclineAction(true);
}

// The first tutorial's request cannot be refused by the player; an automatic decision is not
// the player's and always goes through, so its group never stays marked as using the panel.
void Request_Panel::DeclineAction(bool isPlayer) {
    if (isHangForStaminaChange) return;
    if (isPlayer && Tutorial_Events::IsFirstTutorialRunning()) return;
    DeclineSteps(false);
    ReleaseGroup();
}

void Request_Panel::OnHealingNoBtnTap() {
    DeclineSteps(false);
    if (Group()) Group()->isHealingStamina = false;
    ReleaseGroup();
}

void Request_Panel::OnBirthNoBtnTap() {
    DeclineSteps(true);
    ReleaseGroup();
}

void Request_Panel::DeclineSteps(bool isNewcomerSound) {
    if (SFX_Controller* sfx = SFX_Controller::Get()) {
        if (isNewcomerSound)
            sfx->PlayNewWorkerDecline();
        else
            sfx->PlayRequestDecline();
    }
    RaiseDecision(onRequestPanelDecline);
    HideWithKey(kKeyDeclined);
}

// --- accepts ---

void Request_Panel::OnActionYesBtnTap() {
    if (isHangForStaminaChange) return;
    if (SFX_Controller* sfx = SFX_Controller::Get()) sfx->PlayRequestAccept();
    Worker_Group* group = Group();
    const Save* save = m_Save();
    const Save_Data* world = WorldData();
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    isHangForStaminaChange =
        group && !group->IsCurrentBirthingOrHealing() &&
        group->worker_Group_Type != Worker_Group_Type::Explorer && !group->isHealingStamina && world &&
        world->freeStaminaRequest <= 0 && save &&
        Unlock_List::IsUnlocked(save->unlockedFeatures, holder ? holder->m_UnlockList() : nullptr,
                                Unlock_List::Unlock_Type::stamina);
    if (isFromAutoOrder) isHangForStaminaChange = false;
    if (!isHangForStaminaChange) OnActionYesBtnTap2();
    Cut_In_Action_Yes_onActionYesCutInEnd();
    if (group) group->ShowWorkersStamina();
}

void Request_Panel::OnActionYesBtnTap2() {
    CountAccept();
    Worker_Group* group = Group();
    if (!group) return;
    group->ReturnIdlePosition();
    Camera_Follow_Target* camera = Camera_Follow_Target::Get();
    if (!camera) return;
    if (Base_Object* first = group->m_FirstWorkers())
        camera->LerpToAndFollowTarget(&first->entity(), true, false);
    camera->OnRequestToFollowReduce();
}

void Request_Panel::CountAccept() {
    RaiseDecision(onRequestPanelAccept);
    if (Save* save = m_Save()) ++save->requestOrder;
    HideWithKey(kKeyAccepted);
}

void Request_Panel::OnHealingYesBtnTap() {
    AcceptInHouses(false);
}

void Request_Panel::OnBirthYesBtnTap() {
    AcceptInHouses(true);
}

void Request_Panel::AcceptInHouses(bool isNewcomerSound) {
    if (SFX_Controller* sfx = SFX_Controller::Get()) {
        if (isNewcomerSound)
            sfx->PlayNewWorkerAccept();
        else
            sfx->PlayRequestAccept();
    }
    CountAccept();
    if (Group()) Group()->ReturnIdlePosition();
    Cut_In_Action_Yes_onActionYesCutInEnd();
}

// --- paying and ordering ---

void Request_Panel::Cut_In_Action_Yes_onActionYesCutInEnd() {
    if (!request.isGaveABirth) PayCost();
    if (!isHangForStaminaChange) {
        Cut_In_Action_Yes_onActionYesCutInEnd2();
        return;
    }
    // The panel stays up while the group's stamina dot empties and the row shows the spend, then
    // finishes.
    const GameSettingData* settings = Settings();
    if (!(settings && settings->isAutomaticOrder))
        if (Request_Panel_Stamina_Dot* dots = Request_Panel_Stamina_Dot::Get()) dots->DeplateStaminaDot();
    CallLater(0, [this] { ParseStamina(true); });
    CallLater(kStaminaWaitSeconds, [this] { Cut_In_Action_Yes_onActionYesCutInEnd2(); });
}

void Request_Panel::Cut_In_Action_Yes_onActionYesCutInEnd2() {
    if (isHangForStaminaChange) {
        isHangForStaminaChange = false;
        OnActionYesBtnTap2();
    }
    Cut_In_Resources_Fly_onResourcesFlyEnd();
}

void Request_Panel::Cut_In_Resources_Fly_onResourcesFlyEnd() {
    Worker_Group* group = Group();
    if (!group) {
        // Without a group the order step serves the explorer.
        if (request.step.deck_Action == Deck_Data::Deck_Action::Explore) OrderExplorer();
        return;
    }
    if (!holdingResources.empty()) {
        if (!request.isHealing && !request.isGaveABirth) {
            auto* target = dynamic_cast<Object_Resources*>(group->buildTarget.get());
            if (request.step.worker_Group_Type == Worker_Group_Type::Builder && target &&
                target->entity().GetComponent<Building_Built>()) {
                target->m_IsMarked(true);
                if (isUpgrading) {
                    Save_Data* world = WorldData();
                    const Building_Inventory::Data* record =
                        world ? world->building_Inventory.GetData(target->m_UID()) : nullptr;
                    auto* upgrade = target->entity().GetComponent<Building_Upgrade>();
                    if (record && upgrade) upgrade->SetupTimer(record->timeCost * kUpgradeShare);
                } else {
                    StartConstruction(*target);
                }
            }
            if (priorityResource)
                if (auto* detector =
                        priorityResource->entity().GetComponent<Object_Resources_Clean_Detector>())
                    detector->isMarked = true;
        }
        Order order;
        order.request = request;
        order.object_Resources = holdingResources;
        if (request.isHealing) {
            onHealing.Invoke(order);
        } else if (request.isGaveABirth) {
            onGaveABirth.Invoke(order);
        } else {
            order.resAfterClean = object_Resources_After_Clean_Up;
            order.isUpgrading = isUpgrading;
            order.isCleaning = isCleaning;
            order.isAutomaticAfterClean = isAutomaticAfterClean;
            onOrderOnResources.Invoke(order);
        }
    } else if (!beasts.empty()) {
        Order order;
        order.request = request;
        order.beasts = beasts;
        onOrderOnBeasts.Invoke(order);
    }
    group->isUsingRequestPanel = false;
}

// A resumed construction (its record has time left) keeps its stored time as it stands: it is
// neither counted again nor charged again, and its time is not multiplied by the size again.
void Request_Panel::StartConstruction(Object_Resources& target) {
    Save_Data* world = WorldData();
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    const New_Building_Order* order = holder ? holder->m_NewBuildingOrder() : nullptr;
    const GameSettingData* settings = Settings();
    auto* built = target.entity().GetComponent<Building_Built>();
    if (!world || !order || !built) return;
    Build_Order_Inventory& steps = world->build_Order_Inventory;
    const Building_Inventory::Data* record = world->building_Inventory.GetData(target.m_UID());
    steps.Built(currentBuildIndex);
    float full = order->GetTimeCost(currentBuildIndex, steps);
    float time = full;
    if (record) {
        full = record->timeCost;
        time = record->builtTimer;
    } else {
        const Object_Resources* builderTarget = GetBuilderTarget();
        const int cost = holder->GetBuilderActionCost(
            currentBuildIndex, builderTarget ? builderTarget->m_ObjectResourcesData() : nullptr);
        const Object_Resources_Data* data = target.m_ObjectResourcesData();
        if (target.entity().GetComponent<Object_Resources_Invisible_Built>())
            ++steps.farmBuiltCount;
        else if (target.IsDecoration())
            ++steps.decorationBuiltCount;
        else
            ++steps.houseBuiltCount;
        if (target.IsDecoration() && data && settings)
            time *= DecorationMultiplier(*settings, data->objectSize);
        const bool inOrder =
            currentBuildIndex >= 0 && static_cast<std::size_t>(currentBuildIndex) < order->datas.size();
        world->building_Inventory.StoreBuildingCost(
            target.m_UID(), "wood", static_cast<float>(cost), time,
            inOrder ? order->datas[static_cast<std::size_t>(currentBuildIndex)].id : 0);
    }
    built->SetupTimer(time, full);
}

// --- the rewarded request ---

void Request_Panel::SetActiveAllRewardedRequest(bool isActive) {
    if (isActive && Group()) RaiseRewarded(onRewardedRequestView);
    if (btnActionRewardedRequest) btnActionRewardedRequest->entity().SetActive(isActive);
}

void Request_Panel::OnActionYesBtnTapRewardedSuccess(bool isSuccess) {
    if (!isSuccess) return;
    costs.clear();  // the video pays for it
    OnActionYesBtnTap();
    RaiseRewarded(onRewardedRequestYes);
}

}  // namespace game
