/*
 * Draws one world's row from the save and reports taps on it. Nothing here listens for changes of
 * the save, so the owner of the rows has to call Refresh; a tap reads the lock anew and does not
 * depend on the last refresh.
 */
#include "game/exploration/portal_item.h"

#include <string>

#include "engine/core/log.h"
#include "game/foundation/portal_inventory.h"
#include "game/foundation/save.h"

namespace game {

Portal_Item::OnPortalMinimapTap Portal_Item::onPortalMinimapTap;

void Portal_Item::OnStart() {
    if (btn) Listen(btn->onClick, [this] { OnButtonTap(); });
}

void Portal_Item::Refresh() {
    const Save* save = HeldSave();
    if (objCurrentWorld) objCurrentWorld->SetActive(save && portalData.worldIndex == save->currentWorld);
    const Portal_Inventory::Data* record = save ? save->portal_Inventory.GetData(portalData.worldIndex) : nullptr;
    if (record) eng::Log::Info(std::string("Portal item unlock?: ") + (record->isUnlocked ? "true" : "false"));
    else eng::Log::Info(std::to_string(portalData.worldIndex) + " portal save null.");
    if (objLocked) objLocked->SetActive(IsLocked());
}

// No save or no record counts as locked, so a world without a portal record shows its lock.
bool Portal_Item::IsLocked() {
    const Save* save = HeldSave();
    const Portal_Inventory::Data* record = save ? save->portal_Inventory.GetData(portalData.worldIndex) : nullptr;
    return !record || !record->isUnlocked;
}

void Portal_Item::OnButtonTap() { onPortalMinimapTap.Invoke(portalData, IsLocked()); }

}  // namespace game
