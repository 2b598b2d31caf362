#include "game/world/drop_resources_containers.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace game {

bool Drop_Resources_Containers::AddDropResource(eng::Entity* obj, const std::string& dictName,
                                                const std::string& posDictName) {
    if (dictDropResources.count(dictName) || dictPosDropResources.count(posDictName)) {
        eng::Log::Error("Drop_Resources_Containers >> AddDropResource >> key " + dictName + " is already taken.");
        return false;
    }
    dictDropResources[dictName] = eng::Ref<eng::Entity>(obj);
    dictPosDropResources[posDictName] = obj != nullptr;
    return true;
}

bool Drop_Resources_Containers::DeleteDropResource(const std::string& dictName, const std::string& posDictName) {
    auto it = dictDropResources.find(dictName);
    if (it == dictDropResources.end()) return false;
    if (eng::Entity* obj = it->second.get()) world().Destroy(*obj);
    dictDropResources.erase(it);
    dictPosDropResources.erase(posDictName);
    return true;
}

}  // namespace game
