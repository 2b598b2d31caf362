// The debug panel in the real play scene, started as --debug starts it. Without the flag a
// release-like build has no panel at all. The DEBUG button unfolds it; each reset asks first and
// acts only on Yes: the plain one keeps the save's balancing choice and reloads the loading scene
// at once, the balancing one switches to the oru sheets and re-imports them before the reload (and
// still reloads when that import fails, for the save is already gone). A sync of its own shows its
// progress, and a failed one says why and gives the game its speed back. The speed slider, the fog
// and automatic-order switches and the read-outs do what their labels say.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "game/debug/debugger_panel.h"
#include "game/debug/snapshot_panel.h"
#include "game/foundation/debugger.h"
#include "game/foundation/game_settings.h"
#include "game/tools/design_import.h"
#include "game/units/king_discovery.h"
#include "game/visitors/emergency_fund.h"
#include "game/world/fog_of_war_controller.h"
#include "game/world/fog_of_war_object_set_active.h"
#include "scenario/debug_panel_run.h"
#include "support/temp_data_folder.h"

namespace {

namespace fs = std::filesystem;
using game::Debugger;
using game::Debugger_Panel;
using testing_support::Debug_Panel_Run;

constexpr int kImportFrames = 40;  // the shipped sheets are read one per frame, then two more

class DebugPanelPlayTest : public ::testing::Test {
protected:
    testing_support::TempDataFolder folder;

