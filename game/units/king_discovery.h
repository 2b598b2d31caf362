#pragma once
// How much of the current world the fog has revealed for good: the revealed uids over the
// world's revealable things. The deck, the panel, the bubble, the houses, the raids, the beast
// spawner and the camera's zoom-out limit scale with it.
#include "engine/core/event.h"
#include "game/foundation/scriptable_object_holder.h"

namespace game {

class King_Discovery : public Holder_Access {
public:
    using OnDiscoveryPercentageChanged = eng::StaticEvent<float>;
    static OnDiscoveryPercentageChanged onDiscoveryPercentageChanged;  // raised by every read

    // In [0, 1]; 0 without world data or when nothing is revealable yet.
    float GetDiscoveryPercentage();
};

}  // namespace game
