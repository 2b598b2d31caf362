// Why a request cannot be done, and the switch of a tired group's request to rest. A request
// with a blocking hint never opens the panel: the player gets the hint as a toast and a ring at
// what needs attention (the next building site, a builder), and the group is let go to ask
// again. A not-enough button inside the open panel only shows what is missing; the group stays
// on the panel until the player declines, so the panel never holds a request its group has
// already moved on from.
#include "engine/scene/world.h"
#include "game/foundation/currency_type_helper.h"
#include "game/foundation/game_database.h"
#include "game/foundation/save.h"
#include "game/foundation/tutorial_state.h"
#include "game/presentation/camera_follow_target.h"
#include "game/presentation/camera_lerp_to_target.h"
#include "game/presentation/not_enough_cost.h"
#include "game/presentation/not_enough_cost_hint.h"
#include "game/presentation/sfx_controller.h"
#include "game/requests/request_panel.h"
#include "game/requests/request_panel_view.h"
#include "game/units/groups/king_groups.h"
#include "game/units/groups/worker_group.h"
#include "game/requests/worker_group_hover.h"
#include "game/world/need_more_land.h"
#include "game/world/object_resources_clean_detector.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/units/worker_command.h"

namespace game {
namespace {

// The first worker of the first Builder group that is neither raided nor on the panel.
Base_Object* FirstBuilderWorker(eng::World& world) {
    Worker_Group* g = King::GetWorkerGroup(world, Worker_Group_Type::Builder, false, false);
    return g ? g->m_FirstWorkers() : nullptr;
}

}  // namespace

// The lower layers' listeners of the panel's two pointing events hear them through the panel.
void Request_Panel::ListenToPointing() {
    Listen(onNotEnoughCost, [this](const std::string& text) {
        if (Not_Enough_Cost* toast = Not_Enough_Cost::Of(world())) toast->Show(text);
    });
    Listen(onHintArea, [this](eng::Vec3 center, float range, float time) {
        if (Camera_Lerp_To_Target* camera = Camera_Lerp_To_Target::Of(world()))
            camera->Request_Panel_onHintArea(center, range, time);
    });
}

void Request_Panel::OnHintBuilder(eng::Vec3 center, float range) {
    Camera_Follow_Target* camera = Camera_Follow_Target::Of(world());
    if (camera) camera->UnfollowTarget();
    const bool follows = camera && camera->cameraFollowerWorkerOnRequest();
    if (follows || Tutorial_State::isTutorialWorkerOn.get() || !Tutorial_State::isDone.get())
        onHintArea.Invoke(center, range, kHintLerpSeconds);
}

void Request_Panel::HintFirstBuilder() {
    for (const eng::Ref<Worker_Group>& g : King_Groups::Of(world()).worker_Groups) {
        Worker* first = g && g->worker_Group_Type == Worker_Group_Type::Builder ? g->m_FirstWorkers() : nullptr;
        if (!first) continue;
        float range = kBuilderHintRange;
        if (const Worker_Command* c = first->m_ObjectCommand(); c && !c->m_isBuilding())
            range = first->IsOrderFinished() ? kBuilderHintRange : 0;
        OnHintBuilder(first->transform().position() + eng::Vec3{0, 0, kBuilderHintLift}, range);
        return;
    }
}

void Request_Panel::OnNotEnoughBtnTap() {
    if (SFX_Controller* sfx = SFX_Controller::Get()) sfx->PlayNotEnough();
    // No explorer is free: the explorer's branch declines, says so and points at the explorer.
    if (!Group() && request.step.deck_Action == Deck_Data::Deck_Action::Explore && !request.hint.empty() &&
        request.hint != kForceNotEnough && !IsAutomatic()) {
        OnExplorerNotAvailable();
        return;
    }
    if (IsShow() && !isHidePending()) {
        ShowMissingCost();
        return;
    }
    Worker_Group* group = Group();
    if (group) {
        group->isHealingStamina = false;
        group->isUsingRequestPanel = false;
    }
    if (!IsAutomatic()) {
        if (request.hint.empty() || request.hint == kForceNotEnough) {
            ShowMissingCost();
        } else {
            onNotEnoughCost.Invoke(request.hint);
            if (eng::Entity* focus = NotEnoughFocus()) PointAtFocus(*focus);
        }
    }
    ReleaseAfterNotEnough();
}

void Request_Panel::ShowMissingCost() {
    Save_Data* world = WorldData();
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    const Game_Database* db = holder ? holder->m_GameDatabase() : nullptr;
    Not_Enough_Cost_Hint* line = m_NotEnoughCostHint();
    if (!world || !line) return;
    for (const Cost& cost : quote.costs) {
        const Currency_Type currency = Currency_Type_Helper::GetCurrencyTypeFromSpreadSheetsItemType(cost.item);
        if (world->inventory.IsResourcesInStorageEnough(cost.quantity, currency)) continue;
        const Resources_Data* data = db ? db->GetResourcesDataByCurrencyType(currency) : nullptr;
        line->SetText("Need " + std::to_string(cost.quantity) + " " + (data ? data->title : cost.item),
                      kInPanelHintSeconds);
        return;
    }
}

eng::Entity* Request_Panel::NotEnoughFocus() {
    Worker_Group* group = Group();
    Base_Object* first = group ? group->m_FirstWorkers() : nullptr;
    if (!first) return nullptr;
    Base_Object* builder = nullptr;
    if (request.isHealing) {
        builder = FirstBuilderWorker(world());
    } else if (group->worker_Group_Type == Worker_Group_Type::Builder) {
        Need_More_Land* land = Need_More_Land::Of(world());
        Site_Node* site = land ? land->RequestNeedMoreLand(first, false) : nullptr;
        return site ? &site->entity() : nullptr;
    } else if (request.farmTier == kFarmTierNoFarm) {
        builder = FirstBuilderWorker(world());
    }
    return builder ? &builder->entity() : nullptr;
}

void Request_Panel::PointAtFocus(eng::Entity& focus) {
    const auto* clean = focus.GetComponent<Object_Resources_Clean_Detector>();
    if (clean && clean->detector)
        onHintArea.Invoke(clean->detector->transform().position(), clean->detectRange, kHintLerpSeconds);
    else
        onHintArea.Invoke(focus.transform().position(), kFocusRange, kHintLerpSeconds);
}

void Request_Panel::ReleaseAfterNotEnough() {
    if (Worker_Group_Hover* bubble = worker_Group_Hover.get()) {
        bubble->TurnOffHover();
        ReleaseGroup();
    }
}

void Request_Panel::OnOutOfStaminaButtonTap() {
    if (Not_Enough_Cost_Hint* line = m_NotEnoughCostHint()) line->SetText(kTooTired, kInPanelHintSeconds);
    const Save* save = m_Save();
    if (save && save->restTutorial <= 0) panel_view::SetActive(objSwitchToRestTutorial, true);
}

void Request_Panel::OnSwitchToHealBtnTap() {
    if (Save* save = m_Save()) save->restTutorial = 1;
    HideWithKey(kKeyDeclined);
    CancelCall(switchToRest_);
    switchToRest_ = CallLater(kSwitchToRestSeconds, [this] { OnSwitchToHealBtnTapWaited(); });
}

void Request_Panel::OnSwitchToHealBtnTapInstant() {
    HideWithKey(kKeyDeclined);
    OnSwitchToHealBtnTapWaited();
}

// The rest request of the same group and step; its opening shows the panel again, which ends the
// hide begun by the switch.
void Request_Panel::OnSwitchToHealBtnTapWaited() {
    Worker_Group* group = Group();
    Worker_Group_Hover* bubble = worker_Group_Hover.get();
    if (!group) return;
    if (!bubble) {
        // Nothing to open the rest request with: the group is not left on the panel.
        ReleaseGroup();
        return;
    }
    group->isHealingStamina = true;
    Request rest;
    rest.step = request.step;
    rest.worker_Group = group;
    rest.farmTier = 0;
    rest.isHealing = true;
    Worker_Group_Hover_onTapToOrder(isFromAutoOrder, group, bubble, rest);
}

}  // namespace game
