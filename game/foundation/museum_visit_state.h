#pragma once
// Whether the player is inside the museum: the menu bars and the tap hints keep away meanwhile.
// The museum (a place of the exploration layer) derives it and sets it.
#include "engine/core/static_registry.h"

namespace game {

struct Museum_Visit_State {
    static eng::Static<bool> isUsing;
};

}  // namespace game
