#pragma once
// The two requests of the units for one more zone. The units' own classes take these events
// over when they are built.
#include "engine/core/event.h"

namespace game {

struct King {
    // No work target of some worker type is left.
    static eng::StaticEvent<> onNeedMoreZone;
};

struct Object_Movement {
    // A unit was sent beyond the open area.
    static eng::StaticEvent<> onNeedToSpawnNextZone;
};

}  // namespace game
