#pragma once
// The units' animator controllers, built in code and named as the design data names them
// (`animatorController` of a worker class). Each state plays a clip whose name carries the
// keyword the clip-length reader looks for; the clips move the unit's child "Body".
#include <string>

#include "engine/anim/animator_controller.h"
#include "engine/core/math.h"

namespace game {

namespace unit_animations {

inline constexpr const char* kBodyPath = "Body";
inline constexpr float kWorkerActionLength = 1.0f;  // one swing, before the class's speed setting
inline constexpr float kBeastActionLength = 0.8f;   // one lunge


inline constexpr const char* kKingLandingState = "King Fall And Jump To Throne";
inline constexpr float kKingFallHeight = 8;  // how high over his throne the King appears

// The King's picture, standing at home (its local position): still while idle or waiting to be
// collected, and the fall from high up onto his throne after a warp.
eng::ControllerPtr King(eng::Vec3 home);

// "Worker" is every villager's, "Beast" every creature's; an unknown name gets the worker's, so
// a figure still moves.
eng::ControllerPtr Controller(const std::string& name);

}  // namespace unit_animations

}  // namespace game
