#pragma once
// The visitors' share of the play scene: the offer bubble's template and its pool, the spawner
// that walks newcomers in, the keeper of the daily feature unlocks, the rewarded requests and the reviewer's visits.
#include "engine/scene/world.h"

namespace game {

void BuildVisitors(eng::World& world);

}  // namespace game
