#include "game/scenes/scenes.h"

#include "game/scenes/loading_scene.h"

namespace game {

void RegisterScenes(eng::World& world) {
    world.scenes().Register(0, kLoadingSceneName, [](eng::World& w) { BuildLoadingScene(w); });
    world.scenes().Register(1, kPlaySceneName, [](eng::World& w) { w.CreateEntity("Play_Scene"); });
}

}  // namespace game
