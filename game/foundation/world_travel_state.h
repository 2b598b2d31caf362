#pragma once
// Whether a warp to another world is under way: from the warp until the scene reloads, the
// current world's workers are not mirrored into the stored preferences (the world is left). The
// travel panel (exploration) derives it and sets it.
#include "engine/core/static_registry.h"

namespace game {

struct World_Travel_State {
    static eng::Static<bool> isWarping;
};

}  // namespace game
