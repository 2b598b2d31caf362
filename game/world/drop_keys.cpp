/*
 * Turns a position into text keys: (1.5, 7, -2) gives X_1.5_Z_-2, or DROP_X_1.5_Z_-2.
 */
#include "game/world/drop_keys.h"

#include "engine/core/format.h"

namespace game {

std::string DropDictName(eng::Vec3 p) { return "X_" + eng::FormatGeneral(p.x) + "_Z_" + eng::FormatGeneral(p.z); }

std::string DropPosDictName(eng::Vec3 p) { return "DROP_" + DropDictName(p); }

}  // namespace game
