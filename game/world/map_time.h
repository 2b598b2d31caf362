#pragma once
// One frame of game time on the map: frame time times the game-speed factor.
#include "engine/core/time.h"

namespace game {

inline float MapDeltaTime() { return eng::Time::Get().deltaTime; }

}  // namespace game
