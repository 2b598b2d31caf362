#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/platform/files.h"
#include "engine/platform/json.h"
#include "game/foundation/save.h"
#include "support/log_capture.h"
#include "support/save_records.h"
#include "support/temp_data_folder.h"

using namespace game;

namespace {

// A save text with these gems (to tell the files apart), save count and save stamp.
std::string CountedText(int gem, std::int64_t count, const char* stamp) {
    Save s = Save::Shipped();
    s.gem = gem;
    s.saveCount = count;
    s.save_Time_Inventory.dtOnSave = stamp;
    return eng::json::Write(s);
}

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

// A world the game does not ship plays the last world the save has a record of, else the first.
TEST_F(SaveLoad, ACurrentWorldTheGameDoesNotShipPlaysTheLastWorldWithARecord) {
    struct Case {
        int currentWorld;
        std::vector<int> records;
        int played;
    } cases[] = {
        {-4, {}, 0}, {7, {}, 0}, {7, {0, 1}, 1}, {3, {1, 0}, 0}, {-1, {0, 2}, 2}, {9, {5, 2}, 2}, {2, {0}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.currentWorld << " with " << c.records.size() << " records");
        Save s = Save::Shipped();
        s.currentWorld = c.currentWorld;
        for (int w : c.records) s.InitializeWorldData(w, 0);
        ASSERT_TRUE(folder.files().WriteText(Save::kSaveFile, eng::json::Write(s)));
        save = Save::Shipped();
        save.LoadGameProgress(nullptr, 3);
        EXPECT_EQ(save.currentWorld, c.played);
        EXPECT_EQ(save.datas.size(), c.records.size());  // no record made for a world that does not ship
    }
}

// A file that parses but lacks the record of the world it plays, which the other file holds,
// would make that world anew: it is damaged for the choice, kept aside, and the other is loaded.
TEST_F(SaveLoad, AFileWithoutItsWorldsRecordLosesToTheFileThatHasIt) {
    auto text = [](int gem, std::int64_t count, int currentWorld, std::vector<int> records) {
        Save s = Save::Shipped();
        s.gem = gem;
        s.saveCount = count;
        s.currentWorld = currentWorld;
        for (int w : records) s.InitializeWorldData(w, 0);
        return eng::json::Write(s);
    };
    struct Case {
        const char* name;
        std::string normal, backup;
        int expectedGem;
        bool normalAside, backupAside;
    } cases[] = {
        {"emptied world list", text(1, 9, 0, {}), text(2, 8, 0, {0}), 2, true, false},
        {"only a world index", "{\"currentWorld\":3}\n", text(2, 8, 0, {0}), 2, true, false},
        {"cut world list", text(1, 9, 1, {0}), text(2, 8, 1, {0, 1}), 2, true, false},
        {"the backup cut", text(1, 8, 0, {0}), text(2, 9, 0, {}), 1, false, true},
        // Neither has the record, or each lacks its own: the newer one, as before.
        {"new game in both", text(1, 9, 0, {}), text(2, 8, 0, {}), 1, false, false},
        {"each lacks its own", text(1, 9, 1, {0}), text(2, 8, 0, {1}), 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& e : std::filesystem::directory_iterator(folder.path())) std::filesystem::remove(e.path());
        reports.clear();
        ASSERT_TRUE(folder.files().WriteText(Save::kSaveFile, c.normal));
        ASSERT_TRUE(folder.files().WriteText(Save::kBackupFile, c.backup));
        save = Save::Shipped();
        save.LoadGameProgress(nullptr, 3);
        EXPECT_EQ(save.gem, c.expectedGem);
        using Texts = std::vector<std::string>;
        EXPECT_EQ(folder.TextsStartingWith("vlm.damaged-"), c.normalAside ? Texts{c.normal} : Texts{});
        EXPECT_EQ(folder.TextsStartingWith("vlm_bk.damaged-"), c.backupAside ? Texts{c.backup} : Texts{});
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].isSaveFileOk, !c.normalAside && !c.backupAside);
    }
}

// A save count that cannot be right (stuck at the maximum, below zero, or a lead no player makes)
// does not order the files: the stamps do, and the count starts again from the sane one, so the
// next save outranks the damaged file without tying it for ever.
TEST_F(SaveLoad, ADamagedSaveCountFallsBackToTheStampsAndRestartsFromTheSaneCount) {
    constexpr std::int64_t kMax = INT64_MAX;
    const char* earlier = "01/01/2026 00:00:00";
    const char* later = "01/01/2026 00:10:00";
    struct Case {
        std::int64_t normalCount, backupCount;
        bool normalLater;
        int expectedGem;
        std::int64_t expectedCount;
    } cases[] = {
        {5, kMax, true, 1, 5},
        {kMax, 5, false, 2, 5},
        {kMax, kMax, true, 1, 0},
        {5, 5 + 2'000'000, true, 1, 5},
        {-3, 7, true, 1, 7},
        {10, 12, true, 2, 12},              // sane counts still outrank the stamps
        {10, 10 + 1'000'000, true, 1, 10},  // a lead the ten minutes between the stamps cannot hold
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.normalCount << " vs " << c.backupCount);
        const char* normalStamp = c.normalLater ? later : earlier;
        const char* backupStamp = c.normalLater ? earlier : later;
        ASSERT_TRUE(folder.files().WriteText(Save::kSaveFile, CountedText(1, c.normalCount, normalStamp)));
        ASSERT_TRUE(folder.files().WriteText(Save::kBackupFile, CountedText(2, c.backupCount, backupStamp)));
        save = Save::Shipped();
        Load();
        EXPECT_EQ(save.gem, c.expectedGem);
        EXPECT_EQ(save.saveCount, c.expectedCount);
        // The next save (the clock moved on) is the one the next start loads.
        clock->AdvanceSeconds(3600);
        save.gem = 50;
        ASSERT_TRUE(save.SaveNow());
        Save next = Save::Shipped();
        next.LoadGameProgress(nullptr);
        EXPECT_EQ(next.gem, 50);
        EXPECT_EQ(next.saveCount, c.expectedCount + 1);
    }
}

