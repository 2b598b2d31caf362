/*
 * Switches building parts on and off whenever the node reports a new sprite sector.
 */
#include "game/world/seperated_object_building.h"

#include "game/world/object_resources.h"

namespace game {

void Seperated_Object_Building::OnStart() {
    if (Object_Resources* node = object_Resources.get())
        Listen(node->onSpriteChange, [this](eng::SpritePtr, int sector) { ShowStages(sector); });
}

void Seperated_Object_Building::ShowStages(int sector) {
    // Sector 1 shows parts 0 and 1; the signed comparison lets a negative sector hide all.
    for (std::size_t i = 0; i < objs.size(); ++i)
        if (eng::Entity* stage = objs[i].get()) stage->SetActive(sector >= static_cast<int>(i));
}

}  // namespace game
