/*
 * Looks up the house's saved row by its m_UID at each call, so a changed count shows at once; a
 * missing holder, save or house also gives 0.
 */
#include "game/world/neighbour_builders.h"

#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"

namespace game {

int House_Healing_Upgrade::GetUpgradeCount() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save_Data* world = (h && h->m_Save()) ? h->m_Save()->GetWorldData() : nullptr;
    const Building_Inventory::Data* row = (world && house) ? world->building_Inventory.GetData(house->m_UID()) : nullptr;
    return row ? row->upgradeCount : 0;
}

}  // namespace game
