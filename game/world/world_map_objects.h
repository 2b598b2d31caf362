#pragma once
// The world map's share of the play scene: the art atlas and sorting layers its pictures use,
// the node, pickup and puff templates, the pickup index and the puff pool; and per world object
// the walkable ground of its layout, its art and its fog.
#include <string>

#include "engine/scene/world.h"
#include "game/world/world_layout.h"

namespace game {

// Back to front: the ground, the nodes and figures on it, the fog above them.
inline constexpr const char* kMapSortingLayers[] = {"Default", "Ground", "Human", "Fog"};

void BuildWorldMapObjects(eng::World& world);
// The navigation mesh of the layout's ground and static obstacles; under root, the layout's art
// (see layout_art.h) and the fog controller with its shade over the ground. With keepTilesIn (a
// data-folder file), the mesh's tiles are built once and kept there; with shippedTiles (a file
// beside a shipped layout) they are read from it first (see NavMesh::Build).
void BuildWorldMapOfLayout(eng::World& world, eng::Entity& root, const World_Layout& layout,
                           const std::string& keepTilesIn = {}, const std::string& shippedTiles = {});

}  // namespace game
