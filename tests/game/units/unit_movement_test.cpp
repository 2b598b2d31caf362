// Units walking navigation paths: round an obstacle to a point and after a moving object, the
// bounded search for a path that does not exist, the segment timings and the zone request.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/nav/nav_mesh.h"
#include "game/foundation/debugger.h"
#include "game/unit_framework/object_facing.h"
#include "support/log_capture.h"
#include "tests/support/unit_fixture.h"

using namespace game;
using testing_support::Unit_Fixture;

namespace {

class MovementTest : public Unit_Fixture {
protected:
    // A 40 x 40 ground with a wall from (-1, -6) to (1, 6) across the straight line.
    void BuildWalledGround() {
        eng::NavGround g = eng::NavGround::FromRect({-20, -20, 40, 40});
        eng::NavShape wall;
        wall.center = {0, 0, 0};
        wall.size = {2, 2, 12};
        g.staticShapes.push_back(wall);
        ASSERT_TRUE(world().Service<eng::NavMesh>().Build(g));
    }
    bool Arrived(Worker& w) { return !w.m_ObjectMovement()->m_IsMoving(); }
};

TEST_F(MovementTest, WalksRoundAWallToAPoint) {
    BuildWalledGround();
    Worker& w = MakeWorker({-6, 0, 0});
    int arrivals = 0;
    float closestToWall = 100;
    w.m_ObjectMovement()->Move(eng::Vec3{6, 0, 0}, [&] { ++arrivals; }, 0.1f);
    for (int i = 0; i < 900 && !Arrived(w); ++i) {
        driver->Frames(1);
        const eng::Vec3 p = w.transform().position();
        if (std::abs(p.x) < 1) closestToWall = std::min(closestToWall, std::abs(p.z));
        ASSERT_FALSE(std::isnan(p.x) || std::isnan(p.z));
    }
    EXPECT_EQ(arrivals, 1);
    EXPECT_LT(eng::Vec3::Distance(w.transform().position(), {6, 0, 0}), 0.1f);
    EXPECT_GE(closestToWall, 6.0f);  // it went round the wall's end, never through it
    EXPECT_EQ(w.m_ObjectState().m_State(), Object_State::State::Idle);
    EXPECT_EQ(w.m_ObjectAnimation()->m_Key(), Object_Animation::kIdle);
}

TEST_F(MovementTest, FollowsAMovingObjectToWhereItStops) {
    Worker& w = MakeWorker({0, 0, 0});
    eng::Entity& goal = world().CreateEntity("goal");
    goal.transform().SetPosition({5, 0, 0});
    bool arrived = false;
    w.m_ObjectMovement()->Move(&goal, [&] { arrived = true; }, 0.1f);
    for (int i = 0; i < 120; ++i) {
        goal.transform().SetPosition({5, 0, static_cast<float>(i) * 0.05f});
        driver->Frames(1);
    }
    ASSERT_TRUE(Until([&] { return arrived; }, 10));
    EXPECT_LT(eng::Vec3::Distance(w.transform().position(), goal.transform().position()), 0.1f);
}

TEST_F(MovementTest, AnUnreachableTargetIsSearchedForAWhileThenGivenUp) {
    Worker& w = MakeWorker({0, 0, 0});
    bool arrived = false;
    testing_support::LogCapture log;
    w.m_ObjectMovement()->Move(eng::Vec3{500, 0, 500}, [&] { arrived = true; }, 0.1f);  // off the mesh
    driver->Frames(20);
    EXPECT_TRUE(w.m_ObjectMovement()->m_IsMoving());  // still searching, in place
    EXPECT_GT(w.m_ObjectMovement()->m_PathSearches(), 0);
    EXPECT_EQ(w.transform().position(), eng::Vec3{});
    // One search every other frame, each of three frames' work: the bound ends it within a second or two.
    driver->Frames(2 * Object_Movement::kMaxPathSearches + 4);
    EXPECT_FALSE(w.m_ObjectMovement()->m_IsMoving());
    EXPECT_FALSE(arrived);
    EXPECT_EQ(w.transform().position(), eng::Vec3{});
    EXPECT_EQ(w.m_ObjectState().m_State(), Object_State::State::Idle);
    EXPECT_TRUE(log.Contains("Object_Movement >> no path"));
}

TEST_F(MovementTest, TheFirstSegmentLastsAtLeastAFewTenthsLaterOnesTheirLength) {
    Worker& w = MakeWorker({0, 0, 0});
    Object_Movement& m = *w.m_ObjectMovement();
    m.moveSpeed = 5;
    // A path starts at the unit's own corner; the next corner, 1 away at 5 a second, takes 0.2 s.
    m.Move(eng::Vec3{1, 0, 0}, [] {}, 0.01f);
    ASSERT_TRUE(Until([&] { return m.currentPosition >= 1; }, 1));
    EXPECT_NEAR(m.targetLerpTimer, 0.2f, 0.01f);
    // A cinematic's first point, 1 away at 5 a second, is stretched to 0.4 s.
    m.ForceStopMoving();
    w.transform().SetPosition({0, 0, 0});
    m.Move(std::vector<eng::Vec3>{{1, 0, 0}}, 5, false);
    driver->Frames(2);
    const double start = Now();
    ASSERT_TRUE(Until([&] { return eng::Vec3::Distance(w.transform().position(), {1, 0, 0}) < 0.1f; }, 2));
    EXPECT_NEAR(Now() - start, 0.4, 3.0 / 60);
}

TEST_F(MovementTest, TheGameSpeedFactorSpeedsUpWalks) {
    const auto walkFrames = [&](float factor) {
        Debugger::speedChange(factor);
        Worker& w = MakeWorker({0, 0, 0});
        w.m_ObjectMovement()->Move(eng::Vec3{6, 0, 0}, [] {}, 0.1f);
        int frames = 0;
        while (w.m_ObjectMovement()->m_IsMoving() && frames < 2000) {
            driver->Frames(1);
            ++frames;
        }
        world().Destroy(w.entity());
        return frames;
    };
    const int normal = walkFrames(1);
    const int fast = walkFrames(2);
    Debugger::speedChange(1);
    EXPECT_NEAR(static_cast<double>(fast), normal / 2.0, 4);
}

TEST_F(MovementTest, ATargetBeyondTheOpenedZonesAsksForTheNextOne) {
    Worker& w = MakeWorker({0, 0, 0});
    int asked = 0;
    Object_Movement::onNeedToSpawnNextZone.Add([&] { ++asked; });
    holder->Zone_onMaxDistanceChanged(90);
    data().lastEnabledZone = 5;  // limit 82
    w.m_ObjectMovement()->Move(eng::Vec3{0, 0, 30}, [] {}, 0.1f);
    driver->Frames(4);
    EXPECT_EQ(asked, 0);
    data().lastEnabledZone = 1;  // limit 10
    w.m_ObjectMovement()->Move(eng::Vec3{0, 0, 30}, [] {}, 0.1f);
    driver->Frames(4);
    EXPECT_EQ(asked, 1);
    data().lastEnabledZone = 0;  // never
    w.m_ObjectMovement()->Move(eng::Vec3{0, 0, 30}, [] {}, 0.1f);
    driver->Frames(4);
    EXPECT_EQ(asked, 1);
}

TEST_F(MovementTest, AWorkerCallbackRunsOnlyForItsOwnMove) {
    Worker& w = MakeWorker({0, 0, 0});
    int withWorker = 0, plain = 0;
    Base_Object* got = nullptr;
    w.m_ObjectMovement()->Move(eng::Vec3{1, 0, 0}, [&](Base_Object* b) { ++withWorker; got = b; }, 0.1f, false, &w);
    ASSERT_TRUE(Until([&] { return withWorker == 1; }, 5));
    EXPECT_EQ(got, &w);
    w.m_ObjectMovement()->Move(eng::Vec3{2, 0, 0}, [&] { ++plain; }, 0.1f);
    ASSERT_TRUE(Until([&] { return plain == 1; }, 5));
    EXPECT_EQ(withWorker, 1);
}

}  // namespace
