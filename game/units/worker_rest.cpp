// Resting between jobs: a worker whose group waits on a temporary place away from the King lies
// down there once nothing of the job is left; near the King, or in the queue, it stays up. A
// worker waiting for a house sleeps; one a house's line holds, or a builder upgrading beds, stays up.
#include "game/unit_framework/object_animation.h"
#include "game/units/healing_no_house_queue.h"
#include "game/units/house_queue_registry.h"
#include "game/units/house_queue_upgrade.h"
#include "game/units/worker_hurt.h"
#include "game/units/worker.h"
#include "game/units/worker_command.h"
#include "game/units/worker_parts.h"
#include "game/units/temporary_group.h"

namespace game {

namespace {

// The group it rests with: its temporary group whenever it is parked in one, knocked out or
// only tired, else the group it works for.
Worker_Group* RestingGroup(Worker& w) {
    if (w.IsTemporaryGroupUsing()) return w.m_WorkerTemporaryGroup()->temporary_Group->m_WorkerGroup();
    return w.m_WorkerGroup();
}

}  // namespace

bool Worker::m_IsSleepable() {
    if (Healing_No_House_Queue::IsWaiting(this)) return true;
    if (House_Queue_Upgrade::IsBuilderUpgradingHouse(this)) return false;  // at work on the beds
    if (House_Queue_Registry::Of(world()).IsAlreadyAssignToHouseQueue(this)) return false;
    const Worker_Group* g = m_WorkerGroup();
    if (!g || g->isHealing || g->isHealingStamina) return false;
    if (const Worker_Hurt* hurt = m_WorkerHurt(); hurt && hurt->isHurt && hurt->healTimer > 0) return false;
    return g->GetCurrentWorkCount() <= 0;
}

void Worker::OnMoved() {
    Worker_Group* g = RestingGroup(*this);
    const Action_Positions* place = g ? g->m_KingIdlePositions() : nullptr;
    if (!place || !place->m_IsTemporary() || place->m_IsQueue() || !m_IsSleepable()) return;
    if (Object_Animation* a = m_ObjectAnimation()) a->PlaySleep();
    isSleep = true;
}

void Worker::GoToSleep() {
    Worker_Group* g = RestingGroup(*this);
    Worker_Command* c = m_ObjectCommand();
    if (!g || !c) return;
    g->ReturnIdlePosition();
    c->OrderToMove(nullptr, g->m_KingIdlePositions(), [this] { OnMoved(); }, 0.1f);
}

void Worker::ReDelivery() {
    const eng::Vec3 unload = GetUnloadTransform();
    StopAllWork();
    if (Worker_Command* c = m_ObjectCommand()) c->OrderToMove(unload, [this] { Delivery(); }, 0.1f);
}

void Worker::DeliverThen(std::function<void()> then) {
    const eng::Vec3 unload = GetUnloadTransform();
    StopAllWork();
    if (Worker_Command* c = m_ObjectCommand())
        c->OrderToMove(unload, [this, then = std::move(then)] {
            PutLoadDown();
            if (then) then();
        }, 0.1f);
}

void Worker::TryToStealOtherPickUpWork(bool isReturnToIdlePositionIfFailedToSteal) {
    Worker_Group* g = m_WorkerGroup();
    if (g && g->StealOtherPickUp(this)) return;  // queued and walked to by AddPickUpNode
    if (!isReturnToIdlePositionIfFailedToSteal || !g) return;
    if (Worker_Command* c = m_ObjectCommand()) c->OrderToMove(nullptr, g->m_KingIdlePositions(), nullptr, 0.1f);
}

void Worker_Movement::OnFinishMoveCallback() {
    Object_Movement::OnFinishMoveCallback();
    worker_walk::LieDownIfHome(Body());
}

void worker_walk::LieDownIfHome(Worker* w) {
    Worker_Group* g = w ? w->m_WorkerGroup() : nullptr;
    if (!g || w->isWanderingWorker || !g->IsHolderEmpty() || !w->IsOrderFinished()) return;
    const Action_Positions* place = g->m_KingIdlePositions();
    if (place && place->m_IsTemporary() && !place->m_IsQueue()) w->OnMoved();
}

}  // namespace game
