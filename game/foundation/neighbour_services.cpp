#include "game/foundation/neighbour_services.h"

#include <algorithm>

#include "game/foundation/save.h"
#include "game/foundation/unlock_list.h"

namespace game {

eng::Static<bool> Museum::isUsing{false};
eng::StaticEvent<const std::string&> Dailyman_Controller::onReadyToUnlock;
eng::StaticEvent<const std::string&> Dailyman_Controller::onUnlock;
eng::Static<bool> Dailyman_Controller::isStaminaReadyToUnlocked{false};
eng::Static<bool> Portal_Panel::isWarping{false};
eng::Static<std::vector<std::string>> Wiseman_Healing_Controller::restedWorkerGroup{};

namespace {
bool Holds(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}
bool NeverWaits(const Unlock_List::Data* row) {
    using T = Unlock_List::Unlock_Type;
    for (T t : {T::portal, T::museum, T::explorer, T::stamina})
        if (row && row->unlockFeature == Unlock_List::NameOf(t)) return true;
    return false;
}
}  // namespace

void Dailyman_Controller::ReadyToUnlock(Save& save, const Unlock_List& list, const std::string& unlockFeature) {
    if (unlockFeature.empty()) return;
    const Unlock_List::Data* row = list.GetData(unlockFeature);
    if (!row || !row->isUse) return;
    const int day = row->m_UnlockDay();
    if (day > 1 && !NeverWaits(list.GetData(day))) {
        const Unlock_List::Data* previous = list.GetData(day - 1);
        if (previous && !Holds(save.unlockedFeatures, previous->unlockFeature)) return;
    }
    if (Holds(save.readyToUnlockedFeatures, unlockFeature)) return;
    save.readyToUnlockedFeatures.push_back(unlockFeature);
    onReadyToUnlock.Invoke(unlockFeature);
}

}  // namespace game
