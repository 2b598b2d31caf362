/*
 * Defines the static events that the two signal structs declare, one instance each.
 */
#include "game/foundation/world_signals.h"

namespace game {

World_Signals::NoArg World_Signals::onInit;
World_Signals::NoArg World_Signals::onResourcesInit;
World_Signals::NoArg World_Signals::onZoneSpawnDone;
Zone_Signals::OnMaxDistanceChanged Zone_Signals::onMaxDistanceChanged;

}  // namespace game
