/*
 * Swaps an item between two looks by switching its two object lists oppositely.
 */
#include "game/visitors/iap_starter_pack_item.h"

#include "game/presentation/base_panel.h"

namespace game {

void Locked_Look::SetActiveInActiveObjects(bool isActive) {
    SetAllActive(objsInActive, isActive);
    SetAllActive(objsHideWhenInActive, !isActive);
}

}  // namespace game
