#include <gtest/gtest.h>

#include <cstdint>
#include <cmath>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "support/driver.h"
#include "support/case_name.h"

using namespace eng;
using testing_support::Driver;

namespace {

std::vector<std::string> Names(const std::vector<Collider*>& found) {
    std::vector<std::string> out;
    for (Collider* c : found) out.push_back(c->entity().name());
    return out;
}

// A small scene: a sphere, a turned box on layer 9, a lying trigger capsule on layer 3, a
// sphere under a scaled parent, and a switched-off box.
class OverlapScene : public ::testing::Test {
protected:
    OverlapScene() {
        World& w = d.world();
        w.CreateEntity("a").AddComponent<SphereCollider>().SetRadius(1);

        Entity& b = w.CreateEntity("b");
        b.SetLayer(9);
        b.transform().SetPosition({5, 0, 0});
        b.transform().SetEulerAngles({0, 45, 0});
        b.AddComponent<BoxCollider>().SetSize({2, 2, 2});

        Entity& c = w.CreateEntity("c");
        c.SetLayer(3);
        c.transform().SetPosition({0, 0, 6});
        auto& capsule = c.AddComponent<CapsuleCollider>();
        capsule.SetAxis(CapsuleCollider::Axis::X);
        capsule.SetHeight(4);
        capsule.SetTrigger(true);

        Entity& parent = w.CreateEntity("parent");
        parent.transform().SetPosition({10, 0, 0});
        parent.transform().SetLocalScale(2);
        Entity& child = w.CreateEntity("d", &parent.transform());
        child.transform().SetLocalPosition({1, 0, 0});
        child.AddComponent<SphereCollider>();

        w.CreateEntity("e").AddComponent<BoxCollider>().SetEnabled(false);
        d.Frames(1);
    }
    Physics& physics() { return d.world().Service<Physics>(); }
    Driver d;
};

struct QueryCase {
    const char* name;
    std::function<std::vector<Collider*>(Physics&)> query;
    std::vector<std::string> expected;
};

class OverlapQueries : public OverlapScene, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(OverlapQueries, FindTheRightCollidersInCreationOrder) {
    EXPECT_EQ(Names(GetParam().query(physics())), GetParam().expected) << GetParam().name;
}

using V = std::vector<std::string>;
INSTANTIATE_TEST_SUITE_P(
    Cases, OverlapQueries,
    ::testing::Values(
        QueryCase{"small sphere at origin", [](Physics& p) { return p.OverlapSphere({0, 0, 0}, 0.1f); }, V{"a"}},
        QueryCase{"sphere between a and b", [](Physics& p) { return p.OverlapSphere({2.5f, 0, 0}, 1.6f); },
                  V{"a", "b"}},
        QueryCase{"layer 9 only", [](Physics& p) { return p.OverlapSphere({2.5f, 0, 0}, 1.6f, 1u << 9); }, V{"b"}},
        QueryCase{"inside the turned corner", [](Physics& p) { return p.OverlapSphere({5, 0, 1.3f}, 0.05f); },
                  V{"b"}},
        QueryCase{"outside the turned side", [](Physics& p) { return p.OverlapSphere({5.9f, 0, 0.9f}, 0.05f); },
                  V{}},
        QueryCase{"box on the trigger", [](Physics& p) { return p.OverlapBox({0, 0, 6}, {0.2f, 0.2f, 0.2f}); },
                  V{"c"}},
        QueryCase{"triggers ignored",
                  [](Physics& p) {
                      return p.OverlapBox({0, 0, 6}, {0.2f, 0.2f, 0.2f}, 0, kAllLayers, Triggers::Ignore);
                  },
                  V{}},
        QueryCase{"capsule lies along x", [](Physics& p) { return p.OverlapBox({1.9f, 0, 6}, {0.1f, 0.1f, 0.1f}); },
                  V{"c"}},
        QueryCase{"capsule query through a", [](Physics& p) { return p.OverlapCapsule({0, 0, -3}, {0, 0, 3}, 0.5f); },
                  V{"a"}},
        QueryCase{"child sphere is scaled", [](Physics& p) { return p.OverlapSphere({11.05f, 0, 0}, 0.1f); },
                  V{"d"}},
        QueryCase{"everything", [](Physics& p) { return p.OverlapSphere({0, 0, 0}, 100); }, V{"a", "b", "c", "d"}},
        QueryCase{"layers 3 and 9", [](Physics& p) { return p.OverlapSphere({0, 0, 0}, 100, (1u << 3) | (1u << 9)); },
                  V{"b", "c"}}),
    testing_support::CaseName<QueryCase>);

TEST_F(OverlapScene, SwitchingOffAndDeactivatingHideColliders) {
    Entity& a = *d.world().FindEntity("a");
    a.GetComponent<SphereCollider>()->SetEnabled(false);
    EXPECT_TRUE(physics().OverlapSphere({0, 0, 0}, 0.1f).empty());
    a.GetComponent<SphereCollider>()->SetEnabled(true);
    EXPECT_EQ(Names(physics().OverlapSphere({0, 0, 0}, 0.1f)), V{"a"});
    a.SetActive(false);
    EXPECT_TRUE(physics().OverlapSphere({0, 0, 0}, 0.1f).empty());
    Entity* e = d.world().FindEntity("e");
    ASSERT_NE(e, nullptr);
    e->GetComponent<BoxCollider>()->SetEnabled(true);
    EXPECT_EQ(Names(physics().OverlapSphere({0, 0, 0}, 0.1f)), V{"e"});
}

// A layer or trigger change tells the colliders as a move does, with nothing moved: the filters
// look at what was read then.
TEST_F(OverlapScene, ALayerOrTriggerChangedWithoutAMoveIsWhatTheFiltersSee) {
    Entity& a = *d.world().FindEntity("a");
    a.SetLayer(9);
    d.Frames(1);
    EXPECT_EQ(Names(physics().OverlapSphere({0, 0, 0}, 100, 1u << 9)), (V{"a", "b"}));
    EXPECT_TRUE(physics().OverlapSphere({0, 0, 0}, 0.1f, 1u << 0).empty());
    a.GetComponent<SphereCollider>()->SetTrigger(true);
    EXPECT_EQ(Names(physics().OverlapSphere({0, 0, 0}, 100, 1u << 9, Triggers::Ignore)), V{"b"});
    EXPECT_EQ(Names(physics().OverlapSphere({0, 0, 0}, 100, 1u << 9)), (V{"a", "b"}));
}

TEST_F(OverlapScene, RandomPointStaysInsideTheTurnedBox) {
    auto& box = *d.world().FindEntity("b")->GetComponent<BoxCollider>();
    Random random(7);
    for (int i = 0; i < 200; ++i) EXPECT_TRUE(box.worldShape().Contains(box.RandomPoint(random)));
    // The ends of the unit range reach the box's corners; x, y and z are drawn in that order.
    random.QueueValues({1, 1, 1});
    Vec3 corner = box.RandomPoint(random);
    EXPECT_NEAR(Vec3::Distance(corner, {5, 0, 0}), std::sqrt(3.0f), 1e-4);
    EXPECT_NEAR(corner.y, 1, 1e-5);
    random.QueueValues({0.5f, 0.5f, 0.5f});
    Vec3 centre = box.RandomPoint(random);
    EXPECT_NEAR(Vec3::Distance(centre, {5, 0, 0}), 0, 1e-5);
}

// Random colliders of every shape, a few huge, and queries checked against a test of every one.
struct Grid_Check {
    Driver d;
    World& w = d.world();
    std::uint32_t seed = 12345;
    std::vector<Collider*> all;

