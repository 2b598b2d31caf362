/*
 * Ties one row to one save slot: Initialize keeps the slot in the row, and the two taps act on
 * that slot through the held save and announce themselves through static events.
 */
#include "game/debug/snapshot_item.h"

#include "game/foundation/save.h"

namespace game {

Snapshot_Item::NoArg Snapshot_Item::onSnapshotItemTap;
Snapshot_Item::NoArg Snapshot_Item::onSnapshotDeleteTap;

void Snapshot_Item::Initialize(const Save_Slot::Data& slot) {
    if (txt) txt->text = slot.saveName;
    data = slot;
}

void Snapshot_Item::OnStart() {
    if (btn) Listen(btn->onClick, [this] { OnButtonTap(); });
    if (btnDeleteSaveSlot) Listen(btnDeleteSaveSlot->onClick, [this] { OnDeleteSaveSlotButtonTap(); });
}

void Snapshot_Item::OnButtonTap() {
    // Raised before the load, so the panel is told to hide before the save starts switching
    // progress.
    onSnapshotItemTap.Invoke();
    if (Save* save = HeldSave()) save->LoadGameProgress(data);
}

void Snapshot_Item::OnDeleteSaveSlotButtonTap() {
    if (Save* save = HeldSave()) save->save_Slot.DeleteSaveSlot(data.saveName);
    // Raised after the deletion, so a list rebuilt in answer no longer finds the slot.
    onSnapshotDeleteTap.Invoke();
}

}  // namespace game
