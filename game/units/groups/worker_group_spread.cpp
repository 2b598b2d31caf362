// Spreading the group's workers over the work: one worker per target, nearest by path first,
// surplus workers to the nearest unfinished targets; hunters shared out over the beasts; and,
// when nothing is left, everyone home. Every order carries the job check as its finish call.
#include <algorithm>
#include <utility>

#include "game/units/groups/work.h"
#include "game/units/groups/worker_group.h"
#include "game/units/groups/worker_group_work_holder.h"
#include "game/units/beasts/beast.h"
#include "game/units/beasts/hunter.h"
#include "game/unit_framework/object_movement.h"
#include "game/units/worker_hurt.h"
#include "game/units/worker.h"
#include "game/units/worker_command.h"
#include "game/world/building_upgrade.h"
#include "game/world/object_resources.h"
#include "game/world/object_resources_group.h"

namespace game {

namespace {

// Sorts list in place by the path length from the first worker to each entry, shortest first.
// Each length is computed once, before sorting; equal lengths keep the list's order, so the
// result is the same on every run.
template <class T>
void SortByPathLength(std::vector<eng::Ref<T>>& list, Worker* first) {
    if (list.size() < 2 || !first) return;
    const eng::Vec3 from = first->transform().position();
    Object_Movement* m = first->m_ObjectMovement();
    eng::NavAgent* agent = m ? m->m_Agent() : nullptr;
    std::vector<std::pair<float, std::size_t>> keys;
    keys.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        T* e = list[i].get();
        const float length = e ? Nav_Path_Length::CalculatePathLength(e->transform().position(), from, agent) : 0.0f;
        keys.emplace_back(length, i);
    }
    std::sort(keys.begin(), keys.end());
    std::vector<eng::Ref<T>> sorted;
    sorted.reserve(list.size());
    for (const auto& k : keys) sorted.push_back(list[k.second]);
    list = std::move(sorted);
}

// Done with its order, or standing with a part load and no order at all: a cleaner that took its
// stump's pickup when the stump came clean has nothing to go back to, and nothing else sends it on,
// so the job (and the group) would wait for it for ever.
bool IsFreeForWork(Worker& w) {
    if (w.IsOrderFinished()) return true;
    const Object_Movement* m = w.m_ObjectMovement();
    const Worker_Command* c = w.m_ObjectCommand();
    return w.m_ObjectState().m_State() == Object_State::State::Idle && w.m_PickUpDatas().empty() &&
           !(m && m->m_IsMoving()) && c && !c->IsWorking();
}

bool IsGatheringClass(Worker_Group_Type t) {
    return t == Worker_Group_Type::Miner || t == Worker_Group_Type::Woodcutter || t == Worker_Group_Type::Harvester;
}

}  // namespace

void Worker_Group::OrderOnto(Worker& w, Object_Resources& target) {
    if (Worker_Command* c = w.m_ObjectCommand()) c->OrderToAction(&target, [this] { OnWorkersJobDone(); }, false);
}

void Worker_Group::OrderOnto(Worker& w, Beast& beast) {
    if (Worker_Command* c = w.m_ObjectCommand()) c->OrderToAction(&beast, [this] { OnWorkersJobDone(); });
}

void Worker_Group::OrderHome(Worker& w, bool withArrival) {
    Worker_Command* c = w.m_ObjectCommand();
    if (!c) return;
    eng::Ref<Worker_Group> self = this;
    // A worker with pickups still to collect (those time away felled for it) collects them first
    // when nothing else is to be done; its last pickup calls the group home again. One still
    // holding a load (restored with it, or sent home mid-trip) puts it down at the King first.
    // Either would never count as idle at the waiting place, and its group would never be ready.
    if (!w.m_PickUpDatas().empty() && !w.m_IsHurt() && m_IsJobDone()) {
        w.WalkToDropItems();
        return;
    }
    if (w.m_ObjectInventory().currentResources > 0 && !w.m_IsHurt()) {
        eng::Ref<Worker> worker = &w;
        w.DeliverThen([self, worker, withArrival] {
            if (Worker_Group* g = self.get(); g && worker) g->OrderHome(*worker, withArrival);
        });
        return;
    }
    Object_Command::Callback arrived;
    if (withArrival)
        arrived = [self] {
            if (Worker_Group* g = self.get()) g->OnReachIdlePosition();
        };
    c->OrderToMove(nullptr, m_KingIdlePositions(), arrived, kHomeStoppingDistance, false);
    // A full place (or none): the worker waits where it stands, so the group is not left waiting
    // for an arrival that never comes.
    if (!c->m_TargetToMove() && arrived) arrived();
}

