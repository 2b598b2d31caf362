/*
 * Holds a group's membership, answers questions about its state and takes in accepted orders.
 * TakeOrder picks the path by kind; the work and hunt paths store the targets in the Work record,
 * mark them in the holder, save the job, and then spread the workers. That order matters, because
 * the saved rows are built from the holder. A group without members skips the marking, lets the
 * job go at the end and becomes ready again.
 */
#include "game/units/groups/worker_group.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/units/groups/work.h"
#include "game/units/groups/worker_group_request_accept_hover.h"
#include "game/units/groups/worker_group_work_holder.h"
#include "game/units/beasts/aggressive_beast_controller.h"
#include "game/units/beasts/hunter.h"
#include "game/units/worker_hurt.h"
#include "game/units/worker.h"
#include "game/units/beasts/beast.h"
#include "game/world/object_resources.h"

namespace game {

Worker_Group::OnReturnIdlePosition Worker_Group::onReturnIdlePostion;
Worker_Group::OnReadyToOrder Worker_Group::onReadyToOrder;

// Work and its holder are added when the entity lacks them, but the accept marker is only looked
// up and may stay null, so its users test it first.
void Worker_Group::OnCreate() {
    work = entity().GetComponent<Work>();
    if (!work) work = &entity().AddComponent<Work>();
    worker_Group_Work_Holder = entity().GetComponent<Worker_Group_Work_Holder>();
    if (!worker_Group_Work_Holder) worker_Group_Work_Holder = &entity().AddComponent<Worker_Group_Work_Holder>();
    accept_Hover = entity().GetComponent<Worker_Group_Request_Accept_Hover>();
    Listen(Aggressive_Beast_Controller::onBeastGone, [this] { Aggressive_Beast_Controller_onBeastGone(); });
}

// Unflags the site; otherwise it would stay marked as a build target after its group is gone.
void Worker_Group::OnDestroy() { SetBuildTarget(nullptr); }

void Worker_Group::SetBuildTarget(Site_Node* site) {
    // The old flag is cleared before the new one is set, so passing the same site again leaves it
    // flagged.
    if (Site_Node* old = buildTarget.get()) old->isBuildTarget = false;
    buildTarget = site;
    if (site) site->isBuildTarget = true;
}

// --- members ---

void Worker_Group::AddWorkerToGroup(Worker& worker) {
    workers.emplace_back(&worker);
    // HunterPartOf reads the group's class, so worker_Group_Type must be set before members join,
    // or the hunter list stays empty.
    if (Hunter* h = HunterPartOf(worker)) hunters.emplace_back(h);
}

// Hunters are rebuilt from scratch in the order of the new list; a reference that is gone stays in
// workers but adds no hunter.
void Worker_Group::SetWorkers(std::vector<eng::Ref<Worker>> list) {
    workers = std::move(list);
    hunters.clear();
    for (const eng::Ref<Worker>& w : workers)
        if (Hunter* h = w ? HunterPartOf(*w) : nullptr) hunters.emplace_back(h);
}

Hunter* Worker_Group::HunterPartOf(const Worker& w) const {
    if (worker_Group_Type != Worker_Group_Type::Hunter) return nullptr;
    return w.entity().GetComponent<Hunter>();
}

bool Worker_Group::m_IsFull() const {
    // Members split off still count, so their places are kept for their return: with a maximum of
    // 4, 3 present and 1 temporary make a full group.
    const std::size_t count = workers.size() + workersTemporary.size();
    // Builders and farmers are full at one worker, whatever the settings say.
    if (worker_Group_Type == Worker_Group_Type::Builder || worker_Group_Type == Worker_Group_Type::Farmer) return count > 0;
    Scriptable_Object_Holder* h = const_cast<Worker_Group*>(this)->m_ScriptableObjectHolder();
    const Game_Settings* s = h ? h->m_GameSettings() : nullptr;
    // Without settings the maximum is 0, so the group reads as full and nobody is added on a
    // guess.
    const int max = s ? s->gameSettingData.maxWorkerPerGroup : 0;
    return static_cast<int>(count) >= max;
}

// Returns a new list without the references that are gone, so positions in it can differ from
// those in workers.
std::vector<Worker*> Worker_Group::Members() const {
    std::vector<Worker*> out;
    out.reserve(workers.size());
    for (const eng::Ref<Worker>& w : workers)
        if (w) out.push_back(w.get());
    return out;
}

int Worker_Group::GetMyWorkerIndex(const Base_Object* w) const {
    for (std::size_t i = 0; i < workers.size(); ++i)
        if (workers[i].get() == w) return static_cast<int>(i);
    // A worker not in the group gets 0 too, the same answer as the first member.
    return 0;
}

std::vector<std::string> Worker_Group::GetAllSkinColor() const {
    std::vector<std::string> out;
    for (Worker* w : Members()) out.push_back(w->m_SaveData().colorCode);
    return out;
}

// --- queries ---

bool Worker_Group::IsCurrentWorkNotFinished() const {
    return worker_Group_Work_Holder && worker_Group_Work_Holder->HasWorkLeft();
}

int Worker_Group::GetCurrentWorkCount() const {
    return worker_Group_Work_Holder ? worker_Group_Work_Holder->GetCurrentWorkCount() : 0;
}

bool Worker_Group::IsCurrentBirthingOrHealing() const {
    const Worker_Group_Work_Holder* h = worker_Group_Work_Holder.get();
    return h && (h->isBirthing || h->isHealing);
}

const Object_Resources* Worker_Group::m_BirthingHouse() const {
    const Worker_Group_Work_Holder* h = worker_Group_Work_Holder.get();
    return h && h->isBirthing && !h->object_Resources.empty() ? h->object_Resources.front().get() : nullptr;
}

bool Worker_Group::IsAnyWorkerHurt() const {
    if (worker_Group_Type == Worker_Group_Type::Explorer || worker_Group_Type == Worker_Group_Type::Merchant) return false;
    // A Hunter group asks its fighting parts: beaten, or its worker hurt.
    if (worker_Group_Type == Worker_Group_Type::Hunter)
        return std::any_of(hunters.begin(), hunters.end(), [](const eng::Ref<Hunter>& h) { return h && h->m_IsDead(); });
    const std::vector<Worker*> list = Members();
    return std::any_of(list.begin(), list.end(), [](Worker* w) { return w->m_IsHurt(); });
}

int Worker_Group::GetHurtCount() const {
    const std::vector<Worker*> list = Members();
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](Worker* w) { return w->m_IsHurt(); }));
}

