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

class NavAgentTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(mesh().Build(NavGround::FromRect(nav_test::TestArea()))); }
    NavMesh& mesh() { return d.world().Service<NavMesh>(); }
    NavAgent& AddAgent(Vec3 at) {
        Entity& e = d.world().CreateEntity("unit");
        e.transform().SetPosition(at);
        return e.AddComponent<NavAgent>();
    }
    Driver d;
    NavPath path;
};

TEST_F(NavAgentTest, WarpSnapsOntoTheMeshAndReportsWhetherThePointIsOnIt) {
    NavAgent& agent = AddAgent({0, 0, 0});
    EXPECT_TRUE(agent.Warp({5, 1.5f, 5}));
    EXPECT_EQ(agent.position(), (Vec3{5, 0, 5}));
    EXPECT_TRUE(agent.IsOnMesh());

    // Just past the edge: still on the mesh, placed on its border.
    EXPECT_TRUE(agent.Warp({19.9f, 0, 0}));
    EXPECT_LT(agent.position().x, 20 - mesh().settings().agentRadius + 0.05f);

    // Far off: the agent goes there anyway and finds no path from there.
    EXPECT_FALSE(agent.Warp({25, 0, 0}));
    EXPECT_EQ(agent.position(), (Vec3{25, 0, 0}));
    EXPECT_FALSE(agent.IsOnMesh());
    EXPECT_FALSE(agent.CalculatePath({0, 0, 0}, path));
    EXPECT_FALSE(path.found());
}

TEST_F(NavAgentTest, AgentOffTheMeshStepsBackOntoIt) {
    // How wandering units recover: step one unit at a time towards the ground until on it.
    NavAgent& agent = AddAgent({0, 0, 0});
    agent.Warp({26, 0, 3});
    int steps = 0;
    while (!agent.IsOnMesh() && steps < 20) agent.Warp(agent.position() + Vec3{-1, 0, 0}), ++steps;
    EXPECT_EQ(steps, 6);
    EXPECT_TRUE(agent.CalculatePath({0, 0, 0}, path));
}

TEST_F(NavAgentTest, PathStartsAtTheAgentsOwnPositionNotItsEntitys) {
    NavAgent& agent = AddAgent({-10, 0, 0});
    agent.transform().SetPosition({10, 0, 5});  // the unit moved; the agent was not warped
    ASSERT_TRUE(agent.CalculatePath({-10, 0, 5}, path));
    EXPECT_LT(GroundDistance(path.corners().front(), {-10, 0, 0}), 0.01f);
    agent.Warp(agent.transform().position());
    ASSERT_TRUE(agent.CalculatePath({-10, 0, 5}, path));
    EXPECT_LT(GroundDistance(path.corners().front(), {10, 0, 5}), 0.01f);
}

TEST_F(NavAgentTest, DisabledOrInactiveAgentFindsNoPath) {
    NavAgent& agent = AddAgent({-10, 0, 0});
    ASSERT_TRUE(agent.CalculatePath({10, 0, 0}, path));
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.CalculatePath({10, 0, 0}, path));
    EXPECT_FALSE(path.found());
    agent.SetEnabled(true);
    agent.entity().SetActive(false);
    EXPECT_FALSE(agent.CalculatePath({10, 0, 0}, path));
}

TEST_F(NavAgentTest, ObstacleSwitchedOnOverTheAgentPutsItOffTheMesh) {
    NavAgent& agent = AddAgent({3, 0, 3});
    Entity& rock = d.world().CreateEntity("rock");
    rock.transform().SetPosition({3, 0, 3});
    rock.AddComponent<NavObstacle>(NavShapeKind::Cylinder, Vec3{3, 2, 3});
    EXPECT_TRUE(agent.IsOnMesh());
    d.Frames(1);
    EXPECT_FALSE(agent.IsOnMesh());
    EXPECT_FALSE(agent.CalculatePath({-10, 0, 0}, path));
}

