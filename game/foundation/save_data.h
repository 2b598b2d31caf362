/*
 * Gathers the state of one world into a plain record that is saved, loaded and reset as a whole.
 * The visitor pairs each field with its key in the saved text, and the reset assigns a
 * default-built record over the old one. The member initializers therefore serve both a freshly
 * built record and the reset, which then overrides a few of them.
 */
#pragma once
// Save.Data: the progress of one world.
#include <string>
#include <vector>

#include "game/foundation/base_timer_inventory.h"
#include "game/foundation/iap_inventory.h"
#include "game/foundation/inventory.h"
#include "game/foundation/museum_inventory.h"
#include "game/foundation/portal_fragment.h"
#include "game/foundation/save_damaged_resources.h"
#include "game/foundation/save_piles.h"
#include "game/foundation/save_work_lists.h"
#include "game/foundation/save_workers.h"
#include "game/foundation/speed_inventory.h"
#include "game/foundation/stamina_inventory.h"
#include "game/foundation/world_map_records.h"

namespace game {

struct Save_Data {
    // The index the loader looks for when it checks that a save file holds a record of the world
    // it plays; the reset keeps it so the record still belongs to the same world.
    int world = 0;
    // Also mirrored to the preferences on each save by Save::BackupWorkers, unless the list is
    // empty or a warp is under way; explorerWorkers has no part in that copy.
    Save_Workers save_Workers;
    Save_Damaged_Resources save_Damaged_Resources;
    Inventory inventory;
    Resources_Drop_Inventory resources_Drop_Inventory;
    Save_Work_Lists save_Work_Lists;
    Fog_Of_War_Inventory fog_Of_War_Inventory;
    Merchant_Inventory merchant_Inventory;
    Wiseman_Inventory wiseman_Inventory;
    Stump_Inventory stump_Inventory;
    Portal_Fragment portal_Fragment;
    Invisible_Built_Inventory invisible_Built_Inventory;
    Building_Inventory building_Inventory;
    Save_Piles save_Piles;
    Farm_Inventory farm_Inventory;
    Map_Boss_Inventory map_Boss_Inventory;
    Build_Order_Inventory build_Order_Inventory;
    IAP_Buy_Count_Per_Map_Inventory iap_Buy_Count_Per_Map_Inventory;
    IAP_Seen_Inventory iap_Seen_Inventory;
    Stamina_Inventory stamina_Inventory;
    std::vector<Builder_Upgrade_Inventory> builder_Upgrade_Inventory;
    Speed_Inventory speed_Inventory;
    int lastEnabledZone = 0;
    float aggressiveBeastTimer = 0;
    float iapWorkerTimer = 0;
    bool isSpawnedIAPWorker = false;
    float farestDistance = 0;
    std::vector<Worker_Group_Type> iapWorkersToSpawn;
    // A default-built record starts both types at Miner, while NewWorldInitialize sets them to
    // Null, so the two starting states are not interchangeable.
    Worker_Group_Type lastNotChooseType = Worker_Group_Type::Miner;
    Worker_Group_Type lastChooseType = Worker_Group_Type::Miner;
    int freeStaminaRequest = 0;
    float rewardedRequestCooldown = 0;
    bool isFirstRewardedRequestPass = false;
    Save_Workers explorerWorkers;
    Museum_Inventory museum_Inventory;
    std::string firstHouseBuiltUID;

    // A new field needs a line here as well, or the visitor never sees it and its value is not
    // carried through a save. The strings are the keys in the saved text: changing one parts the
    // field from what existing saves stored under the old key. The "world" key is also read
    // separately by the loader's World_Index.
    template <class V> void visit(V& v) {
        v("world", world);
        v("save_Workers", save_Workers);
        v("save_Damaged_Resources", save_Damaged_Resources);
        v("inventory", inventory);
        v("resources_Drop_Inventory", resources_Drop_Inventory);
        v("save_Work_Lists", save_Work_Lists);
        v("fog_Of_War_Inventory", fog_Of_War_Inventory);
        v("merchant_Inventory", merchant_Inventory);
        v("wiseman_Inventory", wiseman_Inventory);
        v("stump_Inventory", stump_Inventory);
        v("portal_Fragment", portal_Fragment);
        v("invisible_Built_Inventory", invisible_Built_Inventory);
        v("building_Inventory", building_Inventory);
        v("save_Piles", save_Piles);
        v("farm_Inventory", farm_Inventory);
        v("map_Boss_Inventory", map_Boss_Inventory);
        v("build_Order_Inventory", build_Order_Inventory);
        v("iap_Buy_Count_Per_Map_Inventory", iap_Buy_Count_Per_Map_Inventory);
        v("iap_Seen_Inventory", iap_Seen_Inventory);
        v("stamina_Inventory", stamina_Inventory);
        v("builder_Upgrade_Inventory", builder_Upgrade_Inventory);
        v("speed_Inventory", speed_Inventory);
        v("lastEnabledZone", lastEnabledZone);
        v("aggressiveBeastTimer", aggressiveBeastTimer);
        v("iapWorkerTimer", iapWorkerTimer);
        v("isSpawnedIAPWorker", isSpawnedIAPWorker);
        v("farestDistance", farestDistance);
        v("iapWorkersToSpawn", iapWorkersToSpawn);
        v("lastNotChooseType", lastNotChooseType);
        v("lastChooseType", lastChooseType);
        v("freeStaminaRequest", freeStaminaRequest);
        v("rewardedRequestCooldown", rewardedRequestCooldown);
        v("isFirstRewardedRequestPass", isFirstRewardedRequestPass);
        v("explorerWorkers", explorerWorkers);
        v("museum_Inventory", museum_Inventory);
        v("firstHouseBuiltUID", firstHouseBuiltUID);
    }

    // Every record replaced by a new one and the scalars set for a new world; `world` and
    // `firstHouseBuiltUID` stay.
    void NewWorldInitialize(int freeStaminaRequest);

    // Applied by NewWorldInitialize only; a default-built record has zone 0 and distance 0 instead
    // of 3 and 10.
    static constexpr int kNewWorldZone = 3;
    static constexpr float kNewWorldFarestDistance = 10;
};

}  // namespace game
