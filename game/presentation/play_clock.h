#pragma once
// The clocks the presentation timers count on: play time is frame time x the game-speed factor.
#include "engine/core/static_registry.h"

namespace game {

struct Play_Clock {
    // The game-speed factor until the game clock owns it.
    static eng::Static<float> speedFactor;
    // Seconds of play time in this frame.
    static float DeltaTime();
};

}  // namespace game
