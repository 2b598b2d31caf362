#pragma once
// What the objects of every layer hear of the world's start and of the open map's reach: the
// foundation owns the signals so that its objects, the interface and the units below the world
// hear them without including it. World_Controller and Zone (world) derive them and raise them
// under their own names.
#include "engine/core/event.h"

namespace game {

struct World_Signals {
    using NoArg = eng::StaticEvent<>;

    static NoArg onInit;           // the world is ready
    static NoArg onResourcesInit;  // nodes placed in the scene may restore themselves
    static NoArg onZoneSpawnDone;  // the open zones have spawned
};

struct Zone_Signals {
    using OnMaxDistanceChanged = eng::StaticEvent<float>;

    static OnMaxDistanceChanged onMaxDistanceChanged;  // a zone's outer radius
};

}  // namespace game
