#pragma once
// Whether the loading overlay still covers the play scene. The overlay (a scene object) sets it;
// effect pools of the world read it to stay quiet meanwhile.
#include "engine/core/static_registry.h"

namespace game {

struct Loading_Screen_State {
    static eng::Static<bool> isStillOnLoadingScreen;
};

}  // namespace game
