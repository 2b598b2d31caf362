#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/platform/json.h"
#include "game/foundation/save.h"
#include "support/temp_data_folder.h"

using namespace game;

namespace {

struct Report {
    bool isHadSaveFile, isSaveFileOk;
    std::string condition;
};

class SaveLoad : public ::testing::Test {
protected:
    testing_support::TempDataFolder folder;
    std::shared_ptr<eng::TestClock> clock = std::make_shared<eng::TestClock>();
    Save save = Save::Shipped();
    std::vector<Report> reports;
    std::vector<std::string> order;

    void SetUp() override {
        eng::StaticRegistry::ResetAll();
        eng::WallClock::Install(clock);
        eng::Log::SetSink([](eng::LogLevel, const std::string&) {});
        Save::onOldPlayerCheck.Add([this](bool had, bool ok, const std::string& c) { reports.push_back({had, ok, c}); });
        Save::onGameProgressionLoaded.Add([this] { order.push_back("loaded"); });
    }
    void TearDown() override {
        eng::StaticRegistry::ResetAll();
        eng::WallClock::UseSystem();
        eng::Log::SetSink(nullptr);
    }
    // A save text with a gem count to tell it apart and the given save stamp.
    std::string SaveText(int gem, const std::string& dtOnSave) {
        Save s = Save::Shipped();
        s.gem = gem;
        s.save_Time_Inventory.dtOnSave = dtOnSave;
        return eng::json::Write(s);
    }
    void Load() {
        save.LoadGameProgress([this] { order.push_back("callback"); });
    }
};

TEST_F(SaveLoad, ChoiceBetweenNormalAndBackupFile) {
    struct Case {
        const char* normalStamp;
        const char* backupStamp;
        int expectedGem;  // 1 normal, 2 backup
    } cases[] = {
        {"", "", 1},
        {"01/01/2026 10:00:00", "", 1},
        {"", "01/01/2026 10:00:00", 2},
        {"01/01/2026 10:00:00", "01/01/2026 10:00:20", 2},  // backup 20 s later
        {"01/01/2026 10:00:20", "01/01/2026 10:00:00", 1},
        {"01/01/2026 10:00:00", "01/01/2026 10:00:00", 2},  // equal to the second: backup
        {"01-01-2026 10_00_30", "01/01/2026 10:00:00", 1},  // tolerant stamps
        {"garbage", "01/01/2026 10:00:00", 2},              // unreadable counts as none
        {"01/01/2026 10:00:00", "31/31/2026 99:00:00", 1},
    };
    for (const Case& c : cases) {
        save = Save::Shipped();
        reports.clear();
        ASSERT_TRUE(folder.files().WriteText(Save::kSaveFile, SaveText(1, c.normalStamp)));
        ASSERT_TRUE(folder.files().WriteText(Save::kBackupFile, SaveText(2, c.backupStamp)));
        Load();
        EXPECT_EQ(save.gem, c.expectedGem) << c.normalStamp << " vs " << c.backupStamp;
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_TRUE(reports[0].isSaveFileOk);
        EXPECT_EQ(reports[0].condition, c.expectedGem == 1 ? "Normal save parsing" : "Backup save parsing");
    }
}

TEST_F(SaveLoad, OnlyBackupFileIsLoadedAndCallbackRunsBeforeTheEvent) {
    folder.prefs().SetInt(Save::kSaveFileHadKey, 1);
    ASSERT_TRUE(folder.files().WriteText(Save::kBackupFile, SaveText(7, "")));
    Load();
    EXPECT_EQ(save.gem, 7);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].isHadSaveFile);
    EXPECT_TRUE(reports[0].isSaveFileOk);
    EXPECT_EQ(reports[0].condition, "Backup save parsing");
    EXPECT_EQ(order, (std::vector<std::string>{"callback", "loaded"}));
}

TEST_F(SaveLoad, NoSaveAnywhereIsANewGame) {
    folder.prefs().SetInt(Save::kSaveFileHadKey, 1);
    save.gem = 3;
    Load();
    EXPECT_EQ(save.gem, 3);  // unchanged
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].isHadSaveFile);
    EXPECT_FALSE(reports[0].isSaveFileOk);
    EXPECT_EQ(reports[0].condition, "Not had both save");
    EXPECT_EQ(order, (std::vector<std::string>{"callback", "loaded"}));
}

