#pragma once
// The world objects of the design database's `objsWorld`: each template builds one world's
// zones and markers from its frozen layout, with its World_Controller.
#include <memory>
#include <string>

#include "engine/scene/world.h"
#include "game/world/world_content_check.h"

namespace game {

// Registers "World_<n>" for the layouts content/worlds/world<n+1>.json that exist. The first
// world built takes its layout from `read` when the content check left it there (and lets the
// others go); any other reads its file.
void RegisterWorldTemplates(eng::World& world, const std::string& worldsFolder,
                            std::shared_ptr<Read_World_Layouts> read = nullptr);
// Builds a world object from a layout under parent (for tests and the templates); keepTilesIn and
// shippedTiles as for BuildWorldMapOfLayout.
eng::Entity& BuildWorldObject(eng::World& world, const World_Layout& layout, const std::string& name,
                              const std::string& keepTilesIn = {}, const std::string& shippedTiles = {});

}  // namespace game
