/*
 * Answers lookups on the save, the settings and the design database. Assign fills the three shared
 * pointers; until then the getters give null, an empty list or a fallback number. Holder_Access
 * finds the holder and passes its pointers on, so a caller tests one result for null and needs no
 * separate test for the holder. The build-order queries join the database's order list with the
 * current world's inventory of built and marked rows.
 */
#include "game/foundation/scriptable_object_holder.h"

#include "game/foundation/game_database.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/foundation/world_signals.h"

namespace game {

void Scriptable_Object_Holder::OnCreate() {
    SetInstance();
    // maxDistance stays at its initial 0 until a signal brings a value.
    Listen(Zone_Signals::onMaxDistanceChanged, [this](float d) { Zone_onMaxDistanceChanged(d); });
}

void Scriptable_Object_Holder::Assign(std::shared_ptr<Save> s, std::shared_ptr<Game_Settings> settings,
                                      std::shared_ptr<Game_Database> db) {
    save = std::move(s);
    game_Settings = std::move(settings);
    game_Database = std::move(db);
    // Runs after the moves, because s is empty by then and only the member still has the pointer.
    // The database gets a plain pointer without ownership, so a save replaced without Assign would
    // leave it pointing at the old one.
    if (game_Database) game_Database->save = save.get();
}

Save* Holder_Access::HeldSave() {
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    return holder ? holder->m_Save() : nullptr;
}

Game_Settings* Holder_Access::HeldSettings() {
    Scriptable_Object_Holder* holder = m_ScriptableObjectHolder();
    return holder ? holder->m_GameSettings() : nullptr;
}

bool Holder_Access::IsAutomaticOrder() {
    const Game_Settings* settings = HeldSettings();
    // Missing settings also count as manual ordering, even when a holder exists.
    return settings && settings->gameSettingData.isAutomaticOrder;
}

Save_Data* Holder_Access::WorldData() {
    Save* save = HeldSave();
    return save ? save->GetWorldData() : nullptr;
}

// The database picks the list through its own method here, while the getters from
// m_MerchantRequest on return the address of one of its fields.
const New_Building_Order* Scriptable_Object_Holder::m_NewBuildingOrder() const {
    return game_Database ? game_Database->m_NewBuildingOrder() : nullptr;
}
const New_Worker_Order* Scriptable_Object_Holder::m_NewWorkerOrder() const {
    return game_Database ? game_Database->m_NewWorkerOrder() : nullptr;
}
// Points into the database object, so the result must not be kept after the holder lets that
// database go.
const Merchant_Request* Scriptable_Object_Holder::m_MerchantRequest() const {
    return game_Database ? &game_Database->merchant_Request : nullptr;
}
const Worker_Request* Scriptable_Object_Holder::m_WorkerRequest() const {
    return game_Database ? &game_Database->worker_Request : nullptr;
}
const Beast_Spawn_List* Scriptable_Object_Holder::m_BeastSpawnList() const {
    return game_Database ? &game_Database->beast_Spawn_List : nullptr;
}
const Decoration_List* Scriptable_Object_Holder::m_DecorationList() const {
    return game_Database ? &game_Database->decoration_List : nullptr;
}
const Wiseman_Request_List* Scriptable_Object_Holder::m_WisemanRequestList() const {
    return game_Database ? &game_Database->wiseman_Request_List : nullptr;
}
const Stamina_List* Scriptable_Object_Holder::m_StaminaList() const {
    return game_Database ? &game_Database->stamina_List : nullptr;
}
const Unlock_List* Scriptable_Object_Holder::m_UnlockList() const {
    return game_Database ? &game_Database->unlock_List : nullptr;
}

std::vector<Sprite> Scriptable_Object_Holder::m_FlySprites() const {
    std::vector<Sprite> out;
    if (!game_Database) return out;
    // Without a save the icons are those of world 0.
    const int world = save ? save->currentWorld : 0;
    for (const Base_Scriptable_Object& item : game_Database->flyData) out.push_back(item.GetIcon(IconWeight::icon_30px, world));
    return out;
}

// Finds the first row not yet built whose three flags all equal the arguments; a farm row is
// therefore passed over when isFarm is false. Without a world no row counts as built or marked.
int Scriptable_Object_Holder::GetCurrentBuildOrderIndex(bool isDecor, bool isFarm, bool isHouse,
                                                        bool isMarkCheck) const {
    const New_Building_Order* order = m_NewBuildingOrder();
    Save_Data* world = save ? save->GetWorldData() : nullptr;
    if (!order) return -1;
    const int rows = static_cast<int>(order->datas.size());
    for (int i = 0; i < rows; ++i) {
        const New_Building_Order::Data& row = order->datas[static_cast<std::size_t>(i)];
        if (world && world->build_Order_Inventory.IsBuilt(i)) continue;
        if (world && isMarkCheck && world->build_Order_Inventory.IsMark(i)) continue;
        if (row.isDecoration != isDecor || row.isFarm != isFarm || row.isHouse != isHouse) continue;
        return i;
    }
    // With no match the last row is returned whatever its flags, so callers can't read the result
    // as proof of a match. An empty list gives -1, the same as a missing one.
    return rows - 1;
}

int Scriptable_Object_Holder::GetBuilderActionCost(int index, const Object_Resources_Data* b) const {
    const New_Building_Order* order = m_NewBuildingOrder();
    Save_Data* world = save ? save->GetWorldData() : nullptr;
    // Stands in for the world's inventory, so GetCost can be asked for a price before a save
    // exists.
    const Build_Order_Inventory empty;
    float cost = order ? order->GetCost(index, world ? world->build_Order_Inventory : empty) : 0;
    // Without a building neither the size multiplier nor the minimum of 1 applies, so a missing
    // order list costs 0 on this path.
    if (!b) return static_cast<int>(cost);
    if (b->buildingsType == Object_Resources_Data::BuildingsType::Decoration && game_Settings) {
        const GameSettingData& g = game_Settings->gameSettingData;
        switch (b->objectSize) {
            case Object_Resources_Data::ObjectSize::Small: cost *= g.smallBuildingCostMultiplier; break;
            case Object_Resources_Data::ObjectSize::Medium: cost *= g.mediumBuildingCostMultiplier; break;
            case Object_Resources_Data::ObjectSize::Large: cost *= g.largeBuildingCostMultiplier; break;
        }
    }
    // Raised before the cast, which drops the fraction: 0.6 would otherwise become 0. A cost of 25
    // with a multiplier of 1.5 is 37.5 and returns 37.
    if (cost < 1) cost = 1;
    return static_cast<int>(cost);
}

}  // namespace game