bool Worker_Group::IsAllWorkersReachLargeHouse() const {
    const std::vector<Worker*> list = Members();
    // A member without a hurt part counts as not arrived. With no members at all the answer is
    // true, as all_of gives for an empty range.
    return std::all_of(list.begin(), list.end(), [](Worker* w) {
        const Worker_Hurt* hurt = w->m_WorkerHurt();
        return hurt && hurt->isReachLargeHouse();
    });
}

bool Worker_Group::IsAllWorkersIdle() const {
    const std::vector<Worker*> list = Members();
    // Also true for a group with no members.
    return std::all_of(list.begin(), list.end(), [](Worker* w) { return w->IsOrderFinished(); });
}

bool Worker_Group::IsAllWorkerWanderAroundMap() const {
    const std::vector<Worker*> list = Members();
    return std::all_of(list.begin(), list.end(), [](Worker* w) { return w->isWanderingWorker || w->isSleep; });
}

int Worker_Group::m_ResourcesToFinished() {
    // The count follows the number of workers while no work is left and freezes once a job is
    // open: a group of 3 that loses one during the job still answers 3.
    if (!IsCurrentWorkNotFinished()) resourcesToFinished = WorkerCount();
    return resourcesToFinished;
}

// A group without a record counts as free.
bool Worker_Group::m_IsJobDone() const { return !work || work->workData.isJobDone; }

bool Worker_Group::IsHolderEmpty() const { return !worker_Group_Work_Holder || worker_Group_Work_Holder->IsEmpty(); }

std::string Worker_Group::m_WorkUID() const { return work ? work->workData.GetWorkUID() : std::string{}; }

// --- actions on every member ---

void Worker_Group::WakeUpAllWorker() {
    for (Worker* w : Members()) w->isSleep = false;
}

void Worker_Group::ClearWorkersJobs() {
    for (Worker* w : Members()) w->StopAllWork();
}

void Worker_Group::StopWanderIdle() {
    for (Worker* w : Members()) w->StopIdleWandering();
}

// --- taking work ---

void Worker_Group::TakeOrder(Order order, Order_Kind kind, Accept_Marker marker) {
    switch (kind) {
        case Order_Kind::Work:
            return AddQueueList(std::move(order), marker);
        case Order_Kind::Hunt:
            // Only the beasts travel on; AddQueueListHunt resets the terms itself.
            return AddQueueListHunt(std::move(order.beasts), marker);
        case Order_Kind::Heal:
            return AddQueueListHealing(worker_Group_Type, std::move(order.object_Resources), marker);
        case Order_Kind::Birth:
            return AddQueueListPregnant(worker_Group_Type, std::move(order.object_Resources), marker);
    }
}

