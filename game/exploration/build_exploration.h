#pragma once
// The exploration layer's share of the play scene and of each world: the special places the
// explorer opens, made into map nodes from the layout (the treasure holes and the portal so far;
// the dungeon and the museum keep their pictures until they are built).
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "game/world/world_layout.h"

namespace game {

inline constexpr const char* kTreasureHoleTemplate = "Treasure_Hole";
inline constexpr const char* kPortalTemplate = "Portal";

void BuildExploration(eng::World& world);
// Under root, a node for each treasure hole of the layout, drawn by the layout art's picture of
// it, and the portal, which draws itself and leads to the next world.
void BuildSpecialPlacesOfLayout(eng::World& world, eng::Entity& root, const World_Layout& layout);

}  // namespace game