TEST_F(SaveLoad, OlderStoredSaveIsReadWhenNoFileExists) {
    folder.prefs().SetString(Save::kLegacyKey, SaveText(11, ""));
    Load();
    EXPECT_EQ(save.gem, 11);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(reports[0].isSaveFileOk);
    EXPECT_EQ(reports[0].condition, "(Old player with PlayerPref) Normal save parsing");
    EXPECT_TRUE(folder.prefs().HasKey(Save::kLegacyKey));  // not deleted
}

TEST_F(SaveLoad, DamagedFileFallsBackAndIsKeptAside) {
    struct Case {
        bool normalDamaged, backupDamaged, legacy;
        int expectedGem;  // 0: new game
    } cases[] = {
        {true, false, false, 2},
        {false, true, false, 1},
        {true, true, true, 11},
        {true, true, false, 0},
    };
    for (const Case& c : cases) {
        save = Save::Shipped();
        reports.clear();
        for (const auto& e : std::filesystem::directory_iterator(folder.path())) std::filesystem::remove(e.path());
        folder.prefs().DeleteAll();
        const std::string damaged = "{\"gem\":99,\"datas\":[";
        ASSERT_TRUE(folder.files().WriteText(Save::kSaveFile, c.normalDamaged ? damaged : SaveText(1, "")));
        ASSERT_TRUE(folder.files().WriteText(Save::kBackupFile, c.backupDamaged ? damaged : SaveText(2, "")));
        if (c.legacy) folder.prefs().SetString(Save::kLegacyKey, SaveText(11, ""));
        Load();
        EXPECT_EQ(save.gem, c.expectedGem);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_FALSE(reports[0].isSaveFileOk);
        EXPECT_EQ(reports[0].condition, Save::kDamagedCondition);
        // The damaged text is kept under a new name, so the next save cannot overwrite it.
        int aside = 0;
        for (const auto& e : std::filesystem::directory_iterator(folder.path()))
            if (e.path().filename().string().find(".damaged-") != std::string::npos) {
                ++aside;
                EXPECT_EQ(*folder.files().ReadText("/" + e.path().filename().string()), damaged);
            }
        EXPECT_EQ(aside, int(c.normalDamaged) + int(c.backupDamaged));
        EXPECT_EQ(folder.files().Exists(Save::kSaveFile), !c.normalDamaged);
        ASSERT_TRUE(save.SaveNow());
    }
}

TEST_F(SaveLoad, BadCurrentWorldFallsBackToWorldZero) {
    Save s = Save::Shipped();
    s.currentWorld = -4;
    ASSERT_TRUE(folder.files().WriteText(Save::kSaveFile, eng::json::Write(s)));
    Load();
    EXPECT_EQ(save.currentWorld, 0);
}

TEST_F(SaveLoad, SaveWritesTheStampTheFlagAndTheWorkerMirror) {
    save.InitializeWorldData(0, 3);
    save.GetWorldData()->save_Workers.AddWorker(Worker_Group_Type::Miner, false, "0", "Group_Miner");
    ASSERT_TRUE(save.SaveNow());
    EXPECT_EQ(save.save_Time_Inventory.dtOnSave, "01/01/2026 00:00:00");
    EXPECT_EQ(folder.prefs().GetInt(Save::kSaveFileHadKey), 1);
    EXPECT_NE(folder.prefs().GetString("ember_hold_workers0").find("WORKER_0"), std::string::npos);

    folder.files().SetBeforeRename([](std::string_view) { return false; });
    clock->AdvanceSeconds(5);
    EXPECT_FALSE(save.SaveNow());  // reported, and the old file stays whole
    Save back;
    ASSERT_TRUE(eng::json::ReadOverwrite(*folder.files().ReadText(Save::kSaveFile), back));
    EXPECT_EQ(back.save_Time_Inventory.dtOnSave, "01/01/2026 00:00:00");
}

TEST_F(SaveLoad, SnapshotsSwitchAndComeBack) {
    save.isUsingSaveSlotDebug = true;
    save.gem = 1;
    save.save_Slot.TakeASnapshot(save.GetSaveJsonWithoutSaveSlot());
    save.gem = 2;
    save.LoadGameProgress(save.save_Slot.saveSlots[0]);
    Save reloaded = Save::Shipped();
    reloaded.LoadGameProgress(nullptr);
    EXPECT_EQ(reloaded.gem, 1);
    EXPECT_EQ(reloaded.currentSaveSlotName, "Slot 1");
    reloaded.LoadNormalSaveSlot();
    Save main = Save::Shipped();
    main.LoadGameProgress(nullptr);
    EXPECT_EQ(main.gem, 2);
    EXPECT_EQ(main.currentSaveSlotName, "");
    EXPECT_EQ(main.save_Slot.saveSlots.size(), 1u);
}

}  // namespace
