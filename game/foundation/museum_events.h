#pragma once
// What the rest of the game hears of a museum visit, kept below everything that reads it: while
// the player is inside the menu bars and the tap hints keep away. The museum (exploration)
// derives this and sets it.
#include "engine/core/static_registry.h"

namespace game {

struct Museum_Events {
    static eng::Static<bool> isUsing;  // the player is inside the museum
};

}  // namespace game
