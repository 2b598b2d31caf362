/*
 * Defines the shared warp flag, which starts out as false.
 */
#include "game/foundation/world_travel_state.h"

namespace game {

eng::Static<bool> World_Travel_State::isWarping{false};

}  // namespace game
