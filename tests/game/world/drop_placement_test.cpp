#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/nav/nav_mesh.h"
#include "engine/scene/world.h"
#include "game/foundation/drop_keys.h"
#include "game/world/drop_placement.h"
#include "tests/support/driver.h"
#include "tests/support/log_capture.h"

using namespace game;

namespace {

TEST(DropKeys, OnlyXAndZOnAMillimetreGridCount) {
    EXPECT_EQ(ToString(DropKeyOf({12.34567f, 3, -3.5f})), "X_12346_Z_-3500");
    EXPECT_EQ(DropKeyOf({1, 0, 2}), DropKeyOf({1, 9, 2}));                     // height is not part of it
    EXPECT_EQ(DropKeyOf({1.0000001f, 0, 2}), DropKeyOf({1.0000002f, 0, 2}));  // below the grid
    EXPECT_NE(DropKeyOf({1.001f, 0, 2}), DropKeyOf({1.002f, 0, 2}));
    EXPECT_NE(DropKeyOf({1, 0, 2}), DropKeyOf({2, 0, 1}));
}

class DropPlacementTest : public testing::Test {
protected:
    void SetUp() override { nav().BuildFlat({-20, -20, 40, 40}); }
    eng::NavMesh& nav() { return driver.world().Service<eng::NavMesh>(); }

    testing_support::Driver driver;
    eng::Random random{7};
};

TEST_F(DropPlacementTest, FirstCandidateLiesInTheRingAlongBothAxes) {
    Drop_Placement placement(&nav(), random, 1, 2);
    for (int i = 0; i < 200; ++i) {
        eng::Vec3 p = placement.RandomDropPosition({3, 0.5f, 4}, {});
        EXPECT_GE(std::fabs(p.x - 3), 1);
        EXPECT_LE(std::fabs(p.x - 3), 2);
        EXPECT_GE(std::fabs(p.z - 4), 1);
        EXPECT_LE(std::fabs(p.z - 4), 2);
        EXPECT_EQ(p.y, 0.5f);  // the stand slot's height
    }
}

TEST_F(DropPlacementTest, OuterRangeDoublesEveryFiftyRedraws) {
    // The centre is far off the mesh, so every candidate fails; watch how far they reach.
    Drop_Placement placement(&nav(), random, 1, 2);
    std::vector<float> reach;
    // Each axis draws a float, a side and, on the positive side, a second float; with every draw
    // at 1.0 each candidate takes the positive side at the top of the range.
    random.QueueValues(std::vector<float>(301 * 6, 1.0f));
    bool exhausted = false;
    eng::Vec3 last = placement.RandomDropPosition({500, 0, 500}, {}, &exhausted);
    EXPECT_TRUE(exhausted);                // the last candidate is off the mesh: not usable
    EXPECT_FLOAT_EQ(last.x - 500, 2 * 32);  // doubled after the 50th, 100th .. 250th re-draw
}

TEST_F(DropPlacementTest, PickupsOfABatchKeepApartAndOnTheMesh) {
    Drop_Placement placement(&nav(), random, 0.15f, 0.5f);
    std::vector<eng::Vec3> batch;
    for (int i = 0; i < 6; ++i) {
        eng::Vec3 p = placement.RandomDropPosition({0, 0, 0}, batch);
        EXPECT_FALSE(Drop_Placement::IsDropCloseToOtherDrop(p, batch));
        EXPECT_TRUE(placement.IsOnMesh(p));
        batch.push_back(p);
    }
}

// A search whose spots are all taken in the index must still end, on the mesh near the node.
TEST_F(DropPlacementTest, TakenSpotsEndInTheFallbackNearTheNode) {
    testing_support::LogCapture log;
    Drop_Placement placement(&nav(), random, 0.15f, 0.5f);
    std::set<DropKey> taken;
    int asked = 0;
    auto isTaken = [&](eng::Vec3 q) {
        ++asked;
        return asked <= Drop_Placement::kMaxTakenRedraws + 1 || taken.count(DropKeyOf(q)) != 0;
    };
    eng::Vec3 p = placement.Place([] { return eng::Vec3{2, 0, 2}; }, {2, 0, 2}, {}, isTaken);
    EXPECT_TRUE(placement.IsOnMesh(p));
    EXPECT_LT(eng::Vec3::Distance(p, {2, 0, 2}), 1.0f);
}

TEST_F(DropPlacementTest, NodeOffTheMeshDropsOnTheNearestMeshPoint) {
    Drop_Placement placement(&nav(), random, 0.15f, 0.5f);
    // Its stand slots lie far off the mesh: every ring candidate is off it and the budget runs out.
    eng::Vec3 p = placement.Place([] { return eng::Vec3{500, 0, 500}; }, {21.5f, 0, 0}, {}, [](eng::Vec3) { return false; });
    EXPECT_TRUE(placement.IsOnMesh(p)) << p.x << " " << p.z;
    EXPECT_NEAR(p.x, 20, 0.2f);
}

TEST_F(DropPlacementTest, WithoutAMeshTheSearchStillEnds) {
    nav().Clear();
    Drop_Placement placement(&nav(), random, 0.15f, 0.5f);
    std::set<DropKey> taken;
    for (int i = 0; i < 5; ++i) {
        eng::Vec3 p = placement.Place([] { return eng::Vec3{1, 0, 1}; }, {1, 0, 1}, {},
                                      [&](eng::Vec3 q) { return taken.count(DropKeyOf(q)) != 0; });
        EXPECT_TRUE(taken.insert(DropKeyOf(p)).second) << "spot given twice";
    }
}

}  // namespace
