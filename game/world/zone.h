#pragma once
// One ring of the map around the world origin: zone k reaches k x 18 units out. Its markers,
// map marker children or kept as data, become nodes when it spawns, which then live under it.

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/foundation/world_signals.h"
#include "game/world/world_layout.h"

namespace game {

class Zone : public eng::Component, public Holder_Access, public Zone_Signals {
public:
    using NoArg = eng::StaticEvent<>;

    static NoArg onInitPhase2;  // a zone finished its awaited spawn; onMaxDistanceChanged is in Zone_Signals

    bool isSpawned = false;
    eng::RoutineHandle spawnCoroutine;
    int zone = 0;
    // The markers of a zone that spawns as soon as the world comes up: kept as data, each
    // becomes its node with no entity of its own to make and destroy first.
    std::vector<Layout_Marker> markers;

    static constexpr int kZoneWidth = static_cast<int>(World_Layout::kZoneWidth);

    int m_Zone() const { return zone; }
    void m_Zone(int z) { zone = z; }
    bool m_IsSpawning() const { return isSpawning_; }
    void m_IsSpawning(bool s) { isSpawning_ = s; }
    bool m_IsSpawned() const { return isSpawned; }
    int m_MaxDistance() const { return zone * kZoneWidth; }

    // The awaited spawn; a new call restarts a spawn still waiting for its marker step.
    void Spawn();
    // The spawn of the outermost open zone, while the world comes up.
    void ForceSpawnOvertime();

private:
    eng::Routine SpawnRoutine();
    eng::Routine SpawnOvertimeRoutine();
    void LiftLastEnabledZone();
    // From the last child to the first, then the kept markers from the last to the first (the
    // order their entities would go in); false when a debug reload stopped it.
    bool SpawnMarkers(bool stopOnReload);

    bool isSpawning_ = false;
};

}  // namespace game
