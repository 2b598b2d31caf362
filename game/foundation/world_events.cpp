/*
 * Defines the static events through which world start-up and zone distance changes are signalled;
 * holds no logic.
 */
#include "game/foundation/world_events.h"

namespace game {

World_Controller_Events::NoArg World_Controller_Events::onInit;
World_Controller_Events::NoArg World_Controller_Events::onResourcesInit;
World_Controller_Events::NoArg World_Controller_Events::onZoneSpawnDone;
Zone_Events::OnMaxDistanceChanged Zone_Events::onMaxDistanceChanged;

}  // namespace game
