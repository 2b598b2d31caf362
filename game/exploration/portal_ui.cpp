/*
 * Keeps the world button and its badge in step with the game without polling. The badge follows
 * the unseen count sent by Portal_Inventory. The button is refreshed when the world is initialised
 * and at portal and daily unlocks, and the portal feature decides whether it shows.
 */
#include "game/exploration/portal_ui.h"

#include "game/foundation/daily_unlocks.h"
#include "game/foundation/portal_inventory.h"
#include "game/foundation/save.h"
#include "game/foundation/unlock_list.h"
#include "game/presentation/lower_panel.h"
#include "game/world/world_controller.h"

namespace game {

Portal_UI::NoArg Portal_UI::onWorldButtonTap;

void Portal_Alert::SetUp() {
    Base_Alert::SetUp();
    Listen(Portal_Inventory::onSeenChange, [this](int unseen) { Portal_Inventory_onSeenChange(unseen); });
}

void Portal_Alert::Portal_Inventory_onSeenChange(int unseenCount) {
    if (unseenCount <= 0) Hide();
    else Show();
}

void Portal_Button_Condition::OnCreate() {
    Listen(World_Controller::onInit, [this] { Refresh(); });
    Listen(Portal_Inventory::onUnlock, [this] { Refresh(); });
    Listen(Daily_Unlocks::onUnlock, [this](const std::string&) { Refresh(); });
}

void Portal_Button_Condition::Refresh() {
    const Save* save = HeldSave();
    // Without a save the test stops before the unlock list is read, and the button is hidden.
    const bool unlocked = save && Unlock_List::IsUnlocked(save->unlockedFeatures, m_ScriptableObjectHolder()->m_UnlockList(),
                                                          Unlock_List::Unlock_Type::portal);
    if (objButton) objButton->SetActive(unlocked);
    // Follows SetActive, so that the bar is updated with the button already in its new state.
    if (Lower_Panel* bar = Lower_Panel::Of(world())) bar->UpdateWoodPanel();
}

}  // namespace game
