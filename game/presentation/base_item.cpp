#include "game/presentation/base_item.h"

#include "engine/render/sprite_library.h"
#include "engine/scene/world.h"

namespace game {

void Base_Item::ShowSprite(eng::Image* image, const Sprite& key) {
    if (!image) return;
    eng::SpriteLibrary& library = image->world().Service<eng::SpriteLibrary>();
    image->sprite = !key.empty() && library.Contains(key) ? library.Find(key) : nullptr;
}

}  // namespace game
