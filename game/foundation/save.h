#pragma once
// All progress of a player: global fields and one Save.Data per world entered. There is one
// instance for the life of the app, changed in place by every subsystem. Written to "/vlm"
// (and by the backup timer to "/vlm_bk") as JSON with the field names as keys.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/static_registry.h"
#include "game/foundation/base_timer_inventory.h"
#include "game/foundation/dailyman_text_inventory.h"
#include "game/foundation/dungeon_inventory.h"
#include "game/foundation/iap_inventory.h"
#include "game/foundation/merchant_daily_save.h"
#include "game/foundation/portal_inventory.h"
#include "game/foundation/save_data.h"
#include "game/foundation/save_slot.h"
#include "game/foundation/tutorial_inventory.h"
#include "game/foundation/save_time_inventory.h"

namespace game {

struct Save {
    using Data = Save_Data;

    bool isPortalWarp = false;
    // While set, each save also keeps the snapshot played (or the normal copy) current and each
    // load restores it. A switch of the run, not of the progress: not in the file, kept by a reset.
    // The snapshot panel sets it, so it is on wherever snapshots can be taken or switched.
    bool isUsingSaveSlotDebug = false;
    std::string currentSaveSlotName;
    Save_Slot save_Slot;
    bool isInitialize = false;
    std::vector<Data> datas;
    IAP_Inventory iap_Inventory;
    Portal_Inventory portal_Inventory;
    Save_Time_Inventory save_Time_Inventory;
    Tutorial_Inventory tutorial_Inventory;
    Merchant_Daily_Save merchant_Daily_Save;
    Dailyman_Text_Inventory dailyman_Text_Inventory;
    Museum_Inventory museum_Inventory;
    bool isMuseumMigrated = false;
    Dungeon_Inventory dungeon_Inventory;
    ReviewManInventory reviewManInventory;
    bool isReview5Star = false;
    int gem = 0;
    bool isGemMigrated = false;
    int portalToken = 0;
    bool isPortalLowerPanelUnlock = false;
    bool isSpeedBoostActive = false;
    int currentWorld = 0;
    int passiveIncomeSecondStack = 0;
    std::vector<int> cutSceneWatched;
    int requestOrder = 0;
    int loginCount = 0;
    std::vector<std::string> tutorialFunnel;
    int additioncalCurrenctHasOpened = 0;
    int isShowUpperPanelFirstTime = 0;
    bool isFirstWisemanPass = false;
    bool isFirstWisemanSpeedPass = false;
    bool isFirstAggressiveBeastPass = false;
    bool isUseOruBalancing = false;
    bool isStoneIconSeen = false;
    bool isMarbleIconSeen = false;
    bool isGemIconSeen = false;
    int wisemanTutorial = 0;
    int explorerTutorial = 0;
    int museumTutorial = 0;
    int iapMerchantTutorial = 0;
    int aggBeastTutorial = 0;
    int restTutorial = 0;
    int wisemanHealerTutorial = 0;
    int wisemanSpeedTutorial = 0;
    int dayStackForDaily = 0;
    std::vector<std::string> readyToUnlockedFeatures;
    std::vector<std::string> unlockedFeatures;
    float emergencyFundCooldown = 0;
    int explorerCount = 0;
    bool isExplorerMigrated = false;
    bool isMuseumUnlockedShow = false;
    std::string firstHouseBuiltUID;
    bool isFirstHouseBuiltUIDMigrated = false;
    bool isFreeMinerGet = false;
    bool isTwoNewWorkerTutorialSeen = false;
    bool isSaveOnPersistanceDataPath = false;
    // Saves written on this device, counted up by every write of either file: the newer of the
    // two files is the one with the higher count, whatever the clock said (0 in older files).
    std::int64_t saveCount = 0;

    template <class V> void visit(V& v);

    // Not saved.
    static eng::Static<bool> isBalancingChanged;
    static eng::StaticEvent<bool> onResetSave;  // isFromDebug
    static eng::StaticEvent<bool, bool, const std::string&> onOldPlayerCheck;  // isHadSaveFile, isSaveFileOk, condition
    static eng::StaticEvent<> onGameProgressionLoaded;
    static eng::StaticEvent<> onLoadSaveSlot;
    static eng::StaticEvent<const std::string&> onSaveFailed;  // the reason, for the player's toast
    static eng::StaticEvent<> onSavePoint;  // after every save, written or not
    static constexpr const char* kSaveFailedText = "Progress could not be saved: ";
    // Why the last write of the normal file failed; empty once it is written. While set, every
    // save point (the backup timer's too) writes the normal file again.
    std::string mainSaveError;

    // The save as shipped: equal to a reset save.
    static Save Shipped();

    // --- world records ---
    Data* GetWorldData(int world = -1);
    void InitializeWorldData(int world, int freeStaminaRequest);
    bool IsIconSeen(Currency_Type c) const;
    std::string m_FirstHouseBuiltUID();
    void m_FirstHouseBuiltUID(const std::string& uid);
    void CleanUpFloorDrop();

    // --- files (save_files.cpp) ---
    static constexpr const char* kSaveFile = "/vlm";
    static constexpr const char* kBackupFile = "/vlm_bk";
    static constexpr const char* kTermsFile = "/vlm_term_of_use";
    static constexpr const char* kSaveFileHadKey = "is_save_file_had";
    static constexpr const char* kLegacyKey = "ember_hold";
    static constexpr const char* kLegacyBackupKey = "ember_hold_backup";
    static constexpr const char* kWorkersKey = "ember_hold_workers";
    static constexpr const char* kDamagedCondition = "Unexpected error when parsing save.";

    void SaveGameProgress() { SaveNow(); }
    void SaveGameProgressBackup() { SaveNow(false, true); }
    // One save; false when a file could not be written: the old file stays, the player is told
    // (standard error in every build, onSaveFailed) and the next save point tries again.
    bool SaveNow(bool isNotUpdateMainSlot = false, bool isBackupSlot = false);
    void BackupWorkers();
    // Writes this save to one file; a failure is told to the player.
    bool WriteSaveFile(const char* file) const;
    // shippedWorlds: how many worlds the game has (0: no bound, for tools and tests without them).
    void LoadGameProgress(const std::function<void()>& loadCallback, int shippedWorlds = 0);
    void LoadGameProgress(const Save_Slot::Data& data);
    void LoadNormalSaveSlot();
    std::string GetSaveJsonWithoutSaveSlot() const;
    // After a load: the debug snapshot restore and the bounds check of currentWorld.
    void RestoreAfterLoad(int shippedWorlds);
    // The world a save plays: currentWorld when the game has it, else the last world with a
    // record that it has (records in the order entered), else the first.
    template <class Record>
    static int WorldToPlay(int currentWorld, const std::vector<Record>& records, int shippedWorlds) {
        auto ships = [&](int w) { return w >= 0 && (shippedWorlds <= 0 || w < shippedWorlds); };
        if (ships(currentWorld)) return currentWorld;
        for (auto it = records.rbegin(); it != records.rend(); ++it)
            if (ships(it->world)) return it->world;
        return 0;
    }
    void PeltoCheatDeleteWorker(int world);

    // --- reset (save_reset.cpp) ---
    void ResetSave(bool isFromDebugPanel, bool isUseOruBalancing = false);
    void ResetSave() { ResetSave(false, true); }
    void ResetSaveFromDebugPanel(bool isUseOruBalancing = false) { ResetSave(true, isUseOruBalancing); }
    // The reset column of the field table, without touching files or stored keys.
    void ApplyResetValues(bool isUseOruBalancing);
};

}  // namespace game

#include "game/foundation/save_visit.h"
