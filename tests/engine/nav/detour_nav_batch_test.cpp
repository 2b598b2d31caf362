// Many obstacles committed at once (as a load or a zone opening does) carve the mesh as the same
// obstacles committed one at a time: the same ground walkable everywhere, the same paths. (The
// tiles' bytes are not compared: the links between polygons take slots in the order tiles were
// rebuilt.)
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/nav/detour_nav.h"
#include "engine/nav/nav_tile_builder.h"
#include "nav_test_util.h"

using namespace eng;

namespace {

// 13 x 13 tiles, crowded like an outer zone: far more obstacles than the tile cache takes in
// one go, many across tile edges, cylinders, boxes and turned boxes.
const Rect kGround{-60, -60, 120, 120};
constexpr int kObstacles = 1100;

std::vector<NavShape> Crowd() {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> pos(-59, 59), size(0.4f, 2.5f), yaw(0, 180);
    std::vector<NavShape> shapes;
    for (int i = 0; i < kObstacles; ++i) {
        const Vec3 at{pos(rng), 0, pos(rng)};
        if (i % 3 == 0)
            shapes.push_back({NavShapeKind::Cylinder, at, {size(rng), 2, size(rng)}, 0});
        else
            shapes.push_back(nav_test::Box(at.x, at.z, size(rng), size(rng), i % 3 == 1 ? 0.0f : yaw(rng)));
    }
    return shapes;
}

std::vector<std::pair<Vec3, Vec3>> Trips() {
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> pos(-59, 59);
    std::vector<std::pair<Vec3, Vec3>> trips;
    for (int i = 0; i < 60; ++i) trips.push_back({{pos(rng), 0, pos(rng)}, {pos(rng), 0, pos(rng)}});
    return trips;
}

void ExpectSameMesh(DetourNav& batched, DetourNav& oneByOne) {
    int differ = 0, walkable = 0;
    for (float x = -60; x <= 60; x += 0.4f)
        for (float z = -60; z <= 60; z += 0.4f) {
            Vec3 a, b;
            const bool onA = batched.FindNearest({x, 0, z}, 0.05f, a);
            const bool onB = oneByOne.FindNearest({x, 0, z}, 0.05f, b);
            walkable += onA;
            differ += onA != onB || (onA && nav_test::GroundDistance(a, b) > 1e-4f);
        }
    EXPECT_EQ(differ, 0);
    EXPECT_GT(walkable, 40000);  // of about 90,000 points: carved, not gone
    for (const auto& [from, to] : Trips()) {
        NavPath a, b;
        EXPECT_EQ(batched.FindPath(from, to, a), oneByOne.FindPath(from, to, b));
        EXPECT_EQ(a.corners(), b.corners());
    }
}

TEST(DetourNavBatchTest, ABatchOfObstaclesCarvesWhatTheSameObstaclesOneByOneDo) {
    const NavGround ground = NavGround::FromRect(kGround);
    auto batched = DetourNav::Build(ground, {});
    auto oneByOne = DetourNav::Build(ground, {});
    ASSERT_TRUE(batched && oneByOne);
    const std::vector<NavShape> shapes = Crowd();
    std::vector<NavObstacleId> batchedIds, oneByOneIds;
    for (const NavShape& s : shapes) {
        batchedIds.push_back(batched->AddObstacle(s));
        oneByOneIds.push_back(oneByOne->AddObstacle(s));
        oneByOne->Commit();
    }
    batched->Commit();
    {
        SCOPED_TRACE("all added");
        ExpectSameMesh(*batched, *oneByOne);
    }
    // Felled in a batch too: every other one gone, and new ones among them.
    for (std::size_t i = 0; i < shapes.size(); i += 2) {
        batched->RemoveObstacle(batchedIds[i]);
        oneByOne->RemoveObstacle(oneByOneIds[i]);
        oneByOne->Commit();
    }
    // One on every inner tile corner: each touches four tiles, more tiles in all than the tile
    // cache queues at once.
    const NavTileGrid grid = NavTileGrid::For(kGround, {});
    for (int tz = 1; tz < grid.tilesZ; ++tz)
        for (int tx = 1; tx < grid.tilesX; ++tx) {
            const NavShape s = nav_test::Box(grid.originX + tx * grid.tileSize, grid.originZ + tz * grid.tileSize, 1, 1);
            batched->AddObstacle(s);
            oneByOne->AddObstacle(s);
            oneByOne->Commit();
        }
    batched->Commit();
    SCOPED_TRACE("half removed, the tile corners added");
    ExpectSameMesh(*batched, *oneByOne);
}

}  // namespace
