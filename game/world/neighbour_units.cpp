#include "game/world/neighbour_units.h"

namespace game {

Beast::OnDead Beast::onDead;

}  // namespace game
