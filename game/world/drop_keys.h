#pragma once
// Keys of a pickup's spot in the scene-wide index. Only x and z count, each in the general text
// of a 32-bit float (at most 7 significant digits), so spots that print alike are one spot.
#include <string>

#include "engine/core/math.h"

namespace game {

// "X_" + x + "_Z_" + z: the key of the pickup object.
std::string DropDictName(eng::Vec3 dropPos);
// "DROP_X_" + x + "_Z_" + z: the key that keeps a spot taken.
std::string DropPosDictName(eng::Vec3 dropPos);

}  // namespace game
