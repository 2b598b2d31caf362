#pragma once
// The engine demo ("village --demo"): a ground with obstacles, a unit walking around them, an
// obstacle that switches on while it walks, a tappable sprite, a button and a rich-text line,
// fog over the far end that the unit clears around itself, and a camera the player drags and
// zooms (mouse wheel).
#include "engine/scene/world.h"

namespace demo {

inline constexpr const char* kDemoSceneName = "Demo";
// Kept apart from the game's own scene indices.
inline constexpr int kDemoSceneIndex = 100;

struct DemoOptions {
    // Walking units; the first one raises the wall, the others walk beside it (for benchmarks).
    int walkers = 1;
};

void RegisterDemoScene(eng::World& world);
void BuildDemoScene(eng::World& world, const DemoOptions& options = {});

}  // namespace demo
