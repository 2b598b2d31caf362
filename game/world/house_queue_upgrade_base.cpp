/*
 * Answers how long a house's bed upgrade will take or has left, by matching the house's uid
 * against the world's saved builder rows and building records.
 */
#include "game/world/house_queue_upgrade_base.h"

#include "game/foundation/save.h"
#include "game/world/object_resources.h"

namespace game {

const std::string& House_Queue_Upgrade_Base::HouseUID() {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    Object_Resources* node = house.get();
    return node ? node->m_UID() : none;
}

Builder_Upgrade_Inventory* House_Queue_Upgrade_Base::SavedRow() {
    Save_Data* world = WorldData();
    const std::string& uid = HouseUID();
    // A blank uid stops here, or it would match a row whose resourceUID is blank.
    if (!world || uid.empty()) return nullptr;
    for (Builder_Upgrade_Inventory& row : world->builder_Upgrade_Inventory)
        if (row.resourceUID == uid) return &row;
    return nullptr;
}

float House_Queue_Upgrade_Base::TimeCost() {
    Save_Data* world = WorldData();
    const Building_Inventory::Data* record = world ? world->building_Inventory.GetData(HouseUID()) : nullptr;
    return record ? record->timeCost : 0;
}

float House_Queue_Upgrade_Base::GetHouseHealingUpgradeTimer() {
    if (const Builder_Upgrade_Inventory* row = SavedRow()) return row->upgradeTimer;
    return TimeCost();
}

}  // namespace game
