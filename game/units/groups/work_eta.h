#pragma once
// How long a list of targets keeps a group busy, in game seconds, for the request panel's
// finish-time text. Times are only ever added to times: walks (path length over speed, a
// carrying walk over the slower carrying speed) and the work (hit points over the damage rate).
// Every division by a speed, a rate or a count is guarded, so a unit that cannot move or hit
// gives 0 for that part rather than infinity, and no estimate is negative.
#include <vector>

#include "engine/core/math.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "game/units/groups/worker_group.h"

namespace game {

class Worker;

struct WorkETA {
    // What one target costs one worker.
    struct Target_Walks {
        float toTarget = 0;  // path from where the worker starts
        float toKing = 0;    // path from the target to the unload place
        int drop = 0;
        float hp = 0;
    };
    struct Worker_Pace {
        float speed = 0;        // without the stamina slowdown
        float carryFactor = 1;  // speed factor while carrying
        float rate = 0;         // hit points per second
        int capacity = 0;       // a full load; 0 or less: one item per trip
        float dropOffDistance = 0;
        float pickupSeconds = 0;  // each pickup: its flight to the ground and the steps to it and back
    };
    // A pickup flies this long before it can be taken (a drop's flight time).
    static constexpr float kDropFlightSeconds = 1;
    // From the worker's place at the node to a pickup lying by it.
    static constexpr float kPickupWalk = 1;

    // a / b, or 0 when b is not above 0.
    static float Ratio(float a, float b) { return b > 0 ? a / b : 0; }
    // Walk there + work + collecting the pickups + loaded trips to the King + empty returns.
    static float TargetSeconds(const Target_Walks& t, const Worker_Pace& w);

    static float GetETA(const std::vector<eng::Entity*>& allRes, const std::vector<Worker*>& workers,
                        eng::NavAgent* agent, float carrySpeed, float dropoffDistance);
    static float GetWorkerETA(const Resource_List& allRes, const std::vector<Worker*>& workers,
                              eng::NavAgent* agent, float carrySpeed, float dropoffDistance);
    static float GetHunterETA(const Beast_List& allRes, const std::vector<Worker*>& workers,
                              eng::NavAgent* agent, float carrySpeed, float dropoffDistance);
    static int GetTotalRewardAmount(const Beast_List& beasts);
    static int GetTotalRewardAmount(const Resource_List& nodes);
    static int GetDropAmount(const eng::Entity* obj);
    static float GetObjHp(const eng::Entity* obj);
    // The pace of a worker; carrySpeed and dropoffDistance are the design numbers.
    static Worker_Pace PaceOf(Worker& w, float carrySpeed, float dropoffDistance);
};

}  // namespace game
