#pragma once
// One frame of game time on the map: frame time times the game-speed factor.
#include "game/foundation/debugger.h"

namespace game {

inline float MapDeltaTime() { return Debugger::GameDeltaTime(); }

}  // namespace game
