/*
 * An order becomes a walk, then an arrival that turns the worker to its target and starts the
 * repeating cycle. BeginCycle decides afresh for each cycle whether the work is gathering,
 * clearing, building or upgrading, and leaves the answer in three flags that the strike and the
 * end checks read. When a node has no work left, OrderFinished stops everything first and then
 * tells the group, or repeats the order for an explorer. A hunt takes another path: it is handed
 * to the Beast_Command and comes back through OnHuntOver.
 */
#include "game/units/worker_command.h"

#include "game/units/beasts/beast.h"
#include "game/units/beasts/beast_command.h"
#include "game/unit_framework/object_animation.h"
#include "game/unit_framework/object_facing.h"
#include "game/unit_framework/object_plate.h"
#include "game/units/worker_hurt.h"
#include "game/units/worker.h"
#include "game/units/worker_explorer.h"
#include "game/world/building_built.h"
#include "game/world/building_upgrade.h"
#include "game/world/object_resources_action_position.h"
#include "game/world/object_resources_group.h"

namespace game {

Worker* Worker_Command::m_Worker() {
    if (!worker) worker = entity().GetComponent<Worker>();
    return worker.get();
}

bool Worker_Command::IsSpecialWorkerType() {
    const Worker* w = m_Worker();
    return w && (w->m_WorkerGroupType() == Worker_Group_Type::Builder || w->m_WorkerGroupType() == Worker_Group_Type::Farmer);
}

bool Worker_Command::IsGroupCleaning() {
    Worker* w = m_Worker();
    return w && w->m_WorkerGroup() && w->m_WorkerGroup()->orderTerms.isCleaning;
}

// Needs a group, since the tiers still to be done are part of the group's order terms; a worker
// without one, such as an explorer, gets false for any node.
bool Worker_Command::IsOpenUpgrade(Object_Resources* node) {
    Worker* w = m_Worker();
    const Worker_Group* g = w ? w->m_WorkerGroup() : nullptr;
    const Building_Upgrade* up = node ? node->entity().GetComponent<Building_Upgrade>() : nullptr;
    return g && up && g->orderTerms.IsUpgradeLeft(up->m_IsNeedUpgrade(), up->m_Tier());
}

void Worker_Command::OrderToAction(Object_Resources* node, Callback callback, bool isNoMove) {
    Object_Command::OrderToAction(node, std::move(callback), false);
    Worker* w = m_Worker();
    if (!w || w->m_IsHurt() || !node) return;
    const bool openUpgrade = IsOpenUpgrade(node);
    const bool built = node->entity().GetComponent<Building_Built>() != nullptr;
    // Acting on the spot is refused in two cases even when asked for: an upgrade is open, or a
    // grouped worker is sent to a live building site. An explorer in a dungeon has no group, so it
    // starts at once where it stands.
    if (isNoMove && !openUpgrade && (!w->m_WorkerGroup() || !built || !node->m_IsAlive())) {
        OnReachActionPosition();
        return;
    }
    OrderToMove(nullptr, node->entity().GetComponent<Object_Resources_Action_Position>(),
                [this] { OnReachActionPosition(); }, 0.1f);
}

Beast_Command* Worker_Command::m_HuntCommand() {
    if (!huntCommand) huntCommand = entity().GetComponent<Beast_Command>();
    return huntCommand.get();
}

void Worker_Command::OrderToAction(Beast* beast, Callback callback) {
    Object_Command::OrderToAction(beast, std::move(callback));
    Beast_Command* hunt = m_HuntCommand();
    Worker* w = m_Worker();
    if (!hunt || !w || w->m_IsHurt()) return;
    // The hunt keeps this callback for as long as the fight lasts, so it holds a Ref and does
    // nothing if the command is gone by then.
    eng::Ref<Worker_Command> self = this;
    hunt->OrderToAction(beast, [self] {
        if (Worker_Command* c = self.get()) c->OnHuntOver();
    });
}

void Worker_Command::OnHuntOver() {
    // The fight reports its end more than once; the group's handler bears repeated calls.
    targetBeast.reset();
    // Called through a copy: the callback may give a new order that replaces orderCallback while
    // it is still running.
    if (Callback c = orderCallback) c();
}

void Worker_Command::OnReachActionPosition() {
    Worker* w = m_Worker();
    if (!w || w->m_IsHurt()) return;
    if (Object_Facing* f = w->m_ObjectFacing()) {
        if (const Object_Resources* node = targetResources.get()) {
            const eng::Vec3 p = node->transform().position();
            f->FacingToDirection({p.x, p.y});
        } else if (const Beast* b = targetBeast.get()) {
            const eng::Vec3 p = b->transform().position();
            f->FacingToDirection({p.x, p.y});
        }
    }
    w->m_ObjectState().m_State(Object_State::State::Action);
    if (Object_Animation* a = w->m_ObjectAnimation()) a->PlayAction();
    OnAction();
}

void Worker_Command::OnAction() {
    // BeginCycle may have ended the order, and the group may already have given the next one.
    // Starting a cycle after a false would work on top of that.
    if (!BeginCycle()) return;
    StopRoutine(cycle_);
    cycle_ = StartRoutine(Cycle());
}

bool Worker_Command::BeginCycle() {
    Worker* w = m_Worker();
    if (!w) return false;
    if (Object_Animation* a = w->m_ObjectAnimation()) a->PlayAction();
    // Cleared on every start, so a flag from the last target cannot steer the strike on this one.
    isBuilding = isUpgrading = isCleaning = false;
    if (w->m_IsHurt()) return false;
    Object_Resources* node = targetResources.get();
    const bool alive = node && node->m_IsAlive();
    if (!IsSpecialWorkerType() || IsGroupCleaning()) {
        if (w->IsExplorerInUse() && alive) {
            w->m_WorkerExplorer()->isWorking = true;
            return true;
        }
        if (w->m_WorkerGroup() && !IsGroupCleaning() && alive) return true;
        // Reached by workers that gather or clear when there is nothing to gather. Only a group's
        // clearing job on a node not yet clean goes on; an explorer whose node has died ends here
        // too, having no group.
        if (!w->m_WorkerGroup() || !IsGroupCleaning() || !node || node->m_IsClean()) {
            OrderFinished(false);
            return false;
        }
        isCleaning = true;
        return true;
    }
    const bool openUpgrade = IsOpenUpgrade(node);
    if (!alive && !openUpgrade) {
        OrderFinished(false);
        return false;
    }
    // An open upgrade wins over building and is allowed on a node that is no longer alive. A
    // farmer on a plain live node sets no flag and strikes with its normal damage.
    if (openUpgrade) {
        isUpgrading = true;
    } else if (Building_Built* built = node ? node->entity().GetComponent<Building_Built>() : nullptr) {
        isBuilding = true;
        // Only a timer at zero or below is started, so a second builder, or the next cycle of the
        // same one, leaves a running countdown alone.
        if (built->m_BuiltTimer() <= 0 && alive) built->StartTime(w);
    }
    return true;
}

bool Worker_Command::IsWorkable() {
    Worker* w = m_Worker();
    if (!w || w->m_IsHurt()) return false;
    const Object_Resources* node = targetResources.get();
    const Object_Resources_Group* farm = node ? node->m_ObjectResourcesGroup() : nullptr;
    if (w->m_WorkerGroupType() != Worker_Group_Type::Farmer || !farm) return true;
    // The plot is done for this order once it has passed the farm's target: with target 1, a plot
    // at sector 1 is still worked and one at sector 2 ends the order.
    if (farm->m_TargetFarmingTier() < node->m_CurrentSpriteSector()) {
        OrderFinished(true);
        return false;
    }
    return true;
}

// Also runs from inside Cycle by way of OrderFinished, which is why the callers there return
// straight after it. A farmer's farm compares its tiers here as well, so stopping between strikes
// does not skip that check.
void Worker_Command::StopAllWork() {
    Object_Command::StopAllWork();
    if (Beast_Command* hunt = m_HuntCommand()) hunt->StopAllWork();
    StopRoutine(cycle_);
    cycle_ = {};
    const Worker* w = m_Worker();
    Object_Resources* node = targetResources.get();
    Object_Resources_Group* farm = node ? node->m_ObjectResourcesGroup() : nullptr;
    if (w && w->m_WorkerGroupType() == Worker_Group_Type::Farmer && farm) farm->IsFarmAllSameTier();
}

// The flag matters to the group alone; an explorer returns before it is used. The stop comes first
// because both the repeat and the group's answer can start new work, which a later stop would
// cancel.
void Worker_Command::OrderFinished(bool isUseFarmGroupTier) {
    StopAllWork();
    Worker* w = m_Worker();
    if (!w) return;
    w->m_ObjectState().m_State(Object_State::State::Idle);
    if (Object_Animation* a = w->m_ObjectAnimation()) a->PlayAnimationByState();
    if (Object_Plate* p = w->m_ObjectPlate()) p->TurnOff();
    if (w->IsExplorerInUse()) {
        RepeatCurrentWork(false, false);
        w->m_WorkerExplorer()->isWorking = false;
        return;
    }
    if (Worker_Group* g = w->m_WorkerGroup()) g->IsJobDone(w, isUseFarmGroupTier);
}

}  // namespace game
