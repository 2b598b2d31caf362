// A worker's report of a finished action and the group's job check. The check runs as the finish
// call of every order the group gives, so it may run several times for one job, even several
// times in one frame: each run reads the counts afresh, and the job ends exactly once.
#include "engine/core/log.h"
#include "game/units/groups/work.h"
#include "game/units/groups/worker_group.h"
#include "game/units/groups/worker_group_work_holder.h"
#include "game/units/beasts/hunter.h"
#include "game/unit_framework/base_hp_hud.h"
#include "game/units/worker_hurt.h"
#include "game/units/worker.h"
#include "game/units/worker_command.h"
#include "game/world/object_resources.h"
#include "game/world/object_resources_group.h"

namespace game {

bool Worker_Group::IsJobDone(Worker* w, bool isUseFarmGroupTier) {
    if (work->workData.isJobDone) return true;
    if (!w) return false;
    if (orderTerms.isCleaning) {
        if (GetCurrentWorkCount() > 0) {
            AssignIdleWorkerToHelpOther(nullptr);
            return false;
        }
        w->StopAllWork();
        OnWorkersJobDone();
        return true;
    }
    Worker_Command* c = w->m_ObjectCommand();
    Object_Resources* node = c ? c->m_TargetResource() : nullptr;
    if (node && node->IsJobUnfinished()) {
        Object_Resources_Group* farm = node->m_ObjectResourcesGroup();
        if (isUseFarmGroupTier && farm) WorkOnFarmSameTier(*w, *farm);
        else OrderOnto(*w, *node);
        return false;
    }
    const bool special = worker_Group_Type == Worker_Group_Type::Builder || worker_Group_Type == Worker_Group_Type::Farmer;
    if (special && IsCurrentWorkNotFinished()) {
        AssignIdleWorkerToHelpOther(nullptr);
        return false;
    }
    w->StopAllWork();
    OnWorkersJobDone();
    return true;
}

void Worker_Group::OnWorkersJobDone() {
    // A job that ended already: a late finish call of one of its orders changes nothing.
    if (!work || work->workData.isJobDone) return;
    const std::vector<Worker*> list = Members();
    if (isHealing) {
        for (Worker* w : list) {
            if (isHealingStamina && w->m_SaveData().isTire) return;
            if (!isHealingStamina && w->m_IsHurt()) return;
        }
    }
    if (IsAnyWorkerHurt()) {
        bool anyWell = false;
        for (Worker* w : list) {
            const Worker_Hurt* hurt = w->m_WorkerHurt();
            if (isHealing && w->m_IsHurt() && hurt && hurt->healTimer > 0) return;
            if (!w->m_IsHurt()) {
                anyWell = true;
                break;
            }
        }
        if (!anyWell) {
            if (IsAllWorkersIdle()) FinishJob(true);
            return;
        }
    }
    if (GetCurrentWorkCount() > 0) {
        RunFromWorkHolder(true, false);
        return;
    }
    // Farmers took the plots of the farm being upgraded: the builders wait at home for them.
    if (IsUpgradeOnHold()) {
        for (Worker* w : list) OrderHome(*w, true);
        return;
    }
    if (!complicateWorkData.resAfterClean.empty()) {
        for (Worker* w : list)
            if (!w->m_PickUpDatas().empty()) {
                w->WalkToDropItems();
                return;
            }
        for (Worker* w : list)
            if (w->m_ObjectInventory().currentResources > 0) {
                w->ReDelivery();
                return;
            }
        ClearWork({.isForceDelete = true, .isFromAutomaticAfterCleanStump = true});
        Order next = complicateWorkData.Plain(std::move(complicateWorkData.resAfterClean));
        complicateWorkData.resAfterClean.clear();
        bool anyAlive = false;
        for (const eng::Ref<Object_Resources>& r : next.object_Resources) anyAlive = anyAlive || (r && r->m_IsAlive());
        if (anyAlive) {
            AddQueueList(std::move(next), Accept_Marker::Shown);
            return;
        }
    }
    FinishJob(false);
}

void Worker_Group::FinishJob(bool force) {
    complicateWorkData = Order{};
    // The hunt is over: every hunter comes out of it whole, its bar hidden.
    for (const eng::Ref<Hunter>& ref : hunters)
        if (Hunter* h = ref.get()) {
            if (Beast_HUD* hud = h->m_BeastHUD()) hud->ShowHpHUD(false);
            h->Heal(kHunterFullHeal);
        }
    const std::vector<Worker*> list = Members();
    if (!force) {
        bool carrying = false;
        for (Worker* w : list) {
            if (w->m_IsHurt()) continue;
            const bool idle = w->m_ObjectState().m_State() == Object_State::State::Idle;
            if (!w->m_PickUpDatas().empty()) {
                carrying = true;
                if (idle) w->WalkToDropItems();
            } else if (w->m_ObjectInventory().currentResources > 0) {
                carrying = true;
                if (idle) w->ReDelivery();
            } else {
                w->TryToStealOtherPickUpWork(true);
            }
        }
        // Checked again when those deliveries end (their finish call).
        if (carrying) return;
    }
    work->workData.isJobDone = true;
    WakeUpAllWorker();
    RestAfterJob();
    ClearWork({.isForceDelete = force, .isFromDead = force});
    if (!isTemporaryGroup) RunFromWorkHolder(false, false);
    work->workData.object_Resources.clear();
    work->workData.beast.clear();
    SetBuildTarget(nullptr);
}

void Worker_Group::ClearWork(Work_End end) {
    work->ClearWork(worker_Group_Work_Holder.get(),
                    {.isForceDelete = end.isForceDelete, .isFromDead = end.isFromDead});
    if (!end.isFromAutomaticAfterCleanStump && !isTemporaryGroup) CheckIsReadyToOrder(false, false);
}

}  // namespace game
