#pragma once
// Registers the game's scenes with a world: "00_Loading" at index 0 and the play scene at index 1,
// with the world templates the play scene spawns.
#include <memory>

#include "engine/scene/world.h"
#include "game/scenes/game_session.h"

namespace game {

inline constexpr const char* kLoadingSceneName = "00_Loading";
inline constexpr const char* kPlaySceneName = "01_Play";

void RegisterScenes(eng::World& world, std::shared_ptr<Game_Session> session);

}  // namespace game
