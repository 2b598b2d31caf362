#pragma once
// The least of later subsystems' classes that the foundation's records call or read. Each owner
// replaces its declaration here with the full class when it is built.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/static_registry.h"
#include "engine/scene/ref.h"

namespace eng {
class Entity;
}

namespace game {

struct Save;
class Unlock_List;

// The museum view: while it is used the menu bars stay as they are.
struct Museum {
    static eng::Static<bool> isUsing;
};

// Daily unlocks: a feature whose day has come is made ready to unlock.
struct Dailyman_Controller {
    static eng::StaticEvent<const std::string&> onReadyToUnlock;
    static eng::StaticEvent<const std::string&> onUnlock;  // a feature was unlocked (its name)
    // The restored buildings asked once in this play scene whether stamina may be readied.
    static eng::Static<bool> isStaminaReadyToUnlocked;
    // Appends unlockFeature to the save's ready list unless it has no used row, is already
    // ready, or waits for the previous day's feature (Portal, museum, explorer and stamina days
    // do not wait).
    static void ReadyToUnlock(Save& save, const Unlock_List& list, const std::string& unlockFeature);
};

// World travel: the worker mirror is skipped while a warp is under way.
struct Portal_Panel {
    static eng::Static<bool> isWarping;
};

// Healer wise man: groups whose workers finished healing during time away.
struct Wiseman_Healing_Controller {
    static eng::Static<std::vector<std::string>> restedWorkerGroup;
};

}  // namespace game
