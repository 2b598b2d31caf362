// The group's waiting place between requests (a fixed place near the King, a queue place or a
// temporary place), the walk home, the 1 s wait after the last arrival and the ready signal.
// Only a group at a fixed place raises onReadyToOrder.
#include <algorithm>

#include "game/foundation/debugger.h"
#include "game/units/groups/work.h"
#include "game/units/groups/king_groups.h"
#include "game/units/groups/worker_group.h"
#include "game/units/groups/worker_group_work_holder.h"
#include "game/units/healing_no_house_queue.h"
#include "game/units/idle_position.h"
#include "game/units/temporary_group.h"
#include "game/units/worker.h"
#include "game/units/worker_command.h"

namespace game {

bool Worker_Group::IsBlockedFromQueue() const {
    // A main group whose split-off workers are not yet on a heal or rest job waits for them.
    if (!isTemporaryGroup) {
        for (const eng::Ref<Worker>& ref : workersTemporary) {
            Worker* w = ref.get();
            const Worker_Temporary_Group* part = w ? w->m_WorkerTemporaryGroup() : nullptr;
            const Worker_Group* tg = part && part->temporary_Group ? part->temporary_Group->m_WorkerGroup() : nullptr;
            if (tg && !tg->isHealing) return true;
        }
    }
    // A temporary group whose worker waits for a house stays where it is.
    const Worker* first = isTemporaryGroup ? WorkerAt(0) : nullptr;
    return first && Healing_No_House_Queue::IsWaiting(first);
}

Action_Positions* Worker_Group::m_KingIdlePositions() {
    if (Action_Positions* fixed = king_Idle_Positions.get()) return fixed;
    Idle_Position* idle = Idle_Position::Of(world());
    if (!idle) return nullptr;
    // The entry is asked for each time: the keeper's list moves its entries.
    Idle_Position::TemporaryIdlePosition& entry = idle->GetTemporaryIdlePosition(this);
    const int turn = idle->GetIndexOfMyGroup(this);
    const auto& queue = idle->temporaryIdlePositionForQueue;
    if (IsBlockedFromQueue() || turn < 0 || turn >= static_cast<int>(queue.size()) || IsCurrentWorkNotFinished() ||
        !m_IsJobDone())
        return entry.kingIdlePositions.get();
    WakeUpAllWorker();
    return queue[static_cast<std::size_t>(turn)].get();
}

void Worker_Group::CheckIsReadyToOrder(bool isForce, bool isFromTempIdlePositionFill) {
    if (isForce) {
        onShowBubble.Invoke();
        Action_Positions* place = m_KingIdlePositions();
        if (place && !place->m_IsTemporary()) onReadyToOrder.Invoke(this, true);
        return;
    }
    onHideBubble.Invoke();
    if (!m_IsJobDone() && !(isFromTempIdlePositionFill && IsAnyWorkerHurt())) return;
    RequestForNormalIdlePosition();
    for (Worker* w : Members()) OrderHome(*w, true);
}

void Worker_Group::OnReachIdlePosition() {
    // A job taken while the workers walked home found nobody free: they start on it now.
    if (!m_IsJobDone() && IsCurrentWorkNotFinished()) {
        RunFromWorkHolder(true, false);
        return;
    }
    // An upgrade taken (or broken off) while farmers held its farm's plots: nothing to do yet, but
    // the job is paid and stays; the builders set out again once the plots are let go.
    if (!m_IsJobDone() && IsUpgradeOnHold()) {
        if (!heldUpgradeWait_.IsRunning()) heldUpgradeWait_ = StartRoutine(HeldUpgradeWait());
        return;
    }
    Action_Positions* place = m_KingIdlePositions();
    if (place && place->m_IsTemporary() && !place->m_IsQueue()) {
        for (Worker* w : Members())
            if (w->IsOrderFinishedWithoutMoveCheck() && !w->isSleep) w->OnMoved();
        return;
    }
    if (!isTemporaryGroup) SeperateWorker(false);
    if (!IsAllWorkersIdle()) return;
    StopRoutine(readyWait_);
    readyWait_ = StartRoutine(ReadyWait());
}

bool Worker_Group::IsUpgradeOnHold() const {
    return worker_Group_Work_Holder && worker_Group_Work_Holder->IsUpgradeOnHold();
}

eng::Routine Worker_Group::HeldUpgradeWait() {
    for (;;) {
        float left = kHeldUpgradeRecheckSeconds;
        co_await eng::CountDown{left, &Debugger::GameDeltaTime};
        if (m_IsJobDone()) co_return;
        if (IsCurrentWorkNotFinished()) {
            RunFromWorkHolder(true, false);
            co_return;
        }
        if (!IsUpgradeOnHold()) {
            OnWorkersJobDone();  // the upgrade went another way: the job ends as any other
            co_return;
        }
    }
}

eng::Routine Worker_Group::ReadyWait() {
    float timer = kReadyWaitSeconds;
    while (timer > 0) {
        timer = std::max(0.0f, timer - Debugger::GameDeltaTime());
        co_await eng::NextFrame{};
    }
    if (workers.empty()) co_return;
    onShowBubble.Invoke();
    Action_Positions* place = m_KingIdlePositions();
    if (!place || place->m_IsTemporary()) co_return;
    onReadyToOrder.Invoke(this, false);
}

void Worker_Group::ReturnIdlePosition() {
    if (Action_Positions* fixed = king_Idle_Positions.get()) fixed->ReturnAll();
    king_Idle_Positions.reset();
    onReturnIdlePostion.Invoke(this);
    if (Idle_Position* idle = Idle_Position::Of(world())) idle->GetTemporaryIdlePosition(this);
}

void Worker_Group::RequestForNormalIdlePosition() {
    Idle_Position* idle = Idle_Position::Of(world());
    if (!idle) return;
    if (static_cast<int>(King_Groups::Of(world()).worker_Groups.size()) >= idle->m_CenterKingIdlePositionCount()) return;
    const std::vector<Worker*> list = Members();
    if (!std::all_of(list.begin(), list.end(), [](Worker* w) { return w->isSleep; })) return;
    Action_Positions* place = m_KingIdlePositions();
    if (!place || !place->m_IsTemporary()) return;
    if (King_Idle_Positions* free = idle->GetKingIdlePosition()) king_Idle_Positions = free;
}

void Worker_Group::GoOutToTemporaryIdlePosition() {
    Idle_Position* idle = Idle_Position::Of(world());
    if (!idle || !idle->IsTemporaryIdlePositionHad(this)) return;
    ReturnIdlePosition();
    CheckIsReadyToOrder(false, false);
}

}  // namespace game
