// A frame's cost against what exists but stands still: objects with a sprite, a trigger and a
// navigation obstacle spread over a map (larger with more objects, so the camera's view holds
// about as many), nested `depth` folders deep, none of them moving. The cost should follow what
// moves (here nothing) and what is in view, not the count or the depth.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

namespace {

void BM_StillObjectsFrame(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    const int depth = static_cast<int>(state.range(1));
    auto world = std::make_unique<eng::World>();
    const float side = 100.0f * std::sqrt(static_cast<float>(objects) / 2000.0f);
    world->Service<eng::NavMesh>().BuildFlat({-side, -side, 2 * side, 2 * side});
    eng::Entity& cam = world->CreateEntity("camera");
    cam.SetTag(eng::Camera::kMainTag);
    cam.AddComponent<eng::Camera>().orthographicSize = 12;
    auto sprite = std::make_shared<eng::Sprite>();
    sprite->rect = {0, 0, 100, 100};
    for (int i = 0; i < objects; ++i) {
        // A chain of folders, each a little off its parent, as zones hold groups of nodes.
        eng::Transform* parent = nullptr;
        for (int d = 0; d < depth; ++d) {
            eng::Entity& folder = world->CreateEntity("folder", parent);
            folder.transform().SetLocalPosition({0.01f, 0, 0.01f});
            parent = &folder.transform();
        }
        eng::Entity& e = world->CreateEntity("object", parent);
        const float u = static_cast<float>(i * 7919 % 10007) / 10007.0f,
                    v = static_cast<float>(i * 104729 % 10009) / 10009.0f;
        e.transform().SetPosition({(u - 0.5f) * side, 0, (v - 0.5f) * side});
        e.AddComponent<eng::SpriteRenderer>(sprite);
        e.AddComponent<eng::SphereCollider>().SetTrigger(i % 2 == 0);
        e.AddComponent<eng::NavObstacle>();
    }
    world->Tick(1.0f / 60.0f);
    world->Tick(1.0f / 60.0f);
    for (auto _ : state) world->Tick(1.0f / 60.0f);
    state.counters["objects"] = objects;
    state.counters["depth"] = depth;
    state.SetLabel("per frame, nothing moving");
}
BENCHMARK(BM_StillObjectsFrame)
    ->Args({2000, 0})
    ->Args({8000, 0})
    ->Args({2000, 8})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
