#pragma once
// The least of the houses that the building-site code reads: the bed-upgrade count of a house.
// The houses replace it when they are built.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/foundation/world_map_records.h"
#include "game/world/site_node.h"

namespace game {

class House_Healing_Upgrade : public eng::Component, public Holder_Access {
public:
    eng::Ref<Site_Node> house;
    // The house row's upgradeCount; 0 without a row.
    int GetUpgradeCount();
};

}  // namespace game
