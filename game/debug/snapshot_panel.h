#pragma once
// The testers' copies of the whole save, kept inside it: a row per snapshot (oldest first), a
// button that takes one from the current progress and one that goes back to the normal save.
// Opened only by the debug panel's snapshot button. Where it exists the save keeps its
// snapshots current and restores the chosen one at the next load (Save::isUsingSaveSlotDebug).
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "game/presentation/base_panel.h"

namespace game {

class Snapshot_Panel : public Base_Panel {
  public:
    std::string objSnapshotItemPrefab;  // template name of a row, which carries a Snapshot_Item
    eng::Ref<eng::Entity> snapshotItemParentTo;
    eng::Ref<eng::Button> btnBack, btnTakeASnapshot, btnLoadNormalSaveSlot;
    std::vector<eng::Ref<eng::Entity>> snapshotObjs;  // the rows shown

    Snapshot_Panel() = default;
    Snapshot_Panel(Base_Panel::Objects objects, const std::function<void(Snapshot_Panel&)>& assignView)
        : Base_Panel(std::move(objects)) {
        if (assignView) assignView(*this);
    }

    void SetUp() override;
    void OnStart() override;

    // Destroys the rows and makes one per snapshot of the save.
    void Initialize();
    void OnTakeASnapshotButtonTap();
    void OnLoadNormalSaveSlotButtonTap();
    void OnBackButtonTap();

    void Debugger_onSnapshotButtonTap();
    void Snapshot_Item_onSnapshotItemTap();
    void Snapshot_Item_onSnapshotDeleteTap();

  private:
    void Hide() { HidePanel(); }
};

}  // namespace game
