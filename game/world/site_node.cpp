/*
 * Passes the upgrade mark to the entity's Building_Upgrade; without one, nothing happens.
 */
#include "game/world/site_node.h"

#include "engine/scene/entity.h"
#include "game/world/building_upgrade.h"

namespace game {

void Site_Node::MarkAsUpgradable() {
    if (auto* upgrade = entity().GetComponent<Building_Upgrade>()) upgrade->MarkAsUpgradable();
}

}  // namespace game
