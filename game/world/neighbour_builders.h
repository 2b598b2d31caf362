#pragma once
// The least of the units and worker groups that the building-site code reads: a builder group
// with its first worker and its marked build-order step, the King's registry of buildings with
// its decoration gate, and the bed-upgrade count of a house. Their owners replace these when
// they are built.
#include <string>
#include <vector>

#include "engine/core/static_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/world/neighbour_units.h"
#include "game/world/site_node.h"

namespace game {

class Worker_Group : public eng::Component {
public:
    eng::Ref<Worker> firstWorker;
    int buildIndex = -1;  // the build-order step the group's current build request marked
    eng::Ref<Site_Node> buildTarget;

    Worker* m_FirstWorkers() const { return firstWorker.get(); }
    // A worker's group is the group object it lives under.
    static Worker_Group* Of(Worker& w) { return w.entity().GetComponentInParent<Worker_Group>(); }
};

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
