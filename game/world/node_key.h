#pragma once
// Save keys of map nodes. They come from positions, which is why world layouts are frozen.
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace game {

// Whole-number part of a coordinate, truncated toward zero, as the keys use it.
int TruncatedCoordinate(float v);

// "RES_" + worker class + "_B" when the node is invisible until built + "_" + x + "_" + y + "_" + z.
std::string NodeKey(std::string_view workerType, bool invisibleBuilt, eng::Vec3 position);
// The same written over `key`, in the room it holds: for a check of thousands of keys in turn.
void WriteNodeKey(std::string& key, std::string_view workerType, bool invisibleBuilt, eng::Vec3 position);

// "G_RES_" + x + "_" + y + "_" + z: the key of a farm.
std::string FarmKey(eng::Vec3 position);
// "FOW_" + x + "_" + y + "_" + z: the key of a fog mask tile.
std::string FogTileKey(eng::Vec3 position);

}  // namespace game
