/*
 * Defines the visit flag once for the program, false until set.
 */
#include "game/foundation/museum_visit_state.h"

namespace game {

eng::Static<bool> Museum_Visit_State::isUsing{false};

}  // namespace game
