/*
 * Checks when backups are written, what a reset clears or keeps, and how components reach the save
 * through the holder. Every test runs a simulated world whose holder carries a shipped save, with
 * files and preferences in a temporary folder. The backup tests step the world and look at the
 * file. The reset tests fill the save, the preferences and the files first and then look at what
 * is left.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "game/world/world_controller.h"
#include "game/world/zone.h"
#include "game/foundation/save.h"
#include "game/foundation/save_backup.h"
#include "support/driver.h"
#include "support/temp_data_folder.h"
#include "tests/support/game_holder.h"

using namespace game;

namespace {

class SaveScene : public ::testing::Test {
protected:
    testing_support::Driver d;
    testing_support::TempDataFolder folder;
    std::shared_ptr<Save> save = std::make_shared<Save>(Save::Shipped());

    void SetUp() override {
        // Swallows log output during a test. The sink is global, so TearDown has to take it out
        // again.
        eng::Log::SetSink([](eng::LogLevel, const std::string&) {});
        testing_support::AddHolder(d.world(), save);
    }
    void TearDown() override {
        eng::Log::SetSink(nullptr);
    }
};

TEST_F(SaveScene, BackupsFollowTheGrowingWaitAfterWorldReady) {
    d.world().CreateEntity("backup").AddComponent<Save_Backup>();
    // Longer than the first wait of 30 seconds, so a timer already running would have written by
    // now.
    d.Seconds(100);
    EXPECT_FALSE(folder.files().Exists(Save::kBackupFile));  // nothing before the world is ready

    std::vector<double> writes;
    double t = 0;
    World_Controller::onInit.Invoke();
    const double step = 1.0 / 60.0;
    std::string last;
    // Ends shortly after the fifth backup, expected at 330, and well before another one would be
    // due.
    while (t < 340) {
        d.Frames(1);
        t += step;
        auto text = folder.files().ReadText(Save::kBackupFile);
        // A write is noticed by its changed text, so two equal backups in a row would count as
        // one.
        if (text && *text != last) {
            writes.push_back(t);
            last = *text;
            d.clock().AdvanceSeconds(1);  // a new stamp, so that the next write differs
        }
    }
    // Sums of the waits 30, 30, 60, 90 and 120 seconds.
    const double expected[] = {30, 60, 120, 210, 330};
    ASSERT_EQ(writes.size(), 5u);
    // Each backup lands a frame or two after its wait ran out (float frame steps).
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(writes[i], expected[i], (i + 1) * 2 / 60.0 + 0.02) << i;
    EXPECT_FALSE(folder.files().Exists(Save::kSaveFile));  // the backup timer writes only the backup
}

TEST_F(SaveScene, BackupTimerStopsWhileEngineTimeIsFrozen) {
    auto& backup = d.world().CreateEntity("backup").AddComponent<Save_Backup>();
    World_Controller::onInit.Invoke();
    // Frames go on for 60 seconds, twice the wait, but scaled time stands still and the timer
    // keeps its full 30.
    d.world().time().timeScale = 0;
    d.Seconds(60);
    EXPECT_FLOAT_EQ(backup.timer, 30);
    EXPECT_FALSE(folder.files().Exists(Save::kBackupFile));
}

TEST_F(SaveScene, ResetGivesTheResetValues) {
    save->isUsingSaveSlotDebug = true;
    save->gem = 50;
    save->requestOrder = 44;
    save->currentWorld = 1;
    save->InitializeWorldData(0, 3);
    save->unlockedFeatures = {"miner"};
    // This flag and the next are set to the opposite of what a reset gives, so the checks below
    // cannot pass by chance.
    save->isFirstHouseBuiltUIDMigrated = false;
    save->isSaveOnPersistanceDataPath = false;
    std::vector<bool> heard;
    Save::onResetSave.Add([&](bool fromDebug) { heard.push_back(fromDebug); });
    save->ResetSave(false, true);
    EXPECT_TRUE(save->isUsingSaveSlotDebug);  // kept
    EXPECT_EQ(save->gem, 0);
    EXPECT_EQ(save->requestOrder, 1);
    EXPECT_EQ(save->currentWorld, 0);
    EXPECT_TRUE(save->datas.empty());
    EXPECT_TRUE(save->unlockedFeatures.empty());
    EXPECT_TRUE(save->isUseOruBalancing);
    EXPECT_TRUE(save->isFirstHouseBuiltUIDMigrated);
    EXPECT_TRUE(save->isSaveOnPersistanceDataPath);
    // Listeners hear the first argument, once per reset.
    EXPECT_EQ(heard, std::vector<bool>{false});
}

TEST_F(SaveScene, DebugResetDeletesFilesAndTheMirrorsOfEveryWorld) {
    eng::Prefs& p = folder.prefs();
    // No world has been set up in this save, so the mirrors must be found by their key names. Key
    // 12 makes sure that numbers with two digits match too.
    for (const char* key : {"ember_hold_workers0", "ember_hold_workers2", "ember_hold_workers7", "ember_hold_workers12"})
        p.SetString(key, "{}");
    p.SetString("ember_hold_workersX", "kept: no world number");
    p.SetString(Save::kLegacyKey, "{}");
    p.SetFloat("PlayingTime", 12);
    // The stored width is kept by the reset, in contrast to the playing time above.
    p.SetInt("newWidth", 540);
    p.SetInt("newHeight", 960);
    p.SetInt(Save::kSaveFileHadKey, 1);
    // The files are written first, so that their absence at the end proves a deletion.
    for (const char* f : {Save::kSaveFile, Save::kBackupFile, Save::kTermsFile}) ASSERT_TRUE(folder.files().WriteText(f, "1"));
    save->ResetSaveFromDebugPanel();
    for (const char* key : {"ember_hold_workers0", "ember_hold_workers2", "ember_hold_workers7", "ember_hold_workers12",
                            Save::kLegacyKey, "PlayingTime"})
        EXPECT_FALSE(p.HasKey(key)) << key;
    EXPECT_TRUE(p.HasKey("ember_hold_workersX"));
    EXPECT_EQ(p.GetInt("newWidth"), 540);
    EXPECT_EQ(p.GetInt(Save::kSaveFileHadKey), 1);  // a reset never deletes it
    for (const char* f : {Save::kSaveFile, Save::kBackupFile, Save::kTermsFile}) EXPECT_FALSE(folder.files().Exists(f)) << f;
}

TEST_F(SaveScene, HolderIsReachedThroughTheAccessRule) {
    struct Reader : eng::Component, Holder_Access {};
    auto& r = d.world().CreateEntity("reader").AddComponent<Reader>();
    ASSERT_NE(r.m_ScriptableObjectHolder(), nullptr);
    EXPECT_EQ(r.m_ScriptableObjectHolder()->m_Save(), save.get());
    // The holder listens to this event and keeps the value, so a reader gets the distance without
    // knowing the zones.
    Zone::onMaxDistanceChanged.Invoke(54);
    EXPECT_FLOAT_EQ(r.m_ScriptableObjectHolder()->m_MaxDistance(), 54);
}

}  // namespace
