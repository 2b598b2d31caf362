#pragma once
// The targets a group's job has marked, with the request's flags, and the counts of what is
// left: these decide whether the group spreads its workers again or its job is over.
#include "engine/scene/component.h"
#include "game/units/groups/worker_group.h"

namespace game {

class Worker_Group_Work_Holder : public eng::Component {
public:
    Resource_List object_Resources;  // in the order marked; a target may be there twice
    Beast_List beasts;
    bool isBirthing = false;
    bool isHealing = false;
    Order_Terms terms;  // the order's, as the group took it

    // Adds and marks resource as a target of an order under terms.
    void AddAndMarkObjectResource(Object_Resources& resource, const Order_Terms& orderTerms);
    void AddBeast(Beast& beast);
    // Unmarks every target and beast, then empties the lists.
    void CleanUp();
    void JustClearResource();

    int GetUpgradingObjectResourcesCount() const;
    int GetObjectResourcesUnfinishedCount() const;
    int GetBeastsUnfinishedCount() const;
    int GetCurrentWorkCount() const;
    // GetCurrentWorkCount() > 0.
    bool HasWorkLeft() const;
    // An upgrade left that counts as no work only while farmers hold plots of its farm: it is
    // work again once they let go.
    bool IsUpgradeOnHold() const;
    // The first target is a farm being built.
    bool m_IsFarmerBuildingFarm() const;
    bool IsEmpty() const { return object_Resources.empty() && beasts.empty(); }

private:
    bool IsUpgradeLeft(const eng::Ref<Object_Resources>& r) const;
    bool IsUnfinished(const eng::Ref<Object_Resources>& r) const;
    static bool IsUnfinished(const eng::Ref<Beast>& b);
};

}  // namespace game
