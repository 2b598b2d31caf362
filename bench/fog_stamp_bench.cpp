// A revealer's stamps on the fog's shade: a walk of discs half a unit apart, as a hired worker's
// revealer stamps along its way. Arg 0: over fog never cleared (a fresh shade each pass, made
// outside the timing); arg 1: the same walk again over its own trail, where nearly every pixel
// the discs reach is clear already or on an old rim that stays as it is; arg 2: over ground wide
// discs cleared first, as a grown village's workers walk where the nodes' revealers cleared it.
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

// Wide discs along the walk, as the nodes' revealers clear the ground under a grown village.
void ClearUnderWalk(game::Fog_Of_War_Shade& shade) {
    for (float x = -60; x <= 60; x += 5) shade.Reveal({x, 0, 6}, 14);
}

void BM_FogStampWalk(benchmark::State& state) {
    const bool fresh = state.range(0) == 0;
    auto world = std::make_unique<eng::World>();
    game::Fog_Of_War_Shade* shade = &MakeShade(*world);
    if (state.range(0) == 1) Walk(*shade);
    if (state.range(0) == 2) ClearUnderWalk(*shade);
    for (auto _ : state) {
        if (fresh) {
            state.PauseTiming();
            world = std::make_unique<eng::World>();
            shade = &MakeShade(*world);
            state.ResumeTiming();
        }
        Walk(*shade);
        benchmark::DoNotOptimize(shade->revision());
    }
    static const char* const kLabels[] = {"over fresh fog", "over its own trail", "over cleared ground"};
    state.SetLabel(kLabels[state.range(0)]);
}
BENCHMARK(BM_FogStampWalk)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
