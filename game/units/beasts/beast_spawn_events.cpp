/*
 * Gives the shared static event its single definition, without initial listeners.
 */
#include "game/units/beasts/beast_spawn_events.h"

namespace game {

Beast_Spawn_Events::OnNeedMoreBeast Beast_Spawn_Events::onNeedMoreBeast;

}  // namespace game
