/*
 * Keeps the shop's HUD button and its badge in step with the game: world-ready and each daily
 * unlock lead to one refresh that reads the unlock state anew from the save, while the badge
 * follows the unseen count alone.
 */
#include "game/visitors/iap_ui.h"

#include "game/foundation/daily_unlocks.h"
#include "game/foundation/iap_inventory.h"
#include "game/foundation/save.h"
#include "game/foundation/unlock_list.h"
#include "game/presentation/lower_panel.h"
#include "game/world/world_controller.h"

namespace game {

IAP_UI::NoArg IAP_UI::onIAPButtonTap;

void IAP_Button_Condition::OnCreate() {
    Listen(World_Controller::onInit, [this] { Refresh(); });
    Listen(Daily_Unlocks::onUnlock, [this](const std::string&) { Refresh(); });
}

// Without a holder or a save the feature counts as locked and the button is hidden. The lower
// panel is updated on every refresh, even when the button's state did not change.
void IAP_Button_Condition::Refresh() {
    Scriptable_Object_Holder* h = m_ScriptableObjectHolder();
    const Save* save = h ? h->m_Save() : nullptr;
    const bool unlocked =
        save && Unlock_List::IsUnlocked(save->unlockedFeatures, h->m_UnlockList(), Unlock_List::Unlock_Type::iap);
    if (objIAPButton) objIAPButton->SetActive(unlocked);
    if (Lower_Panel* bar = Lower_Panel::Of(world())) bar->UpdateWoodPanel();
}

void IAP_Button_Alert::SetUp() {
    Base_Alert::SetUp();
    Listen(IAP_Seen_Inventory::onSeenChange, [this](int unseen) {
        if (unseen > 0) Show();
        else Hide();
    });
}

}  // namespace game
