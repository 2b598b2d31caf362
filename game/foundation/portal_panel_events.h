#pragma once
// What the foundation hears of the world-travel panel: from the warp until the scene reloads the
// current world's workers are not mirrored into the stored preferences (the world is left). The
// travel panel (exploration) derives this and sets it.
#include "engine/core/static_registry.h"

namespace game {

struct Portal_Panel_Events {
    static eng::Static<bool> isWarping;
};

}  // namespace game
