#pragma once
// The play scene's building services: the work-target priorities, the land need, the upgrade
// chooser and the pool of temporary fog revealers.
#include "engine/scene/world.h"

namespace game {

// Registers the pooled revealer's template: the revealer with its two mask objects.
void RegisterTemporaryRevealerTemplate(eng::World& world);
void BuildBuildingServices(eng::World& world);

}  // namespace game
