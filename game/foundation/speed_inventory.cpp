/*
 * Keeps the list of timed speed boosts and fires one static event whenever it changes. The event
 * follows the change, so a listener that asks for the sum reads the new state.
 */
#include "game/foundation/speed_inventory.h"

namespace game {

Speed_Inventory::OnSpeedMultiplierChange Speed_Inventory::onSpeedMultiplierChange;

void Speed_Inventory::AddSpeedMultiplier(const std::string& uid, float timer, float speedMultiplier) {
    bool renewed = false;
    for (Data& d : datas) {
        if (d.uid != uid) continue;
        d.timer = timer;
        d.speedMultiplier = speedMultiplier;
        renewed = true;
        break;
    }
    // The timer is passed twice because a new record starts with its full time left.
    if (!renewed) datas.push_back({uid, timer, timer, speedMultiplier});
    onSpeedMultiplierChange.Invoke();
}

void Speed_Inventory::UpdateTimer(float timePass) {
    // Walks backwards so that erasing a record doesn't shift the ones still to be counted down.
    for (std::size_t i = datas.size(); i-- > 0;) {
        datas[i].timer -= timePass;
        if (datas[i].timer > 0) continue;
        datas.erase(datas.begin() + static_cast<std::ptrdiff_t>(i));
        onSpeedMultiplierChange.Invoke();
    }
}

float Speed_Inventory::GetSpeedMultiplier() const {
    // No records gives 0, so the result is an addition to a base speed.
    float sum = 0;
    for (const Data& d : datas) sum += d.speedMultiplier;
    return sum;
}

const Speed_Inventory::Data* Speed_Inventory::GetLowestTimerLeft() const {
    const Data* lowest = nullptr;
    for (std::size_t i = datas.size(); i-- > 0;)
        if (!lowest || datas[i].timer < lowest->timer) lowest = &datas[i];
    return lowest;
}

}  // namespace game
