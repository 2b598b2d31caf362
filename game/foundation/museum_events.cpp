/*
 * Gives the shared museum flag its storage and its starting value, false.
 */
#include "game/foundation/museum_events.h"

namespace game {

eng::Static<bool> Museum_Events::isUsing{false};

}  // namespace game
