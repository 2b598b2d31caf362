#include "game/world/map_marker.h"

#include "engine/scene/entity.h"
#include "engine/scene/world.h"

namespace game {

void Map_Marker::Spawn() {
    eng::Entity& node = world().CreateEntity(marker.uid, transform().parent());
    node.transform().SetPosition(marker.position);
    world().Destroy(entity());
}

}  // namespace game
