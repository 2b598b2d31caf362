#pragma once
// The beasts' share of the play scene and of each world object: the spawner with its amounts
// and ranges, the raid controller and the raiders' pool; and the layout's boss chain.
#include "engine/scene/world.h"
#include "game/world/world_layout.h"

namespace game {

class Map_Boss;

void BuildBeastSpawning(eng::World& world);
// The layout's bosses from their templates, in chain order, kept hidden until the chain shows
// them at world-ready, on a Map_Boss under root.
Map_Boss& BuildBossesOfLayout(eng::World& world, eng::Entity& root, const World_Layout& layout);

}  // namespace game
