#include "game/world/neighbour_units.h"

namespace game {

eng::StaticEvent<> King::onNeedMoreZone;
eng::StaticEvent<> Object_Movement::onNeedToSpawnNextZone;
Beast::OnDead Beast::onDead;

}  // namespace game