// A count raised by hand (a digit changed, half a million added) that its stamp contradicts: the
// time between the stamps allows about a save a second and a few more, so a larger lead is not
// believed and the stamps decide. A clock set back, with a few saves since, still loads the file
// with the higher count.
TEST_F(SaveLoad, ACountLeadTheTimeBetweenTheStampsCannotHoldLosesToTheStamps) {
    const char* t0 = "01/01/2026 00:00:00";
    const char* fiveMinutes = "01/01/2026 00:05:00";
    const char* anHour = "01/01/2026 01:00:00";
    struct Case {
        const char* name;
        std::int64_t normalCount;
        const char* normalStamp;
        std::int64_t backupCount;
        const char* backupStamp;
        int expectedGem;
    } cases[] = {
        {"raised by 900 with an older stamp", 957, t0, 57, fiveMinutes, 2},
        {"raised by half a million with an older stamp", 500'057, t0, 57, fiveMinutes, 2},
        {"the backup raised by 900 with an older stamp", 57, fiveMinutes, 957, t0, 1},
        {"raised by 900 with a newer stamp", 957, fiveMinutes, 57, t0, 1},
        {"a lead of 250 in five minutes", 307, fiveMinutes, 57, t0, 1},
        {"clock set back an hour, three saves since", 60, t0, 57, anHour, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(folder.files().WriteText(Save::kSaveFile, CountedText(1, c.normalCount, c.normalStamp)));
        ASSERT_TRUE(folder.files().WriteText(Save::kBackupFile, CountedText(2, c.backupCount, c.backupStamp)));
        save = Save::Shipped();
        Load();
        EXPECT_EQ(save.gem, c.expectedGem);
        // The next save is the one the next start loads, against the raised file left beside it.
        clock->AdvanceSeconds(2 * 3600);
        save.gem = 50;
        ASSERT_TRUE(save.SaveNow());
        Save next = Save::Shipped();
        next.LoadGameProgress(nullptr);
        EXPECT_EQ(next.gem, 50);
    }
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

// A save an earlier build wrote after two minutes of play reads through the start-up load to the
// state the tree reads, and writes back every value it held (fields added since take defaults;
// the snapshot switch is no longer kept in the file, so an old one is read past).
TEST_F(SaveLoad, ASaveOfAnEarlierBuildReadsBackToTheSameState) {
    const eng::Files fixtures(VILLAGE_FIXTURES_DIR "/saves");
    const std::optional<std::string> text = fixtures.ReadText("/played_two_minutes.json");
    ASSERT_TRUE(text);
    ASSERT_TRUE(folder.files().WriteText(Save::kSaveFile, *text));
    Load();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].isSaveFileOk);
    Save byTree;
    ASSERT_TRUE(eng::json::ReadOverwrite(*text, byTree));
    EXPECT_EQ(eng::json::Write(save), eng::json::Write(byTree));
    testing_support::SaveRecords held = testing_support::Flatten(*text);
    ASSERT_EQ(held.erase("/isUsingSaveSlotDebug"), 1u);
    ASSERT_GT(held.size(), 1000u);
    EXPECT_EQ(testing_support::Differences(held, testing_support::Flatten(eng::json::Write(save)),
                                           [&](const std::string& path) { return !held.count(path); }),
              std::vector<std::string>{});
}

TEST_F(SaveLoad, SnapshotsSwitchAndComeBack) {
    save.isUsingSaveSlotDebug = true;
    save.gem = 1;
    save.save_Slot.TakeASnapshot(save.GetSaveJsonWithoutSaveSlot());
    save.gem = 2;
    save.LoadGameProgress(save.save_Slot.saveSlots[0]);
    Save reloaded = Save::Shipped();
    reloaded.isUsingSaveSlotDebug = true;  // a switch of the run: the file does not carry it
    reloaded.LoadGameProgress(nullptr);
    EXPECT_EQ(reloaded.gem, 1);
    EXPECT_EQ(reloaded.currentSaveSlotName, "Slot 1");
    reloaded.LoadNormalSaveSlot();
    Save main = Save::Shipped();
    main.isUsingSaveSlotDebug = true;
    main.LoadGameProgress(nullptr);
    EXPECT_EQ(main.gem, 2);
    EXPECT_EQ(main.currentSaveSlotName, "");
    EXPECT_EQ(main.save_Slot.saveSlots.size(), 1u);
}

// A save written before the switch was on has no normal copy yet: it is played as it was
// loaded, without a complaint, and its first save makes the copy.
TEST_F(SaveLoad, TheSnapshotSwitchNewToASaveKeepsItsProgress) {
    save.gem = 4;
    ASSERT_TRUE(save.SaveNow());
    testing_support::LogCapture log;
    Save next = Save::Shipped();
    next.isUsingSaveSlotDebug = true;
    next.LoadGameProgress(nullptr);
    EXPECT_EQ(next.gem, 4);
    EXPECT_FALSE(log.Contains("does not parse"));
    ASSERT_TRUE(next.SaveNow());
    Save copy;
    ASSERT_TRUE(eng::json::ReadOverwrite(next.save_Slot.jsonDataMainSaveSlot, copy).ok);
    EXPECT_EQ(copy.gem, 4);
}

}  // namespace
