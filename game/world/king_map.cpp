/*
 * Gives the static event that King_Map declares its one definition.
 */
#include "game/world/king_map.h"

namespace game {

King_Map::NoArg King_Map::onNeedMoreZone;

}  // namespace game
