/*
 * Puts the sprite found for a key on an image, or clears the image when the key is empty.
 */
#include "game/presentation/base_item.h"

#include "engine/render/sprite_library.h"
#include "engine/scene/world.h"

namespace game {

void Base_Item::ShowSprite(eng::Image* image, const Sprite& key) {
    if (!image) return;
    image->sprite = key.empty() ? nullptr : image->world().Service<eng::SpriteLibrary>().FindIfAny(key);
}

}  // namespace game
