#pragma once
// The daily feature unlocks as every layer sees them, owned by the foundation because the triggers
// live in the start-up, the building sites and the request panel: the rule that makes a feature ready,
// the two signals and the once-a-scene stamina flag. Dailyman_Controller (visitors) derives it,
// so `Dailyman_Controller::onUnlock` names the same event, and alone unlocks.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/static_registry.h"
#include "game/foundation/unlock_list.h"

namespace game {

struct Save;

struct Daily_Unlocks {
    using OnUnlock = eng::StaticEvent<const std::string&>;

    static OnUnlock onReadyToUnlock;  // a feature became ready (its name); null text: re-announce
    static OnUnlock onUnlock;         // the feature switch: a feature was unlocked (its name)
    // The restored buildings asked once in this play scene whether stamina may be readied.
    static eng::Static<bool> isStaminaReadyToUnlocked;
    // The walking daily visitor stands at the King (its feature hint shows only then).
    static eng::Static<bool> isUsing;

    // Appends unlockFeature to the save's ready list and raises onReadyToUnlock, unless it has
    // no used row, is already ready, or waits for the previous day's feature (the portal,
    // museum, explorer and stamina days do not wait). It does not look at the day count.
    static void ReadyToUnlock(Save& save, const Unlock_List& list, const std::string& unlockFeature);
    // What every trigger but the portal's tests first: the type's row is neither ready nor
    // unlocked and its day has come; then ReadyToUnlock. False when it did not try.
    static bool ReadyWhenDue(Save& save, const Unlock_List& list, Unlock_List::Unlock_Type type);
    static bool IsReadyOrUnlocked(const Save& save, const std::string& unlockFeature);
};

}  // namespace game
