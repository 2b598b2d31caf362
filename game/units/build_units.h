#pragma once
// The units' share of the play scene: their templates and the action-timer pool; and per world
// object the King's unload places from its layout.
#include "engine/scene/world.h"
#include "game/world/world_layout.h"

namespace game {

void BuildUnits(eng::World& world);
// The six class points of King_Unload_Positions under root, taken in turn from the layout's
// unload places (the King's place when it has none).
void BuildUnitsOfLayout(eng::World& world, eng::Entity& root, const World_Layout& layout);

}  // namespace game
