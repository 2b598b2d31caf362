/*
 * Walks the build order from its first step and returns the first building that can take an
 * upgrade request. Each step leads by its id to a building row, by the row's uid to the record
 * that holds the tier, and last to the live site through King_Map. Some steps are passed over and
 * the walk goes on; a step not yet built, or without its row or record, ends it with null.
 */
#include "game/world/upgrade_controller.h"

#include "game/foundation/game_settings.h"
#include "game/foundation/new_building_order.h"
#include "game/foundation/save.h"
#include "game/foundation/unlock_list.h"
#include "game/world/building_upgrade.h"
#include "game/world/king_map.h"
#include "game/world/object_resources.h"

namespace game {

void Upgrade_Controller::OnCreate() { SetInstance(); }

Site_Node* Upgrade_Controller::GetNextUpgrade() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save* save = h ? h->m_Save() : nullptr;
    Save_Data* world = save ? save->GetWorldData() : nullptr;
    const New_Building_Order* order = h ? h->m_NewBuildingOrder() : nullptr;
    if (!world || !order || !h->m_GameSettings()) return nullptr;
    if (!Unlock_List::IsUnlocked(save->unlockedFeatures, h->m_UnlockList(), Unlock_List::Unlock_Type::miner))
        return nullptr;
    const GameSettingData& g = h->m_GameSettings()->gameSettingData;
    const Inventory& purse = world->inventory;
    for (std::size_t i = 0; i < order->datas.size(); ++i) {
        const New_Building_Order::Data& step = order->datas[i];
        if (step.isDecoration) continue;
        // Built flags go by position in the order, so the decorations skipped above still count in
        // i. With a house at step 2 not built, a finished house at step 3 is not reached.
        if (!world->build_Order_Inventory.IsBuilt(static_cast<int>(i))) return nullptr;
        const Building_Inventory::Data* row = world->building_Inventory.GetData(step.id);
        const Save_Damaged_Resources::Data* record = row ? world->save_Damaged_Resources.GetData(row->uid) : nullptr;
        if (!record) return nullptr;
        if (record->tier >= Building_Upgrade::kTopTier) continue;
        // Both stock gates accept every amount; they are kept for the design's thresholds.
        if (record->tier == 0 && !purse.stone_Inventory.IsEnough(g.minStoneToPopStoneBuildingRequest)) return nullptr;
        if (record->tier == 1 && !purse.copper_Inventory.IsEnough(g.minMarbleToPopMarbleBuildingRequest)) continue;
        // this-> is needed because the local save pointer named world hides the component's
        // world().
        King_Map* king = King_Map::Of(this->world());
        Site_Node* building = king ? king->GetBuildingWithUID(row->uid) : nullptr;
        if (!building) return nullptr;
        if (building->m_IsMarked()) continue;
        return building;
    }
    return nullptr;
}

}  // namespace game
