// Path queries on each shipped world's mesh as it ships, with the nodes of every zone standing:
// the median and p90 of a query between two random points within 60 of the centre, the square
// the played world-1 query bench draws from (goal: median at most 30 microseconds).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/nav/detour_nav.h"
#include "engine/nav/nav_path.h"
#include "game/world/layout_navigation.h"
#include "game/world/node_templates.h"
#include "game/world/world_layout.h"

namespace {

void BM_PathQueryWorldLayout(benchmark::State& state) {
    const std::string path =
        std::string(VILLAGE_CONTENT_DIR) + "/worlds/world" + std::to_string(state.range(0)) + ".json";
    const game::World_Layout_Result r = game::LoadWorldLayout(path);
    std::unique_ptr<eng::DetourNav> nav =
        r.ok() ? eng::DetourNav::Build(game::NavGroundOf(r.layout), {}, nullptr, {}, game::ShippedNavTilesPath(path))
               : nullptr;
    if (!nav) {
        state.SkipWithError("no mesh for the layout");
        return;
    }
    for (const game::Layout_Zone& z : r.layout.zones)
        for (const game::Layout_Marker& m : z.markers) nav->AddObstacle(game::NodeObstacleShape(m.position));
    nav->Commit();
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-60, 60);
    std::vector<std::pair<eng::Vec3, eng::Vec3>> pairs;
    eng::Vec3 a, b;
    while (pairs.size() < 512)
        if (nav->FindNearest({pos(rng), 0, pos(rng)}, 0.5f, a) && nav->FindNearest({pos(rng), 0, pos(rng)}, 0.5f, b))
            pairs.push_back({a, b});
    eng::NavPath route;
    std::vector<double> micros;
    std::size_t next = 0;
    for (auto _ : state) {
        const auto& [from, to] = pairs[next++ % pairs.size()];
        const auto start = std::chrono::steady_clock::now();
        nav->FindPath(from, to, route);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        benchmark::DoNotOptimize(route.corners().data());
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p90_us"] = micros[micros.size() * 9 / 10];
}
BENCHMARK(BM_PathQueryWorldLayout)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
