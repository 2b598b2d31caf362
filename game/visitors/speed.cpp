/*
 * Recomputes the speed factor and the badge whenever the multipliers change, and each awake frame
 * runs their timers down and redraws the bar. The multipliers live in the world's save data and
 * the boost's switch in the save, so this component keeps no copy that could fall out of step.
 */
#include "game/visitors/speed.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "game/foundation/debugger.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/foundation/world_signals.h"

namespace game {

void Speed::OnCreate() {
    if (objWisemanSpeedHUD) objWisemanSpeedHUD->SetActive(false);
    SetInstance();
    Listen(Speed_Inventory::onSpeedMultiplierChange, [this] { Speed_Inventory_onSpeedMultiplierChange(); });
    // Multipliers already in the save raise no change event of their own at the start, so the
    // world's init runs the same handler.
    Listen(World_Signals::onInit, [this] { Speed_Inventory_onSpeedMultiplierChange(); });
}

void Speed::SpeedCalculate() {
    Save* save = HeldSave();
    Save_Data* world = WorldData();
    if (!save || !world) return;
    float extra = world->speed_Inventory.GetSpeedMultiplier();
    const Game_Settings* settings = HeldSettings();
    // The boost is a whole factor, so 1 is taken off to make it an extra: multipliers of 0.5 and a
    // boost of 2 give 1.5.
    if (save->isSpeedBoostActive && settings) extra += settings->gameSettingData.iapSpeedBoostMultiplier - 1;
    Debugger::SetSpeedMultiplier(extra);
}

void Speed::Speed_Inventory_onSpeedMultiplierChange() {
    WakeUpdates();  // a multiplier may have come to count down
    Save_Data* world = WorldData();
    if (!world) return;
    SpeedCalculate();
    // The badge shows the visitors' multipliers only, never the boost.
    const float sum = world->speed_Inventory.GetSpeedMultiplier();
    if (txtSpeedMultiplier) txtSpeedMultiplier->text = "x" + eng::FormatGeneral(sum);
    if (objWisemanSpeedHUD) objWisemanSpeedHUD->SetActive(sum > 0);
}

void Speed::OnUpdate() {
    Save_Data* world = WorldData();
    if (!world) return;
    // Nothing to count down: off the pass till a multiplier comes (its event wakes it).
    if (world->speed_Inventory.datas.empty()) return SleepUpdates();
    world->speed_Inventory.UpdateTimer(eng::Time::Get().deltaTime);
    const Speed_Inventory::Data* lowest = world->speed_Inventory.GetLowestTimerLeft();
    // 30 seconds left of 120 fill a quarter of the bar; the check on maxTimer keeps a zero length
    // out of the division.
    if (lowest && imgFillAmount && lowest->maxTimer > 0) imgFillAmount->SetFillAmount(lowest->timer / lowest->maxTimer);
}

}  // namespace game
