// The path benches' common loop: one query per iteration over a fixed set of trips, timed one
// by one, so the median and p90 say what a typical and a long trip cost (the mean hides both).
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/nav/nav_path.h"

namespace bench {

using Trip = std::pair<eng::Vec3, eng::Vec3>;

// 512 trips between points drawn within 60 of the centre; `snap(point, out)` puts a drawn
// point on the mesh, or says it is off it.
template <class Snap>
std::vector<Trip> DrawTrips(Snap snap) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-60, 60);
    std::vector<Trip> trips;
    eng::Vec3 a, b;
    while (trips.size() < 512)
        if (snap(eng::Vec3{pos(rng), 0, pos(rng)}, a) && snap(eng::Vec3{pos(rng), 0, pos(rng)}, b))
            trips.push_back({a, b});
    return trips;
}

// `find(from, to, path)` is the query timed.
template <class Find>
void TimePathQueries(benchmark::State& state, const std::vector<Trip>& trips, Find find) {
    eng::NavPath path;
    std::vector<double> micros;
    std::size_t next = 0;
    for (auto _ : state) {
        const auto& [from, to] = trips[next++ % trips.size()];
        const auto start = std::chrono::steady_clock::now();
        find(from, to, path);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        benchmark::DoNotOptimize(path.corners().data());
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p90_us"] = micros[micros.size() * 9 / 10];
}

}  // namespace bench
