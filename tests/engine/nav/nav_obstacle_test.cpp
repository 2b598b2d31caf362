#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_obstacle.h"
#include "nav_test_util.h"
#include "support/driver.h"
#include "support/log_capture.h"

using namespace eng;
using nav_test::Box;
using nav_test::Clearance;
using testing_support::Driver;

namespace {

const Vec3 kFrom{-10, 0, 0};
const Vec3 kTo{10, 0, 0};

class NavObstacleTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(mesh().Build(NavGround::FromRect(nav_test::TestArea()))); }
    NavMesh& mesh() { return d.world().Service<NavMesh>(); }
    // A 2 x 8 box across the straight line from kFrom to kTo.
    NavObstacle& AddBlocker(Vec3 at = {0, 0, 0}) {
        Entity& e = d.world().CreateEntity("blocker");
        e.transform().SetPosition(at);
        return e.AddComponent<NavObstacle>(NavShapeKind::Box, Vec3{2, 2, 8});
    }
    bool Straight() {
        mesh().CalculatePath(kFrom, kTo, path);
        return path.status() == NavPathStatus::Complete && path.corners().size() == 2;
    }
    Driver d;
    NavPath path;
};

// Computes its path every frame in OnUpdate and records what it got.
struct PathProbe : Component {
    std::vector<NavPath> paths;
    void OnUpdate() override {
        NavPath p;
        entity().GetComponent<NavAgent>()->CalculatePath(kTo, p);
        paths.push_back(p);
    }
};

// Switches the obstacle on in its OnUpdate of one frame and off in another.
struct Switcher : Component {
    Ref<Entity> target;
    std::int64_t onFrame = 0, offFrame = 0;
    void OnUpdate() override {
        const std::int64_t f = Time::Get().frameCount;
        if (f == onFrame) target->SetActive(true);
        if (f == offFrame) target->SetActive(false);
    }
};

TEST_F(NavObstacleTest, PathChangesTheFrameAfterAnObstacleSwitchesOnAndBackAfterItSwitchesOff) {
    Entity& unit = d.world().CreateEntity("unit");
    unit.transform().SetPosition(kFrom);
    unit.AddComponent<NavAgent>();
    auto& probe = unit.AddComponent<PathProbe>();
    NavObstacle& blocker = AddBlocker();
    blocker.entity().SetActive(false);
    auto& switcher = d.world().CreateEntity("switcher").AddComponent<Switcher>();
    switcher.target = blocker.entity();
    switcher.onFrame = 3;
    switcher.offFrame = 6;

    d.Frames(8);  // the probe updates on frames 1 to 8, before the switcher each frame
    ASSERT_EQ(probe.paths.size(), 8u);
    const NavShape shape = blocker.WorldShape();
    for (size_t i = 0; i < probe.paths.size(); ++i) {
        const std::int64_t frame = static_cast<std::int64_t>(i) + 1;
        const NavPath& p = probe.paths[i];
        ASSERT_EQ(p.status(), NavPathStatus::Complete) << "frame " << frame;
        const bool blocked = frame >= 4 && frame <= 6;
        EXPECT_EQ(p.corners().size() > 2, blocked) << "frame " << frame;
        if (blocked) {
            EXPECT_GE(Clearance(p, shape), mesh().settings().agentRadius - 0.25f) << "frame " << frame;
        }
    }
}

// Switches the obstacle on after the updates, when the frame's obstacle changes are done.
struct LateSwitcher : Component {
    Ref<Entity> target;
    void OnLateUpdate() override {
        if (Time::Get().frameCount == 2) target->SetActive(true);
    }
};

TEST_F(NavObstacleTest, ObstacleSwitchedOnLateInAFrameIsInPlaceForTheNext) {
    NavObstacle& blocker = AddBlocker();
    blocker.entity().SetActive(false);
    d.world().CreateEntity("switcher").AddComponent<LateSwitcher>().target = blocker.entity();
    d.Frames(2);
    EXPECT_FALSE(Straight());
}

struct SwitchOff {
    const char* name;
    std::function<void(Driver&, NavObstacle&)> apply;
};

