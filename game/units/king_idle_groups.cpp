// The King's lookups of a group free to take a job of its own, of the first group of a class
// free of raids and the panel, and of a group by its first worker's saved uid (a bed upgrade's builder across a restart). A destroyed group met in the
// roster is dropped and the scan starts again.
#include <algorithm>

#include "game/units/healing_no_house_queue.h"
#include "game/units/house_queue_registry.h"
#include "game/units/king.h"
#include "game/units/stamina.h"
#include "game/units/worker.h"
#include "game/units/groups/king_groups.h"

namespace game {
namespace {

// Drops the destroyed groups, then the first that passes.
template <class Pass> Worker_Group* FirstGroup(eng::World& world, Pass pass) {
    auto& roster = King_Groups::Of(world).worker_Groups;
    std::erase_if(roster, [](const eng::Ref<Worker_Group>& g) { return !g; });
    for (const eng::Ref<Worker_Group>& r : roster)
        if (pass(*r)) return r.get();
    return nullptr;
}

bool IsAllIdle(const Worker_Group& g) {
    return std::all_of(g.workers.begin(), g.workers.end(), [](const eng::Ref<Worker>& w) {
        return !w || w->IsOrderFinished();
    });
}

}  // namespace

Worker_Group* King::GetIdleWorkerGroup(Worker_Group_Type type, Idle_Checks checks) {
    return FirstGroup(world(), [&](Worker_Group& g) {
        // The class first: the house scan below is the costly test.
        if (g.worker_Group_Type != type) return false;
        if (checks.staminaLeft) {
            Stamina* stamina = Stamina::Of(g);
            if (stamina && stamina->GetStaminaLeftFillAmount() <= 0) return false;
        }
        const bool hurt = g.IsAnyWorkerHurt();
        if (checks.noneHurt && hurt) return false;
        // A hurt member needs a bed to go to first.
        if (hurt && !IsHadAvailableHouse(false, false, {})) return false;
        if (g.isCurrentlyRaidByAggressiveBeast || g.WorkerCount() == 0) return false;
        const House_Queue_Registry& houses = House_Queue_Registry::Of(world());
        if (std::any_of(g.workers.begin(), g.workers.end(), [&houses](const eng::Ref<Worker>& ref) {
                Worker* w = ref.get();
                return w && (Healing_No_House_Queue::IsWaiting(w) || houses.IsAlreadyAssignToHouseQueue(w));
            }))
            return false;
        const Action_Positions* idle = g.m_KingIdlePositions();
        if (!idle || idle->m_IsTemporary() || !g.m_IsJobDone() || !g.IsHolderEmpty()) return false;
        if (checks.bubbleHidden && g.IsRequestBubbleShown()) return false;
        if (g.isUsingRequestPanel) return false;
        return IsAllIdle(g);
    });
}

Worker_Group* King::GetWorkerGroup(eng::World& world, Worker_Group_Type type, bool isHurtCheck,
                                   bool isBubleEnableCheck) {
    return FirstGroup(world, [&](Worker_Group& g) {
        return g.worker_Group_Type == type && !g.isCurrentlyRaidByAggressiveBeast && !g.isUsingRequestPanel &&
               !(isBubleEnableCheck && g.IsRequestBubbleShown()) && !(isHurtCheck && g.IsAnyWorkerHurt());
    });
}

int King::GetHurtWorkerGroupCount() {
    const auto& roster = King_Groups::Of(world()).worker_Groups;
    return static_cast<int>(
        std::count_if(roster.begin(), roster.end(), [](const eng::Ref<Worker_Group>& g) { return g && g->IsAnyWorkerHurt(); }));
}

Worker_Group* King::GetIdleWorkerGroupByWorkerUID(const std::string& uid) {
    if (uid.empty()) return nullptr;
    return FirstGroup(world(), [&](Worker_Group& g) {
        const Worker* first = g.m_FirstWorkers();
        return first && first->saveData.uid == uid;
    });
}

}  // namespace game
