/*
 * Brings the world's zones up at start and opens a further one on request. StartUp runs as a
 * routine: it spawns the zones below the saved lastEnabledZone one after another, force-spawns the
 * one at that index, then fires onZoneSpawnDone, onResourcesInit and onInit in that order, a frame
 * apart. Navigation changes are held from before the first spawn until just before onInit.
 */
#include "game/world/world_controller.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/world.h"
#include "game/foundation/save.h"
#include "game/unit_framework/object_movement.h"
#include "game/world/map_marker.h"
#include "game/world/king_map.h"
#include "game/world/zone.h"

namespace game {

eng::Static<int> World_Controller::maxResources{0};

void World_Controller::OnCreate() {
    Listen(King_Map::onNeedMoreZone, [this] { King_onNeedMoreZone(); });
    Listen(Object_Movement::onNeedToSpawnNextZone, [this] { Worker_Movement_onNeedToSpawnNextZone(); });
    // The tiles felled and cleaned nodes made are kept with the save, so the next start builds none.
    Listen(Save::onSavePoint, [this] {
        if (auto* mesh = world().FindService<eng::NavMesh>()) mesh->KeepPlayedTiles();
    });
    std::size_t markers = world().FindAll<Map_Marker>(true).size();
    for (const Zone* zone : world().FindAll<Zone>(true)) markers += zone->markers.size();
    maxResources = static_cast<int>(markers);
    SetInstanceIfNone();
}

void World_Controller::OnStart() {
    StartRoutine(StartUp());
}

void World_Controller::OnDestroy() {
    loadTime = 0;
    // Releases the hold when the controller goes before StartUp has reached its own release;
    // otherwise the call changes nothing.
    HoldNavigation(false);
}

// The open zones' obstacles, and those their nodes' records then switch off, go into the
// navigation tiles together at world-ready: a tile two zones touch is rebuilt once.
void World_Controller::HoldNavigation(bool hold) {
    // A repeated call with the same value stops here, so each hold passed to the mesh is matched
    // by one release.
    if (holdsNavigation_ == hold) return;
    holdsNavigation_ = hold;
    if (auto* mesh = world().FindService<eng::NavMesh>()) mesh->HoldChanges(hold);
}

int World_Controller::LastEnabledZone(Scriptable_Object_Holder* holder) {
    Save* save = holder ? holder->m_Save() : nullptr;
    Save::Data* data = save ? save->GetWorldData(-1) : nullptr;
    return data ? data->lastEnabledZone : 0;
}

eng::Routine World_Controller::StartUp() {
    eng::Log::Info("<color=red>Zone Count: </color>" + std::to_string(LastEnabledZone()));
    eng::Log::Info("<color=yellow>Scene Load: </color>" +
                   eng::FormatGeneral(static_cast<float>(eng::Time::Get().realtimeSinceStartup)) +
                   " (Start)");
    HoldNavigation(true);
    for (int i = 0; i < static_cast<int>(zones.size()); ++i) {
        Zone* zone = zones[i].get();
        if (!zone) continue;
        zone->m_Zone(i);
        int last = LastEnabledZone();
        if (i < last) {
            // The flag goes up before Spawn because the wait below ends as soon as it reads false.
            zone->m_IsSpawning(true);
            zone->Spawn();
            // Each spawned zone adds an equal part: with last at 4, a quarter of kLoadShare. last
            // cannot be 0 here, since i is below it.
            loadTime += kLoadShare / static_cast<float>(last);
            // The wait tests this reference on each frame, so it also ends if the zone is gone.
            eng::Ref<Zone> waited(zone);
            while (waited && waited->m_IsSpawning()) co_await eng::NextFrame{};
        } else if (i == last) {
            zone->ForceSpawnOvertime();
        }
    }
    onZoneSpawnDone.Invoke();
    co_await eng::NextFrame{};
    onResourcesInit.Invoke();
    co_await eng::NextFrame{};
    HoldNavigation(false);
    onInit.Invoke();
}

void World_Controller::OpenNextZone() {
    int last = LastEnabledZone();
    if (last >= static_cast<int>(zones.size())) return;
    for (const eng::Ref<Zone>& zone : zones) {
        // The numbers compared are those StartUp gave. With lastEnabledZone at 2, start-up has
        // handled indexes 0 to 2, so zone 3 is spawned; when 2 is the final index, no zone matches
        // and nothing happens.
        if (zone && zone->m_Zone() == last + 1) {
            zone->Spawn();
            return;
        }
    }
}

}  // namespace game
