#pragma once
// The scene-wide index of the pickups lying on the map: by spot the pickup's scene object. A spot
// in the index is taken.
#include <map>

#include "engine/core/static_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"
#include "game/foundation/drop_keys.h"

namespace game {

class Drop_Resources_Containers : public eng::Component, public eng::WorldInstance<Drop_Resources_Containers> {
public:
    // Of(world) (eng::WorldInstance): the last one created.

    std::map<DropKey, eng::Ref<eng::Entity>> dictDropResources;

    void OnCreate() override { SetInstance(); }

    bool IsHadKey(DropKey key) const { return dictDropResources.count(key) != 0; }
    // Placement keeps spots apart, so a taken key is refused (logged) rather than overwritten:
    // overwriting would strand the first pickup where no worker could ever collect it.
    bool AddDropResource(eng::Entity* obj, DropKey key);
    // Destroys the indexed object and frees its spot; false when the spot is not indexed.
    bool DeleteDropResource(DropKey key);
};

}  // namespace game
