#pragma once
// Raids: once the boar feature is unlocked, a raider now and then comes out of the wild, picks a
// busy group and attacks its workers one after the other until all are hurt. A tap on its scare
// bubble (and hunters nearby) drive it off; finished or driven off, it walks to an exit and goes
// back to its pool.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/world_instance.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class Beast;
class Worker_Group;

class Aggressive_Beast_Controller : public eng::Component,
                                    public Holder_Access,
                                    public eng::WorldInstance<Aggressive_Beast_Controller> {
public:
    using NoArg = eng::StaticEvent<>;
    using OnBeastGone = eng::StaticEvent<Beast*>;
    static NoArg onBeastGone;                   // the raider was driven off or finished its hunt
    static OnBeastGone onBeastGoneWithParam;    // the raider finished its hunt

    static constexpr int kSpawnPointPicks = 290;  // the last pick is taken whatever its distance
    static constexpr float kExitStopDistance = 0.1f;
    static constexpr float kDiscoveryDrawScale = 9;

    std::vector<eng::Ref<Beast>> walkToExitBeast;  // raiders on their way out
    bool isAggBeastOnMap = false;                  // from spawning until it is gone
    eng::Ref<Worker_Group> raidWorkerGroup;
    eng::Vec3 lastSpawnPoint, lastExitPoint;
    eng::RoutineHandle scheduleCoroutine;

    void OnCreate() override;

    // The first raid comes at once when its conditions hold, even against an idle group.
    void OnCheckFirstTimeSpawn();
    void ForceSpawn();
    // A point among the King's cutter nodes (his beasts without any) at least minSpawnDistance
    // from him; false with neither.
    bool GetRandomSpawnPointTransform(eng::Vec3& point);
    // The group a raid attacks now, or null.
    Worker_Group* ChooseGroup(bool isForce);

    void Touch_Tap_onScareBeastBubbleTap(eng::Entity* tapped);
    void Beast_onAggressiveDead(Beast* beast);
    void Beast_Command_onAggressiveFinishHunt(Beast* beast);
    void OnReachNoWhere();

private:
    void StartSchedule(bool isForceSpawn);
    eng::Routine Schedule(bool isForceSpawn);
    bool IsBoarUnlocked();
    bool IsRaidConditionMet();
    void TryRaid(bool isForce);
    void Raid(Worker_Group& group);
    void OnBeastGoneOrDead(Beast* beast);
    void WalkToExit(Beast& beast);
    bool IsLeaving(const Beast* beast) const;
};

}  // namespace game
