#pragma once
// One row of the snapshot panel: the row itself loads its snapshot, its second button deletes it.
#include "engine/core/event.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "game/foundation/save_slot.h"
#include "game/presentation/base_item.h"

namespace game {

class Snapshot_Item : public Base_Item {
  public:
    using NoArg = eng::StaticEvent<>;
    static NoArg onSnapshotItemTap;
    static NoArg onSnapshotDeleteTap;

    Save_Slot::Data data;
    eng::Ref<eng::Button> btnDeleteSaveSlot;

    void Initialize(const Save_Slot::Data& slot);
    void OnStart() override;
    // Hides the panel, then saves the switch; the debug panel reloads the game on it.
    void OnButtonTap();
    // Removes the snapshot from the save (written at the next save) and has the list rebuilt.
    void OnDeleteSaveSlotButtonTap();
};

}  // namespace game
