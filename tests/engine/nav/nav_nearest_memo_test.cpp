// The nearest-point answers a mesh keeps by query: found again only for the same ground point
// and reach bit for bit, the oldest let go past the memo's room, and every one forgotten once the
// tiles change, so a spot asked again after a carve or its removal gets the mesh as it stands.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_nearest_memo.h"
#include "engine/nav/nav_obstacle.h"
#include "nav_test_util.h"
#include "support/driver.h"

using namespace eng;

namespace {

NavNearestMemo::Answer Found(dtPolyRef ref) { return {true, ref, {static_cast<float>(ref), 0, 1}}; }

TEST(NavNearestMemoTest, FindsOnlyTheSameQueryAndLetsTheOldestGo) {
    NavNearestMemo memo;
    memo.Keep(1, 2, 0.5f, Found(7));
    struct Ask {
        float x, z, reach;
        bool kept;
    };
    const Ask asks[] = {
        {1, 2, 0.5f, true},
        {2, 1, 0.5f, false},   // x and z are not swapped
        {1, 2, 0.25f, false},  // another reach finds other polygons
        {1, 2.0001f, 0.5f, false},
    };
    for (const Ask& a : asks) {
        const NavNearestMemo::Answer* got = memo.Find(a.x, a.z, a.reach);
        EXPECT_EQ(got != nullptr, a.kept) << a.x << " " << a.z << " " << a.reach;
        if (got) {
            EXPECT_EQ(got->ref, 7u);
        }
    }
    memo.Keep(-0.0f, 2, 0.5f, {});
    EXPECT_EQ(memo.Find(0.0f, 2, 0.5f), nullptr) << "zero and minus zero are two queries";
    ASSERT_NE(memo.Find(-0.0f, 2, 0.5f), nullptr);
    EXPECT_FALSE(memo.Find(-0.0f, 2, 0.5f)->found);

    for (int i = 0; i < NavNearestMemo::kSize - 1; ++i) memo.Keep(10.0f + i, 0, 0.5f, Found(100 + i));
    EXPECT_EQ(memo.Find(1, 2, 0.5f), nullptr) << "the oldest gave its room";
    for (int i = 0; i < NavNearestMemo::kSize - 1; ++i) {
        const NavNearestMemo::Answer* got = memo.Find(10.0f + i, 0, 0.5f);
        ASSERT_NE(got, nullptr) << i;
        EXPECT_EQ(got->ref, static_cast<dtPolyRef>(100 + i));
    }
    memo.Forget();
    EXPECT_EQ(memo.Find(10, 0, 0.5f), nullptr);
    // Kept anew, whichever room it takes, it alone is found.
    memo.Keep(1, 1, 0.5f, Found(1));
    EXPECT_NE(memo.Find(1, 1, 0.5f), nullptr);
    for (int i = 0; i < NavNearestMemo::kSize - 1; ++i) EXPECT_EQ(memo.Find(10.0f + i, 0, 0.5f), nullptr) << i;
}

std::uint32_t Bits(float v) { return std::bit_cast<std::uint32_t>(v); }

TEST(NavNearestMemoTest, ASpotAskedAgainGetsTheMeshAsItStandsAfterEachCarve) {
    testing_support::Driver d;
    NavMesh& mesh = d.world().Service<NavMesh>();
    ASSERT_TRUE(mesh.Build(NavGround::FromRect(nav_test::TestArea())));
    const Vec3 inside{0.3f, 0, 0.2f}, from{-10, 0, 0}, to{10, 0, 0};
    NavHit open;
    ASSERT_TRUE(mesh.SamplePosition(inside, 0.5f, open));
    ASSERT_TRUE(mesh.IsOnMesh(inside));
    NavPath path;
    ASSERT_EQ(mesh.CalculatePath(from, to, path), NavPathStatus::Complete);
    const std::size_t straight = path.corners().size();

    Entity& e = d.world().CreateEntity("blocker");
    auto& blocker = e.AddComponent<NavObstacle>(NavShapeKind::Box, Vec3{2, 2, 8});
    d.Frames(1);
    EXPECT_FALSE(mesh.IsOnMesh(inside)) << "carved";
    mesh.CalculatePath(from, to, path);
    EXPECT_GT(path.corners().size(), straight) << "the ends asked again, the path goes round";
    // More other spots than the memo holds, then the first again.
    for (int i = 0; i < 3 * NavNearestMemo::kSize; ++i) mesh.IsOnMesh({-15.0f + i, 0, 5});
    EXPECT_FALSE(mesh.IsOnMesh(inside));

    blocker.SetEnabled(false);
    d.Frames(1);
    EXPECT_TRUE(mesh.IsOnMesh(inside)) << "uncarved";
    NavHit again;
    ASSERT_TRUE(mesh.SamplePosition(inside, 0.5f, again));
    EXPECT_EQ(Bits(again.position.x), Bits(open.position.x));
    EXPECT_EQ(Bits(again.position.z), Bits(open.position.z));
    EXPECT_EQ(mesh.CalculatePath(from, to, path), NavPathStatus::Complete);
    EXPECT_EQ(path.corners().size(), straight);
}

}  // namespace
