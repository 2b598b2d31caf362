#pragma once
// The world's signals, owned down here so that foundation and presentation can hear them without
// including the world. World_Controller and Zone raise them under their own names.
#include "engine/core/event.h"

namespace game {

struct World_Controller_Events {
    using NoArg = eng::StaticEvent<>;

    static NoArg onInit;           // the world is ready
    static NoArg onResourcesInit;  // nodes placed in the scene may restore themselves
    static NoArg onZoneSpawnDone;  // the open zones have spawned
};

struct Zone_Events {
    using OnMaxDistanceChanged = eng::StaticEvent<float>;

    static OnMaxDistanceChanged onMaxDistanceChanged;  // a zone's outer radius
};

}  // namespace game
