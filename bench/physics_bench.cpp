// Physics queries on a village-sized map: 10,000 colliders spread over 200 x 200 units.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "support/driver.h"

namespace {

using namespace eng;

struct Lcg {
    std::uint32_t state = 2024;
    float operator()(float lo, float hi) {
        state = state * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};

// Trees, rocks and units: a third spheres, a third boxes, a third capsules; every 50th a trigger.
// They stand within extent of the centre on both axes.
void Populate(World& w, int count, Lcg& rnd, float extent = 100) {
    for (int i = 0; i < count; ++i) {
        Entity& e = w.CreateEntity("c");
        e.SetLayer(i % 8);
        e.transform().SetPosition({rnd(-extent, extent), 0, rnd(-extent, extent)});
        e.transform().SetEulerAngles({0, rnd(0, 360), 0});
        Collider* c = nullptr;
        if (i % 3 == 0) {
            auto& s = e.AddComponent<SphereCollider>();
            s.SetRadius(rnd(0.3f, 0.8f));
            c = &s;
        } else if (i % 3 == 1) {
            auto& b = e.AddComponent<BoxCollider>();
            b.SetSize({rnd(0.5f, 2), 1, rnd(0.5f, 2)});
            c = &b;
        } else {
            c = &e.AddComponent<CapsuleCollider>();
        }
        c->SetTrigger(i % 50 == 0);
    }
}

// Units that walk: capsules, solid.
std::vector<Transform*> AddUnits(World& w, int count, Lcg& rnd, float extent) {
    std::vector<Transform*> units;
    for (int i = 0; i < count; ++i) {
        Entity& e = w.CreateEntity("unit");
        e.transform().SetPosition({rnd(-extent, extent), 0, rnd(-extent, extent)});
        e.AddComponent<CapsuleCollider>();
        units.push_back(&e.transform());
    }
    return units;
}

// Each timed physics phase follows a step of every unit, back and forth.
void WalkBackAndForth(benchmark::State& state, World& w, const std::vector<Transform*>& units) {
    Physics& physics = w.Service<Physics>();
    float step = 0.05f;
    for (auto _ : state) {
        step = -step;
        for (Transform* t : units) t->Translate({step, 0, step});
        physics.OnPhysics(w);
    }
}

// The goal: 1,000 sphere overlaps against 10,000 colliders in under 1 ms all together.
void BM_ThousandSphereOverlaps(benchmark::State& state) {
    testing_support::Driver d;
    Lcg rnd;
    Populate(d.world(), 10000, rnd);
    d.Frames(1);
    Physics& physics = d.world().Service<Physics>();
    std::vector<Vec3> centres;
    for (int i = 0; i < 1000; ++i) centres.push_back({rnd(-100, 100), 0, rnd(-100, 100)});
    std::vector<Collider*> found;
    std::size_t total = 0;
    for (auto _ : state) {
        for (Vec3 c : centres) {
            physics.OverlapInto(Shape::Sphere(c, 1.5f), found);
            total += found.size();
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["hits_per_query"] = static_cast<double>(total) / (1000.0 * state.iterations());
}
BENCHMARK(BM_ThousandSphereOverlaps)->Unit(benchmark::kMicrosecond);

// One vertical ray-all, as a tap casts it.
void BM_TapRayAll(benchmark::State& state) {
    testing_support::Driver d;
    Lcg rnd;
    Populate(d.world(), 10000, rnd);
    d.Frames(1);
    Physics& physics = d.world().Service<Physics>();
    for (auto _ : state) {
        auto hits = physics.RaycastAll({{rnd(-100, 100), 50, rnd(-100, 100)}, {0, -1, 0}}, 500);
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(BM_TapRayAll)->Unit(benchmark::kMicrosecond);

// The per-frame cost: reading 10,000 Transforms, rebuilding the grid, and 200 triggers' contacts.
void BM_PhysicsPhaseOfAFrame(benchmark::State& state) {
    testing_support::Driver d;
    Lcg rnd;
    Populate(d.world(), 10000, rnd);
    d.Frames(1);
    Physics& physics = d.world().Service<Physics>();
    for (auto _ : state) physics.OnPhysics(d.world());
}
BENCHMARK(BM_PhysicsPhaseOfAFrame)->Unit(benchmark::kMicrosecond);

// The same with 500 units walking (capsules that move every frame).
void BM_PhysicsPhaseWithWalkingUnits(benchmark::State& state) {
    testing_support::Driver d;
    Lcg rnd;
    Populate(d.world(), 10000, rnd);
    std::vector<Transform*> units = AddUnits(d.world(), 500, rnd, 100);
    d.Frames(1);
    WalkBackAndForth(state, d.world(), units);
}
BENCHMARK(BM_PhysicsPhaseWithWalkingUnits)->Unit(benchmark::kMicrosecond);

// A village's frame: nearly every collider a trigger (fog bodies, areas), a few walkers, and a
// collider switched off or on every frame (revealers, doors).
void BM_PhysicsPhaseWithWalkersAndSwitches(benchmark::State& state) {
    testing_support::Driver d;
    Lcg rnd;
    Populate(d.world(), 1000, rnd, 30);
    std::vector<Collider*> still = d.world().FindAll<Collider>();
    for (Collider* c : still) c->SetTrigger(true);
    std::vector<Transform*> units = AddUnits(d.world(), 16, rnd, 30);
    d.Frames(1);
    Physics& physics = d.world().Service<Physics>();
    float step = 0.05f;
    std::size_t next = 0;
    for (auto _ : state) {
        step = -step;
        for (Transform* t : units) t->Translate({step, 0, step});
        Collider& c = *still[next++ % still.size()];
        c.SetEnabled(!c.enabled());
        physics.OnPhysics(d.world());
    }
}
BENCHMARK(BM_PhysicsPhaseWithWalkersAndSwitches)->Unit(benchmark::kMicrosecond);

// A fog body: hears the walkers that touch it.
struct Ear : Component {
    void OnTriggerEnter(Collider&) override {}
};

// Walkers crowding a store among the fog bodies of a forest, as a village's workers do: small
// triggers whose entities hear nothing, so each can pair only with a body that hears. The figure
// per walker ("per_walker", seconds) should stay flat from /150 to /300 walkers.
void BM_QuietWalkersCrowdingAmongHearers(benchmark::State& state) {
    testing_support::Driver d;
    Lcg rnd;
    for (int i = 0; i < 4000; ++i) {
        Entity& e = d.world().CreateEntity("fog body");
        e.transform().SetPosition({rnd(-60, 60), 0, rnd(-60, 60)});
        auto& c = e.AddComponent<SphereCollider>();
        c.SetRadius(0.5f);
        c.SetTrigger(true);
        e.AddComponent<Ear>();
    }
    const int count = static_cast<int>(state.range(0));
    std::vector<Transform*> walkers;
    for (int i = 0; i < count; ++i) {
        Entity& e = d.world().CreateEntity("walker");
        e.transform().SetPosition({rnd(-3, 3), 0, rnd(-3, 3)});
        auto& c = e.AddComponent<SphereCollider>();
        c.SetRadius(0.3f);
        c.SetTrigger(true);
        walkers.push_back(&e.transform());
    }
    d.Frames(1);
    WalkBackAndForth(state, d.world(), walkers);
    state.counters["per_walker"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_QuietWalkersCrowdingAmongHearers)->Arg(150)->Arg(300)->Unit(benchmark::kMicrosecond);

// One walker stepping in and out of a trigger every frame among many standing contacts (pairs of
// overlapping triggers that never move): a contact's change costs what changes, so the figure
// stays flat from /1000 to /20000 contacts.
void BM_ContactChangeAmongStillContacts(benchmark::State& state) {
    testing_support::Driver d;
    const int contacts = static_cast<int>(state.range(0));
    for (int i = 0; i < contacts; ++i) {
        const Vec3 at{static_cast<float>(i % 200) * 3, 0, static_cast<float>(i / 200) * 3};
        for (float dx : {0.0f, 0.5f}) {
            Entity& e = d.world().CreateEntity("still");
            e.transform().SetPosition(at + Vec3{dx, 0, 0});
            auto& c = e.AddComponent<SphereCollider>();
            c.SetRadius(0.5f);
            c.SetTrigger(true);
        }
    }
    Entity& walker = d.world().CreateEntity("walker");
    walker.AddComponent<CapsuleCollider>().SetRadius(0.3f);
    walker.transform().SetPosition({1.5f, 0, 0});
    d.Frames(1);
    Physics& physics = d.world().Service<Physics>();
    float step = 1.2f;
    for (auto _ : state) {
        step = -step;
        walker.transform().Translate({step, 0, 0});
        physics.OnPhysics(d.world());
    }
    state.counters["contacts"] = contacts;
}
BENCHMARK(BM_ContactChangeAmongStillContacts)->Arg(1000)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
