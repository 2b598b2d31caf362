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

    // The time of the world being ticked (or the last one created). Inline: every unit's timers
    // read it each frame.
    static const Time& Get() { return current_ ? *current_ : kNone; }
    static Time& Mutable();

private:
    friend class World;
    static const Time kNone;
    static inline Time* current_ = nullptr;  // the current world's, kept by World
};

inline const Time Time::kNone{};

}  // namespace eng
