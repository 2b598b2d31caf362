// Headless frame cost of the demo scene scaled to 500 walking units (goal: under 1 ms a frame),
// the wall switching on and off under them as in the demo. Besides the mean, the slowest frame
// and the 99th percentile show whether the replans after a switch pile into one frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/scene/world.h"
#include "app/demo/demo_scene.h"
#include "app/demo/demo_walker.h"
#include "support/driver.h"

namespace {

void BM_DemoFrame(benchmark::State& state) {
    const int walkers = static_cast<int>(state.range(0));
    testing_support::Driver driver;
    eng::World& world = driver.world();
    world.scenes().Register(demo::kDemoSceneIndex, demo::kDemoSceneName,
                            [walkers](eng::World& w) { demo::BuildDemoScene(w, {walkers}); });
    world.scenes().Load(demo::kDemoSceneName);
    driver.Frames(60);  // built, started, first paths planned

    const std::vector<demo::DemoWalker*> units = world.FindAll<demo::DemoWalker>();
    auto plans = [&] {
        int n = 0;
        for (const demo::DemoWalker* w : units) n += w->plans();
        return n;
    };
    std::vector<double> micros;
    int planned = plans(), mostPlans = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        driver.Frames(1);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        const int now = plans();
        mostPlans = std::max(mostPlans, now - planned);
        planned = now;
        state.ResumeTiming();
    }
    std::sort(micros.begin(), micros.end());
    state.counters["walkers"] = walkers;
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["max_us"] = micros.back();
    state.counters["max_plans"] = mostPlans;  // in one frame
}
BENCHMARK(BM_DemoFrame)->Arg(1)->Arg(500)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace
