// The snapshot panel on its own: its rows follow the save's snapshots through takes and deletes,
// a snapshot holds no snapshots, and its buttons switch the save and close the panel.
#include "game/debug/snapshot_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/json.h"
#include "game/debug/snapshot_item.h"
#include "game/foundation/debugger.h"
#include "game/presentation/hud_fixture.h"
#include "game/scenes/hud_templates.h"
#include "support/temp_data_folder.h"

namespace {

using game::Save;
using game::Snapshot_Item;
using game::Snapshot_Panel;

// Puts the panel on the HUD fixture's canvas and offers two views of the snapshots: Rows reads
// what the panel shows, SavedSnapshots what the written save holds. Comparing them shows which
// actions write the save and which only change it in memory.
class SnapshotPanelTest : public hud_testing::HudFixture {
  protected:
    SnapshotPanelTest() {
        game::hud::BuildSnapshotPanel(*canvasEntity);
        panel = canvasEntity->GetComponentInChildren<Snapshot_Panel>(true);
        // Counts the requests to load another save slot. Taking, deleting and closing must leave
        // it alone.
        Save::onLoadSaveSlot.Add([this] { ++switches; });
        d.Frames(1);
    }

    // Opens the panel by the event it listens to, as the debug button would, and not by a call on
    // the panel.
    void Open() {
        game::Debugger::onSnapshotButtonTap.Invoke();
        d.Frames(2);  // the rows start
    }
    void Tap(eng::Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(d.TapUI(button->entity()));
    }
    // A row whose entity is gone is passed over, as its reference tests false. The pointers given
    // back last only until the panel rebuilds its rows, so tests fetch them anew after a change.
    std::vector<Snapshot_Item*> Items() {
        std::vector<Snapshot_Item*> out;
        for (const eng::Ref<eng::Entity>& row : panel->snapshotObjs)
            if (row) out.push_back(row->GetComponent<Snapshot_Item>());
        return out;
    }
    std::vector<std::string> Rows() {
        std::vector<std::string> names;
        for (Snapshot_Item* item : Items()) names.push_back(item->txt->text);
        return names;
    }
    // Reads the save back from the data folder and not from memory. With nothing written yet the
    // list is empty.
    std::vector<std::string> SavedSnapshots() {
        std::vector<std::string> names;
        if (std::optional<Save> written = d.ReadSave<Save>())
            for (const game::Save_Slot::Data& slot : written->save_Slot.saveSlots)
                names.push_back(slot.saveName);
        return names;
    }

    testing_support::TempDataFolder folder;
    Snapshot_Panel* panel = nullptr;
    int switches = 0;
};

using Names = std::vector<std::string>;

TEST_F(SnapshotPanelTest, TakesAndDeletesKeepTheRowsAndNumbersInStep) {
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->IsShow());
    Open();
    ASSERT_TRUE(panel->IsShow());
    EXPECT_TRUE(Rows().empty());

    Tap(panel->btnTakeASnapshot.get());
    Tap(panel->btnTakeASnapshot.get());
    d.Frames(1);
    EXPECT_EQ(Rows(), (Names{"Slot 1", "Slot 2"}));
    EXPECT_EQ(SavedSnapshots(), (Names{"Slot 1", "Slot 2"})) << "a take writes the save at once";

    // Each snapshot is the whole save without any snapshot, so they never nest.
    for (const game::Save_Slot::Data& slot : save->save_Slot.saveSlots) {
        // The snapshot's JSON text is read over a new Save. Its slot list, counter and main-slot
        // text must be unset, while the one world record shows that the game's own data did come
        // along.
        Save copy;
        ASSERT_TRUE(eng::json::ReadOverwrite(slot.jsonData, copy).ok);
        EXPECT_TRUE(copy.save_Slot.saveSlots.empty()) << slot.saveName;
        EXPECT_EQ(copy.save_Slot.increment, 0);
        EXPECT_EQ(copy.save_Slot.jsonDataMainSaveSlot, "");
        EXPECT_EQ(copy.datas.size(), 1u);
    }

    Tap(Items().at(0)->btnDeleteSaveSlot.get());
    d.Frames(1);
    EXPECT_EQ(Rows(), Names{"Slot 2"});
    EXPECT_EQ(SavedSnapshots(), (Names{"Slot 1", "Slot 2"})) << "a delete is written by the next save";

    // The number comes from a running counter and not from the count of snapshots: with only Slot
    // 2 left the next is Slot 3. This take also writes the earlier delete to the file.
    Tap(panel->btnTakeASnapshot.get());
    d.Frames(1);
    EXPECT_EQ(Rows(), (Names{"Slot 2", "Slot 3"})) << "numbers are not given twice";
    EXPECT_EQ(SavedSnapshots(), (Names{"Slot 2", "Slot 3"}));
    EXPECT_EQ(switches, 0);
    EXPECT_EQ(world().FindAll<Snapshot_Item>(true).size(), 2u) << "the old rows are gone";
}

// Deleting goes by name. The second call looks for Slot 1 again and finds nothing; removing by
// position would have taken Slot 2, which had moved up to the first place.
TEST_F(SnapshotPanelTest, ADeleteOfANameNoLongerThereRemovesNothing) {
    Open();
    Tap(panel->btnTakeASnapshot.get());
    Tap(panel->btnTakeASnapshot.get());
    // Both calls use this pointer before a frame passes, because the rebuild that follows removes
    // the row it belongs to.
    Snapshot_Item* first = Items().at(0);
    first->OnDeleteSaveSlotButtonTap();
    first->OnDeleteSaveSlotButtonTap();  // the same row again, before the rebuild removed it
    d.Frames(1);
    EXPECT_EQ(Rows(), Names{"Slot 2"});
}

// A row and the normal button both raise the load event and close the panel, so the count goes to
// 1 and then 2. The back button only closes it and leaves the count at 2.
TEST_F(SnapshotPanelTest, ARowSwitchesToItsSnapshotAndTheNormalButtonSwitchesBack) {
    EXPECT_TRUE(save->isUsingSaveSlotDebug) << "the panel turns the snapshot switch on";
    Open();
    Tap(panel->btnTakeASnapshot.get());
    d.Frames(1);

    Tap(Items().at(0)->btn.get());
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(save->currentSaveSlotName, "Slot 1");
    EXPECT_EQ(d.ReadSave<Save>()->currentSaveSlotName, "Slot 1") << "the switch is saved before it is heard";
    // The panel is checked a second later, which leaves it time to close.
    d.Seconds(1);
    EXPECT_FALSE(panel->IsShow());

    Open();
    Tap(panel->btnLoadNormalSaveSlot.get());
    EXPECT_EQ(switches, 2);
    EXPECT_EQ(save->currentSaveSlotName, "");
    d.Seconds(1);
    EXPECT_FALSE(panel->IsShow());

    Open();
    Tap(panel->btnBack.get());
    d.Seconds(1);
    EXPECT_FALSE(panel->IsShow());
    EXPECT_EQ(switches, 2);
}

}  // namespace
