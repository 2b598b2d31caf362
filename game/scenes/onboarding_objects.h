#pragma once
// The play scene's onboarding objects: the cutscene player with its skip button and clock, the
// first tutorial, the pointing finger and the hint ring.
#include "engine/scene/entity.h"
#include "engine/scene/world.h"

namespace game {

void BuildOnboarding(eng::World& world, eng::Entity& canvas);

}  // namespace game
