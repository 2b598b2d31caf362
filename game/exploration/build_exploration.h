#pragma once
// The exploration layer's share of the play scene and of each world: the special places the
// explorer opens, made into map nodes from the layout (only the treasure holes so far; the
// dungeon, the museum and the portal keep their pictures until they are built).
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "game/world/world_layout.h"

namespace game {

inline constexpr const char* kTreasureHoleTemplate = "Treasure_Hole";

void BuildExploration(eng::World& world);
// Under root, a node for each treasure hole of the layout, drawn by the layout art's picture of it.
void BuildSpecialPlacesOfLayout(eng::World& world, eng::Entity& root, const World_Layout& layout);

}  // namespace game