void Worker_Group::AddQueueList(Order order, Accept_Marker marker) {
    harvesterRequestState = HarvesterRequestState::None;
    WakeUpAllWorker();
    orderTerms = order.Terms();
    isHealing = false;
    work->AddWork(worker_Group_Type, std::move(order.object_Resources));
    // The job is saved under the first worker's key. Without a first worker nothing is marked,
    // which DropJobWithoutWorkers relies on when it lets the record go.
    if (Worker* first = WorkerAt(0)) MarkResources(first->m_SaveData().uid, orderTerms, Work_Record::Saved);
    RunFromWorkHolder(false, false);
    if (marker == Accept_Marker::Shown && accept_Hover) accept_Hover->Show(kAcceptMarkerSeconds);
    DropJobWithoutWorkers();
}

void Worker_Group::AddQueueListHunt(Beast_List beasts, Accept_Marker marker) {
    harvesterRequestState = HarvesterRequestState::None;
    // A hunt has no upgrade or clearing, so the terms of an earlier order must not carry over into
    // its marking.
    orderTerms = {};
    isHealing = false;
    WakeUpAllWorker();
    work->AddWork(worker_Group_Type, std::move(beasts));
    if (Worker* first = WorkerAt(0)) MarkResources(first->m_SaveData().uid, orderTerms, Work_Record::Saved);
    // Unlike AddQueueList, a hunt stops what each member is doing before the beasts are shared
    // out.
    ClearWorkersJobs();
    RunFromWorkHolder(false, false);
    if (marker == Accept_Marker::Shown && accept_Hover) accept_Hover->Show(kAcceptMarkerSeconds);
    DropJobWithoutWorkers();
}

void Worker_Group::DropJobWithoutWorkers() {
    // AddWork has just opened the record, so a closed one here means there is no job to let go.
    if (!workers.empty() || work->workData.isJobDone) return;
    // Nothing was marked or recorded, so the targets stay free for another group.
    eng::Log::Info("Worker_Group >> AddQueueList >> " + entity().name() + " has no workers: the request is let go");
    // A default record has isJobDone true, so the group counts as free again before it asks for
    // its next order.
    work->workData = Work::WorkData{};
    SetBuildTarget(nullptr);
    CheckIsReadyToOrder(false, false);
}

// Sorting changes the Work record itself. It comes first because the first target names the saved
// entry, and a later reordering would make ClearWork look for another key.
void Worker_Group::MarkResources(const std::string& workerUID, const Order_Terms& terms, Work_Record record) {
    Work::WorkData& data = work->workData;
    Resource_List& targets = data.object_Resources;
    if (targets.size() > 1) {
        // By distance from the world origin, each computed once.
        std::vector<std::pair<float, std::size_t>> keys;
        for (std::size_t i = 0; i < targets.size(); ++i)
            keys.emplace_back(targets[i] ? targets[i]->transform().position().Length() : 0.0f, i);
        // Equal distances fall back to the index, so ties keep their order: distances 5, 2, 5 give
        // the targets 1, 0, 2.
        std::sort(keys.begin(), keys.end());
        Resource_List sorted;
        for (const auto& k : keys) sorted.push_back(targets[k.second]);
        targets = std::move(sorted);
    }
    for (const eng::Ref<Object_Resources>& t : targets)
        if (t) worker_Group_Work_Holder->AddAndMarkObjectResource(*t, terms);
    for (const eng::Ref<Beast>& b : data.beast)
        if (b) worker_Group_Work_Holder->AddBeast(*b);
    // The holder is filled by now, so the job can run; only the saved entry is left out.
    if (record == Work_Record::HolderOnly) return;
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save_Data* world = h && h->m_Save() ? h->m_Save()->GetWorldData() : nullptr;
    // Must follow the marking loops, as the rows are read from the holder.
    if (world) AddWork(world->save_Work_Lists, data, *worker_Group_Work_Holder, workerUID);
}

bool Worker_Group::StealOtherPickUp(Worker* to) {
    if (!to) return false;
    // Stops at the first mate that hands something over, so one call moves from one mate only; the
    // receiver is skipped so it can't take from itself.
    for (Worker* mate : Members())
        if (mate != to && mate->HandOverPickUp(*to)) return true;
    return false;
}

}  // namespace game
