/*
 * Adds and removes pickups in the spot index, keeping the map and the scene objects in step.
 */
#include "game/world/drop_resources_containers.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace game {

bool Drop_Resources_Containers::AddDropResource(eng::Entity* obj, DropKey key) {
    // try_emplace leaves an existing entry untouched, so one lookup both tests and claims the
    // spot.
    if (!dictDropResources.try_emplace(key, eng::Ref<eng::Entity>(obj)).second) {
        eng::Log::Error("Drop_Resources_Containers >> AddDropResource >> key " + ToString(key) + " is already taken.");
        return false;
    }
    return true;
}

bool Drop_Resources_Containers::DeleteDropResource(DropKey key) {
    auto it = dictDropResources.find(key);
    if (it == dictDropResources.end()) return false;
    // The object may already be gone; its spot is still freed and the call reports true.
    if (eng::Entity* obj = it->second.get()) world().Destroy(*obj);
    dictDropResources.erase(it);
    return true;
}

}  // namespace game
