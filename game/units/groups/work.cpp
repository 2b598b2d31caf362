/*
 * Keeps the job a group has in hand and mirrors it into the world's saved works in progress. The
 * member AddWork stores the targets as a new open record; once the holder has been filled with the
 * marked targets, the free AddWork writes rows from the holder under the record's key. ClearWork
 * ends the job by deleting the entry under that same key and emptying the holder.
 */
#include "game/units/groups/work.h"

#include "game/foundation/save.h"
#include "game/units/groups/worker_group_work_holder.h"
#include "game/units/beasts/beast.h"
#include "game/world/object_resources.h"
#include "game/world/state_change_particle_pooling.h"

namespace game {

// The key depends on list order, so the targets must be sorted before the job is recorded. Beasts
// are consulted only when the resource list is empty; a first target that is gone gives an empty
// key.
std::string Work::WorkData::GetWorkUID() const {
    if (!object_Resources.empty()) {
        if (Object_Resources* first = object_Resources.front().get()) return first->m_UID();
    } else if (!beast.empty()) {
        if (Beast* first = beast.front().get()) return first->m_UID();
    }
    return {};
}

// The record is replaced whole, which reopens it and drops the beasts of an earlier hunt.
void Work::AddWork(Worker_Group_Type type, Resource_List targets) {
    workData = WorkData{false, type, std::move(targets), {}};
}

void Work::AddWork(Worker_Group_Type type, Beast_List beasts) {
    workData = WorkData{false, type, {}, std::move(beasts)};
}

Save_Work_Lists* Work::WorkLists() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save_Data* world = h && h->m_Save() ? h->m_Save()->GetWorldData() : nullptr;
    return world ? &world->save_Work_Lists : nullptr;
}

void Work::ClearWork(Worker_Group_Work_Holder* holder, Work_Clear how) {
    const auto [isNotDelete, isForceDelete, isFromDead] = how;
    if (!holder) return;
    const bool hunt = workData.worker_Group_Type == Worker_Group_Type::Hunter;
    const int left = hunt ? holder->GetBeastsUnfinishedCount() : holder->GetObjectResourcesUnfinishedCount();
    // Without force, one unfinished target is enough to leave record, saved entry and holder
    // untouched.
    if (left > 0 && !isForceDelete) return;
    if (!hunt && !isFromDead && workData.worker_Group_Type == Worker_Group_Type::Farmer &&
        !holder->m_IsFarmerBuildingFarm() && !holder->terms.isCleaning && !holder->isHealing && !holder->isBirthing) {
        // The farm's plots are harvested: they grow again from the start.
        State_Change_Particle_Pooling* puff = State_Change_Particle_Pooling::Of(world());
        // This runs before CleanUp, which empties the holder whose plots are walked here.
        for (const eng::Ref<Object_Resources>& plot : holder->object_Resources) {
            if (!plot) continue;
            plot->Initialize(0, nullptr);
            if (puff) puff->SpawnAtPosition(plot->transform().position(), 1);
        }
    }
    if (!isNotDelete)
        if (Save_Work_Lists* lists = WorkLists()) lists->DelWork(workData.GetWorkUID());
    holder->CleanUp();
}

// The rows and terms come from the holder, so an unmarked target is not recorded; work gives just
// the key and the class.
void AddWork(Save_Work_Lists& lists, const Work::WorkData& work, const Worker_Group_Work_Holder& holder,
             const std::string& workerUID) {
    const std::string uid = work.GetWorkUID();
    if (uid.empty()) return;
    Save_Work_Lists::WorkData record;
    record.uid = uid;
    record.workerUID = workerUID;
    record.worker_Group_Type = work.worker_Group_Type;
    const Order_Terms& terms = holder.terms;
    const bool noReward = terms.isUpgrading || terms.isCleaning;
    for (const eng::Ref<Object_Resources>& r : holder.object_Resources) {
        if (!r) continue;
        const Object_Resources_Data* data = r->m_ObjectResourcesData();
        Save_Work_Lists::WorkData::ResourceData row;
        row.uid = r->m_UID();
        // A node with a maximum drop of 10 that has already dropped 4 is recorded with 6 still to
        // give; an upgrade or a clearing gives 0.
        row.rewardAmount = noReward || !data ? 0 : data->m_MaxDrop() - r->m_CurrentDropped();
        row.isUpgrading = terms.isUpgrading;
        row.isCleaning = terms.isCleaning;
        row.maxHP = r->m_MaxHp();
        row.maxCleaningHP = r->m_MaxCleanHp();
        record.resourceDatas.push_back(row);
    }
    // A beast's row: its kind's loot and the hit points it has now.
    for (const eng::Ref<Beast>& b : holder.beasts) {
        if (!b) continue;
        const Beast_Data* data = b->m_BeastData();
        record.resourceDatas.push_back({b->m_UID(), data ? data->maxDrop : 0, false, false, b->m_Hp(), b->m_Hp()});
    }
    lists.AddWorkRecord(std::move(record));
}

}  // namespace game
