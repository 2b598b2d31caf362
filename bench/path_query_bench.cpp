// Path queries on each shipped world's mesh as it ships, with the nodes of every zone standing:
// the median and p90 of a query between two random points within 60 of the centre, the square
// the played world-1 query bench draws from (goal: median at most 30 microseconds).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/nav/detour_nav.h"
#include "game/world/layout_navigation.h"
#include "game/world/node_templates.h"
#include "game/world/world_layout.h"
#include "path_timing.h"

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
    const std::vector<bench::Trip> trips =
        bench::DrawTrips([&](eng::Vec3 p, eng::Vec3& out) { return nav->FindNearest(p, 0.5f, out); });
    bench::TimePathQueries(state, trips, [&](eng::Vec3 from, eng::Vec3 to, eng::NavPath& route) {
        nav->FindPath(from, to, route);
    });
}
BENCHMARK(BM_PathQueryWorldLayout)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
