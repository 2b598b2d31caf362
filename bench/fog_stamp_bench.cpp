// A revealer's stamps on the fog's shade: a walk of discs half a unit apart, as a hired worker's
// revealer stamps along its way. Arg 0: over fog never cleared (a fresh shade each pass, made
// outside the timing); arg 1: the same walk again over its own trail, where nearly every pixel
// the discs reach is clear already or on an old rim that stays as it is (a grown village's case).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "game/world/fog_of_war_shade.h"
#include "game/world/node_templates.h"

namespace {

constexpr int kSteps = 200;
constexpr float kRadius = 4;

game::Fog_Of_War_Shade& MakeShade(eng::World& world) {
    auto& shade = world.CreateEntity("Fog_Of_War_Shade").AddComponent<game::Fog_Of_War_Shade>();
    shade.Setup(64, game::kFogSortingLayer);
    return shade;
}

void Walk(game::Fog_Of_War_Shade& shade) {
    for (int i = 0; i < kSteps; ++i) shade.Reveal({-50.0f + 0.5f * static_cast<float>(i), 0, 0.3f * static_cast<float>(i % 40)}, kRadius);
}

void BM_FogStampWalk(benchmark::State& state) {
    const bool overTrail = state.range(0) == 1;
    auto world = std::make_unique<eng::World>();
    game::Fog_Of_War_Shade* shade = &MakeShade(*world);
    if (overTrail) Walk(*shade);
    for (auto _ : state) {
        if (!overTrail) {
            state.PauseTiming();
            world = std::make_unique<eng::World>();
            shade = &MakeShade(*world);
            state.ResumeTiming();
        }
        Walk(*shade);
        benchmark::DoNotOptimize(shade->revision());
    }
    state.SetLabel(overTrail ? "over its own trail" : "over fresh fog");
}
BENCHMARK(BM_FogStampWalk)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
