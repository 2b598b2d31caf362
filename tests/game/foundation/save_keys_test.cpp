/*
 * Pins down the save format: the exact keys and their order, compact text with numbers for enums,
 * and a round trip without loss. The tests fill a shipped save, write it as JSON and read it back
 * or compare its keys with the two tables. Reading goes over an existing save, so keys that are
 * absent matter as much as those present. The last test covers finding the current world and the
 * values a new world starts with.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/json.h"
#include "game/foundation/save.h"
#include "support/temp_data_folder.h"

using namespace game;

namespace {

// The field tables of the save format, in declaration order (misspellings are the format's own).
const std::vector<std::string> kSaveKeys = {
    "isPortalWarp", "currentSaveSlotName", "save_Slot", "isInitialize", "datas",
    "iap_Inventory", "portal_Inventory", "save_Time_Inventory", "tutorial_Inventory", "merchant_Daily_Save",
    "dailyman_Text_Inventory", "museum_Inventory", "isMuseumMigrated", "dungeon_Inventory", "reviewManInventory",
    "isReview5Star", "gem", "isGemMigrated", "portalToken", "isPortalLowerPanelUnlock", "isSpeedBoostActive",
    "currentWorld", "passiveIncomeSecondStack", "cutSceneWatched", "requestOrder", "loginCount", "tutorialFunnel",
    "additioncalCurrenctHasOpened", "isShowUpperPanelFirstTime", "isFirstWisemanPass", "isFirstWisemanSpeedPass",
    "isFirstAggressiveBeastPass", "isUseOruBalancing", "isStoneIconSeen", "isMarbleIconSeen", "isGemIconSeen",
    "wisemanTutorial", "explorerTutorial", "museumTutorial", "iapMerchantTutorial", "aggBeastTutorial",
    "restTutorial", "wisemanHealerTutorial", "wisemanSpeedTutorial", "dayStackForDaily", "readyToUnlockedFeatures",
    "unlockedFeatures", "emergencyFundCooldown", "explorerCount", "isExplorerMigrated", "isMuseumUnlockedShow",
    "firstHouseBuiltUID", "isFirstHouseBuiltUIDMigrated", "isFreeMinerGet", "isTwoNewWorkerTutorialSeen",
    "isSaveOnPersistanceDataPath", "saveCount"};

// The same for one record in the list of worlds. The order is compared as well, so a field that is
// added, removed or moved in the record must be changed here too.
const std::vector<std::string> kWorldKeys = {
    "world", "save_Workers", "save_Damaged_Resources", "inventory", "resources_Drop_Inventory", "save_Work_Lists",
    "fog_Of_War_Inventory", "merchant_Inventory", "wiseman_Inventory", "stump_Inventory", "portal_Fragment",
    "invisible_Built_Inventory", "building_Inventory", "save_Piles", "farm_Inventory", "map_Boss_Inventory",
    "build_Order_Inventory", "iap_Buy_Count_Per_Map_Inventory", "iap_Seen_Inventory", "stamina_Inventory",
    "builder_Upgrade_Inventory", "speed_Inventory", "lastEnabledZone", "aggressiveBeastTimer", "iapWorkerTimer",
    "isSpawnedIAPWorker", "farestDistance", "iapWorkersToSpawn", "lastNotChooseType", "lastChooseType",
    "freeStaminaRequest", "rewardedRequestCooldown", "isFirstRewardedRequestPass", "explorerWorkers",
    "museum_Inventory", "firstHouseBuiltUID"};

std::vector<std::string> KeysOf(const eng::Json& j) {
    // Keeps the order in which the object is walked. The comparisons rely on the parser keeping
    // the order of the text and not sorting the keys.
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    return keys;
}

class SaveFile : public ::testing::Test {
protected:
    testing_support::TempDataFolder folder;
    Save save = Save::Shipped();
};

TEST_F(SaveFile, FreshGameWritesExactlyTheFormatKeysInOrder) {
    // Adds the one world record whose keys are checked below. Without it the list would be empty.
    save.InitializeWorldData(0, 3);
    ASSERT_TRUE(save.SaveNow());
    auto text = folder.files().ReadText(Save::kSaveFile);
    ASSERT_TRUE(text);
    ASSERT_EQ(text->back(), '\n');
    // The first line break is also the last character, so the whole save is on one line.
    EXPECT_EQ(text->find('\n'), text->size() - 1);  // compact: one line
    eng::Json j;
    ASSERT_TRUE(eng::json::Parse(*text, j));
    EXPECT_EQ(KeysOf(j), kSaveKeys);
    ASSERT_EQ(j["datas"].size(), 1u);
    EXPECT_EQ(KeysOf(j["datas"][0]), kWorldKeys);
    EXPECT_EQ(KeysOf(j["datas"][0]["save_Damaged_Resources"]), std::vector<std::string>{"dictDamagedRes"});
    // The dictionary is stored as two lists side by side, one of keys and one of values.
    EXPECT_EQ(KeysOf(j["datas"][0]["save_Damaged_Resources"]["dictDamagedRes"]),
              (std::vector<std::string>{"_keys", "_values"}));
    EXPECT_EQ(KeysOf(j["save_Time_Inventory"]),
              (std::vector<std::string>{"dtOnFirstTimeInstall", "dtOnEnterGame", "dtOnUnfocusGame", "dtOnSave",
                                        "totalSecondPassed", "totalHourPassed", "totalDayPassed",
                                        "totalSecondPassedStack", "day", "utcDay"}));
    // The number of the Null type, which a new world starts with.
    EXPECT_EQ(j["datas"][0]["lastNotChooseType"], 12);  // enums as numbers
    // Searches the whole text, so a field without a value anywhere in the save would show up here.
    EXPECT_EQ(text->find("null"), std::string::npos);
}

TEST_F(SaveFile, RoundTripKeepsEveryValue) {
    save.InitializeWorldData(0, 3);
    Save::Data& w = *save.GetWorldData();
    save.gem = 42;
    save.unlockedFeatures = {"miner"};
    save.cutSceneWatched = {0};
    w.inventory.wood_Inventory.storageAmount = 17;
    w.save_Workers.AddWorker(Worker_Group_Type::Builder, true, "0", "Group_Builder", false, false, "FFAA00");
    // The uid has a negative coordinate in it, so the minus sign has to survive as part of a key.
    w.save_Damaged_Resources.StoreDamagedNode("RES_Woodcutter_3_0_-4", 2.5f, 0, 1);
    w.fog_Of_War_Inventory.fowSaveDatas.Set("FOW_12_0_-3", {{137, 80, 78, 71}});
    w.iapWorkersToSpawn = {Worker_Group_Type::Miner, Worker_Group_Type::IAP};
    save.iap_Inventory.AddTimeOut("offer", 12.25f, game::Timeout_Renewal::Keep);
    std::string first = eng::json::Write(save);
    // Starts as a plain save and not a shipped one, so a value lost in writing cannot be covered
    // up by an equal shipped value.
    Save back;
    ASSERT_TRUE(eng::json::ReadOverwrite(first, back));
    // Comparing the two texts covers every written field without naming each one.
    EXPECT_EQ(eng::json::Write(back), first);
    // Looks up by key after reading, which the text comparison does not cover: the dictionary must
    // be usable again, not just hold the same lists.
    EXPECT_EQ(back.GetWorldData()->save_Damaged_Resources.GetData("RES_Woodcutter_3_0_-4")->damage, 2.5f);
    EXPECT_EQ(back.GetWorldData()->fog_Of_War_Inventory.fowSaveDatas.Find("FOW_12_0_-3")->texture2D.size(), 4u);
}

TEST_F(SaveFile, ReadingOverwritesOnlyThePresentKeys) {
    save.gem = 5;
    save.requestOrder = 9;
    save.InitializeWorldData(0, 3);
    // The gem count comes as 7.0 and must still fit a whole number, and the unknown key must be
    // passed over without failing the read.
    ASSERT_TRUE(eng::json::ReadOverwrite(R"({"gem":7.0,"unknownKey":1,"datas":[{"world":0,"lastEnabledZone":5}]})", save));
    EXPECT_EQ(save.gem, 7);
    // Not in the text, so the old value stays.
    EXPECT_EQ(save.requestOrder, 9);
    ASSERT_NE(save.GetWorldData(), nullptr);
    EXPECT_EQ(save.GetWorldData()->lastEnabledZone, 5);
    // The world had 10 here from its setup. The 0 shows that the old record was replaced by a new
    // one and not merged with the text.
    EXPECT_EQ(save.GetWorldData()->farestDistance, 0);  // a list's records are read into new records
}

TEST_F(SaveFile, WorldLookupAndNewWorldValues) {
    EXPECT_EQ(save.GetWorldData(), nullptr);
    save.InitializeWorldData(0, 3);
    save.InitializeWorldData(1, 3);
    // Worlds 0 and 1 exist but 2 does not. The lookup goes by world number and gives null instead
    // of falling back to another record.
    save.currentWorld = 2;
    EXPECT_EQ(save.GetWorldData(), nullptr);
    EXPECT_EQ(save.m_FirstHouseBuiltUID(), "");  // logged, no crash
    save.currentWorld = 1;
    // A pointer into the list of worlds, so it is good only while no world is added or removed.
    Save::Data* w = save.GetWorldData();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->world, 1);
    EXPECT_EQ(w->lastEnabledZone, 3);
    EXPECT_FLOAT_EQ(w->farestDistance, 10);
    EXPECT_FLOAT_EQ(w->rewardedRequestCooldown, -1);
    EXPECT_EQ(w->lastChooseType, Worker_Group_Type::Null);
    EXPECT_EQ(w->lastNotChooseType, Worker_Group_Type::Null);
    EXPECT_EQ(w->freeStaminaRequest, 3);
    w->firstHouseBuiltUID = "RES_Builder_1_0_1";
    w->inventory.food_Inventory.storageAmount = 9;
    // Setting a world up anew empties its stores but keeps the uid of the first house.
    w->NewWorldInitialize(2);
    EXPECT_EQ(w->firstHouseBuiltUID, "RES_Builder_1_0_1");
    EXPECT_EQ(w->inventory.food_Inventory.storageAmount, 0);
    // Stone has a seen flag in the save, still off here. Wood has none and counts as seen from the
    // start.
    EXPECT_TRUE(save.IsIconSeen(Currency_Type::Wood));
    EXPECT_FALSE(save.IsIconSeen(Currency_Type::Stone));
}

}  // namespace
