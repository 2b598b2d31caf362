/*
 * Decides when a feature moves into the save's ready list and announces it. ReadyWhenDue checks
 * the day count and both lists, then hands over to ReadyToUnlock, which applies the row's own
 * conditions and the order of days. The state lives in the save passed in; onUnlock is only
 * defined here, not raised.
 */
#include "game/foundation/daily_unlocks.h"

#include <algorithm>

#include "game/foundation/save.h"

namespace game {

Daily_Unlocks::OnUnlock Daily_Unlocks::onReadyToUnlock;
Daily_Unlocks::OnUnlock Daily_Unlocks::onUnlock;
eng::Static<bool> Daily_Unlocks::isStaminaReadyToUnlocked{false};
eng::Static<bool> Daily_Unlocks::isUsing{false};

namespace {
bool Holds(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}
// A null row gives false, so a day without a row gets no exemption.
bool NeverWaits(const Unlock_List::Data* row) {
    using T = Unlock_List::Unlock_Type;
    for (T t : {T::portal, T::museum, T::explorer, T::stamina})
        if (row && row->unlockFeature == Unlock_List::NameOf(t)) return true;
    return false;
}
}  // namespace

bool Daily_Unlocks::IsReadyOrUnlocked(const Save& save, const std::string& unlockFeature) {
    return Holds(save.readyToUnlockedFeatures, unlockFeature) || Holds(save.unlockedFeatures, unlockFeature);
}

void Daily_Unlocks::ReadyToUnlock(Save& save, const Unlock_List& list, const std::string& unlockFeature) {
    if (unlockFeature.empty()) return;
    const Unlock_List::Data* row = list.GetData(unlockFeature);
    if (!row || !row->isUse) return;
    const int day = row->m_UnlockDay();
    // A row for day 5 needs day 4's feature in the unlocked list; being merely ready is not
    // enough. Day 1, or a gap at day 4, holds nothing back.
    if (day > 1 && !NeverWaits(list.GetData(day))) {
        const Unlock_List::Data* previous = list.GetData(day - 1);
        if (previous && !Holds(save.unlockedFeatures, previous->unlockFeature)) return;
    }
    if (Holds(save.readyToUnlockedFeatures, unlockFeature)) return;
    // Stored before the event, so listeners already find the feature in the save.
    save.readyToUnlockedFeatures.push_back(unlockFeature);
    onReadyToUnlock.Invoke(unlockFeature);
}

bool Daily_Unlocks::ReadyWhenDue(Save& save, const Unlock_List& list, Unlock_List::Unlock_Type type) {
    const Unlock_List::Data* row = list.GetData(type);
    if (!row || IsReadyOrUnlocked(save, row->unlockFeature) || save.dayStackForDaily < row->m_UnlockDay()) return false;
    ReadyToUnlock(save, list, row->unlockFeature);
    // Means the attempt was made: ReadyToUnlock may still have declined, for example over the
    // previous day.
    return true;
}

}  // namespace game
