// Save snapshots in the real game: a snapshot taken while playing, a switch to it that reloads
// the game into its progress, play inside it, the way back to the normal progress and into the
// snapshot again, which kept what was played in it. The playing time comes from its stored
// preference at each reload, never from a snapshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/platform/prefs.h"
#include "game/debug/snapshot_item.h"
#include "game/debug/snapshot_panel.h"
#include "game/foundation/debugger.h"
#include "game/foundation/loading_screen_state.h"
#include "game/foundation/save.h"
#include "game/scenes/hud_templates.h"
#include "game/scenes/scenes.h"
#include "scenario/play_run.h"
#include "support/temp_data_folder.h"

namespace {

using game::Currency_Type;
using game::Snapshot_Panel;
using testing_support::Play_Run;

constexpr int kFrameLimit = 3000;

class SnapshotPlayTest : public ::testing::Test {
  protected:
    testing_support::TempDataFolder folder;
    Play_Run run;

    // The snapshot panel where the debug panel would put it; the reload the debug panel makes
    // on a switch.
    void SetUp() override {
        run.session->skipTermsGate = true;
        AddPanel();
        game::Save::onLoadSaveSlot.Add([this] { run.driver.world().scenes().Load(game::kLoadingSceneName); });
        ASSERT_TRUE(run.UntilReady());
    }
    void AddPanel() {
        eng::Entity* panels = run.driver.world().FindEntity("Panels");
        ASSERT_NE(panels, nullptr);
        game::hud::BuildSnapshotPanel(*panels);
    }
    Snapshot_Panel& Panel() { return *run.driver.world().FindFirst<Snapshot_Panel>(true); }
    void Open() {
        game::Debugger::onSnapshotButtonTap.Invoke();
        run.driver.Frames(2);
    }
    int ReadyCount() const {
        return static_cast<int>(std::count_if(run.events.begin(), run.events.end(), [](const std::string& e) {
            return e.rfind("World_Controller.onInit@", 0) == 0;
        }));
    }
    // Taps a button that switches the save, and plays until the reloaded game is ready, with
    // the panel in it again.
    void SwitchWith(eng::Button& button) {
        const int before = ReadyCount();
        ASSERT_TRUE(run.driver.TapUI(button.entity()));
        ASSERT_EQ(run.driver.world().FindFirst<Snapshot_Panel>(true), nullptr) << "the scene reloads";
        for (int i = 0; i < kFrameLimit && ReadyCount() == before; ++i) run.driver.Frames(1);
        ASSERT_GT(ReadyCount(), before);
        // The loading overlay takes the taps until it has faded.
        for (int i = 0; i < kFrameLimit && game::Loading_Screen_State::isStillOnLoadingScreen; ++i) run.driver.Frames(1);
        AddPanel();
        run.driver.Frames(2);
    }
    eng::Button& Row(std::size_t i) {
        return *Panel().snapshotObjs.at(i)->GetComponent<game::Snapshot_Item>()->btn;
    }
    int Wood() { return run.save().GetWorldData()->inventory.GetStorageAmount(Currency_Type::Wood); }
    void AddWood(int n) {
        run.save().GetWorldData()->inventory.StoreResourcesInStorage(n, Currency_Type::Wood);
    }
};

TEST_F(SnapshotPlayTest, ASnapshotIsPlayedUpdatedLeftAndPlayedAgain) {
    AddWood(10 - Wood());
    Open();
    ASSERT_TRUE(run.driver.TapUI(Panel().btnTakeASnapshot->entity()));
    run.driver.Frames(1);
    AddWood(50);

    eng::Prefs::Current().SetFloat(game::Debugger::kPlayingTimeKey, 1234);
    game::Debugger::totalSeconds = 5000;
    SwitchWith(Row(0));
    EXPECT_EQ(Wood(), 10);
    EXPECT_EQ(run.save().currentSaveSlotName, "Slot 1");
    ASSERT_EQ(run.save().save_Slot.saveSlots.size(), 1u) << "the list stays with the save";
    EXPECT_GE(game::Debugger::totalSeconds.get(), 1234);
    EXPECT_LT(game::Debugger::totalSeconds.get(), 1234 + 60) << "the playing time is the stored one";

    AddWood(5);
    Open();
    SwitchWith(*Panel().btnLoadNormalSaveSlot);
    EXPECT_EQ(Wood(), 60);
    EXPECT_EQ(run.save().currentSaveSlotName, "");

    Open();
    SwitchWith(Row(0));
    EXPECT_EQ(Wood(), 15) << "the snapshot kept what was played in it";
}

}  // namespace
