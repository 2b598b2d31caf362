// Deciding on a group's request: the declines, the accepts with their short stamina wait, paying,
// the accepted quote's order event that hands the work to the King, and the rewarded request
// accepted without payment.
#include <algorithm>

#include "game/foundation/ads.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/foundation/save_data.h"
#include "game/foundation/tutorial_events.h"
#include "game/foundation/unlock_list.h"
#include "game/presentation/camera_follow_target.h"
#include "game/presentation/sfx_controller.h"
#include "game/requests/request_panel.h"
#include "game/requests/request_panel_stamina_dot.h"
#include "game/units/groups/worker_group.h"
#include "game/units/idle_position.h"
#include "game/units/worker.h"

namespace game {
namespace {

constexpr const char* kRewardedRequest = "rewardedRequest";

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
    Base_Object* first = group->m_FirstWorkers();
    if (Camera_Follow_Target* camera = Camera_Follow_Target::Get())
        camera->FollowAcceptedRequest(first ? &first->entity() : nullptr);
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
    RaiseOrder(AcceptRequest(request, quote, Village::Current()));
    group->isUsingRequestPanel = false;
}

void Request_Panel::RaiseOrder(const Order& order) {
    if (!order.object_Resources.empty()) {
        if (order.request.isHealing)
            onHealing.Invoke(order);
        else if (order.request.isGaveABirth)
            onGaveABirth.Invoke(order);
        else
            onOrderOnResources.Invoke(order);
    } else if (!order.beasts.empty()) {
        onOrderOnBeasts.Invoke(order);
    }
}

// --- the rewarded request ---

void Request_Panel::SetActiveAllRewardedRequest(bool isActive) {
    if (isActive && Group()) RaiseRewarded(onRewardedRequestView);
    if (btnActionRewardedRequest) btnActionRewardedRequest->entity().SetActive(isActive);
}

void Request_Panel::OnActionYesBtnTapRewarded() {
    Ads* ads = Ads::Get();
    if (!ads) return;
    // The answer comes after the video, frames later: the panel may be gone by then.
    ads->ShowVideoAds([panel = eng::Ref<Request_Panel>(this)](bool isSuccess) {
        if (panel) panel->OnActionYesBtnTapRewardedSuccess(isSuccess);
    });
}

void Request_Panel::OnActionYesBtnTapRewardedSuccess(bool isSuccess) {
    if (!isSuccess) return;
    quote.costs.clear();  // the video pays for it
    OnActionYesBtnTap();
    RaiseRewarded(onRewardedRequestYes);
}

}  // namespace game
