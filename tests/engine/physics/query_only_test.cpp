// A query-only collider that moves is read not at each frame's sync but by the first query that
// may find it: a walker's tap point carried many frames, then looked for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "support/driver.h"

using namespace eng;
using testing_support::Driver;

namespace {

constexpr int kFogLayer = 9;

// A walker carrying a query-only tap point and a fog object on a layer of its own beside its road.
class QueryOnlyTest : public ::testing::Test {
protected:
    QueryOnlyTest() {
        World& w = d.world();
        walker = &w.CreateEntity("walker");
        Entity& t = w.CreateEntity("tap", &walker->transform());
        t.transform().SetLocalPosition({0, 1, 0});
        tap = &t.AddComponent<SphereCollider>();
        tap->SetRadius(0.5f);
        tap->SetQueryOnly(true);
        Entity& fog = w.CreateEntity("fog");
        fog.SetLayer(kFogLayer);
        fog.transform().SetPosition({0, 0, 3});
        fog.AddComponent<SphereCollider>();
        d.Frames(1);
    }
    Physics& physics() { return d.world().Service<Physics>(); }
    // Steps the walker along x a frame at a time; each frame a fog query asks, as walking workers'
    // reveals do, and must find nothing of the walker's.
    void Walk(float from, float to) {
        for (float x = from; x <= to; x += 0.25f) {
            walker->transform().SetPosition({x, 0, 0});
            d.Frames(1);
            const V found = Names(physics().OverlapSphere({x, 1, 0}, 4, 1u << kFogLayer));
            EXPECT_EQ(found, x <= 3 ? V{"fog"} : V{}) << x;
        }
    }
    static std::vector<std::string> Names(const std::vector<Collider*>& found) {
        std::vector<std::string> out;
        for (Collider* c : found) out.push_back(c->entity().name());
        return out;
    }
    std::vector<std::string> HitsDownAt(float x, std::uint32_t mask = kAllLayers) {
        std::vector<std::string> out;
        for (const RaycastHit& h : physics().RaycastAll({{x, 10, 0}, {0, -1, 0}}, 100, mask))
            out.push_back(h.collider->entity().name());
        return out;
    }
    using V = std::vector<std::string>;
    Driver d;
    Entity* walker = nullptr;
    SphereCollider* tap = nullptr;
};

TEST_F(QueryOnlyTest, ATapPointCarriedManyFramesIsFoundWhereItNowStandsAndNowhereElse) {
    Walk(0, 12);
    // Where it was read last and where it stands: every kind of query sees only the latter.
    EXPECT_TRUE(HitsDownAt(0).empty());
    EXPECT_EQ(HitsDownAt(12), V{"tap"});
    EXPECT_TRUE(HitsDownAt(12, 1u << kFogLayer).empty());
    EXPECT_EQ(Names(physics().OverlapSphere({12, 1, 0}, 0.1f, kAllLayers, Triggers::Ignore)), V{"tap"});
    EXPECT_TRUE(physics().OverlapSphere({0, 1, 0}, 0.1f).empty());
    // Read by those queries, it is told of its next move again.
    Walk(12.25f, 14);
    EXPECT_EQ(HitsDownAt(14), V{"tap"});
    // Its shape read straight away is the one it stands in.
    Walk(14.25f, 16);
    EXPECT_FLOAT_EQ(tap->worldShape().a.x, 16);
}

TEST_F(QueryOnlyTest, ALayerChangedWhileUnreadIsTheOneQueriesFilterBy) {
    Walk(0, 5);
    tap->entity().SetLayer(kFogLayer);
    d.Frames(1);
    // Not read since it walked, it is found on its new layer where it stands.
    EXPECT_EQ(Names(physics().OverlapSphere({5, 1, 0}, 0.1f, 1u << kFogLayer)), V{"tap"});
    EXPECT_TRUE(HitsDownAt(5, 1u << 0).empty());
    tap->entity().SetLayer(0);
    Walk(5.25f, 8);
    EXPECT_EQ(HitsDownAt(8, 1u << 0), V{"tap"});
}

}  // namespace