    float rnd(float lo, float hi) {
        seed = seed * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    }
    void Spawn(int i, float reach) {
        Entity& e = w.CreateEntity("c" + std::to_string(i));
        e.SetLayer(i % 4);
        e.transform().SetPosition({rnd(-reach, reach), rnd(-2, 2), rnd(-reach, reach)});
        e.transform().SetEulerAngles({0, rnd(0, 360), 0});
        Collider* c = nullptr;
        if (i % 3 == 0) {
            auto& sphere = e.AddComponent<SphereCollider>();
            sphere.SetRadius(rnd(0.2f, 2));
            c = &sphere;
        } else if (i % 3 == 1) {
            auto& box = e.AddComponent<BoxCollider>();
            box.SetSize({rnd(0.2f, 3), 1, rnd(0.2f, 3)});
            c = &box;
        } else {
            c = &e.AddComponent<CapsuleCollider>();
        }
        if (i % 97 == 0) e.transform().SetLocalScale(40);  // a few huge ones
        all.push_back(c);
    }
    // Every mask and trigger filter in turn: one layer, two, all.
    void ExpectQueriesAgree(int queries, float reach) {
        std::vector<Collider*> found;
        for (int q = 0; q < queries; ++q) {
            Vec3 at{rnd(-reach, reach), rnd(-2, 2), rnd(-reach, reach)};
            std::uint32_t mask = q % 5 == 0 ? (1u << (q % 4)) : (q % 5 == 1 ? 0b1010u : kAllLayers);
            const Triggers triggers = q % 2 == 0 ? Triggers::Include : Triggers::Ignore;
            Shape shape = q % 3 == 0   ? Shape::Sphere(at, rnd(0.1f, 6))
                          : q % 3 == 1 ? Shape::Box(at, {rnd(0.1f, 4), 1, rnd(0.1f, 4)}, rnd(0, 90))
                                       : Shape::Capsule(at, at + Vec3{rnd(-8, 8), 0, rnd(-8, 8)}, rnd(0.1f, 2));
            w.Service<Physics>().OverlapInto(shape, found, mask, triggers);
            std::vector<Collider*> expected;
            for (Collider* c : all) {
                if (!c->enabled() || !c->entity().activeInHierarchy()) continue;
                if (triggers == Triggers::Ignore && c->isTrigger()) continue;
                int layer = c->entity().layer();
                if ((mask & (1u << layer)) && shape.Overlaps(c->ComputeWorldShape())) expected.push_back(c);
            }
            ASSERT_EQ(found, expected) << "query " << q;
        }
    }
};

// The grid must find exactly what a test of every collider finds, also for colliders that moved,
// appeared mid-frame or span many cells.
// The collider slots grow by an eighth: doubled, the room past 2,048 colliders would be 4,096.
// Every collider made past each step is still found, and a destroyed one's slot is used again.
TEST(OverlapGrid, EveryColliderStaysFoundAsTheSlotsGrowAndFreedSlotsAreReused) {
    Driver d;
    World& w = d.world();
    Physics& physics = w.Service<Physics>();
    constexpr int kCount = 2100;
    std::vector<Entity*> made;
    for (int i = 0; i < kCount; ++i) {
        Entity& e = w.CreateEntity("c" + std::to_string(i));
        e.transform().SetPosition({static_cast<float>(i % 50) * 2, 0, static_cast<float>(i / 50) * 2});
        e.AddComponent<SphereCollider>().SetRadius(0.5f);
        made.push_back(&e);
    }
    d.Frames(1);
    auto all = [&] { return physics.OverlapBox({50, 0, 42}, {60, 5, 60}); };
    std::vector<Collider*> found = all();
    ASSERT_EQ(found.size(), std::size_t{kCount});
    for (int i = 0; i < kCount; ++i) EXPECT_EQ(&found[i]->entity(), made[i]) << i;

    const std::size_t room = physics.slotRoom();
    for (int i = 0; i < kCount; i += 2) w.Destroy(*made[i]);
    d.Frames(1);
    for (int i = 0; i < kCount / 2; ++i) w.CreateEntity("again").AddComponent<SphereCollider>().SetRadius(0.5f);
    d.Frames(1);
    EXPECT_EQ(physics.slotRoom(), room);
    EXPECT_EQ(all().size(), std::size_t{kCount});
}

// A collider's moves reach the physics through a listener its slot keeps, in pages of slots that
// never move: walkers in every page are found where they went, a collider removed from an entity
// that walks on hears no more of it, and the newcomer in its slot is followed from its own.
TEST(OverlapGrid, MovesAreSeenInEverySlotPageAndNoMoreOnceTheColliderIsRemoved) {
    Driver d;
    World& w = d.world();
    Physics& physics = w.Service<Physics>();
    constexpr int kCount = 2100;  // past two pages of slots
    std::vector<Entity*> made;
    for (int i = 0; i < kCount; ++i) {
        Entity& e = w.CreateEntity("c");
        e.transform().SetPosition({static_cast<float>(i % 50) * 2, 0, static_cast<float>(i / 50) * 2});
        e.AddComponent<SphereCollider>().SetRadius(0.5f);
        made.push_back(&e);
    }
    d.Frames(1);
    auto onlyAt = [&](Vec3 p, const Entity* expected) {
        const std::vector<Collider*> found = physics.OverlapSphere(p, 0.1f);
        if (!expected) return found.empty();
        return found.size() == 1 && &found[0]->entity() == expected;
    };
    const int walkers[] = {0, 1023, 1024, 2047, 2048, kCount - 1};
    for (int k = 0; k < 6; ++k) {
        Transform& t = made[walkers[k]]->transform();
        const Vec3 from = t.position();
        t.MoveTo({200.0f + 4 * k, 0, 200});
        d.Frames(1);
        EXPECT_TRUE(onlyAt({200.0f + 4 * k, 0, 200}, made[walkers[k]])) << walkers[k];
        EXPECT_TRUE(onlyAt(from, nullptr)) << walkers[k];
    }

    Entity& left = *made[1500];
    w.Destroy(*left.GetComponent<SphereCollider>());
    d.Frames(1);
    left.transform().MoveTo({300, 0, 300});
    d.Frames(1);
    EXPECT_TRUE(onlyAt({300, 0, 300}, nullptr));
    Entity& newcomer = w.CreateEntity("newcomer");
    newcomer.transform().SetPosition({300, 0, 320});
    newcomer.AddComponent<SphereCollider>().SetRadius(0.5f);
    d.Frames(1);
    // Its slot hears nothing of the entity it left: the newcomer standing still is not read again.
    const std::uint64_t searches = physics.pairSearchCount();
    for (int step = 0; step < 3; ++step) {
        left.transform().MoveTo({305.0f + step, 0, 300});
        d.Frames(1);
    }
    EXPECT_EQ(physics.pairSearchCount(), searches);
    EXPECT_TRUE(onlyAt({300, 0, 320}, &newcomer));
    for (int step = 0; step < 3; ++step) {
        left.transform().MoveTo({310.0f + step, 0, 300});
        newcomer.transform().MoveTo({300, 0, 310.0f + step});
        d.Frames(1);
        EXPECT_TRUE(onlyAt({310.0f + step, 0, 300}, nullptr)) << step;
        EXPECT_TRUE(onlyAt({300, 0, 310.0f + step}, &newcomer)) << step;
    }
}

TEST(OverlapGrid, AgreesWithTestingEveryCollider) {
    Grid_Check g;
    for (int i = 0; i < 1500; ++i) g.Spawn(i, 60);
    g.d.Frames(1);
    for (int i = 0; i < 300; ++i) g.all[i]->transform().Translate({g.rnd(-5, 5), 0, g.rnd(-5, 5)});
    g.d.Frames(1);
    for (int i = 1500; i < 1600; ++i) g.Spawn(i, 60);  // mid-frame: not in the grid yet
    g.ExpectQueriesAgree(300, 70);
}

// What the filters see of each slot follows the collider in it: switched off and on, made a
// trigger or not, its entity moved to another layer, destroyed and its slot taken by a new one.
TEST(OverlapGrid, AgreesWhateverEachSlotsColliderBecame) {
    Grid_Check g;
    for (int i = 0; i < 800; ++i) g.Spawn(i, 40);
    g.d.Frames(1);
    int made = 800;
    for (int round = 0; round < 6; ++round) {
        for (std::size_t i = static_cast<std::size_t>(round); i < g.all.size(); i += 7) {
            Collider& c = *g.all[i];
            switch (static_cast<int>(g.rnd(0, 4))) {
                case 0: c.SetEnabled(!c.enabled()); break;
                case 1: c.SetTrigger(!c.isTrigger()); break;
                case 2: c.entity().SetLayer((c.entity().layer() + 1) % 4); break;
                default:
                    g.w.Destroy(c.entity());
                    g.all.erase(g.all.begin() + static_cast<std::ptrdiff_t>(i));
                    break;
            }
        }
        g.d.Frames(1);  // the destroyed ones' slots are free: the new ones take them
        for (int i = 0; i < 40; ++i) g.Spawn(made++, 40);
        if (round % 2 == 1) g.d.Frames(1);
        g.ExpectQueriesAgree(100, 45);
    }
}

// Walkers taking steps of every length: inside their grown bounds (read without binning anew),
// across cells, standing still, and out past the grid's extent. Each frame's queries must find
// them where they now stand.
TEST(OverlapGrid, AgreesAsWalkersStepInsideAndOutOfTheirGrownBounds) {
    Grid_Check g;
    for (int i = 0; i < 600; ++i) g.Spawn(i, 40);
    g.d.Frames(1);
    const float steps[] = {0, 0.01f, 0.05f, 0.3f, 2, 9};
    for (int frame = 0; frame < 30; ++frame) {
        for (std::size_t i = 0; i < 150; ++i) {
            const float step = steps[(i + static_cast<std::size_t>(frame)) % std::size(steps)];
            // A third drift outwards, past the grid's extent by the last frames.
            const float out = i % 3 == 0 ? 2.0f : 0.0f;
            g.all[i]->transform().Translate({g.rnd(-step, step) + out, 0, g.rnd(-step, step) + out});
        }
        g.d.Frames(1);
        g.ExpectQueriesAgree(40, 60);
    }
}

// Colliders that come wave by wave into a known area, each wave doubling them (so the grid is
// kept rather than laid out again), a later one spread past the area, must all be found.
TEST(OverlapGrid, AgreesAsWavesFillAKnownArea) {
    Grid_Check g;
    g.w.Service<Physics>().ExpectArea({{-60, 0, -60}, {60, 0, 60}});
    int made = 0;
    for (const auto& [count, reach] : std::vector<std::pair<int, float>>{{20, 10}, {60, 25}, {200, 45}, {500, 60}, {300, 90}}) {
        for (int i = 0; i < count; ++i) g.Spawn(made++, reach);
        g.d.Frames(1);
        g.ExpectQueriesAgree(120, reach + 10);
    }
}

}  // namespace
