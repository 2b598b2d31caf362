#pragma once
// The still pictures of a layout under its nodes: the world's ground tiles over the walkable
// disc, its lakes and cliffs, the King's place, its landmarks and its special places. All lie on
// the ground sorting layer, so every node and figure draws over them.
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "game/world/world_layout.h"

namespace game {

inline constexpr const char* kGroundSortingLayer = "Ground";
// Ground tiles are this many atlas tiles wide: the render service looks at every renderer each
// frame, so a world of radius 150 keeps to a few thousand tiles, of which a screen sees a dozen.
inline constexpr float kGroundTileScale = 4;

const char* SpecialPlaceSprite(Special_Place_Kind kind);

// Under a "Layout_Art" child of root. Without a loaded atlas (bare test worlds) nothing is drawn.
void BuildLayoutArt(eng::World& world, eng::Entity& root, const World_Layout& layout);

}  // namespace game
