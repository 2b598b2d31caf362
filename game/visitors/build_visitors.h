#pragma once
// The visitors' share of the play scene: the offer bubble's template and its pool, and the
// spawner that walks newcomers in.
#include "engine/scene/world.h"

namespace game {

void BuildVisitors(eng::World& world);

}  // namespace game
