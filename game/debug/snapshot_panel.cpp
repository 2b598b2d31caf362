/*
 * Shows the save's slots as rows and rebuilds the whole list when the panel opens, after a
 * snapshot is taken and after one is deleted. SetUp subscribes to the static events of the rows
 * and the debug panel, and OnStart binds the panel's own buttons. A row loads or deletes its slot
 * itself; the panel only hides or rebuilds in answer.
 */
#include "game/debug/snapshot_panel.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/debug/snapshot_item.h"
#include "game/foundation/debugger.h"
#include "game/foundation/save.h"

namespace game {

void Snapshot_Panel::SetUp() {
    Base_Panel::SetUp();
    // Without the switch a switch would save and reload into the same progress, and the first
    // save after it would write that progress over the snapshot.
    if (Save* save = HeldSave()) save->isUsingSaveSlotDebug = true;
    // The row events are static, so this one subscription also covers rows made later by
    // Initialize.
    Listen(Snapshot_Item::onSnapshotItemTap, [this] { Snapshot_Item_onSnapshotItemTap(); });
    Listen(Snapshot_Item::onSnapshotDeleteTap, [this] { Snapshot_Item_onSnapshotDeleteTap(); });
    Listen(Debugger::onSnapshotButtonTap, [this] { Debugger_onSnapshotButtonTap(); });
}

void Snapshot_Panel::OnStart() {
    Bind(btnBack, &Snapshot_Panel::OnBackButtonTap);
    Bind(btnTakeASnapshot, &Snapshot_Panel::OnTakeASnapshotButtonTap);
    Bind(btnLoadNormalSaveSlot, &Snapshot_Panel::OnLoadNormalSaveSlotButtonTap);
}

void Snapshot_Panel::Debugger_onSnapshotButtonTap() {
    Initialize();
    ShowPanel(0);
}

void Snapshot_Panel::Initialize() {
    for (const eng::Ref<eng::Entity>& row : snapshotObjs)
        if (row) world().Destroy(*row);
    snapshotObjs.clear();
    const Save* save = HeldSave();
    // The old rows are already gone here, so without a save the list is left empty.
    if (!save) return;
    for (const Save_Slot::Data& slot : save->save_Slot.saveSlots) {
        eng::Entity* row = world().Instantiate(
            objSnapshotItemPrefab, snapshotItemParentTo ? &snapshotItemParentTo->transform() : nullptr);
        if (!row) {
            eng::Log::Error("Snapshot_Panel >> no row template '" + objSnapshotItemPrefab + "'");
            // Each slot uses the same template, so the loop stops at the first failure instead of
            // logging it once per slot.
            return;
        }
        if (Snapshot_Item* item = row->GetComponent<Snapshot_Item>()) item->Initialize(slot);
        snapshotObjs.emplace_back(row);
    }
}

void Snapshot_Panel::OnTakeASnapshotButtonTap() {
    Save* save = HeldSave();
    if (!save) return;
    // The snapshot is taken from the JSON without the save slots, so it does not carry the earlier
    // snapshots inside it.
    save->save_Slot.TakeASnapshot(save->GetSaveJsonWithoutSaveSlot());
    // Saves at once, so the new snapshot does not wait for the next ordinary save.
    save->SaveGameProgress();
    Initialize();
}

void Snapshot_Panel::OnLoadNormalSaveSlotButtonTap() {
    if (Save* save = HeldSave()) save->LoadNormalSaveSlot();
    Hide();
}

void Snapshot_Panel::OnBackButtonTap() {
    Hide();
}

void Snapshot_Panel::Snapshot_Item_onSnapshotItemTap() {
    Hide();
}

void Snapshot_Panel::Snapshot_Item_onSnapshotDeleteTap() {
    Initialize();
}

}  // namespace game
