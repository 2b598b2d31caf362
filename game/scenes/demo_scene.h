#pragma once
// The engine demo ("village --demo"): a ground with obstacles, a unit walking around them, an
// obstacle that switches on while it walks, a tappable sprite, a button and a rich-text line.
#include "engine/scene/world.h"

namespace game {

inline constexpr const char* kDemoSceneName = "Demo";
// Kept apart from the game's own scene indices.
inline constexpr int kDemoSceneIndex = 100;

void RegisterDemoScene(eng::World& world);
void BuildDemoScene(eng::World& world);

}  // namespace game
