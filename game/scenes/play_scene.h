#pragma once
// The play scene, built in code. Its components are created in a fixed order, so listeners of
// the same signal (the world-ready signal above all) run in a known order.
#include <memory>

#include "engine/scene/world.h"
#include "game/scenes/game_session.h"

namespace game {

inline constexpr const char* kAudioSourceTemplate = "Audio_Source";

void BuildPlayScene(eng::World& world, const std::shared_ptr<Game_Session>& session);

}  // namespace game
