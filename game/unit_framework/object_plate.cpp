/*
 * Fills the renderer before activating the plate, so it never appears with an old picture, and
 * deactivates it before dropping the sprite.
 */
#include "game/unit_framework/object_plate.h"

namespace game {

void Object_Plate::TurnOn(eng::SpritePtr sprite, eng::Vec3 scale) {
    if (eng::SpriteRenderer* r = spriteRenderer.get()) {
        r->sprite = std::move(sprite);
        r->color.a = 1;
        r->entity().transform().SetLocalScale(scale);
    }
    if (objPlate) objPlate->SetActive(true);
}

void Object_Plate::TurnOff() {
    if (objPlate) objPlate->SetActive(false);
    if (spriteRenderer) spriteRenderer->sprite = nullptr;
}

}  // namespace game