TEST_F(NavObstacleTest, EveryWayOfSwitchingOffFreesThePathFromTheNextFrame) {
    const SwitchOff ways[] = {
        {"component disabled", [](Driver&, NavObstacle& o) { o.SetEnabled(false); }},
        {"entity inactive", [](Driver&, NavObstacle& o) { o.entity().SetActive(false); }},
        {"parent inactive", [](Driver& dr, NavObstacle& o) {
             Entity& parent = dr.world().CreateEntity("parent");
             o.transform().SetParent(&parent.transform());
             parent.SetActive(false);
         }},
        {"entity destroyed", [](Driver& dr, NavObstacle& o) { dr.world().Destroy(o.entity()); }},
        {"component destroyed", [](Driver& dr, NavObstacle& o) { dr.world().Destroy(o); }},
        {"carve off", [](Driver&, NavObstacle& o) { o.SetCarve(false); }},
        {"moved aside", [](Driver&, NavObstacle& o) { o.transform().SetPosition({0, 0, 8}); }},
        {"centre moved aside", [](Driver&, NavObstacle& o) { o.SetCenter({0, 0, 8}); }},
        {"lifted over the agents", [](Driver&, NavObstacle& o) { o.transform().SetPosition({0, 4, 0}); }},
    };
    for (const SwitchOff& way : ways) {
        NavObstacle& blocker = AddBlocker();
        EXPECT_TRUE(Straight()) << way.name << ": not before the frame";
        d.Frames(1);
        EXPECT_FALSE(Straight()) << way.name << ": on from the next frame";
        way.apply(d, blocker);
        EXPECT_FALSE(Straight()) << way.name << ": still on until the frame runs";
        d.Frames(1);
        EXPECT_TRUE(Straight()) << way.name;
        for (NavObstacle* o : d.world().FindAll<NavObstacle>(true)) d.world().Destroy(o->entity());
        d.Frames(1);
        EXPECT_EQ(mesh().carvedObstacleCount(), 0) << way.name;
    }
}

TEST_F(NavObstacleTest, VersionMovesOnlyWhenTheMeshChanges) {
    NavObstacle& blocker = AddBlocker();
    d.Frames(1);
    const auto v = mesh().version();
    d.Frames(3);
    EXPECT_EQ(mesh().version(), v);
    blocker.SetEnabled(false);
    d.Frames(1);
    EXPECT_GT(mesh().version(), v);
}

// Held changes wait across frames (the mesh is rebuilt once, at the release), yet a query in
// between answers as if each had been applied when its frame ended.
TEST_F(NavObstacleTest, HeldChangesWaitAcrossFramesButEveryQuerySeesThem) {
    d.Frames(1);
    mesh().HoldChanges(true);
    const auto v = mesh().version();
    NavObstacle& blocker = AddBlocker();
    NavObstacle& gone = AddBlocker({0, 0, 12});
    d.Frames(2);
    gone.entity().SetActive(false);  // on and off again while held: never carved
    d.Frames(2);
    EXPECT_EQ(mesh().version(), v);
    EXPECT_EQ(mesh().carvedObstacleCount(), 0);

    EXPECT_FALSE(Straight());  // the query applied what waited
    EXPECT_EQ(mesh().carvedObstacleCount(), 1);
    blocker.SetEnabled(false);
    AddBlocker({0, 0, -12});
    d.Frames(2);
    EXPECT_EQ(mesh().carvedObstacleCount(), 1);

    mesh().HoldChanges(false);
    EXPECT_EQ(mesh().carvedObstacleCount(), 1);  // the last one, at once
    EXPECT_TRUE(Straight());
    AddBlocker();
    d.Frames(1);  // no longer held: applied with the frame
    EXPECT_EQ(mesh().carvedObstacleCount(), 2);
}

TEST_F(NavObstacleTest, AWallOfManyObstaclesSwitchedInOneFrameIsCarvedWhole) {
    // 41 cylinders across the whole ground: more requests than the tile cache takes at once.
    std::vector<NavObstacle*> wall;
    for (int i = 0; i <= 40; ++i) {
        Entity& post = d.world().CreateEntity("post");
        post.transform().SetPosition({0, 0, -10.0f + i * 0.5f});
        wall.push_back(&post.AddComponent<NavObstacle>(NavShapeKind::Cylinder, Vec3{1, 2, 1}));
    }
    d.Frames(1);
    EXPECT_EQ(mesh().carvedObstacleCount(), 41);
    EXPECT_EQ(mesh().CalculatePath(kFrom, kTo, path), NavPathStatus::Partial);
    EXPECT_LT(path.corners().back().x, -0.5f);
    for (NavObstacle* post : wall) post->SetEnabled(false);
    d.Frames(1);
    EXPECT_TRUE(Straight());
}

TEST_F(NavObstacleTest, ObstaclesAreGrownByTheAgentRadius) {
    Entity& e = d.world().CreateEntity("rock");
    e.AddComponent<NavObstacle>(NavShapeKind::Cylinder, Vec3{2, 2, 2});
    d.Frames(1);
    const float r = mesh().settings().agentRadius;
    NavHit hit;
    EXPECT_FALSE(mesh().SamplePosition({1 + r - 0.2f, 0, 0}, 0.01f, hit));
    EXPECT_TRUE(mesh().SamplePosition({1 + r + 0.2f, 0, 0}, 0.01f, hit));
}

// A point clearly inside the grown shape is off the mesh, one clearly outside on it.
void ExpectCarvedLike(const NavMesh& mesh, const NavShape& shape, const char* what) {
    const float r = mesh.settings().agentRadius, margin = 0.3f;
    int checked = 0;
    for (float x = -6; x <= 6; x += 0.25f)
        for (float z = -6; z <= 6; z += 0.25f) {
            const Vec3 p{x, 0, z};
            const float gap = shape.GroundDistance(p);
            NavHit hit;
            if (gap > r - margin && gap < r + margin) continue;  // the edge, quantised to cells
            EXPECT_EQ(mesh.SamplePosition(p, 0.01f, hit), gap > r) << what << " at " << x << "," << z;
            ++checked;
        }
    EXPECT_GT(checked, 1000);
}

TEST_F(NavObstacleTest, TurnedBoxCarvesTheSameStaticOrSwitchable) {
    const NavShape turned = Box(0, 0, 8, 1.5f, 30);
    NavGround ground = NavGround::FromRect(nav_test::TestArea());
    ground.staticShapes.push_back(turned);
    ASSERT_TRUE(mesh().Build(ground));
    ExpectCarvedLike(mesh(), turned, "static");

    ASSERT_TRUE(mesh().Build(NavGround::FromRect(nav_test::TestArea())));
    Entity& e = d.world().CreateEntity("log");
    e.transform().SetEulerAngles({0, 30, 0});
    auto& o = e.AddComponent<NavObstacle>(NavShapeKind::Box, Vec3{4, 1, 0.75f});
    e.transform().SetLocalScale({2, 2, 2});
    d.Frames(1);
    EXPECT_EQ(o.WorldShape().yawDegrees, turned.yawDegrees);
    ExpectCarvedLike(mesh(), o.WorldShape(), "switchable");
}

// The mesh once carved 4,096 at most and refused the rest, so a path crossed the last ones
// added: a grown village holds more nodes than that.
TEST_F(NavObstacleTest, EveryObstacleIsCarvedHoweverManyStand) {
    testing_support::LogCapture log;
    constexpr int kPosts = 4200;
    constexpr int kColumns = 60;
    // Small posts packed west of the line's start, off every way round the blocker.
    for (int i = 0; i < kPosts; ++i) {
        Entity& e = d.world().CreateEntity("post");
        e.transform().SetPosition({-19.8f + 0.12f * static_cast<float>(i % kColumns), 0,
                                   -9.8f + 0.28f * static_cast<float>(i / kColumns)});
        e.AddComponent<NavObstacle>(NavShapeKind::Box, Vec3{0.1f, 2, 0.1f});
    }
    d.Frames(1);
    ASSERT_TRUE(Straight());
    const NavObstacle& last = AddBlocker();
    d.Frames(1);
    EXPECT_FALSE(log.Contains("no room"));
    mesh().CalculatePath(kFrom, kTo, path);
    ASSERT_EQ(path.status(), NavPathStatus::Complete);
    EXPECT_GT(path.corners().size(), 2u);
    EXPECT_GE(Clearance(path, last.WorldShape()), 0.35f);
    NavHit hit;
    EXPECT_FALSE(mesh().SamplePosition({0, 0, 0}, 0.01f, hit));
}

