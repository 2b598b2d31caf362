// Deciding on a group's request: the declines; the accepts, each one execute of the request's
// action (request_action.h) with the panel's presentation after it; and the rewarded request
// accepted without payment.
#include <algorithm>

#include "game/foundation/ads.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/foundation/save_data.h"
#include "game/foundation/tutorial_state.h"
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
    HidePanel();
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
    Idle_Position* idle = Idle_Position::Of(world());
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
    if (isPlayer && Tutorial_State::IsFirstTutorialRunning()) return;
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

// The decision, the pay and the order are one execute at the tap; what follows is the panel's
// presentation. Under the stamina wait the panel stays up while the group's stamina dot empties
// and the row shows the spend, and the group starts its order when the wait is over.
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
    if (!isHangForStaminaChange) {
        CountAccept();
        Execute(Order_Start{});
        FollowAcceptedGroup();
    } else {
        const GameSettingData* settings = Settings();
        if (!(settings && settings->isAutomaticOrder))
            if (Request_Panel_Stamina_Dot* dots = Request_Panel_Stamina_Dot::Of(this->world())) dots->DeplateStaminaDot();
        CallLater(0, [this] { ParseStamina(true); });
        // Scheduled before the execute's start, so the accept is counted before the order is raised.
        CallLater(kStaminaWaitSeconds, [this] { FinishStaminaWait(); });
        Execute(Order_Start{kStaminaWaitSeconds});
    }
    if (group) group->ShowWorkersStamina();
}

void Request_Panel::FinishStaminaWait() {
    isHangForStaminaChange = false;
    CountAccept();
    FollowAcceptedGroup();
}

void Request_Panel::FollowAcceptedGroup() {
    Worker_Group* group = Group();
    if (!group) return;
    Base_Object* first = group->m_FirstWorkers();
    if (Camera_Follow_Target* camera = Camera_Follow_Target::Of(world()))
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
    Execute(Order_Start{});
}

// --- paying and ordering ---

void Request_Panel::Execute(Order_Start start) {
    ExecuteRequest(request, quote, Village::Of(world()), start);
    // Without a group the accept serves the explorer.
    if (!Group() && request.step.deck_Action == Deck_Data::Deck_Action::Explore) OrderExplorer();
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
