#pragma once
// The units' share of the play scene: their templates, the action-timer pool, the waiting places,
// the list of workers waiting for a house and the King; and per world object the King's place, his
// unload places and the houses' healing queues from its layout.
#include <span>

#include "engine/scene/world.h"
#include "game/world/world_layout.h"

namespace game {

class King;
class Object_Resources;

void BuildUnits(eng::World& world);
// The King at the village centre: tapped to collect, his look, his roster and registries. The
// layout moves him to its King place.
King& BuildKing(eng::World& world);
// The six class points of King_Unload_Positions under root, taken in turn from the layout's
// unload places (the King's place when it has none).
// Every house site of the layout gets its healing queue (with its slots, door and healer spots and
// bed markers), built or not: the queue waits for the house.
// sites: the layout's site nodes (as BuildSitesOfLayout returns them).
void AttachHouseQueuesOfLayout(std::span<Object_Resources* const> sites, const World_Layout& layout);
void BuildUnitsOfLayout(eng::World& world, eng::Entity& root, const World_Layout& layout,
                        std::span<Object_Resources* const> sites);

}  // namespace game
