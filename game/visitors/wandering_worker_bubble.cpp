#include "game/visitors/wandering_worker_bubble.h"

#include "game/foundation/save.h"
#include "game/foundation/save_data.h"
#include "game/foundation/tutorial_events.h"
#include "game/presentation/not_enough_cost.h"
#include "game/presentation/pooling.h"
#include "game/presentation/pooling_returner.h"
#include "game/presentation/sfx_controller.h"
#include "game/presentation/touch_tap.h"
#include "game/requests/worker_group_hover_tap_from_worker.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/units/worker_roles.h"
#include "game/units/worker_wiseman.h"

namespace game {

Wandering_Worker_Bubble::OnRequestBubblePopUp Wandering_Worker_Bubble::onRequestBubbleShow;
Wandering_Worker_Bubble::OnVisitorOfferTap Wandering_Worker_Bubble::onVisitorOfferTap;

void Wandering_Worker_Bubble::OnCreate() {
    Listen(Touch_Tap::onWanderingWorkerBubbleTap, [this](eng::Entity* e) { Touch_Tap_onBubbleTap(e); });
    Listen(Worker_Group_Hover_Tap_From_Worker::onNewWorkerTap, [this](Worker* w) { Worker_onNewWorkerTap(w); });
    Listen(King::onWorkerCapacityChange, [this](bool isFull) { King_onWorkerCapacityChange(isFull); });
}

Worker* Wandering_Worker_Bubble::m_FirstWorker() const {
    return workers.empty() ? nullptr : workers.front().get();
}

Worker_Group_Type Wandering_Worker_Bubble::m_VisitorRole() const {
    Worker* w = m_FirstWorker();
    if (!w) return Worker_Group_Type::Null;
    const auto on = [](const auto* part) { return part && part->isUse; };
    if (on(w->m_WorkerIAP())) return Worker_Group_Type::IAP;
    if (on(w->m_WorkerMerchant())) return Worker_Group_Type::Merchant;
    if (on(w->m_WorkerWiseman())) return Worker_Group_Type::Wiseman;
    if (on(w->m_WorkerDailyman())) return Worker_Group_Type::Dailyman;
    return Worker_Group_Type::Null;
}

namespace {

Worker_Role_Part* GrowInPart(Worker& w, Worker_Group_Type role) {
    switch (role) {
        case Worker_Group_Type::IAP: return w.m_WorkerIAP();
        case Worker_Group_Type::Merchant: return w.m_WorkerMerchant();
        case Worker_Group_Type::Dailyman: return w.m_WorkerDailyman();
        default: return nullptr;  // a wise man has no grow-in
    }
}

}  // namespace

void Wandering_Worker_Bubble::Initialize(const Step& offered, const Walkers& visitors) {
    step = offered;
    workers = visitors;
    RefreshNewWorkerBubble(true);
    Tutorial_Events::lastHintPosition = transform().position();
    if (SFX_Controller* sfx = SFX_Controller::Get()) sfx->PlayBubbleShow(transform().position());
}

void Wandering_Worker_Bubble::RefreshNewWorkerBubble(bool isShowRoot) {
    if (isShowRoot && objBubble) {
        objBubble->SetActive(step.quantity >= 1);
        King* king = King::Get();
        const bool noRoom = step.deck_Action != Deck_Data::Deck_Action::Explore && king && king->IsWorkersFull();
        SetCapacityTint(noRoom);
    }
    if (objNewWorkerNormalBubble) objNewWorkerNormalBubble->SetActive(false);
    Worker* first = m_FirstWorker();
    if (!first) return;
    if (const Worker_Group_Type role = m_VisitorRole(); role != Worker_Group_Type::Null) {
        // A role's face is its offer's; the visitor grows in the first time it shows.
        if (Worker_Role_Part* part = GrowInPart(*first, role)) part->PlayScaleAnimation();
        return;
    }
    if (objNewWorkerNormalBubble) objNewWorkerNormalBubble->SetActive(true);
    RaiseShowOrTap(onRequestBubbleShow);
    onAutoOrder.Invoke();
}

void Wandering_Worker_Bubble::RaiseShowOrTap(OnRequestBubblePopUp& event) {
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    Save* save = holder ? holder->m_Save() : nullptr;
    Save_Data* world = save ? save->GetWorldData() : nullptr;
    const Worker* first = m_FirstWorker();
    event.Invoke(std::string(NameOf(first ? first->worker_Group_Type : Worker_Group_Type::Null)), GetParam2(),
                 save ? save->requestOrder : 0, world ? world->save_Workers.GetWorkerCount() : 0);
}

void Wandering_Worker_Bubble::SetCapacityTint(bool isFull) {
    isShownFull = isFull;
    if (workerIcon) workerIcon->color = isFull ? redTint : eng::Color::White();
}

void Wandering_Worker_Bubble::King_onWorkerCapacityChange(bool isFull) {
    const bool freed = isShownFull && !isFull;
    SetCapacityTint(isFull);
    // An automatic tap refused for want of room is not queued again by itself: once a new
    // house makes room, the newcomers still waiting ask once more, or the village would never
    // hire again (no new pair walks in while they wait).
    if (freed && IsBubbleEnable() && objNewWorkerNormalBubble && objNewWorkerNormalBubble->activeSelf() &&
        m_FirstWorker() && m_VisitorRole() == Worker_Group_Type::Null)
        onAutoOrder.Invoke();
}

void Wandering_Worker_Bubble::Touch_Tap_onBubbleTap(eng::Entity* tapped) {
    if (King::IsAnyWorkerGroupUsingRequestPanel()) return;
    if (tapped && tapped == objNormalTapListener.get()) OnNewWorkerBtnTap(false);
}

void Wandering_Worker_Bubble::Worker_onNewWorkerTap(Worker* worker) {
    if (!worker || !IsBubbleEnable() || worker != m_FirstWorker()) return;
    if (King::IsAnyWorkerGroupUsingRequestPanel()) return;
    OnNewWorkerBtnTap(false);
}

void Wandering_Worker_Bubble::OnNewWorkerBtnTap(bool isAutoOrder) {
    if (King::IsAnyWorkerGroupUsingRequestPanel()) return;
    if (const Worker_Group_Type role = m_VisitorRole(); role != Worker_Group_Type::Null) {
        if (isAutoOrder) return;  // only newcomers are ordered automatically
        const Walkers visitors = workers;
        const Step offered = step;
        if (objBubble) objBubble->SetActive(false);
        ReturnToPool();
        onVisitorOfferTap.Invoke(role, offered, visitors);
        return;
    }
    King* king = King::Get();
    const bool isFull = king && king->IsWorkersFull();
    Worker* first = m_FirstWorker();
    if (isAutoOrder && (isFull || !IsBubbleEnable() || (first && first->IsExplorerInUse())))
        return;
    if (!isFull || step.deck_Action == Deck_Data::Deck_Action::Explore) {
        RaiseShowOrTap(onRequestBubbleTap);
        const Walkers visitors = workers;  // the pool may hand this bubble out again from the handlers
        const Step offered = step;
        if (objBubble) objBubble->SetActive(false);
        ReturnToPool();
        onNewWorkerTapEvent.Invoke(isAutoOrder, offered, visitors);
        return;
    }
    // No room: say so, and the bubble stays for later.
    if (Not_Enough_Cost* toast = Not_Enough_Cost::Get()) toast->ShowToastMessage("Not enough buildings");
    if (SFX_Controller* sfx = SFX_Controller::Get()) sfx->PlayNotEnough();
    if (objBubble) objBubble->SetActive(false);
    RefreshNewWorkerBubble(true);
}

void Wandering_Worker_Bubble::ReturnToPool() {
    workers.clear();
    Pooling* pool = pooling_Returner ? pooling_Returner->pooling.get() : nullptr;
    if (pool) pool->ReturnObject(&entity());
}

}  // namespace game
