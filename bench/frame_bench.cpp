// Frame cost of a busy world: entities with one cheap component each, plus routines that wait
// on engine time and do not finish during the run.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/scene/world.h"

namespace {

struct Spinner : eng::Component {
    float angle = 0;
    int woke = 0;
    void OnUpdate() override { angle += 90.0f * eng::Time::Get().deltaTime; }
    eng::Routine Sleep() {
        co_await eng::WaitSeconds(1e9);
        ++woke;
    }
};

void BM_WorldFrame(benchmark::State& state) {
    const int entities = static_cast<int>(state.range(0));
    const int routines = static_cast<int>(state.range(1));
    auto world = std::make_unique<eng::World>();
    for (int i = 0; i < entities; ++i) {
        auto& spinner = world->CreateEntity("spinner").AddComponent<Spinner>();
        // Routines spread over the owners, as game objects each wait on their own.
        if (i < routines) spinner.StartRoutine(spinner.Sleep());
    }
    world->Tick(1.0f / 60.0f);  // starts run here, not in the measured frames

    for (auto _ : state) world->Tick(1.0f / 60.0f);
    state.SetLabel("per frame");
    state.counters["entities"] = entities;
    state.counters["routines"] = routines;
}
BENCHMARK(BM_WorldFrame)->Args({10000, 10000})->Args({1000, 1000})->Unit(benchmark::kMicrosecond);

}  // namespace
