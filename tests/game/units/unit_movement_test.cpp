// Units walking navigation paths: round an obstacle to a point and after a moving object, the
// bounded search for a path that does not exist, the segment timings and the zone request.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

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

// Each step stands at its segment's blend for the timer it counted up to, however often the game
// speed changes: a blend reckoned a step ahead at one speed is never taken at another.
TEST_F(MovementTest, EachStepStandsAtItsSegmentsBlendWhateverTheSpeed) {
    BuildWalledGround();
    Worker& w = MakeWorker({-6, 0, 0});
    Object_Movement& m = *w.m_ObjectMovement();
    m.Move(eng::Vec3{6, 0, 0}, [] {}, 0.1f);
    ASSERT_TRUE(Until([&] { return m.currentPosition >= 1; }, 1));
    const float factors[] = {1, 1, 2, 2, 2, 0.5f, 1, 3, 3, 1, 0.25f};
    int checked = 0;
    for (std::size_t i = 0; m.m_IsMoving() && i < 900; ++i) {
        Debugger::speedChange(factors[i % std::size(factors)]);
        const int index = m.currentPosition;
        const eng::Vec3 from = m.firstPos;
        const float timer = m.lerpTimer, length = m.targetLerpTimer;
        ASSERT_LT(index, static_cast<int>(m.targetPositions.size()));
        const eng::Vec3 corner = m.targetPositions[static_cast<std::size_t>(index)];
        driver->Frames(1);
        if (m.currentPosition != index || !m.m_IsMoving()) continue;  // the corner was reached
        const float at = std::min(timer + Debugger::GameDeltaTime(), length);
        ASSERT_EQ(m.lerpTimer, at);
        EXPECT_EQ(w.transform().position(), eng::Vec3::Lerp(from, corner, eng::Curve::EvaluateUnitLine(at / length)))
            << "step " << i << " at speed " << factors[i % std::size(factors)];
        ++checked;
    }
    Debugger::speedChange(1);
    EXPECT_FALSE(m.m_IsMoving());
    EXPECT_GT(checked, 100);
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

// A walker tells its facing each corner once and skips the calls that would change nothing; the
// corner it heads for is kept beside the step. What such shortcuts could get wrong: a turn to a
// corner back the other way, a facing turned elsewhere in between, a new path mid-segment.
TEST_F(MovementTest, TheFacingTurnsAtEachCornerAndBackAfterAnyOtherTurn) {
    BuildWalledGround();
    // Round the wall's near end and back in x to the point behind it: right, then left.
    Worker& w = MakeWorker({0.3f, 0, 8});
    Object_Movement& m = *w.m_ObjectMovement();
    Object_Facing& f = *w.m_ObjectFacing();
    const bool right = f.isReverseFacing;  // flipX when facing right
    bool arrived = false;
    m.Move(eng::Vec3{0.3f, 0, -8}, [&] { arrived = true; }, 0.1f);
    ASSERT_TRUE(Until([&] { return m.currentPosition >= 1; }, 2));
    const std::vector<eng::Vec3> corners = m.targetPositions;
    ASSERT_GE(corners.size(), 4u);
    std::vector<bool> flipOnReaching;
    std::size_t reached = 0;  // corners touched, in turn
    int heading = m.currentPosition;
    for (int i = 0; i < 900 && !arrived; ++i) {
        driver->Frames(1);
        const eng::Vec3 p = w.transform().position();
        while (reached < corners.size() && eng::Vec3::Distance(p, corners[reached]) < 0.1f) ++reached;
        if (m.currentPosition != heading) {
            flipOnReaching.push_back(f.m_IsFlipX());
            heading = m.currentPosition;
        }
    }
    ASSERT_TRUE(arrived);
    EXPECT_EQ(reached, corners.size());
    ASSERT_GE(flipOnReaching.size(), 3u);
    EXPECT_EQ(flipOnReaching[1], right);  // at the wall's near end
    EXPECT_EQ(f.m_IsFlipX(), !right);     // back in x to the target

    // Walking right, turned left by someone else: the next step turns it back to its corner.
    m.Move(eng::Vec3{6, 0, -8}, [] {}, 0.1f);
    ASSERT_TRUE(Until([&] { return w.transform().position().x > 2; }, 5));
    EXPECT_EQ(f.m_IsFlipX(), right);
    f.FacingToDirection({-10, 0});
    EXPECT_EQ(f.m_IsFlipX(), !right);
    driver->Frames(1);
    EXPECT_EQ(f.m_IsFlipX(), right);

    // A new path mid-segment: not one more step towards the old corner, then left all the way.
    const float from = w.transform().position().x;
    float farthest = from;
    arrived = false;
    m.Move(eng::Vec3{-6, 0, -8}, [&] { arrived = true; }, 0.1f);
    ASSERT_TRUE(Until([&] {
        farthest = std::max(farthest, w.transform().position().x);
        return arrived;
    }, 10));
    EXPECT_LT(farthest, from + 0.05f);
    EXPECT_LT(eng::Vec3::Distance(w.transform().position(), {-6, 0, -8}), 0.1f);
    EXPECT_EQ(f.m_IsFlipX(), !right);
}

// A facing that goes is not skipped for: the one that follows it is told the corner.
TEST_F(MovementTest, AFacingPutInPlaceMidWalkIsToldTheCorner) {
    Worker& w = MakeWorker({0, 0, 0});
    Object_Movement& m = *w.m_ObjectMovement();
    Object_Facing& old = *w.m_ObjectFacing();
    m.Move(eng::Vec3{6, 0, 0}, [] {}, 0.1f);
    ASSERT_TRUE(Until([&] { return w.transform().position().x > 1; }, 5));
    ASSERT_EQ(old.m_IsFlipX(), old.isReverseFacing);  // right
    const eng::Ref<eng::SpriteRenderer> sprite = old.spriteRenderer;
    const bool reverse = old.isReverseFacing;
    sprite->flipX = !reverse;
    world().Destroy(old);
    driver->Frames(1);
    auto& fresh = w.entity().AddComponent<Worker_Facing>();
    fresh.spriteRenderer = sprite;
    fresh.isReverseFacing = reverse;
    driver->Frames(2);
    ASSERT_EQ(w.m_ObjectFacing(), &fresh);
    EXPECT_EQ(fresh.m_IsFlipX(), fresh.isReverseFacing);
}

}  // namespace

// The squared reach answers as the root would, for every squared length near it and at the ends.
TEST(SquaredReachTest, IsBelowItExactlyWhenTheRootIsBelowTheDistance) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const float distances[] = {0.1f, 0.5f, 1.0f, 2.7f, 1e-30f, 3e19f, 1e30f, 0.0f, -0.0f, -1.0f, inf, nan};
    for (float distance : distances) {
        SCOPED_TRACE(distance);
        const float reach = SquaredReach(distance);
        std::vector<float> squares = {0.0f, 1.0f, std::numeric_limits<float>::max(), inf, nan};
        if (std::isfinite(reach)) {
            float below = reach, above = reach;
            for (int i = 0; i < 4; ++i) {
                below = std::nextafter(below, 0.0f);
                above = std::nextafter(above, inf);
                squares.insert(squares.end(), {below, above});
            }
            squares.push_back(reach);
            squares.push_back(distance * distance);
        }
        for (float square : squares) EXPECT_EQ(square < reach, std::sqrt(square) < distance) << square;
    }
}
