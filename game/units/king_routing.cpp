// Accepted orders handed to the group they name: a clearing that must come first is queued and
// remembered with the work to take once it is clean; a farm's building or a farm of one tier
// goes to the group's first worker as his farm.
#include "game/foundation/save.h"
#include "game/units/king.h"
#include "game/units/king_idle_positions.h"
#include "game/units/worker.h"
#include "game/units/worker_command.h"
#include "game/world/farm_level.h"
#include "game/world/object_resources.h"
#include "game/world/object_resources_group.h"
#include "game/world/object_resources_invisible_built.h"

namespace game {
namespace {

// The saved entry of a clean-then-work order: the work's key with "_C", one row for the node the
// group takes once the clearing is done.
void AddComplicateWork(Save_Work_Lists& works, Worker_Group& group, Object_Resources& after) {
    const std::string key = group.m_WorkUID();
    if (key.empty()) return;
    Save_Work_Lists::WorkData record;
    record.uid = key + "_C";
    record.worker_Group_Type = group.worker_Group_Type;
    Save_Work_Lists::WorkData::ResourceData row;
    row.uid = after.m_UID();
    row.maxHP = after.m_MaxHp();
    row.maxCleaningHP = after.m_MaxCleanHp();
    record.resourceDatas.push_back(row);
    works.AddWorkRecord(std::move(record));
}

}  // namespace

void King::Request_Panel_onOrderOnResources(const Order& order) {
    Worker_Group* group = order.Group();
    if (!group) return;
    if (order.isAutomaticAfterClean) {
        for (const eng::Ref<Object_Resources>& r : order.object_Resources) {
            if (!r || r->m_IsClean()) continue;
            group->AddQueueList(order, Accept_Marker::Shown);
            group->complicateWorkData = order;
            Save_Data* world = WorldData();
            if (world && !order.resAfterClean.empty() && order.resAfterClean.front())
                AddComplicateWork(world->save_Work_Lists, *group, *order.resAfterClean.front());
            return;
        }
        // Everything is clean already: straight to the work that was to follow, which is no heal.
        Order after = order.Plain(order.resAfterClean);
        after.request.isHealing = false;
        group->AddQueueList(std::move(after), Accept_Marker::Shown);
        return;
    }
    Object_Resources* first = order.object_Resources.empty() ? nullptr : order.object_Resources.front().get();
    if (!first) return;
    const auto* built = first->entity().GetComponent<Object_Resources_Invisible_Built>();
    if (Object_Resources_Group* farm = built ? built->m_TargetGroup() : nullptr) {
        GiveFarm(*group, *farm);
        group->AddQueueList(order, Accept_Marker::Shown);
        return;
    }
    if (Object_Resources_Group* farm = first->m_ObjectResourcesGroup(); farm && farm->m_IsUseSameTier()) {
        GiveFarm(*group, *farm);
        Resource_List plots;
        for (const eng::Ref<Site_Node>& plot : farm->m_Resources())
            if (auto* node = dynamic_cast<Object_Resources*>(plot.get())) plots.emplace_back(node);
        group->AddQueueList(order.Plain(std::move(plots)), Accept_Marker::Shown);
        return;
    }
    group->AddQueueList(order, Accept_Marker::Shown);
}

void King::GiveFarm(Worker_Group& group, Object_Resources_Group& farm) {
    Save_Data* world = WorldData();
    const Worker* farmer = group.m_FirstWorkers();
    const Farm_Level* level = farm.m_FarmLevel();
    if (world && farmer)
        world->save_Workers.SetFarmToFarmer(farmer->saveData.uid, farm.m_UID(), level ? level->m_Level() : 0);
    farm.lastWorkerGroup = &group;
}

void King::Request_Panel_onOrderOnBeasts(const Order& order) {
    if (Worker_Group* group = order.Group()) group->TakeOrder(order, Order_Kind::Hunt, Accept_Marker::Shown);
}

void King::Worker_Explorer_onExplorerFinishWorking(Worker* worker) {
    Worker_Command* c = worker ? worker->m_ObjectCommand() : nullptr;
    if (!c) return;
    constexpr float kStoppingDistance = King_Explorer_Worker_Holder::kStoppingDistance;
    if (King_Wandering_Worker_Positions* set = king_Wandering_Worker_Positions.get()) {
        c->OrderToMove(nullptr, set, nullptr, kStoppingDistance, false);
    } else if (King_Explorer_Worker_Holder* holder = king_Explorer_Worker_Holder.get()) {
        c->OrderToMove(holder->StandPoint(nullptr), nullptr, kStoppingDistance);
    }
}

void King::Request_Panel_onHealing(const Order& order) {
    Worker_Group* group = order.Group();
    if (!group) return;
    if (group->isTemporaryGroup)
        group->TakeOrder(order, Order_Kind::Heal, Accept_Marker::Shown);
    else
        group->SeperateRestWorker(order.object_Resources);
}

void King::Request_Panel_onGaveABirth(const Order& order) {
    if (Worker_Group* group = order.Group()) group->TakeOrder(order, Order_Kind::Birth, Accept_Marker::Shown);
}

}  // namespace game
