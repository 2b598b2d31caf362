// The layout check on a shipped world: the navigation mesh of its ground and a path from the
// King to every place. CI runs it once per world, so it has to stay within a few seconds.
#include <benchmark/benchmark.h>

#include <string>

#include "game/world/world_layout.h"
#include "game/world/world_layout_check.h"

namespace {

void BM_CheckWorldLayout(benchmark::State& state) {
    const int world = static_cast<int>(state.range(0));
    game::World_Layout_Result r =
        game::LoadWorldLayout(std::string(VILLAGE_CONTENT_DIR) + "/worlds/world" + std::to_string(world) + ".json");
    if (!r.ok()) {
        state.SkipWithError(r.error.c_str());
        return;
    }
    std::size_t places = r.layout.sites.size() + r.layout.specialPlaces.size() + r.layout.bosses.size();
    for (const auto& z : r.layout.zones) places += z.markers.size();
    for (auto _ : state) benchmark::DoNotOptimize(game::CheckWorldLayout(r.layout));
    state.counters["places"] = static_cast<double>(places);
}
BENCHMARK(BM_CheckWorldLayout)->DenseRange(1, 3)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
