#include "game/world/neighbour_builders.h"

#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"

namespace game {

eng::Static<std::vector<eng::Ref<Site_Node>>> King_Buildings::buildingsAndFarmBuilding;
eng::Static<bool> King_Buildings::isStonePercentageHit{true};
eng::Static<bool> King_Buildings::isMarblePercentageHit{true};

void King_Buildings::Add(Site_Node& node) {
    for (const eng::Ref<Site_Node>& b : buildingsAndFarmBuilding.get())
        if (b.get() == &node) return;
    buildingsAndFarmBuilding.get().emplace_back(&node);
}

Site_Node* King_Buildings::GetBuildingWithUID(const std::string& uid) {
    for (const eng::Ref<Site_Node>& b : buildingsAndFarmBuilding.get())
        if (b && b->m_UID() == uid) return b.get();
    return nullptr;
}

bool King_Buildings::IsCanBuildType(Scriptable_Object_Holder& holder, const Site_Node& site) {
    Save* save = holder.m_Save();
    Save_Data* world = save ? save->GetWorldData() : nullptr;
    Game_Settings* settings = holder.m_GameSettings();
    if (!world || !settings) return true;
    const GameSettingData& g = settings->gameSettingData;
    switch (site.m_DecorationType()) {
        case Site_Node::DecorationType::Stone:
            return world->inventory.stone_Inventory.m_StorageAmount() >= g.minStoneToPopStoneBuildingRequest
                       ? isStonePercentageHit.get()
                       : true;
        case Site_Node::DecorationType::Copper:
            return world->inventory.copper_Inventory.m_StorageAmount() < g.minMarbleToPopMarbleBuildingRequest
                       ? true
                       : isMarblePercentageHit.get();
        default:
            return true;
    }
}

int House_Healing_Upgrade::GetUpgradeCount() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    Save_Data* world = (h && h->m_Save()) ? h->m_Save()->GetWorldData() : nullptr;
    const Building_Inventory::Data* row = (world && house) ? world->building_Inventory.GetData(house->m_UID()) : nullptr;
    return row ? row->upgradeCount : 0;
}

}  // namespace game
