/*
 * Keeps the speed switch, the saved flag and the game speed in step. At the world's start the
 * saved flag sets the switch; after that a change of the switch goes through OnToggleStateChange.
 */
#include "game/visitors/iap_speed_toggle.h"

#include "game/foundation/save.h"
#include "game/presentation/base_panel.h"
#include "game/visitors/iap_panel_item.h"
#include "game/visitors/speed.h"
#include "game/world/world_controller.h"

namespace game {

void IAP_Speed_Toggle::OnCreate() {
    Listen(IAP_Panel_Item::onIAPOtherBought, [this](const std::string& uid) { IAP_Panel_Item_onIAPOtherBought(uid); });
    Listen(World_Controller::onInit, [this] { World_Controller_onInit(); });
    // Hidden until the world's start tells whether the row exists.
    SetActiveToggle(false);
}

void IAP_Speed_Toggle::OnStart() {
    if (toggleSpeed) Listen(toggleSpeed->onValueChanged, [this](bool isOn) { OnToggleStateChange(isOn); });
}

void IAP_Speed_Toggle::SetActiveToggle(bool isOn) { SetAllActive(objsSpeedToggle, isOn); }

bool IAP_Speed_Toggle::HasBoostRow() {
    Save* save = HeldSave();
    // Only the row's existence counts, not its time or bought state.
    return save && save->iap_Inventory.GetData(kSpeedBoostOffer);
}

void IAP_Speed_Toggle::World_Controller_onInit() {
    SetActiveToggle(HasBoostRow());
    Save* save = HeldSave();
    if (toggleSpeed && save) toggleSpeed->SetIsOn(save->isSpeedBoostActive);
}

void IAP_Speed_Toggle::IAP_Panel_Item_onIAPOtherBought(const std::string& uid) {
    if (uid == kSpeedBoostOffer && toggleSpeed) toggleSpeed->SetIsOn(true);
    SetActiveToggle(HasBoostRow());
}

void IAP_Speed_Toggle::OnToggleStateChange(bool isOn) {
    // Saved first, so the new value is in place when the speed is worked out.
    if (Save* save = HeldSave()) save->isSpeedBoostActive = isOn;
    if (Speed* speed = Speed::Of(world())) speed->SpeedCalculate();
}

}  // namespace game