// FindsPathTo answers what a path query's found() would, without the search, wherever the
// agent and the target stand: open ground, a walled-in pocket (a partial path), the border,
// off the ground, on an obstacle switched on, and from an agent off the mesh.
TEST_F(NavAgentTest, FindsPathToAgreesWithAFoundPathEverywhere) {
    NavGround ground = NavGround::FromRect(nav_test::TestArea());
    for (NavShape s : {nav_test::Box(11.25f, 4, 6.5f, 1), nav_test::Box(11.25f, -4, 6.5f, 1), nav_test::Box(8.5f, 0, 1, 9),
                       nav_test::Box(14, 0, 1, 9)})
        ground.staticShapes.push_back(s);
    ASSERT_TRUE(mesh().Build(ground));
    Entity& rock = d.world().CreateEntity("rock");
    rock.transform().SetPosition({-6, 0, 2});
    rock.AddComponent<NavObstacle>(NavShapeKind::Cylinder, Vec3{3, 2, 3});
    d.Frames(1);
    int found = 0, missed = 0, partial = 0;
    for (Vec3 from : {Vec3{-10, 0, 0}, Vec3{10, 0, 0}, Vec3{-6, 0, 2}, Vec3{30, 0, 0}}) {
        NavAgent& agent = AddAgent(from);
        for (float x = -23; x <= 23; x += 0.75f)
            for (float z = -12; z <= 12; z += 0.75f) {
                const Vec3 to{x, 0, z};
                const bool searched = agent.CalculatePath(to, path) && path.found();
                ASSERT_EQ(agent.FindsPathTo(to), searched) << from.x << "," << from.z << " to " << x << "," << z;
                ++(searched ? found : missed);
                partial += path.status() == NavPathStatus::Partial;
            }
        agent.SetEnabled(false);
        EXPECT_FALSE(agent.FindsPathTo({0, 0, 0}));
    }
    // Each kind of answer came up, so the agreement is not that of one answer everywhere.
    EXPECT_GT(found, 0);
    EXPECT_GT(missed, 0);
    EXPECT_GT(partial, 0);
}

// The flat plane answers like the Detour mesh wherever there is nothing to walk round.
class FlatOrDetour : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        NavMesh& m = d.world().Service<NavMesh>();
        ASSERT_TRUE(GetParam() ? m.BuildFlat(nav_test::TestArea()) : m.Build(NavGround::FromRect(nav_test::TestArea())));
    }
    Driver d;
};

TEST_P(FlatOrDetour, OpenGroundQueriesAgree) {
    NavMesh& m = d.world().Service<NavMesh>();
    NavPath path;
    EXPECT_EQ(m.CalculatePath({-5, 0, -5}, {5, 0, 5}, path), NavPathStatus::Complete);
    ASSERT_EQ(path.corners().size(), 2u);
    EXPECT_NEAR(path.Length(), std::sqrt(200.0f), 0.01f);
    EXPECT_EQ(m.CalculatePath({-5, 0, -5}, {5, 0, 40}, path), NavPathStatus::Invalid);
    EXPECT_FALSE(path.found());
    NavHit hit;
    EXPECT_TRUE(m.SamplePosition({1, 0, 2}, 0.01f, hit));
    EXPECT_EQ(hit.position, (Vec3{1, 0, 2}));
    EXPECT_FALSE(m.SamplePosition({0, 0, 12}, 1.5f, hit));
    EXPECT_TRUE(m.SamplePosition({0, 0, 12}, 2.5f, hit));
    EXPECT_NEAR(hit.position.z, 10, 0.5f);
    EXPECT_FALSE(m.IsOnMesh({0, 0, 11}));
}

INSTANTIATE_TEST_SUITE_P(Nav, FlatOrDetour, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Flat" : "Detour"; });

struct AlongCase {
    float distance;
    Vec3 expected;
};

TEST(NavPathTest, LengthAndPointsAlongTheCorners) {
    NavPath path;
    EXPECT_EQ(path.Length(), 0);
    EXPECT_EQ(path.PointAlong(3), Vec3{});
    path.MutableCorners() = {{0, 0, 0}, {3, 0, 0}, {3, 0, 4}};
    EXPECT_FLOAT_EQ(path.Length(), 7);
    const AlongCase cases[] = {{-1, {0, 0, 0}}, {0, {0, 0, 0}}, {1.5f, {1.5f, 0, 0}}, {3, {3, 0, 0}},
                               {5, {3, 0, 2}}, {7, {3, 0, 4}}, {100, {3, 0, 4}}};
    for (const AlongCase& c : cases) EXPECT_EQ(path.PointAlong(c.distance), c.expected) << c.distance;
}

}  // namespace
