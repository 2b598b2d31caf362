/*
 * Holds the targets of a group's job and works out afresh, at each question, what is left of it.
 * Finished targets stay in the lists and just stop counting. For resources, what counts as left
 * depends on the terms stored with the last one added: cleaning, upgrading or plain work. Adding
 * marks a target, and CleanUp takes the marks off before it empties the lists.
 */
#include "game/units/groups/worker_group_work_holder.h"

#include <algorithm>

#include "game/world/building_upgrade.h"
#include "game/units/beasts/beast.h"
#include "game/world/object_resources.h"
#include "game/world/object_resources_clean_detector.h"
#include "game/world/object_resources_invisible_built.h"

namespace game {

void Worker_Group_Work_Holder::AddAndMarkObjectResource(Object_Resources& resource, const Order_Terms& orderTerms) {
    object_Resources.emplace_back(&resource);
    resource.m_IsMarked(true);
    terms = orderTerms;
    // While isHealing is set, unfinished resources count as none, so without this reset the new
    // target would not be seen as work.
    isBirthing = false;
    isHealing = false;
}

void Worker_Group_Work_Holder::AddBeast(Beast& beast) {
    beasts.emplace_back(&beast);
    beast.isMarked = true;
}

void Worker_Group_Work_Holder::CleanUp() {
    for (const eng::Ref<Object_Resources>& r : object_Resources) {
        Object_Resources* t = r.get();
        if (!t) continue;
        t->m_IsMarked(false);
        if (auto* detector = t->entity().GetComponent<Object_Resources_Clean_Detector>()) detector->isMarked = false;
        if (t->m_WorkerGroupType() == Worker_Group_Type::Builder) t->MarkAsUpgradable();
    }
    for (const eng::Ref<Beast>& b : beasts)
        if (b) b->isMarked = false;
    JustClearResource();
}

// Leaves the targets' marks on and keeps terms, so CleanUp calls it last, once its loops have gone
// through the lists.
void Worker_Group_Work_Holder::JustClearResource() {
    object_Resources.clear();
    beasts.clear();
    isBirthing = false;
    isHealing = false;
}

bool Worker_Group_Work_Holder::IsUpgradeLeft(const eng::Ref<Object_Resources>& r) const {
    const Building_Upgrade* up = r ? r->entity().GetComponent<Building_Upgrade>() : nullptr;
    return up && terms.IsUpgradeLeft(up->m_IsNeedUpgrade(), up->m_Tier());
}

bool Worker_Group_Work_Holder::IsUnfinished(const eng::Ref<Object_Resources>& r) const {
    // Under a cleaning order a target is finished once clean, even if still alive; otherwise once
    // it is no longer alive. A null ref counts as finished.
    return r && (terms.isCleaning ? !r->m_IsClean() : r->m_IsAlive());
}

bool Worker_Group_Work_Holder::IsUnfinished(const eng::Ref<Beast>& b) { return b && !b->m_IsDead(); }

int Worker_Group_Work_Holder::GetUpgradingObjectResourcesCount() const {
    if (!terms.isUpgrading) return 0;
    return static_cast<int>(std::count_if(object_Resources.begin(), object_Resources.end(),
                                          [this](const auto& r) { return IsUpgradeLeft(r); }));
}

int Worker_Group_Work_Holder::GetObjectResourcesUnfinishedCount() const {
    if (isHealing) return 0;
    return static_cast<int>(std::count_if(object_Resources.begin(), object_Resources.end(),
                                          [this](const auto& r) { return IsUnfinished(r); }));
}

int Worker_Group_Work_Holder::GetBeastsUnfinishedCount() const {
    return static_cast<int>(std::count_if(beasts.begin(), beasts.end(), [](const auto& b) { return IsUnfinished(b); }));
}

int Worker_Group_Work_Holder::GetCurrentWorkCount() const {
    // Compare this with zero, not with the number of targets: under an upgrading order, a living
    // building with its upgrade left is counted by both resource counts and adds 2.
    return GetUpgradingObjectResourcesCount() + GetObjectResourcesUnfinishedCount() + GetBeastsUnfinishedCount();
}

// The idle places ask this of every group each time one comes back: the first piece answers.
bool Worker_Group_Work_Holder::HasWorkLeft() const {
    const auto unfinished = [this](const auto& r) { return IsUnfinished(r); };
    return (!isHealing && std::any_of(object_Resources.begin(), object_Resources.end(), unfinished)) ||
           std::any_of(beasts.begin(), beasts.end(), unfinished) ||
           (terms.isUpgrading && std::any_of(object_Resources.begin(), object_Resources.end(),
                                             [this](const auto& r) { return IsUpgradeLeft(r); }));
}

bool Worker_Group_Work_Holder::IsUpgradeOnHold() const {
    return std::any_of(object_Resources.begin(), object_Resources.end(), [this](const eng::Ref<Object_Resources>& r) {
        const Building_Upgrade* up = r ? r->entity().GetComponent<Building_Upgrade>() : nullptr;
        // The hold is the case where the raw flag still asks for the upgrade but the getter denies
        // it. Once both agree, it counts as upgrading work again.
        return up && terms.IsUpgradeLeft(up->isNeedUprade, up->m_Tier()) && !up->m_IsNeedUpgrade();
    });
}

bool Worker_Group_Work_Holder::m_IsFarmerBuildingFarm() const {
    const Object_Resources* first = object_Resources.empty() ? nullptr : object_Resources.front().get();
    return first && first->entity().GetComponent<Object_Resources_Invisible_Built>();
}

}  // namespace game
