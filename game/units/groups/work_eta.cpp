/*
 * Estimates how long a list of targets will take and how much it will drop. The worker and hunter
 * entry points flatten their typed lists into entities and share GetETA, which measures the walks,
 * hit points and drop of each target, prices them with TargetSeconds at a worker's pace, and
 * divides the sum among those who can work side by side. The reward totals use the same drop
 * lookup as the time estimate.
 */
#include "game/units/groups/work_eta.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "game/foundation/object_resources_data.h"
#include "game/unit_framework/object_movement.h"
#include "game/units/king_unload_positions.h"
#include "game/units/worker.h"
#include "game/units/beasts/beast.h"
#include "game/units/beasts/hunter.h"
#include "game/world/object_resources.h"

namespace game {

namespace {

// References that are gone are left out here, so the callers get no null pointers from it.
template <class List>
std::vector<eng::Entity*> EntitiesOf(const List& list) {
    std::vector<eng::Entity*> objects;
    objects.reserve(list.size());
    for (const auto& r : list)
        if (r) objects.push_back(&r->entity());
    return objects;
}

int TotalDrop(const std::vector<eng::Entity*>& objects) {
    int sum = 0;
    for (eng::Entity* e : objects) sum += WorkETA::GetDropAmount(e);
    return sum;
}

}  // namespace

// Example: 10 to the target at speed 2 and 20 hit points at rate 4 take 5 + 5 s. Five drops at 2 s
// each add 10 s. With capacity 2 that is 3 trips; a walk of 10 at carry factor 0.5 adds 30 s
// loaded and 10 s for two returns, 60 s in all.
float WorkETA::TargetSeconds(const Target_Walks& t, const Worker_Pace& w) {
    float s = Ratio(std::max(0.0f, t.toTarget), w.speed) + Ratio(std::max(0.0f, t.hp), w.rate);
    // Without this exit a drop of 0 would give 0 trips, and the trips - 1 below would subtract a
    // walk.
    if (t.drop < 1) return s;
    s += static_cast<float>(t.drop) * std::max(0.0f, w.pickupSeconds);
    const int perTrip = std::max(1, w.capacity);
    // Rounds up, so a part load costs a whole trip: 7 items at 3 a trip make 3 trips.
    const int trips = (t.drop + perTrip - 1) / perTrip;
    // The worker puts its load down dropOffDistance short of the unload place.
    const float walk = std::max(0.0f, t.toKing - w.dropOffDistance);
    s += static_cast<float>(trips) * Ratio(walk, w.speed * w.carryFactor);
    // The last delivery needs no walk back, hence one return fewer than the trips.
    s += static_cast<float>(trips - 1) * Ratio(walk, w.speed);
    return s;
}

// A worker without a movement part keeps speed 0, and Ratio then counts its walks as 0 s.
WorkETA::Worker_Pace WorkETA::PaceOf(Worker& w, float carrySpeed, float dropoffDistance) {
    Worker_Pace p;
    if (Object_Movement* m = w.m_ObjectMovement()) p.speed = m->m_MoveSpeedWithoutStaminaPenalty();
    p.carryFactor = carrySpeed > 0 ? carrySpeed : 1;
    // A hunter strikes with its fighting part's damage.
    Hunter* hunter = w.entity().GetComponent<Hunter>();
    const float damage = hunter ? hunter->m_AttackDamage() : w.m_Damage();
    // The action speed is used as seconds per strike: 6 damage every 1.5 s is a rate of 4.
    p.rate = Ratio(damage, w.m_ActionSpeedWithoutStaminaPenalty());
    p.capacity = w.m_ObjectInventory().maxInventory;
    p.dropOffDistance = dropoffDistance;
    p.pickupSeconds = kDropFlightSeconds + Ratio(2 * kPickupWalk, p.speed);
    return p;
}

// Sum of every target's time, shared among the workers (one target each at most).
float WorkETA::GetETA(const std::vector<eng::Entity*>& allRes, const std::vector<Worker*>& workers,
                      eng::NavAgent* agent, float carrySpeed, float dropoffDistance) {
    if (allRes.empty() || workers.empty() || !agent) return 0;
    const eng::Vec3 start = agent->entity().transform().position();
    float sum = 0;
    for (std::size_t i = 0; i < allRes.size(); ++i) {
        // Targets beyond the last worker's index are priced at that last worker's pace: with 2
        // workers and 5 targets, the third to fifth use the second worker.
        Worker* w = workers[std::min(i, workers.size() - 1)];
        if (!w || !allRes[i]) continue;
        const eng::Vec3 at = allRes[i]->transform().position();
        const eng::Vec3 unload = King_Unload_Positions::GetUnloadPosition(w->world(), w->m_WorkerGroupType());
        Target_Walks t;
        t.toTarget = Nav_Path_Length::CalculatePathLength(at, start, agent);
        t.toKing = Nav_Path_Length::CalculatePathLength(unload, at, agent);
        t.drop = GetDropAmount(allRes[i]);
        t.hp = GetObjHp(allRes[i]);
        sum += TargetSeconds(t, PaceOf(*w, carrySpeed, dropoffDistance));
    }
    // Spare workers don't shorten the estimate: 5 workers on 2 targets divide the sum by 2. The
    // early return above keeps both counts at 1 or more, as clamp needs its bounds in order.
    const std::size_t sharing = std::clamp<std::size_t>(workers.size(), 1, allRes.size());
    return sum / static_cast<float>(sharing);
}

float WorkETA::GetWorkerETA(const Resource_List& allRes, const std::vector<Worker*>& workers,
                            eng::NavAgent* agent, float carrySpeed, float dropoffDistance) {
    return GetETA(EntitiesOf(allRes), workers, agent, carrySpeed, dropoffDistance);
}

float WorkETA::GetHunterETA(const Beast_List& allRes, const std::vector<Worker*>& workers,
                            eng::NavAgent* agent, float carrySpeed, float dropoffDistance) {
    return GetETA(EntitiesOf(allRes), workers, agent, carrySpeed, dropoffDistance);
}

int WorkETA::GetTotalRewardAmount(const Beast_List& beasts) {
    return TotalDrop(EntitiesOf(beasts));
}

int WorkETA::GetTotalRewardAmount(const Resource_List& nodes) {
    return TotalDrop(EntitiesOf(nodes));
}

// This is the full maximum drop, not what a partly worked node has left. An entity with no drop
// data logs a warning and counts as 0.
int WorkETA::GetDropAmount(const eng::Entity* obj) {
    if (!obj) return 0;
    if (auto* node = obj->GetComponent<Object_Resources>())
        if (const Object_Resources_Data* data = node->m_ObjectResourcesData()) return data->m_MaxDrop();
    if (auto* beast = obj->GetComponent<Beast>())
        if (const Beast_Data* data = beast->m_BeastData()) return data->maxDrop;
    eng::Log::Warning("Drop data not found on : " + obj->name());
    return 0;
}

float WorkETA::GetObjHp(const eng::Entity* obj) {
    if (!obj) return 0;
    // Damage beyond the maximum reads as 0 left: 10 hit points with 12 damage give 0, not -2.
    if (auto* node = obj->GetComponent<Object_Resources>()) return std::max(0.0f, node->maxHp - node->damage);
    if (auto* beast = obj->GetComponent<Beast>()) return std::max(0.0f, beast->m_Hp());
    eng::Log::Warning("Hp data not found on : " + obj->name());
    return 0;
}

}  // namespace game
