#pragma once
// The scene-wide index of the pickups lying on the map: by object key the pickup's scene object,
// by position key a flag that keeps the spot taken. Both keys of one pickup stand together.
#include <functional>
#include <map>
#include <string>

#include "engine/core/static_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/singleton.h"

namespace game {

class Drop_Resources_Containers : public eng::Component, public eng::Singleton<Drop_Resources_Containers> {
public:
    // Instance (eng::Singleton): the last one created.

    std::map<std::string, eng::Ref<eng::Entity>> dictDropResources;
    std::map<std::string, bool> dictPosDropResources;

    void OnCreate() override { SetInstance(); }

    bool IsHadKey(const std::string& dictName) const { return dictPosDropResources.count(dictName) != 0; }
    // Placement keeps spots apart, so a taken key is refused (logged) rather than overwritten:
    // overwriting would strand the first pickup where no worker could ever collect it.
    bool AddDropResource(eng::Entity* obj, const std::string& dictName, const std::string& posDictName);
    // Destroys the indexed object and frees both keys; false when the object key is not indexed.
    bool DeleteDropResource(const std::string& dictName, const std::string& posDictName);
};

}  // namespace game