void Worker_Group::RunFromWorkHolder(bool isOnlyIdleWorker, bool isFromNewWorker) {
    std::vector<Worker*> candidates;
    for (Worker* w : Members())
        if (!isOnlyIdleWorker || (IsFreeForWork(*w) && !w->m_IsHurt())) candidates.push_back(w);
    if (candidates.empty()) return;
    Worker_Group_Work_Holder& h = *worker_Group_Work_Holder;
    if (h.GetUpgradingObjectResourcesCount() > 0 || h.GetObjectResourcesUnfinishedCount() > 0) {
        AssignEqualWork(h.object_Resources, candidates, -1, false);
        return;
    }
    if (h.GetBeastsUnfinishedCount() > 0) {
        AssignEqualBeast(h.beasts, candidates, false);
        return;
    }
    if (!complicateWorkData.resAfterClean.empty()) {
        OnWorkersJobDone();
        return;
    }
    if (isFromNewWorker) return;
    const std::vector<Worker*> all = Members();
    if (!std::all_of(all.begin(), all.end(), [](Worker* w) { return w->IsOrderFinished(); })) return;
    RequestForNormalIdlePosition();
    for (Worker* w : all) {
        w->StopAllWork();
        OrderHome(*w, true);
        if (Hunter* h = HunterPartOf(*w)) h->Heal(kHunterFullHeal);
    }
}

void Worker_Group::RunFromWorkHolder(Worker& w) {
    Worker_Group_Work_Holder& h = *worker_Group_Work_Holder;
    if (h.GetUpgradingObjectResourcesCount() > 0 || h.GetObjectResourcesUnfinishedCount() > 0)
        AssignEqualWork(h.object_Resources, {&w}, -1, true);
    else if (h.GetBeastsUnfinishedCount() > 0)
        AssignEqualBeast(h.beasts, {&w}, false);
}

void Worker_Group::AssignEqualWork(Resource_List& targets, const std::vector<Worker*>& list, int farmGroupTier,
                                   bool isForce) {
    if (targets.empty()) {
        for (Worker* w : list) OrderHome(*w, false);
        return;
    }
    SortByPathLength(targets, WorkerAt(0));
    const bool many = targets.size() > 1;
    // A farm call (any farm tier, the first one 0 included) moves on the farmer whose plot went past
    // the farm's tier, whatever it carries: a farmer holding a part load is never free for work,
    // and nothing else would send it on.
    const bool farmCall = farmGroupTier >= 0;
    const auto qualifies = [&](Worker* w) { return farmCall || isForce || IsFreeForWork(*w); };
    std::vector<Worker*> ordered;
    if (!list.empty()) {
        for (const eng::Ref<Object_Resources>& ref : targets) {
            Object_Resources* t = ref.get();
            if (!t || IsAlreadyDone(*t)) continue;
            if (ordered.size() >= list.size()) break;
            if (many && !t->IsNotHadAnyWorkersWorkOn()) continue;
            for (std::size_t i = list.size(); i-- > 0;) {
                Worker* w = list[i];
                if (!qualifies(w)) continue;
                if (farmCall) w->StopAllWork();
                OrderOnto(*w, *t);
                ordered.push_back(w);
                if (many) break;
            }
        }
    }
    for (Worker* w : list) {
        const bool unsent = farmCall && std::find(ordered.begin(), ordered.end(), w) == ordered.end();
        if (!IsFreeForWork(*w) && !isForce && !unsent) continue;
        if (farmCall) w->StopAllWork();
        Object_Resources* t = orderTerms.isUpgrading ? targets.front().get() : GetNearestWork(targets, w->transform().position(), true);
        if (t) OrderOnto(*w, *t);
    }
}

