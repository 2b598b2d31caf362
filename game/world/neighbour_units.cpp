#include "game/world/neighbour_units.h"

namespace game {

eng::StaticEvent<> King::onNeedMoreZone;
Beast::OnDead Beast::onDead;

}  // namespace game
