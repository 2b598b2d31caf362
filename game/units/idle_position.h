#pragma once
// The waiting places of the worker groups near the King: the fixed places and the queue places
// the scene lays out, and a temporary place generated at a random reachable spot for each group
// that has neither. Every 4 s of game time (sooner when a worker is healed, at once when a group
// gives its place back) fixed places that fell free go to the groups waiting longest.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/units/king_idle_positions.h"
#include "game/units/groups/worker_group.h"

namespace game {

class Idle_Position : public eng::Component, public Holder_Access, public eng::WorldInstance<Idle_Position> {
public:
    static constexpr float kLoopSeconds = 4;
    static constexpr float kSlotMax = 9, kSlotMin = 3;
    static constexpr float kMinFromOrigin = 12, kSmallRadius = 14;
    static constexpr int kPointTries = 300;

    struct TemporaryIdlePosition {
        eng::Vec3 pos;
        eng::Ref<Worker_Group> wg;
        eng::Ref<King_Idle_Positions> kingIdlePositions;
        eng::Ref<eng::Entity> obj;
    };

    float loopTimer = kLoopSeconds;
    std::vector<eng::Ref<King_Idle_Positions>> king_Idle_Positions;  // the fixed places
    std::vector<TemporaryIdlePosition> allWorkerGroup;
    int increment = 0;
    eng::Ref<eng::NavAgent> agent;
    std::vector<eng::Ref<King_Idle_Positions>> temporaryIdlePositionForQueue;

    void OnCreate() override;
    void OnUpdate() override;

    King_Idle_Positions* GetKingIdlePosition();
    int m_CenterKingIdlePositionCount() const { return static_cast<int>(king_Idle_Positions.size()); }
    TemporaryIdlePosition& GetTemporaryIdlePosition(Worker_Group* group);
    bool IsTemporaryIdlePositionHad(Worker_Group* group);
    int GetIndexOfMyGroup(Worker_Group* group) const;
    // Whether some group or temporary group of the King waits on places.
    bool IsUsing(const Action_Positions* places);
    // Moves fixed places that fell free to waiting groups; group, when given, is the one asking.
    void Reassign(Worker_Group* group);

private:
    static bool IsIdle(const Worker_Group& g) { return !g.IsCurrentWorkNotFinished() && g.m_IsJobDone() && g.WorkerCount() > 0; }
    bool MayMoveUp(Worker_Group* l, const Worker_Group* g) const;
    void DropEntry(std::size_t i);
    eng::Vec3 RandomPoint();
};

}  // namespace game