void Worker_Group::AssignEqualBeast(Beast_List& beasts, const std::vector<Worker*>& list, bool isForce) {
    if (beasts.empty()) {
        for (Worker* w : list)
            if (isForce || w->IsOrderFinished()) OrderHome(*w, false);
        return;
    }
    // Idle hunters: order finished and their hunter part not beaten. A free hunter still holding
    // loot (a part load of a kill whose last pickup a mate took) takes it home first: it counts
    // as busy until then, and no other call would ever send it on.
    std::vector<Worker*> idle;
    for (Worker* w : list) {
        const Hunter* h = w->entity().GetComponent<Hunter>();
        if (h && h->m_IsDead()) continue;
        if (w->IsOrderFinished()) idle.push_back(w);
        else if (w->m_ObjectInventory().currentResources > 0 && IsFreeForWork(*w)) w->ReDelivery();
    }
    SortByPathLength(beasts, WorkerAt(0));
    const Beast* lead = beasts.front().get();
    const int limit = lead && lead->m_BeastData() ? lead->m_BeastData()->maxAttackerInit : 0;
    const std::size_t perBeast = limit > 0 ? static_cast<std::size_t>(limit) : 1;
    if (idle.empty()) return;
    const bool many = beasts.size() > 1;
    for (const eng::Ref<Beast>& ref : beasts) {
        Beast* b = ref.get();
        if (idle.empty()) break;
        if (!b || b->m_IsDead()) continue;
        // With several beasts, one already in a fight is left to whoever fights it.
        if (many && b->m_TargetEnemy() && !b->m_TargetEnemy()->m_IsDead()) continue;
        for (std::size_t n = 0; !idle.empty() && (!many || n < perBeast); ++n) {
            OrderOnto(*idle.back(), *b);
            idle.pop_back();
        }
    }
    for (Worker* w : idle)
        if (Beast* b = GetNearestBeast(beasts, w->transform().position())) OrderOnto(*w, *b);
}

bool Worker_Group::IsAlreadyDone(const Object_Resources& r) const {
    const Worker_Group_Type cls = r.m_WorkerGroupType();
    const bool cleaning = worker_Group_Work_Holder && worker_Group_Work_Holder->terms.isCleaning;
    const bool special = worker_Group_Type == Worker_Group_Type::Builder || worker_Group_Type == Worker_Group_Type::Farmer;
    if (cleaning && special && IsGatheringClass(cls)) return r.m_IsClean();
    if (worker_Group_Type == Worker_Group_Type::Builder)
        if (const Building_Upgrade* up = r.entity().GetComponent<Building_Upgrade>(); up && up->m_IsNeedUpgrade())
            return up->m_UpgradeTimer() <= 0;
    if (cleaning && worker_Group_Type == Worker_Group_Type::Harvester && IsGatheringClass(cls)) return r.m_IsClean();
    if (cleaning) return false;
    return !r.m_IsAlive();
}

Object_Resources* Worker_Group::GetNearestWork(const Resource_List& list, eng::Vec3 pos, bool isCheckAlreadyDone) const {
    Object_Resources* best = nullptr;
    float bestDistance = 0;
    for (const eng::Ref<Object_Resources>& ref : list) {
        Object_Resources* r = ref.get();
        if (!r || (isCheckAlreadyDone && IsAlreadyDone(*r))) continue;
        const float d = eng::Vec3::Distance(pos, r->transform().position());
        if (!best || d < bestDistance) best = r, bestDistance = d;
    }
    return best;
}

Beast* Worker_Group::GetNearestBeast(const Beast_List& list, eng::Vec3 pos) const {
    Beast* best = nullptr;
    float bestDistance = 0;
    for (const eng::Ref<Beast>& ref : list) {
        Beast* b = ref.get();
        if (!b || b->m_IsDead()) continue;
        const float d = eng::Vec3::Distance(pos, b->transform().position());
        if (!best || d < bestDistance) best = b, bestDistance = d;
    }
    return best;
}

void Worker_Group::AssignIdleWorkerToHelpOther(Worker* w) {
    if (work->workData.isJobDone) return;
    if (!IsCurrentBirthingOrHealing() && GetCurrentWorkCount() > 0) {
        RunFromWorkHolder(true, w != nullptr);
        return;
    }
    if (!w) return;
    Worker_Group* own = w->m_WorkerGroup();
    Worker_Command* c = w->m_ObjectCommand();
    if (own && c) c->OrderToMove(nullptr, own->m_KingIdlePositions(), nullptr, kHomeStoppingDistance, false);
}

void Worker_Group::WorkOnFarmSameTier(Worker& worker, Object_Resources_Group& group) {
    Resource_List plots;
    for (Site_Node* n : group.GetAllObjectResourceUnsameTier())
        if (auto* r = dynamic_cast<Object_Resources*>(n)) plots.emplace_back(r);
    if (plots.empty()) {
        OnWorkersJobDone();
        return;
    }
    AssignEqualWork(plots, {&worker}, group.m_TargetFarmingTier(), false);
}

}  // namespace game
