/*
 * Builds meshes from small grounds through the world's NavMesh service and checks what its path,
 * sample and on-mesh queries answer. Each test starts on the walled ground that SetUp built; a
 * test that builds another ground replaces it, and later queries no longer meet the wall. Expected
 * points are worked out from the edges of the shapes and the agent radius, because the mesh ends
 * that far short of an edge, with some tolerance for where its border really falls.
 */
#include <gtest/gtest.h>

#include "engine/nav/nav_mesh.h"
#include "nav_test_util.h"
#include "support/driver.h"
#include "support/log_capture.h"

using namespace eng;
using nav_test::Box;
using nav_test::Clearance;
using nav_test::GroundDistance;
using testing_support::Driver;

namespace {

// A wall across the middle with a gap at the top (z from 4 to 10 is open).
const NavShape kWall = Box(0, -3, 1, 14);

class NavMeshTest : public ::testing::Test {
protected:
    void SetUp() override {
        NavGround ground = NavGround::FromRect(nav_test::TestArea());
        ground.staticShapes.push_back(kWall);
        // A fatal failure here makes the test body be skipped, so no test queries a mesh that was
        // not built.
        ASSERT_TRUE(mesh().Build(ground));
    }
    NavMesh& mesh() { return d.world().Service<NavMesh>(); }
    Driver d;
    NavPath path;
};

TEST_F(NavMeshTest, PathGoesRoundAStaticShapeKeepingTheAgentRadius) {
    EXPECT_EQ(mesh().CalculatePath({-10, 0, 0}, {10, 0, 0}, path), NavPathStatus::Complete);
    // A path of two corners would run straight through the wall. Stopping here also keeps front()
    // and back() off an empty list.
    ASSERT_GE(path.corners().size(), 3u);
    EXPECT_LT(GroundDistance(path.corners().front(), {-10, 0, 0}), 0.01f);
    EXPECT_LT(GroundDistance(path.corners().back(), {10, 0, 0}), 0.01f);
    // Round the top of the wall (it ends at z = 4), not through it.
    EXPECT_GE(Clearance(path, kWall), mesh().settings().agentRadius - 0.25f);
    for (Vec3 c : path.corners()) EXPECT_EQ(c.y, 0);
    // The shortest way round the bare wall touches its top at (0, 4): two legs of sqrt(116), about
    // 21.5 in all. The agent radius pushes the path further out, so it must be longer.
    EXPECT_GT(path.Length(), 2 * std::sqrt(10.0f * 10.0f + 4.0f * 4.0f));
}

TEST_F(NavMeshTest, StraightPathOnOpenGroundHasJustItsEnds) {
    // The line passes exactly through a corner where four tiles meet.
    EXPECT_EQ(mesh().CalculatePath({-15, 0, -5}, {-5, 0, 5}, path), NavPathStatus::Complete);
    // A corner added merely for crossing from one tile to the next would show up as a third one.
    ASSERT_EQ(path.corners().size(), 2u);
    EXPECT_NEAR(path.Length(), std::sqrt(200.0f), 0.05f);
}

TEST_F(NavMeshTest, EnclosedTargetGivesAPartialPathToTheNearestReachablePoint) {
    NavGround ground = NavGround::FromRect(nav_test::TestArea());
    // A closed ring of boxes around (10, 0), its west side nearest to it.
    for (NavShape s : {Box(11.25f, 4, 6.5f, 1), Box(11.25f, -4, 6.5f, 1), Box(8.5f, 0, 1, 9), Box(14, 0, 1, 9)})
        ground.staticShapes.push_back(s);
    ASSERT_TRUE(mesh().Build(ground));
    // The pocket inside the ring has mesh of its own. Without it the target would be off the mesh
    // and the answer Invalid, not Partial.
    ASSERT_TRUE(mesh().IsOnMesh({10, 0, 0}));

    EXPECT_EQ(mesh().CalculatePath({-10, 0, 0}, {10, 0, 0}, path), NavPathStatus::Partial);
    ASSERT_TRUE(path.found());
    // Ends outside the ring, next to its west side (the search picks a polygon there, not
    // necessarily the one holding the very nearest point).
    EXPECT_NEAR(path.corners().back().x, 8 - mesh().settings().agentRadius, 0.3f);
    EXPECT_NEAR(path.corners().back().z, 0, 0.5f);
}

struct OffMeshCase {
    const char* name;
    Vec3 from, to;
};

TEST_F(NavMeshTest, StartOrTargetOffTheMeshGivesNoCorners) {
    const OffMeshCase cases[] = {
        {"start beyond the ground", {30, 0, 0}, {10, 0, 0}},
        {"target beyond the ground", {-10, 0, 0}, {0, 0, 25}},
        {"target deep inside the wall", {-10, 0, 0}, {0, 0, -5}},
        {"start deep inside the wall", {0, 0, -6}, {10, 0, 0}},
    };
    for (const OffMeshCase& c : cases) {
        path.MutableCorners().push_back({1, 0, 1});  // stale content must go
        EXPECT_EQ(mesh().CalculatePath(c.from, c.to, path), NavPathStatus::Invalid) << c.name;
        EXPECT_TRUE(path.corners().empty()) << c.name;
        EXPECT_EQ(path.Length(), 0) << c.name;
    }
}

struct SampleCase {
    const char* name;
    Vec3 point;
    float maxDistance;
    bool found;
    Vec3 expected;  // when found
};

// The mesh ends at 20 - r in the east, so from x = 20.5 it is 0.5 + r away: a reach of 0.5 misses
// it and 2 finds it. From x = 0.2 inside the wall the east face at 0.5 is nearer than the west one
// at -0.5, so the answer lies at 0.5 + r.
TEST_F(NavMeshTest, SamplePositionFindsTheNearestMeshPointWithinTheDistance) {
    const float r = NavMeshSettings{}.agentRadius;
    const SampleCase cases[] = {
        {"on the mesh, tiny distance", {-5, 0, 2}, 0.01f, true, {-5, 0, 2}},
        {"height of the query ignored", {-5, 3, 2}, 0.01f, true, {-5, 0, 2}},
        {"beyond the east edge", {20.5f, 0, 0}, 2, true, {20 - r, 0, 0}},
        {"beyond the east edge, too far", {20.5f, 0, 0}, 0.5f, false, {}},
        {"inside the wall", {0.2f, 0, -3}, 2, true, {0.5f + r, 0, -3}},
        {"inside the wall, tiny distance", {0.2f, 0, -3}, 0.01f, false, {}},
    };
    for (const SampleCase& c : cases) {
        NavHit hit;
        ASSERT_EQ(mesh().SamplePosition(c.point, c.maxDistance, hit), c.found) << c.name;
        if (!c.found) continue;
        EXPECT_LT(GroundDistance(hit.position, c.expected), 0.25f) << c.name;
        EXPECT_EQ(hit.position.y, 0) << c.name;
        // The distance is measured along the ground: the query at height 3 reports about 0, not 3.
        EXPECT_NEAR(hit.distance, GroundDistance(hit.position, c.point), 1e-4f) << c.name;
    }
}

TEST_F(NavMeshTest, ConcaveOutlineIsWalkedRoundItsInnerCorner) {
    // An L: the square (0..10, 0..10) without its north-east quarter.
    NavGround ground;
    ground.outline = {{0, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 10}, {0, 10}};
    ASSERT_TRUE(mesh().Build(ground));
    EXPECT_FALSE(mesh().IsOnMesh({8, 0, 8}));
    EXPECT_TRUE(mesh().IsOnMesh({8, 0, 2}));

    // The straight line from (8, 2) to (2, 8) runs exactly through the inner corner (5, 5). The
    // agent radius keeps the path off that point, so it bends once and has three corners.
    EXPECT_EQ(mesh().CalculatePath({8, 0, 2}, {2, 0, 8}, path), NavPathStatus::Complete);
    ASSERT_EQ(path.corners().size(), 3u);
    EXPECT_LT(GroundDistance(path.corners()[1], {5, 0, 5}), 1.0f);  // past the inner corner
}

TEST_F(NavMeshTest, BadGroundIsRefusedAndLeavesNoMesh) {
    testing_support::LogCapture log;
    NavGround line;
    line.outline = {{0, 0}, {10, 0}};
    EXPECT_FALSE(mesh().Build(line));
    // SetUp had built a usable mesh, so this shows that a refused build drops the old one too, and
    // queries then answer as they do off the mesh.
    EXPECT_FALSE(mesh().isBuilt());
    EXPECT_FALSE(mesh().IsOnMesh({0, 0, 0}));
    EXPECT_EQ(mesh().CalculatePath({0, 0, 0}, {5, 0, 0}, path), NavPathStatus::Invalid);

    EXPECT_FALSE(mesh().BuildFlat({0, 0, 0, 10}));
    EXPECT_FALSE(mesh().isBuilt());

    NavMeshSettings tooBigTiles;
    tooBigTiles.tileCells = 400;
    // This ground is the plain test area, so only the settings can be the reason for the refusal.
    EXPECT_FALSE(mesh().Build(NavGround::FromRect(nav_test::TestArea()), tooBigTiles));
    // The three messages tie each refusal to its own cause: too few points, an area of no width,
    // and the tile size.
    EXPECT_TRUE(log.Contains("at least 3 finite points"));
    EXPECT_TRUE(log.Contains("flat ground needs an area"));
    EXPECT_TRUE(log.Contains("unusable settings"));
}

}  // namespace
