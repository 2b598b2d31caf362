/*
 * Offers a timed speed multiplier for a watched video, on top of the shared timed panel. A tap
 * event from the speed controller stores the wise man, writes the texts and shows the panel; the
 * base follows his bubble and starts the video, whose result comes back to OnWatchAdsCallback.
 */
#include "game/visitors/wiseman_speed_panel.h"

#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/visitors/wiseman_speed_controller.h"

namespace game {

void Wiseman_Speed_Panel::SetUp() {
    Wiseman_Timed_Panel::SetUp();
    SetInstance();
    Listen(Wiseman_Speed_Controller::onWisemanSpeedBubbleTap,
           [this](Worker* wiseman) { Wiseman_Speed_Controller_onWisemanSpeedBubbleTap(wiseman); });
}

float Wiseman_Speed_Panel::StayTime() {
    const Game_Settings* settings = HeldSettings();
    // Without settings the 0 makes OnUpdate leave the bar as it is instead of dividing by it.
    return settings ? settings->gameSettingData.wisemanTimeOut : 0;
}

std::string Wiseman_Speed_Panel::OfferText(float multiplier, float seconds) {
    // Both numbers are cut, not rounded: a multiplier of 2.5 and 150 seconds read as x2 for 2
    // minutes.
    return FillOffer("Use magic to x<color=#FDA11C>{1}</color> speed for <color=#646349>{2}</color> minutes",
                     std::to_string(static_cast<long long>(multiplier)),
                     std::to_string(static_cast<long long>(seconds / 60)));
}

void Wiseman_Speed_Panel::Wiseman_Speed_Controller_onWisemanSpeedBubbleTap(Worker* wiseman) {
    Open(wiseman, &Save::wisemanSpeedTutorial);
    const Game_Settings* settings = HeldSettings();
    if (txtAmount) txtAmount->text = kTitle;
    if (txtsRequestReward && settings)
        txtsRequestReward->text =
            OfferText(settings->gameSettingData.wisemanSuperSpeedMultiplier, settings->gameSettingData.wisemanSuperSpeedTimer);
    ShowPanel(1);
}

void Wiseman_Speed_Panel::OnWatchAdsCallback(bool isSuccess) {
    if (!isSuccess) return;
    // Hides the panel but leaves w and selfTimerBubble set, as the steps below still need both;
    // ReturnBubble comes last and drops the bubble.
    Granted();
    const Game_Settings* settings = HeldSettings();
    Save_Data* world = WorldData();
    if (Worker* wiseman = w.get()) {
        // A second grant within the time renews the one record.
        if (world && settings)
            world->speed_Inventory.AddSpeedMultiplier(kMultiplier, settings->gameSettingData.wisemanSuperSpeedTimer,
                                                      settings->gameSettingData.wisemanSuperSpeedMultiplier);
        if (King* king = King::Of(this->world())) king->RejectWanderingWorker(nullptr, wiseman);
    }
    ReturnBubble();
}

}  // namespace game
