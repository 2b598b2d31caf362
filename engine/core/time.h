#pragma once
// Engine time for one frame. Frame time is scaled by timeScale (0 while a rewarded video plays);
// the game's own speed factor is applied by game code, not here.
#include <cstdint>

namespace eng {

struct Time {
    float deltaTime = 0;          // seconds, scaled by timeScale
    float unscaledDeltaTime = 0;  // seconds, without timeScale
    double time = 0;              // scaled seconds since start
    double unscaledTime = 0;      // unscaled seconds since start
    double realtimeSinceStartup = 0;  // real seconds since start (the driver's clock headless)
    std::int64_t frameCount = 0;  // frames begun so far; 0 before the first frame
    float timeScale = 1;

    // The time of the world being ticked (or the last one created).
    static const Time& Get();
    static Time& Mutable();
};

}  // namespace eng
