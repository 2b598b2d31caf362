#pragma once
// What the house's bed-upgrade offer sees of the house queue's upgrade side: whether a bed
// upgrade is ordered or running, its time left and its saved row, and the two calls the offer
// makes. The upgrade side itself (the builder, the countdown, the resume) sits above the world,
// with the workers, and derives this.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/foundation/world_map_records.h"

namespace game {

class Object_Resources;
struct Save_Data;

class House_Queue_Upgrade_Base : public eng::Component, public Holder_Access {
public:
    eng::Ref<Object_Resources> house;
    bool isUpgrading = false;  // ordered or running
    float upgradeTimer = 0;    // seconds left
    float maxUpgradeTimer = 0;
    Builder_Upgrade_Inventory data;  // the running upgrade's saved row; blank until one starts
    bool isBuilderReach = false;
    float currentBuilderAnimationTimer = 0;

    bool m_isUpgrading() const { return isUpgrading; }
    void m_isUpgrading(bool v) { isUpgrading = v; }
    float m_UpgradeTimer() const { return upgradeTimer; }
    void m_UpgradeTimer(float v) { upgradeTimer = v; }

    // Starts the upgrade with a free builder, or resumes the saved one.
    virtual void OrderToUpgrade() {}
    // Workers are assigned to the house's healing queue.
    virtual bool IsAnyWorkerAssigned() { return false; }
    // The saved row's time left when an upgrade of this house is saved, else the house's build time.
    float GetHouseHealingUpgradeTimer();
    // The world's first saved row of this house, or null.
    Builder_Upgrade_Inventory* SavedRow();

protected:
    const std::string& HouseUID();
    // The house's build time, which a bed upgrade takes; 0 without its record.
    float TimeCost();
};

}  // namespace game
