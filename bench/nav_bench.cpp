// Navigation: path computation on a 200 x 200 map with 500 switchable obstacles
// (goal: median under 100 microseconds a path), the cost of switching one obstacle, of a frame
// with nothing switched, and of building the mesh.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_obstacle.h"
#include "support/driver.h"

using namespace eng;

namespace {

// Four benchmarks share one scene, built on first use, so each starts from the obstacles and mesh
// the previous one left. The scene places its obstacles, builds the mesh and only then draws start
// and end points, since those are sampled from the mesh. The path benchmark times each query
// itself to get percentiles, while the others report the library's own timing.
constexpr float kMapSize = 200;
constexpr int kObstacles = 500;
constexpr int kPairs = 1000;

struct NavScene {
    testing_support::Driver driver;
    std::vector<NavObstacle*> obstacles;
    std::vector<std::pair<Vec3, Vec3>> pairs;

    NavScene() {
        std::mt19937 rng(7);
        // Centres stay 2 units inside the border, from -98 to 98 on both axes.
        std::uniform_real_distribution<float> pos(-kMapSize / 2 + 2, kMapSize / 2 - 2), size(1, 4), yaw(0, 180);
        for (int i = 0; i < kObstacles; ++i) {
            Entity& e = driver.world().CreateEntity("obstacle");
            e.transform().SetPosition({pos(rng), 0, pos(rng)});
            const bool box = i % 2 == 0;
            if (box) e.transform().SetEulerAngles({0, yaw(rng), 0});
            obstacles.push_back(&e.AddComponent<NavObstacle>(box ? NavShapeKind::Box : NavShapeKind::Cylinder,
                                                             Vec3{size(rng), 2, size(rng)}));
        }
        mesh().Build(NavGround::FromRect({-kMapSize / 2, -kMapSize / 2, kMapSize, kMapSize}));
        NavHit a, b;
        // Both ends must lie within 0.01 of the mesh, and if either misses, the whole pair is
        // drawn again. The loop ends only at 1000 pairs, so it relies on the ground keeping open
        // space.
        while (pairs.size() < kPairs)
            if (mesh().SamplePosition({pos(rng), 0, pos(rng)}, 0.01f, a) &&
                mesh().SamplePosition({pos(rng), 0, pos(rng)}, 0.01f, b))
                pairs.push_back({a.position, b.position});
    }
    NavMesh& mesh() { return driver.world().Service<NavMesh>(); }
};

NavScene& Scene() {
    static auto scene = std::make_unique<NavScene>();
    return *scene;
}

void ReportMedian(benchmark::State& state, std::vector<double>& micros) {
    // Sorts the caller's samples in place and needs at least one. With 1000 samples the counters
    // read indices 500 and 900.
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p90_us"] = micros[micros.size() * 9 / 10];
}

void BM_NavPath200x200With500Obstacles(benchmark::State& state) {
    NavScene& scene = Scene();
    NavPath path;
    std::vector<double> micros;
    size_t next = 0, partial = 0;
    for (auto _ : state) {
        const auto& [from, to] = scene.pairs[next++ % scene.pairs.size()];
        const auto start = std::chrono::steady_clock::now();
        scene.mesh().CalculatePath(from, to, path);
        // The clock is read before the vector grows, so a reallocation never counts towards a
        // sample.
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        benchmark::DoNotOptimize(path.corners().data());
        partial += path.status() != NavPathStatus::Complete;
    }
    ReportMedian(state, micros);
    state.counters["not_complete"] = static_cast<double>(partial) / micros.size();
}
BENCHMARK(BM_NavPath200x200With500Obstacles)->Unit(benchmark::kMicrosecond);

void BM_NavObstacleSwitchFrame(benchmark::State& state) {
    NavScene& scene = Scene();
    size_t next = 0;
    for (auto _ : state) {
        NavObstacle& o = *scene.obstacles[next++ % scene.obstacles.size()];
        // Each pass flips one obstacle in turn: the first 500 iterations switch them all off, the
        // next 500 on again. After 750, the first 250 are on and the rest off.
        o.SetEnabled(!o.enabled());
        scene.driver.Frames(1);
    }
    // A run can stop with some obstacles off, so all are enabled again, outside the timed loop,
    // for whichever benchmark uses the scene next.
    for (NavObstacle* o : scene.obstacles) o->SetEnabled(true);
    scene.driver.Frames(1);
}
BENCHMARK(BM_NavObstacleSwitchFrame)->Unit(benchmark::kMicrosecond);

void BM_NavBuild200x200With500Obstacles(benchmark::State& state) {
    NavScene& scene = Scene();
    for (auto _ : state)
        scene.mesh().Build(NavGround::FromRect({-kMapSize / 2, -kMapSize / 2, kMapSize, kMapSize}));
}
BENCHMARK(BM_NavBuild200x200With500Obstacles)->Unit(benchmark::kMillisecond);

// A frame with nothing switched: the service still checks every obstacle for a move.
void BM_NavIdleFrameWith500Obstacles(benchmark::State& state) {
    NavScene& scene = Scene();
    for (auto _ : state) scene.driver.Frames(1);
}
BENCHMARK(BM_NavIdleFrameWith500Obstacles)->Unit(benchmark::kMicrosecond);

}  // namespace
