#pragma once
// The exploration layer's share of the play scene and of each world, built in code: the
// museum's interior (one room per world, its altars holding that world's artifacts) in the play
// scene, and on each world's map the museum, the dungeons and the treasure holes of the layout,
// each a map node drawn by the layout art's picture of it, and the portal, which draws itself and
// leads to the next world. A world's artifacts are the design
// items "ARTIFACT_W<world>_..." in database order: its dungeons take them first, a few each, and
// its treasure holes one each after them, in layout order.
#include <vector>

#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "game/foundation/design_items.h"
#include "game/foundation/game_database.h"
#include "game/world/world_layout.h"

namespace game {

inline constexpr const char* kTreasureHoleTemplate = "Treasure_Hole";
inline constexpr const char* kPortalTemplate = "Portal";
inline constexpr int kArtifactsPerDungeon = 3;

void BuildExploration(eng::World& world);
// Under root, the layout's special places.
void BuildSpecialPlacesOfLayout(eng::World& world, eng::Entity& root, const World_Layout& layout);
// The artifacts of the world with that number (1 for the first), in database order.
std::vector<const Artifact_Data*> WorldArtifacts(const Game_Database& db, int worldNumber);
// The museum's interior under the play scene, apart from every map.
void BuildMuseumInside(eng::World& world, const Game_Database& db);

}  // namespace game
