/*
 * Looks the roster up through the world it is given, with no static copy.
 */
#include "game/units/groups/king_groups.h"

#include "engine/scene/world.h"
#include "game/units/groups/worker_group.h"

namespace game {

King_Groups::~King_Groups() = default;

King_Groups& King_Groups::Of(eng::World& world) { return world.Service<King_Groups>(); }

}  // namespace game