TEST_F(NavObstacleTest, ObstaclesPresentAtBuildAreCarvedAtOnce) {
    AddBlocker();
    ASSERT_TRUE(mesh().Build(NavGround::FromRect(nav_test::TestArea())));
    EXPECT_FALSE(Straight());
}

TEST_F(NavObstacleTest, FindObstaclesListsEnabledOnesNearAPoint) {
    NavObstacle& nearA = AddBlocker({0, 0, 0});
    NavObstacle& nearB = AddBlocker({2.05f, 0, 0});
    nearB.SetCarve(false);
    NavObstacle& off = AddBlocker({-2.05f, 0, 0});
    off.SetEnabled(false);
    AddBlocker({8, 0, 0});
    std::vector<NavObstacle*> found;
    mesh().FindObstacles({1.05f, 0, 0}, 0.1f, found);
    EXPECT_EQ(found, (std::vector<NavObstacle*>{&nearA, &nearB}));

    // Each footprint as it is now: moved, turned, grown, switched on again (listed as enabled last).
    nearA.transform().SetPosition({-3, 0, 0});
    nearB.transform().SetRotation(Quat::AngleAxis(90, Vec3::Up()));  // 8 long along x: -1.95 to 6.05
    off.SetEnabled(true);                                             // its edge at -1.05
    mesh().FindObstacles({-1, 0, 0}, 0.1f, found);
    EXPECT_EQ(found, (std::vector<NavObstacle*>{&nearB, &off}));
    mesh().FindObstacles({5.9f, 0, 0}, 0.1f, found);
    EXPECT_EQ(found, (std::vector<NavObstacle*>{&nearB}));
    nearB.SetSize({2, 2, 20});  // -7.95 to 12.05
    mesh().FindObstacles({11, 0, 0}, 0.1f, found);
    EXPECT_EQ(found, (std::vector<NavObstacle*>{&nearB}));
    mesh().FindObstacles({-3, 0, 0}, 0.1f, found);
    EXPECT_EQ(found, (std::vector<NavObstacle*>{&nearA, &nearB, &off}));
}

// Spread over many grid cells, of many sizes (a long one among them), moved and taken away: the
// search finds exactly what a look at every obstacle finds, in the order they were enabled.
TEST_F(NavObstacleTest, FindObstaclesFindsWhatALookAtEveryObstacleFinds) {
    std::vector<NavObstacle*> all;
    for (int i = 0; i < 120; ++i) {
        Entity& e = d.world().CreateEntity("spread");
        e.transform().SetPosition({static_cast<float>((i * 37) % 61) - 30, 0, static_cast<float>((i * 23) % 41) - 20});
        const float size = 0.5f + static_cast<float>(i % 5);
        auto& o = e.AddComponent<NavObstacle>(i % 2 ? NavShapeKind::Box : NavShapeKind::Cylinder,
                                              Vec3{size, 2, i == 60 ? 30.0f : size});
        o.SetCarve(false);
        all.push_back(&o);
    }
    const auto expectSameAsEveryOne = [&](const char* when) {
        for (float x = -34; x <= 34; x += 1.7f)
            for (float z = -24; z <= 24; z += 1.3f) {
                const Vec3 p{x, 0, z};
                std::vector<NavObstacle*> expected, found;
                for (NavObstacle* o : all)
                    if (o && o->WorldShape().GroundDistance(p) <= 0.5f) expected.push_back(o);
                mesh().FindObstacles(p, 0.5f, found);
                ASSERT_EQ(found, expected) << when << " at " << x << ", " << z;
            }
    };
    expectSameAsEveryOne("placed");
    for (std::size_t i = 0; i < all.size(); i += 3) all[i]->transform().SetPosition({static_cast<float>(i % 17) * 3 - 25, 0, 4});
    for (std::size_t i = 1; i < all.size(); i += 7) {
        d.world().Destroy(all[i]->entity());
        all[i] = nullptr;
    }
    d.Frames(1);
    expectSameAsEveryOne("moved and taken away");
}

}  // namespace
