/*
 * Passes the saved members of Save, one by one, to a visitor as a key and a reference, so the same
 * list serves whatever visitor type is given. The reference is not const, which lets a visitor
 * fill the members as well as read them. A member left out of this list is not seen by any visitor
 * that goes through it.
 */
#pragma once
// The saved field list of Save, in declaration order (the keys of the save file).
#include "game/foundation/save.h"

namespace game {

// A template body must be visible where it is instantiated, so code that calls visit with a new
// visitor type includes this header.
template <class V>
void Save::visit(V& v) {
    v("isPortalWarp", isPortalWarp);
    v("currentSaveSlotName", currentSaveSlotName);
    // The snapshots travel inside the save, each holding another save as one JSON string.
    v("save_Slot", save_Slot);
    v("isInitialize", isInitialize);
    v("datas", datas);
    v("iap_Inventory", iap_Inventory);
    v("portal_Inventory", portal_Inventory);
    v("save_Time_Inventory", save_Time_Inventory);
    v("tutorial_Inventory", tutorial_Inventory);
    v("merchant_Daily_Save", merchant_Daily_Save);
    v("dailyman_Text_Inventory", dailyman_Text_Inventory);
    // The source MigrateMuseum copies to world 0; without this key a save not yet migrated would
    // have nothing to hand over.
    v("museum_Inventory", museum_Inventory);
    v("isMuseumMigrated", isMuseumMigrated);
    v("dungeon_Inventory", dungeon_Inventory);
    v("reviewManInventory", reviewManInventory);
    v("isReview5Star", isReview5Star);
    v("gem", gem);
    // The migration flags have to be stored with the data, or the steps would run again after a
    // load; the explorer step would then add its workers a second time.
    v("isGemMigrated", isGemMigrated);
    v("portalToken", portalToken);
    v("isPortalLowerPanelUnlock", isPortalLowerPanelUnlock);
    v("isSpeedBoostActive", isSpeedBoostActive);
    v("currentWorld", currentWorld);
    v("passiveIncomeSecondStack", passiveIncomeSecondStack);
    v("cutSceneWatched", cutSceneWatched);
    v("requestOrder", requestOrder);
    v("loginCount", loginCount);
    v("tutorialFunnel", tutorialFunnel);
    // The key repeats the member's spelling. Altering the string alone would no longer match the
    // key in saves already written.
    v("additioncalCurrenctHasOpened", additioncalCurrenctHasOpened);
    v("isShowUpperPanelFirstTime", isShowUpperPanelFirstTime);
    v("isFirstWisemanPass", isFirstWisemanPass);
    v("isFirstWisemanSpeedPass", isFirstWisemanSpeedPass);
    v("isFirstAggressiveBeastPass", isFirstAggressiveBeastPass);
    v("isUseOruBalancing", isUseOruBalancing);
    v("isStoneIconSeen", isStoneIconSeen);
    v("isMarbleIconSeen", isMarbleIconSeen);
    v("isGemIconSeen", isGemIconSeen);
    v("wisemanTutorial", wisemanTutorial);
    v("explorerTutorial", explorerTutorial);
    v("museumTutorial", museumTutorial);
    v("iapMerchantTutorial", iapMerchantTutorial);
    v("aggBeastTutorial", aggBeastTutorial);
    v("restTutorial", restTutorial);
    v("wisemanHealerTutorial", wisemanHealerTutorial);
    v("wisemanSpeedTutorial", wisemanSpeedTutorial);
    v("dayStackForDaily", dayStackForDaily);
    v("readyToUnlockedFeatures", readyToUnlockedFeatures);
    v("unlockedFeatures", unlockedFeatures);
    v("emergencyFundCooldown", emergencyFundCooldown);
    // MigrateExplorers reads this as the number of explorers to add to each world.
    v("explorerCount", explorerCount);
    v("isExplorerMigrated", isExplorerMigrated);
    v("isMuseumUnlockedShow", isMuseumUnlockedShow);
    v("firstHouseBuiltUID", firstHouseBuiltUID);
    v("isFirstHouseBuiltUIDMigrated", isFirstHouseBuiltUIDMigrated);
    v("isFreeMinerGet", isFreeMinerGet);
    v("isTwoNewWorkerTutorialSeen", isTwoNewWorkerTutorialSeen);
    v("isSaveOnPersistanceDataPath", isSaveOnPersistanceDataPath);
    v("saveCount", saveCount);
}

}  // namespace game
