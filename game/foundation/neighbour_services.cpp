/*
 * Defines the museum view's shared flag, which starts as false.
 */
#include "game/foundation/neighbour_services.h"

namespace game {

eng::Static<bool> Museum::isUsing{false};

}  // namespace game
