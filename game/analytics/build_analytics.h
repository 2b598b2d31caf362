#pragma once
// The reporting's share of the play scene: the analytics reporter and the social platform's
// reporting. Built before the save loads, so the reporter hears how it was loaded.
#include "engine/scene/world.h"

namespace game {

void BuildAnalytics(eng::World& world);

}  // namespace game