    // Copies of the design assets and of the sheets, the oru sheets being the main ones again,
    // so an import writes nowhere near the shipped content.
    game::Design_Import_Paths ImportCopies() {
        const fs::path root = fs::path(folder.path()) / "import";
        const fs::path content(VILLAGE_CONTENT_DIR);
        const auto options = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
        fs::create_directories(root / "sheets");
        fs::copy(content / "design", root / "design", options);
        fs::copy(content / "sheets" / "draum", root / "sheets" / "draum", options);
        fs::copy(content / "sheets" / "draum", root / "sheets" / "oru", options);
        return {(root / "sheets").string(), (root / "design").string()};
    }
};

TEST_F(DebugPanelPlayTest, AReleaseLikeStartHasNoPanelWithoutTheFlag) {
    if (Debugger_Panel::IsWanted(false)) GTEST_SKIP() << "a Debug build always has the panel";
    testing_support::Play_Run run;
    ASSERT_TRUE(run.UntilReady());
    EXPECT_EQ(run.driver.world().FindFirst<Debugger_Panel>(true), nullptr);
    EXPECT_TRUE(Debugger_Panel::IsWanted(true));
}

TEST_F(DebugPanelPlayTest, TheDebugButtonFoldsThePanelAndWritesTheProgression) {
    Debug_Panel_Run run;
    Debugger_Panel& p = run.Panel();
    EXPECT_FALSE(p.objDebugPanel->activeSelf());
    run.Tap(p.btnDebugButtons);
    EXPECT_TRUE(p.objDebugPanel->activeSelf());
    const game::Build_Order_Inventory& order = run.save().GetWorldData()->build_Order_Inventory;
    EXPECT_EQ(p.txtProgression->text, "Current Build order: " + std::to_string(order.GetCurrentBuildOrderIndex()) +
                                          "\nHouse: " + std::to_string(order.houseBuiltCount) + "\nFarm: " +
                                          std::to_string(order.farmBuiltCount) + "\nDecor: " +
                                          std::to_string(order.decorationBuiltCount));
    run.Tap(p.toggleShowDebugButtons);
    EXPECT_EQ(p.canvasGroupDebugButtons->alpha, 0.f);
    run.Tap(p.toggleShowDebugButtons);
    EXPECT_EQ(p.canvasGroupDebugButtons->alpha, 1.f);
    run.Tap(p.btnDebugButtons);
    EXPECT_FALSE(p.objDebugPanel->activeSelf());
}

TEST_F(DebugPanelPlayTest, ThePlainResetAsksFirstThenLeavesTheSecondBalancingChosenAndReloads) {
    for (const bool wasOru : {false, true}) {
        SCOPED_TRACE(wasOru ? "oru before" : "draum before");
        Debug_Panel_Run run;
        Debugger_Panel& p = run.Unfolded();
        run.save().isUseOruBalancing = wasOru;
        run.save().SaveGameProgress();
        run.driver.Seconds(2);
        Debugger::StorePlayingTime();
        ASSERT_GT(Debugger::totalSeconds.get(), 0.f);

        run.Tap(p.btnResetSave);
        ASSERT_TRUE(p.IsResetAsked());
        EXPECT_EQ(p.txtResetConfirm->text, Debugger_Panel::kAskResetSave);
        run.Tap(p.btnResetConfirmNo);
        EXPECT_FALSE(p.IsResetAsked());
        EXPECT_TRUE(folder.files().Exists(game::Save::kSaveFile));
        EXPECT_TRUE(folder.prefs().HasKey(Debugger::kPlayingTimeKey));

        run.Tap(p.btnResetSave);
        run.Tap(p.btnResetConfirmYes);
        EXPECT_EQ(run.driver.world().scenes().activeName(), "00_Loading");
        EXPECT_TRUE(run.save().isUseOruBalancing);
        EXPECT_FALSE(folder.files().Exists(game::Save::kSaveFile));
        EXPECT_FALSE(folder.prefs().HasKey(Debugger::kPlayingTimeKey));
        EXPECT_EQ(Debugger::totalSeconds.get(), 0.f);
    }
}

TEST_F(DebugPanelPlayTest, TheBalancingResetImportsTheOruSheetsBeforeTheReload) {
    Debug_Panel_Run run;
    Debugger_Panel& p = run.Unfolded();
    p.importPaths = ImportCopies();
    run.driver.Seconds(1);
    run.Tap(p.btnUseOruBalancing);
    EXPECT_EQ(p.txtResetConfirm->text, Debugger_Panel::kAskUseOruBalancing);
    run.Tap(p.btnResetConfirmYes);
    EXPECT_TRUE(run.save().isUseOruBalancing);
    EXPECT_EQ(Debugger::totalSeconds.get(), 0.f);
    EXPECT_FALSE(folder.prefs().HasKey(Debugger::kPlayingTimeKey));
    // The scene waits for the import with the game at a standstill.
    EXPECT_TRUE(p.objSyncing->activeSelf());
    EXPECT_TRUE(Debugger::isReloadingScene.get());
    EXPECT_EQ(Debugger::realSpeedChange.get(), 0.f);
    EXPECT_EQ(run.driver.world().scenes().activeName(), game::kPlaySceneName);
    run.driver.Frames(kImportFrames);
    EXPECT_EQ(run.driver.world().scenes().activeName(), "00_Loading");
}

TEST_F(DebugPanelPlayTest, ABalancingResetWhoseImportFailsStillReloadsOverTheEmptiedSave) {
    Debug_Panel_Run run;
    Debugger_Panel& p = run.Unfolded();
    p.importPaths = ImportCopies();
    const fs::path oru = fs::path(p.importPaths.sheetsRoot) / "oru";
    fs::copy(oru / "IAP.csv", oru / "IAP.CSV");  // two worksheets of one title: the import fails
    run.Tap(p.btnUseOruBalancing);
    run.Tap(p.btnResetConfirmYes);
    run.driver.Frames(1);
    EXPECT_EQ(run.driver.world().scenes().activeName(), "00_Loading");
}

// Missing balancing sheets are named and nothing is reset: the save and the scene stay.
TEST_F(DebugPanelPlayTest, ABalancingResetWithoutItsSheetsNamesThemAndKeepsTheSave) {
    struct Case {
        const char* name;
        const char* removed;  // under the sheets root
        const char* named;
    };
    const Case cases[] = {{"no folder", "oru", "oru/"}, {"one sheet", "oru/Beast_List.csv", "oru/Beast_List.csv"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Debug_Panel_Run run;
        Debugger_Panel& p = run.Unfolded();
        p.importPaths = ImportCopies();
        fs::remove_all(fs::path(p.importPaths.sheetsRoot) / c.removed);
        run.save().SaveGameProgress();
        run.Tap(p.btnUseOruBalancing);
        run.Tap(p.btnResetConfirmYes);
        run.driver.Frames(2);
        EXPECT_EQ(p.txtSyncing->text, std::string(Debugger_Panel::kBalancingSheetsMissing) + c.named);
        EXPECT_TRUE(folder.files().Exists(game::Save::kSaveFile));
        EXPECT_FALSE(Debugger::isReloadingScene.get());
        EXPECT_EQ(run.driver.world().scenes().activeName(), game::kPlaySceneName);
    }
}

TEST_F(DebugPanelPlayTest, ASyncShowsItsProgressAndAFailedOneSaysWhyAndGivesTheSpeedBack) {
    Debug_Panel_Run run;
    Debugger_Panel& p = run.Unfolded();
    p.importPaths = ImportCopies();
    p.importPaths.sheetsRoot += "-missing";
    p.OnSyncSheets();
    EXPECT_NE(p.txtSyncing->text.find("Failed to sync with google data"), std::string::npos) << p.txtSyncing->text;
    EXPECT_EQ(Debugger::realSpeedChange.get(), 1.f);
    EXPECT_FALSE(Debugger::isReloadingScene.get());
    EXPECT_TRUE(p.objSyncing->activeSelf());
    run.driver.Seconds(Debugger_Panel::kSyncErrorSeconds + 0.5);
    EXPECT_FALSE(p.objSyncing->activeSelf());
    EXPECT_EQ(run.driver.world().scenes().activeName(), game::kPlaySceneName);

    p.importPaths = ImportCopies();
    p.OnSyncSheets();
    run.driver.Frames(5);
    EXPECT_GT(p.sliderSyncing->value(), 0.f);
    EXPECT_FALSE(p.txtSyncing->text.empty());
    EXPECT_EQ(Debugger::realSpeedChange.get(), 0.f);
    run.driver.Frames(kImportFrames);
    EXPECT_EQ(run.driver.world().scenes().activeName(), "00_Loading");
}

TEST_F(DebugPanelPlayTest, TheSpeedSliderSetsTheBaseOfTheGameSpeedAndItsLabel) {
    Debug_Panel_Run run;
    Debugger_Panel& p = run.Unfolded();
    std::vector<float> heard;
    Debugger::onSpeedChange.Add([&](float v) { heard.push_back(v); });
    EXPECT_EQ(p.txtTimeScale->text, "x1.0 Speed");
    p.sliderTimeScale->SetValue(2);
    EXPECT_EQ(Debugger::realSpeedChange.get(), 2.f);
    EXPECT_EQ(p.txtTimeScale->text, "x2.0 Speed");
    p.sliderTimeScale->SetValue(2.5f);
    EXPECT_EQ(p.txtTimeScale->text, "x2.5 Speed");
    run.Tap(p.btnResetTimeScale);
    EXPECT_EQ(Debugger::realSpeedChange.get(), 1.f);
    EXPECT_EQ(p.txtTimeScale->text, "x1.0 Speed");
    EXPECT_EQ(heard, (std::vector<float>{2.f, 2.5f, 1.f}));
}

TEST_F(DebugPanelPlayTest, TheFogAndAutomaticOrderSwitchesStoreTheirSettingBeforeTheyAreHeard) {
    Debug_Panel_Run run;
    Debugger_Panel& p = run.Unfolded();
    game::Game_Settings& settings = *run.session->design->game_Settings;
    std::vector<bool> fogSeen, autoSeen;
    Debugger::onFowChange.Add([&](bool on) { fogSeen.push_back(on == settings.isUseFogOfWar); });
    Debugger::onAutoOrder.Add([&](bool on) { autoSeen.push_back(on == settings.gameSettingData.isAutomaticOrder); });
    auto* fog = run.driver.world().FindFirst<game::Fog_Of_War_Controller>();
    ASSERT_TRUE(fog && !fog->objsFogOfWar.empty());
    ASSERT_TRUE(p.toggleFoW->isOn());

    run.Tap(p.toggleFoW);
    EXPECT_FALSE(settings.isUseFogOfWar);
    EXPECT_FALSE(fog->objsFogOfWar.front()->activeSelf());
    run.Tap(p.toggleFoW);
    EXPECT_TRUE(settings.isUseFogOfWar);
    EXPECT_TRUE(fog->objsFogOfWar.front()->activeSelf());

    run.Tap(p.toggleAutoOrder);
    EXPECT_TRUE(settings.gameSettingData.isAutomaticOrder);
    run.Tap(p.toggleAutoOrder);
    EXPECT_FALSE(settings.gameSettingData.isAutomaticOrder);
    EXPECT_EQ(fogSeen, (std::vector<bool>{true, true}));
    EXPECT_EQ(autoSeen, (std::vector<bool>{true, true}));
}

// The switch reaches every node's fog parts: with the fog off each hidden node shows; with it on
// again every node hides, and stays hidden, as the revealers answer before their nodes do.
TEST_F(DebugPanelPlayTest, TheFogSwitchShowsAndHidesEveryNodeUnderTheFog) {
    Debug_Panel_Run run;
    Debugger_Panel& p = run.Unfolded();
    int all = 0;
    for (auto* fog : run.driver.world().FindAll<game::Fog_Of_War_Object_SetActive>(true))
        all += !fog->isForceHide && !fog->spriteRenderers.empty() ? 1 : 0;
    auto shown = [&run] {
        int n = 0;
        for (auto* fog : run.driver.world().FindAll<game::Fog_Of_War_Object_SetActive>(true))
            n += fog->m_IsActive() ? 1 : 0;
        return n;
    };
    const int before = shown();
    ASSERT_GT(before, 0) << "the nodes round the village start shown";
    ASSERT_LT(before, all) << "and the rest under the fog";

    run.Tap(p.toggleFoW);
    EXPECT_EQ(shown(), all);
    run.Tap(p.toggleFoW);
    EXPECT_EQ(shown(), 0);
    run.driver.Seconds(2);
    EXPECT_EQ(shown(), 0);
}

// The panel's start switches automatic ordering off, as a tester expects of a fresh panel; a run
// started with --auto-order (or --autoplay) keeps it on, so a debug build does not silently cancel
// the flag.
TEST_F(DebugPanelPlayTest, ThePanelStartsWithAutomaticOrderingOffUnlessTheCommandLineAskedForIt) {
    struct Case {
        const char* name;
        bool flag;
    };
    for (const Case& c : {Case{"setting on, no flag", false}, Case{"--auto-order", true}}) {
        SCOPED_TRACE(c.name);
        testing_support::Play_Run run(std::nullopt, testing_support::Play_Run::Drawing::Undrawn, true,
                                      c.flag);
        run.settings().isAutomaticOrder = true;  // as a scene or a save could leave it
        std::vector<bool> heard;
        auto listener = Debugger::onAutoOrder.Add([&](bool on) { heard.push_back(on); });
        ASSERT_TRUE(run.UntilReady());
        run.driver.Frames(3);
        Debugger::onAutoOrder.Remove(listener);
        Debugger_Panel* p = run.driver.world().FindFirst<Debugger_Panel>(true);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(run.settings().isAutomaticOrder, c.flag);
        EXPECT_EQ(p->toggleAutoOrder->isOn(), c.flag) << "the switch shows the setting";
        EXPECT_EQ(heard, c.flag ? std::vector<bool>{} : std::vector<bool>{false})
            << "switched off, and heard";
    }
}

TEST_F(DebugPanelPlayTest, TheReadOutsShowTheDiscoveredShareAndTheEmergencyFund) {
    Debug_Panel_Run run;
    Debugger_Panel& p = run.Unfolded();
    game::King_Discovery::onDiscoveryPercentageChanged.Invoke(0.5f);
    EXPECT_EQ(p.txtDiscovery->text, "Discovery: 50.00%");
    game::Emergency_Fund::onEmergencyFundState.Invoke(game::Emergency_Fund::kStaminaLocked);
    EXPECT_EQ(p.txtEmergencyFund->text, game::Emergency_Fund::kStaminaLocked);
}

// The snapshot button opens the snapshot panel that the play scene builds with the debug panel.
TEST_F(DebugPanelPlayTest, TheSnapshotButtonOpensTheSnapshotPanel) {
    Debug_Panel_Run run;
    Debugger_Panel& p = run.Unfolded();
    game::Snapshot_Panel* snapshots = run.driver.world().FindFirst<game::Snapshot_Panel>(true);
    ASSERT_NE(snapshots, nullptr) << "the play scene builds the snapshot panel beside the debug panel";
    EXPECT_FALSE(snapshots->IsShow());
    run.Tap(p.btnSnapshot);
    run.driver.Frames(2);
    EXPECT_TRUE(snapshots->IsShow());
}

}  // namespace
