#include "game/world/map_marker.h"

#include <string>

#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"

namespace game {
namespace {

// The atlas names a full node "<kind>_<small|large>_full".
std::string FullSpriteName(const Layout_Marker& m) {
    static const char* const kinds[] = {"tree", "bush", "rock", "copper"};
    return std::string(kinds[static_cast<int>(m.kind)]) + (m.spritePack == 0 ? "_small" : "_large") + "_full";
}

}  // namespace

void Map_Marker::Spawn() {
    eng::Entity& node = world().CreateEntity(marker.uid, transform().parent());
    node.transform().SetPosition(marker.position);
    if (eng::SpriteLibrary* sprites = world().FindService<eng::SpriteLibrary>()) {
        const std::string name = FullSpriteName(marker);
        if (sprites->Contains(name)) node.AddComponent<eng::SpriteRenderer>(sprites->Find(name));
    }
    world().Destroy(entity());
}

}  // namespace game
