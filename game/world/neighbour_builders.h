#pragma once
// The least of the King that the building-site code reads: its registry of buildings with its
// decoration gate; and the bed-upgrade count of a house. Their owners replace these when they
// are built.
#include <string>
#include <vector>

#include "engine/core/static_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/foundation/world_map_records.h"
#include "game/world/site_node.h"

namespace game {

struct King_Buildings {
    // Builder nodes, houses and farm buildings alike, in the order they were announced.
    static eng::Static<std::vector<eng::Ref<Site_Node>>> buildingsAndFarmBuilding;
    static eng::Static<bool> isStonePercentageHit;
    static eng::Static<bool> isMarblePercentageHit;

    static void Add(Site_Node& node);
    static Site_Node* GetBuildingWithUID(const std::string& uid);
    // The King's gate for stone and copper decorations; any other site passes.
    static bool IsCanBuildType(Scriptable_Object_Holder& holder, const Site_Node& site);
};

class House_Healing_Upgrade : public eng::Component, public Holder_Access {
public:
    eng::Ref<Site_Node> house;
    // The house row's upgradeCount; 0 without a row.
    int GetUpgradeCount();
};

}  // namespace game
