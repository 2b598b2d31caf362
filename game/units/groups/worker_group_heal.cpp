// Heal, rest and birth jobs and the temporary groups. A hurt or tired worker is split off into a
// group object of its own (a temporary group), which takes a heal job: its worker is put in a
// house's line, or on the list of workers waiting for a house. When the house has healed it, the
// temporary group merges back into its main group and the worker rejoins the main group's work.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/foundation/save_workers.h"
#include "game/foundation/save.h"
#include "game/units/groups/heal_batches.h"
#include "game/units/groups/work.h"
#include "game/units/groups/king_groups.h"
#include "game/units/groups/worker_group.h"
#include "game/units/groups/worker_group_request_accept_hover.h"
#include "game/units/groups/worker_group_work_holder.h"
#include "game/units/beasts/hunter.h"
#include "game/units/healing_no_house_queue.h"
#include "game/units/house_queue.h"
#include "game/units/house_queue_registry.h"
#include "game/units/king.h"
#include "game/units/stamina.h"
#include "game/units/temporary_group.h"
#include "game/units/worker.h"
#include "game/units/worker_hurt.h"
#include "game/world/object_resources.h"

namespace game {
namespace {

bool IsEligibleToHeal(Worker& w) {
    if (House_Queue_Registry::Of(w.world()).IsAlreadyAssignToHouseQueue(&w)) return false;
    const Save_Workers::Data& record = w.m_SaveData();
    const Worker_Hurt* hurt = w.m_WorkerHurt();
    return (record.isHurt || record.isTire) && (!hurt || hurt->healTimer <= 0);
}

void Wait(Worker& w) {
    if (Healing_No_House_Queue* list = Healing_No_House_Queue::Of(w.world())) list->AddWaiting(&w);
}

template <class List, class T>
void EraseRef(List& list, const T* item) {
    std::erase_if(list, [item](const auto& r) { return r.get() == item; });
}

}  // namespace

// --- taking a heal, rest or birth job ---

void Worker_Group::TakeHouseJob(Worker_Group_Type type, Resource_List houses) {
    harvesterRequestState = HarvesterRequestState::None;
    WakeUpAllWorker();
    orderTerms = {};
    isAlreadyUsingLargeHouse = false;
    work->AddWork(type, std::move(houses));
    // Marked in the holder only: a heal job is never kept in the world's works in progress.
    if (Worker* first = WorkerAt(0)) MarkResources(first->m_SaveData().uid, orderTerms, Work_Record::HolderOnly);
}

void Worker_Group::AddQueueListHealing(Worker_Group_Type type, Resource_List houses, Accept_Marker marker) {
    isHealing = true;
    TakeHouseJob(type, std::move(houses));
    worker_Group_Work_Holder->isHealing = true;
    Resource_List marked = worker_Group_Work_Holder->object_Resources;
    if (!workers.empty() && !marked.empty()) AssignEqualWorkHealing(marked, Members());
    if (marker == Accept_Marker::Shown && accept_Hover) accept_Hover->Show(kAcceptMarkerSeconds);
}

void Worker_Group::AddQueueListPregnant(Worker_Group_Type type, Resource_List houses, Accept_Marker marker) {
    isHealing = false;
    TakeHouseJob(type, std::move(houses));
    worker_Group_Work_Holder->isBirthing = true;
    Resource_List marked = worker_Group_Work_Holder->object_Resources;
    if (!workers.empty() && !marked.empty()) AssignEqualWorkPregnant(marked, Members());
    if (marker == Accept_Marker::Shown && accept_Hover) accept_Hover->Show(kAcceptMarkerSeconds);
    // Nobody in this game is ever pregnant, so no birth would end the job and the group would
    // stay busy for good: it ends here, the houses are unmarked and the workers go home.
    eng::Log::Info("Worker_Group >> AddQueueListPregnant >> " + entity().name() + ": no birth runs, the job ends");
    FinishJob(false);
}

// --- the heal assignment ---

void Worker_Group::AssignEqualWorkHealing(Resource_List& houses, const std::vector<Worker*>& list) {
    std::vector<House_Queue*> queues;
    for (const eng::Ref<Object_Resources>& h : houses)
        if (House_Queue* q = House_Queue::Of(h.get())) queues.push_back(q);
    std::stable_sort(queues.begin(), queues.end(), [](House_Queue* a, House_Queue* b) {
        return a->m_UsingWorkers().size() < b->m_UsingWorkers().size();
    });
    for (Worker* w : list) w->EditSave([](Save_Workers::Data& d) { d.isOrderToHeal = true; });
    for (House_Queue* q : queues) q->InitializeHouseQueue();
    std::vector<Worker*> eligible;
    for (Worker* w : list)
        if (IsEligibleToHeal(*w)) eligible.push_back(w);
    const Stamina_List* design = m_ScriptableObjectHolder() ? m_ScriptableObjectHolder()->m_StaminaList() : nullptr;
    const int maxQueuing = design ? design->houseMaxQueuing : 0;
    std::vector<Heal_Batches::House_Room> rooms;
    for (House_Queue* q : queues)
        rooms.push_back({maxQueuing - static_cast<int>(q->m_UsingWorkers().size()), q->IsFull()});
    const Heal_Batches plan = Heal_Batches::Plan(rooms, static_cast<int>(eligible.size()));
    for (const Heal_Batches::Batch& b : plan.batches) {
        std::vector<Worker*> batch;
        for (int i : b.workers) batch.push_back(eligible[static_cast<std::size_t>(i)]);
        queues[static_cast<std::size_t>(b.house)]->Add(batch);
    }
    // Whoever no line took (the plan's waiting, or a line that filled up meanwhile) waits for a
    // house rather than staying hurt or tired where it stands.
    for (Worker* w : eligible)
        if (!House_Queue_Registry::Of(world()).IsAlreadyAssignToHouseQueue(w)) Wait(*w);
}

void Worker_Group::AssignEqualWorkPregnant(Resource_List& houses, const std::vector<Worker*>& list) {
    // With houses the birth gives no order; only a birth without one sends the workers home.
    if (!houses.empty()) return;
    for (Worker* w : list) OrderHome(*w, false);
}

// --- splitting off ---

Worker_Group& Worker_Group::NewGroupObject() {
    King* king = King::Of(world());
    eng::Transform* parent = king && king->toParentWorkerGroup ? &king->toParentWorkerGroup->transform() : nullptr;
    if (world().HasTemplate(King::kWorkerGroupTemplate))
        if (eng::Entity* e = world().Instantiate(King::kWorkerGroupTemplate, parent))
            if (auto* g = e->GetComponent<Worker_Group>()) return *g;
    // Without the requests' template (the units on their own) the group comes without a bubble.
    eng::Entity& e = world().CreateEntity(King::kWorkerGroupTemplate, parent);
    Worker_Group& g = e.AddComponent<Worker_Group>();
    e.AddComponent<Stamina>().workerGroup = &g;
    g.toParent = &world().CreateEntity("Workers", &e.transform());
    return g;
}

Worker_Group& Worker_Group::SplitOff(Worker& w, const std::string& name) {
    auto tg = std::make_shared<Temporary_Group>();
    if (Worker_Temporary_Group* part = w.m_WorkerTemporaryGroup()) {
        part->SetUsingState(true, tg);
        part->mainWorkerGroup = this;
    }
    EraseRef(workers, &w);
    workersTemporary.emplace_back(&w);
    if (Hunter* h = HunterPartOf(w)) {
        EraseRef(hunters, h);
        huntersTemporary.emplace_back(h);
    }
    temporary_Groups.push_back(tg);
    Worker_Group& g = NewGroupObject();
    if (!name.empty()) g.entity().SetName(name);
    tg->Initialize({&w}, g);
    g.temporary_Group = tg;
    King_Groups::Of(world()).temporary_Groups.emplace_back(&g);
    return g;
}

void Worker_Group::SeperateRestWorker(Resource_List houses) {
    bool isFirst = true;
    for (std::size_t i = workers.size(); i-- > 0;) {
        Worker* w = WorkerAt(i);
        const Worker_Temporary_Group* part = w ? w->m_WorkerTemporaryGroup() : nullptr;
        if (!part || part->isUsing) continue;
        // The player sent the group to rest: each worker is tired whatever its tier greyed, so
        // the house takes it (a worker not tired by its record would sit split off for good).
        w->EditSave([](Save_Workers::Data& d) { d.isTire = true; });
        Worker_Group& g = SplitOff(*w, {});
        g.CheckIsReadyToOrder(false, false);
        g.isHealingStamina = true;
        g.AddQueueListHealing(
            worker_Group_Type, houses,
            isFirst ? Accept_Marker::Shown : Accept_Marker::Hidden);  // one accept marker a request
        isFirst = false;
    }
    eng::Log::Info("Worker_Group >> SeperateRestWorker >> " + entity().name() + ": " +
                   std::to_string(workersTemporary.size()) + " workers rest");
    if (workers.empty()) ReturnIdlePosition();
    isHealingStamina = false;
    isHealing = false;
}

Resource_List Worker_Group::HousesForLoad(int count) const {
    King* king = King::Of(world());
    King::Resources held;
    while (king && static_cast<int>(held.size()) < count) {
        Object_Resources* house = king->GetNearestHouse(held, transform().position(), false, false,
                                                        Object_Resources_Data::ObjectSize::Small);
        if (!house) break;
        held.push_back(house);
    }
    return Resource_List(held.begin(), held.end());
}

void Worker_Group::SeperateWorker(bool isFromInitialize) {
    if (workers.empty()) return;
    for (std::size_t i = workers.size(); i-- > 0;) {
        Worker* w = WorkerAt(i);
        const Worker_Temporary_Group* part = w ? w->m_WorkerTemporaryGroup() : nullptr;
        if (!part || part->isUsing) continue;
        if (isFromInitialize ? !w->m_SaveData().isHurt : !w->m_IsHurt()) continue;
        if (isFromInitialize) w->AddMoveSpeedBuff(kLoadRushSpeed, kLoadRushSeconds);
        Worker_Group& g = SplitOff(*w, kTemporaryGroupPrefix + w->entity().name());
        eng::Log::Info("Worker_Group >> SeperateWorker >> " + w->entity().name() + " of " + entity().name() +
                       " is split off to heal");
        g.CheckIsReadyToOrder(false, false);
        if (!isFromInitialize) continue;
        // At load the stay is taken up again at the nearest house, or the worker waits for one.
        const Save_Workers::Data& record = w->m_SaveData();
        const Resource_List houses = g.HousesForLoad(g.WorkerCount());
        const bool resting = record.isTire && (houses.empty() || record.healTimer > 0);
        const bool healing = !resting && record.isHurt && (houses.empty() || record.healTimer > 0);
        if (resting || healing) {
            g.isHealingStamina = resting;
            g.ReturnIdlePosition();
            g.AddQueueListHealing(resting ? g.worker_Group_Type : worker_Group_Type, houses,
                                  Accept_Marker::Hidden);
        }
        if (houses.empty()) Wait(*w);
    }
    if (workers.empty()) {
        // Everybody is split off: the job ends by force and the group counts as free.
        ReturnIdlePosition();
        work->workData.isJobDone = true;
        work->ClearWork(worker_Group_Work_Holder.get(), {.isForceDelete = true, .isFromDead = true});
        work->workData.beast.clear();
        return;
    }
    if (!isFromInitialize) return;
    // The tired workers left rest with their group at its nearest houses.
    bool anyTired = false;
    for (Worker* w : Members()) {
        if (!w->m_SaveData().isTire || w->m_SaveData().healTimer <= 0) continue;
        w->AddMoveSpeedBuff(kLoadRushSpeed, kLoadRushSeconds);
        anyTired = true;
    }
    if (!anyTired) return;
    const Resource_List houses = HousesForLoad(WorkerCount());
    if (houses.empty()) return;
    isHealingStamina = true;
    ReturnIdlePosition();
    AddQueueListHealing(worker_Group_Type, houses, Accept_Marker::Hidden);
}

// --- merging back ---

void Worker_Group::DeleteTemporaryGroup(Temporary_Group& tg) {
    auto found = std::find_if(temporary_Groups.begin(), temporary_Groups.end(),
                              [&tg](const std::shared_ptr<Temporary_Group>& t) { return t.get() == &tg; });
    if (found == temporary_Groups.end()) return;
    const std::shared_ptr<Temporary_Group> keep = *found;  // the workers' parts let go of it below
    if (Worker_Group* g = tg.m_WorkerGroup()) {
        for (const eng::Ref<Worker>& member : std::vector<eng::Ref<Worker>>(g->workers)) {
            Worker* w = member.get();
            if (!w) continue;
            if (Worker_Temporary_Group* part = w->m_WorkerTemporaryGroup()) part->SetUsingState(false, nullptr);
            workers.emplace_back(w);
            EraseRef(workersTemporary, w);
            if (Hunter* h = HunterPartOf(*w)) {
                hunters.emplace_back(h);
                EraseRef(huntersTemporary, h);
            }
        }
        // A fixed place the temporary group held falls free with it.
        if (Action_Positions* fixed = g->king_Idle_Positions.get()) fixed->ReturnAll();
        g->king_Idle_Positions.reset();
        EraseRef(King_Groups::Of(world()).temporary_Groups, g);
        eng::Log::Info("Worker_Group >> DeleteTemporaryGroup >> " + g->entity().name() + " merged back into " +
                       entity().name());
        world().Destroy(g->entity());
    }
    temporary_Groups.erase(std::find(temporary_Groups.begin(), temporary_Groups.end(), keep));
    if (m_IsJobDone()) CheckIsReadyToOrder(true, false);
}

void Worker_Group::TransferTemporaryGroupBack(Temporary_Group& tg, Worker& worker) {
    tg.isFinish = true;
    DeleteTemporaryGroup(tg);
    Worker_Group* own = worker.m_WorkerGroup();
    if (!own) return;
    own->RunFromWorkHolder(worker);
    // A group with no job has nothing to give it: it walks home rather than stand at the house.
    if (own->m_IsJobDone() && worker.IsOrderFinished()) own->OrderHome(worker, true);
}

// --- after a load ---

void Worker_Group::ReplenishHealthyFromOfflineTimePass() {
    Stamina* stamina = Stamina::Of(*this);
    const Stamina_Inventory::Data* entry = stamina ? stamina->m_StaminaInventory() : nullptr;
    if (!entry) return;
    const std::vector<std::string>& rested = Save_Workers::restedWorkerGroup.get();
    const bool isRested = std::find(rested.begin(), rested.end(), entity().name()) != rested.end();
    if (!isRested && entry->stamina <= 0) return;
    if (isRested) stamina->Rest();
    for (Worker* w : Members())
        w->EditSave([](Save_Workers::Data& d) {
            if (!d.isHurt) d.healTimer = 0;
            d.isOrderToHeal = false;
            d.isTire = false;
        });
    if (isRested) RefreshWorkerColor();
}

// A main group's heal or rest job ended: its stamina is full again.
void Worker_Group::RestAfterJob() {
    if (isTemporaryGroup || (!isHealing && !isHealingStamina)) return;
    if (Stamina* stamina = Stamina::Of(*this)) stamina->Rest();
    isHealingStamina = false;
    RefreshWorkerColor();
}

}  // namespace game
