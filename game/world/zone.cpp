/*
 * Turns a zone's markers into nodes in one of two coroutines that share LiftLastEnabledZone and
 * SpawnMarkers. Both wait a frame, spawn, set isSpawned, wait another frame and end by announcing
 * the zone's reach. Spawn's routine raises the static onInitPhase2 before that, while the overtime
 * one calls phase two on its own children and gives up when a debug reload begins.
 */
#include "game/world/zone.h"

#include "engine/scene/entity.h"
#include "engine/scene/transform.h"
#include "game/foundation/debugger.h"
#include "game/foundation/save.h"
#include "game/world/map_marker.h"
#include "game/world/object_resources_clean_detector.h"
#include "game/world/object_resources_group.h"

namespace game {

Zone::NoArg Zone::onInitPhase2;

void Zone::Spawn() {
    // No routine starts for a zone already up, so the flag is cleared here. The return also keeps
    // a repeated call from stopping a routine that still has its phase-two events to raise.
    if (isSpawned) {
        isSpawning_ = false;
        return;
    }
    StopRoutine(spawnCoroutine);
    spawnCoroutine = StartRoutine(SpawnRoutine());
}

void Zone::ForceSpawnOvertime() {
    if (!isSpawned) StartRoutine(SpawnOvertimeRoutine());
}

void Zone::LiftLastEnabledZone() {
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    Save* save = holder ? holder->m_Save() : nullptr;
    Save::Data* data = save ? save->GetWorldData(-1) : nullptr;
    // The stored zone only rises: with 3 stored, zone 2 leaves it and zone 4 makes it 4.
    if (data && data->lastEnabledZone < zone) data->lastEnabledZone = zone;
}

bool Zone::SpawnMarkers(bool stopOnReload) {
    // Nodes made by the markers are appended as new last children and must not be visited.
    for (int i = transform().childCount() - 1; i >= 0; --i) {
        if (stopOnReload && Debugger::isReloadingScene) return false;
        if (auto* marker = transform().GetChild(i)->entity().GetComponent<Map_Marker>()) marker->Spawn();
    }
    // A marker is popped only after its node is made, so a stop keeps the unspawned ones.
    for (; !markers.empty(); markers.pop_back()) {
        if (stopOnReload && Debugger::isReloadingScene) return false;
        SpawnMarkedNode(world(), &transform(), markers.back(), markers.back().position, m_ScriptableObjectHolder());
    }
    markers.shrink_to_fit();  // a grown map's markers held about 0.4 MB of room
    return true;
}

eng::Routine Zone::SpawnRoutine() {
    co_await eng::NextFrame{};
    LiftLastEnabledZone();
    SpawnMarkers(false);
    isSpawned = true;
    isSpawning_ = false;
    co_await eng::NextFrame{};
    onInitPhase2.Invoke();
    onMaxDistanceChanged.Invoke(static_cast<float>(m_MaxDistance()));
}

eng::Routine Zone::SpawnOvertimeRoutine() {
    co_await eng::NextFrame{};
    LiftLastEnabledZone();
    // A stopped spawn returns before isSpawned is set and raises no event.
    if (!SpawnMarkers(true)) co_return;
    isSpawned = true;
    isSpawning_ = false;
    co_await eng::NextFrame{};
    // This zone raises no phase two of its own; its own sites and farms are set up here.
    for (int i = 0; i < transform().childCount(); ++i) {
        eng::Entity& child = transform().GetChild(i)->entity();
        if (auto* detector = child.GetComponent<Object_Resources_Clean_Detector>()) detector->World_onInitPhase2();
        if (auto* group = child.GetComponent<Object_Resources_Group>()) group->World_onInitPhase2();
    }
    onMaxDistanceChanged.Invoke(static_cast<float>(m_MaxDistance()));
}

}  // namespace game
