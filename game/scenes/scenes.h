#pragma once
// Registers the game's scenes with a world: "00_Loading" at index 0 and the play scene at index 1.
#include "engine/scene/world.h"

namespace game {

inline constexpr const char* kLoadingSceneName = "00_Loading";
inline constexpr const char* kPlaySceneName = "01_Play";

void RegisterScenes(eng::World& world);

}  // namespace game
