#pragma once
// The world objects of the design database's `objsWorld`: each template builds one world's
// zones and markers from its frozen layout, with its World_Controller.
#include <string>

#include "engine/scene/world.h"

namespace game {

struct World_Layout;

// Registers "World_<n>" for the layouts content/worlds/world<n+1>.json that exist.
void RegisterWorldTemplates(eng::World& world, const std::string& worldsFolder);
// Builds a world object from a layout under parent (for tests and the templates); keepTilesIn and
// shippedTiles as for BuildWorldMapOfLayout.
eng::Entity& BuildWorldObject(eng::World& world, const World_Layout& layout, const std::string& name,
                              const std::string& keepTilesIn = {}, const std::string& shippedTiles = {});

}  // namespace game
