// A unit walking a Detour path around an obstacle switched on while it walks, moved by its own
// code along the corners as the game's units are.
#include <gtest/gtest.h>

#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_obstacle.h"
#include "nav_test_util.h"
#include "support/driver.h"

using namespace eng;
using nav_test::GroundDistance;
using testing_support::Driver;

namespace {

// Plans again whenever the mesh has changed since it last planned, from where it stands.
struct Walker : Component {
    Vec3 target;
    NavPath path;
    std::uint64_t plannedOn = 0;
    float walked = 0;
    int plans = 0;
    void OnUpdate() override {
        NavAgent& agent = *entity().GetComponent<NavAgent>();
        const NavMesh& mesh = world().Service<NavMesh>();
        if (plans == 0 || mesh.version() != plannedOn) {
            agent.Warp(transform().position());
            agent.CalculatePath(target, path);
            plannedOn = mesh.version();
            walked = 0;
            ++plans;
        }
        walked += agent.speed() * Time::Get().deltaTime;
        transform().SetPosition(path.PointAlong(walked));
    }
    bool arrived() const { return GroundDistance(transform().position(), target) < 0.01f; }
};

TEST(NavWalkTest, UnitWalksRoundAnObstacleSwitchedOnMidWay) {
    Driver d;
    ASSERT_TRUE(d.world().Service<NavMesh>().Build(NavGround::FromRect(nav_test::TestArea())));
    Entity& wall = d.world().CreateEntity("wall");
    auto& obstacle = wall.AddComponent<NavObstacle>(NavShapeKind::Box, Vec3{1, 2, 12});
    wall.SetActive(false);

    Entity& unit = d.world().CreateEntity("unit");
    unit.transform().SetPosition({-10, 0, 0});
    unit.AddComponent<NavAgent>().SetSpeed(4);
    auto& walker = unit.AddComponent<Walker>();
    walker.target = {10, 0, 0};

    const float r = d.world().Service<NavMesh>().settings().agentRadius;
    int frames = 0;
    bool switched = false;
    float nearestToWall = 1e9f;
    while (!walker.arrived() && frames < 600) {
        if (!switched && unit.transform().position().x > -4) {
            wall.SetActive(true);
            switched = true;
        }
        d.Frames(1);
        ++frames;
        if (switched) nearestToWall = std::min(nearestToWall, obstacle.WorldShape().GroundDistance(unit.transform().position()));
    }
    ASSERT_TRUE(walker.arrived());
    EXPECT_EQ(walker.plans, 2);  // once at the start, once when the wall came
    EXPECT_GE(nearestToWall, r - 0.25f);
    // Round the wall's end (z = 6 + r) is over a fifth longer than the straight 20 units.
    EXPECT_GT(frames, 60 * 20 / 4 * 1.2f);
}

}  // namespace
