// Meshes built lately and taken again: a tile whose obstacles go back to a set it had takes the
// mesh it built then, never one of another set or another place, and the mesh and paths are what
// a fresh build with those obstacles makes.
#include <DetourNavMesh.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/nav/detour_nav.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_obstacle.h"
#include "engine/nav/nav_recent_meshes.h"
#include "nav_test_util.h"
#include "support/driver.h"

using namespace eng;

namespace {

std::vector<unsigned char> Bytes(unsigned char fill, std::size_t n = 3) { return std::vector<unsigned char>(n, fill); }

TEST(NavRecentMeshesTest, FindsByPlaceAndKeyAndLetsTheLeastLatelyUsedGo) {
    NavRecentMeshes recent(3);
    recent.Keep(1, 10, Bytes(1));
    recent.Keep(2, 10, Bytes(2));  // the same obstacles on another place
    recent.Keep(1, 11, {});        // obstacles that leave no polygon
    struct Case {
        std::size_t place;
        std::uint64_t key;
        bool found;
        std::vector<unsigned char> bytes;
    };
    for (const Case& c : std::vector<Case>{{1, 10, true, Bytes(1)}, {2, 10, true, Bytes(2)}, {1, 11, true, {}},
                                           {2, 11, false, {}}, {3, 10, false, {}}}) {
        const std::vector<unsigned char>* found = recent.Find(c.place, c.key);
        ASSERT_EQ(found != nullptr, c.found) << c.place << "/" << c.key;
        if (found) {
            EXPECT_EQ(*found, c.bytes) << c.place << "/" << c.key;
        }
    }
    // Found last, (1, 11) is the newest and (1, 10) the oldest; a use counts, not only a keep.
    recent.Find(1, 10);
    recent.Keep(4, 12, Bytes(4));  // (2, 10) goes
    EXPECT_EQ(recent.size(), 3u);
    EXPECT_EQ(recent.Find(2, 10), nullptr);
    ASSERT_NE(recent.Find(1, 10), nullptr);
    EXPECT_EQ(*recent.Find(4, 12), Bytes(4));
    // Kept again, a pair holds its newest bytes once.
    recent.Keep(4, 12, Bytes(5, 7));
    EXPECT_EQ(recent.size(), 3u);
    EXPECT_EQ(*recent.Find(4, 12), Bytes(5, 7));
    ASSERT_NE(recent.Find(1, 11), nullptr);
}

// A 40 x 40 ground of 5 x 5 tiles; tile (1, 1) spans x and z from -10.4 to -0.8.
const NavGround kGround = NavGround::FromRect({-20, -20, 40, 40});
const Vec3 kNode{-5.6f, 0, -5.6f};

NavShape Node(float diameter, Vec3 at = kNode) { return {NavShapeKind::Cylinder, at, {diameter, 2, diameter}, 0}; }

std::unique_ptr<DetourNav> Fresh(const std::vector<NavShape>& shapes) {
    auto nav = DetourNav::Build(kGround, {});
    for (const NavShape& s : shapes) nav->AddObstacle(s);
    nav->Commit();
    return nav;
}

// Every tile's polygons, vertices and detail as the two meshes hold them (their links are left
// out: they take slots in the order tiles went in), and paths through and round the node.
void ExpectSameMesh(DetourNav& a, DetourNav& b) {
    const dtNavMesh& ma = a.detourMesh();
    const dtNavMesh& mb = b.detourMesh();
    for (int tz = 0; tz < 5; ++tz)
        for (int tx = 0; tx < 5; ++tx) {
            const dtMeshTile* ta = ma.getTileAt(tx, tz, 0);
            const dtMeshTile* tb = mb.getTileAt(tx, tz, 0);
            ASSERT_EQ(ta && ta->header, tb && tb->header) << tx << "," << tz;
            if (!ta || !ta->header) continue;
            const dtMeshHeader& ha = *ta->header;
            const dtMeshHeader& hb = *tb->header;
            SCOPED_TRACE(std::to_string(tx) + "," + std::to_string(tz));
            ASSERT_EQ(ha.polyCount, hb.polyCount);
            ASSERT_EQ(ha.vertCount, hb.vertCount);
            ASSERT_EQ(ha.detailVertCount, hb.detailVertCount);
            ASSERT_EQ(ha.detailTriCount, hb.detailTriCount);
            EXPECT_EQ(std::memcmp(ta->verts, tb->verts, sizeof(float) * 3 * ha.vertCount), 0);
            EXPECT_EQ(std::memcmp(ta->detailTris, tb->detailTris, 4 * ha.detailTriCount), 0);
            for (int p = 0; p < ha.polyCount; ++p) {
                const dtPoly& pa = ta->polys[p];
                const dtPoly& pb = tb->polys[p];
                EXPECT_EQ(std::memcmp(pa.verts, pb.verts, sizeof pa.verts), 0) << "poly " << p;
                EXPECT_EQ(std::memcmp(pa.neis, pb.neis, sizeof pa.neis), 0) << "poly " << p;
                EXPECT_EQ(pa.vertCount, pb.vertCount) << "poly " << p;
            }
        }
    for (float z = -9; z <= -2; z += 1) {
        NavPath pa, pb;
        EXPECT_EQ(a.FindPath({-18, 0, z}, {18, 0, -z}, pa), b.FindPath({-18, 0, z}, {18, 0, -z}, pb));
        EXPECT_EQ(pa.corners(), pb.corners()) << "from z " << z;
    }
}

// A node switched off and on as units come and go, reshaped, felled and grown back: each set its
// tiles go back to is taken, not built. The node stands on the edge of two tiles, so both carry the
// same key (as do two bare tiles): only the place tells their meshes apart.
TEST(NavRecentMeshesTest, ATileGoingBackToObstaclesItHadTakesTheMeshItBuiltAndPathsAreAFreshBuilds) {
    auto nav = DetourNav::Build(kGround, {});
    ASSERT_TRUE(nav);
    const Vec3 edge{-0.8f, 0, kNode.z};  // between tiles (1, 1) and (2, 1)
    struct Step {
        std::vector<NavShape> shapes;  // standing after the step
        int built, retaken;            // tiles
    };
    const std::vector<Step> steps{
        {{Node(1.2f, edge)}, 2, 0},  // planted
        {{Node(1.5f, edge)}, 2, 0},  // reshaped
        {{Node(1.2f, edge)}, 0, 2},  // and back
        {{Node(1.5f, edge)}, 0, 2},
        {{Node(1.2f, edge)}, 0, 2},
        {{}, 2, 0},                  // felled: two bare tiles, one key
        {{Node(0.6f, edge)}, 2, 0},  // a sapling
        {{Node(1.2f, edge)}, 0, 2},  // grown back
        {{}, 0, 2},                  // felled again
        {{Node(1.2f, edge), Node(0.6f, {-8, 0, -8})}, 1, 1},  // a second node on one of the tiles
        {{Node(1.2f, edge)}, 0, 2},
    };
    std::vector<NavObstacleId> standing;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        const int built = nav->tilesBuilt(), retaken = nav->tilesRetaken();
        for (NavObstacleId id : standing) nav->RemoveObstacle(id);
        standing.clear();
        for (const NavShape& s : steps[i].shapes) standing.push_back(nav->AddObstacle(s));
        nav->Commit();
        EXPECT_EQ(nav->tilesBuilt() - built, steps[i].built);
        EXPECT_EQ(nav->tilesRetaken() - retaken, steps[i].retaken);
        ExpectSameMesh(*nav, *Fresh(steps[i].shapes));
    }
}

// Changes that come twice in one commit (a node reshaped and reshaped again before the frame's
// apply, one added and taken out) rebuild each tile they touch once, for what stands at the end.
TEST(NavRecentMeshesTest, ObstaclesChangedTwiceBeforeACommitRebuildEachTileOnceForTheLastSet) {
    auto nav = DetourNav::Build(kGround, {});
    ASSERT_TRUE(nav);
    const NavObstacleId first = nav->AddObstacle(Node(1.2f));
    nav->Commit();
    const int built = nav->tilesBuilt();
    nav->RemoveObstacle(first);
    const NavObstacleId second = nav->AddObstacle(Node(1.5f));
    nav->RemoveObstacle(second);
    nav->AddObstacle(Node(1.8f));
    const NavObstacleId passing = nav->AddObstacle(Node(1.2f, {-5.6f, 0, 5.6f}));  // on tile (1, 2)
    nav->RemoveObstacle(passing);
    nav->Commit();
    EXPECT_EQ(nav->tilesBuilt() - built, 1);
    EXPECT_EQ(nav->tilesRetaken(), 0);
    ExpectSameMesh(*nav, *Fresh({Node(1.8f)}));
}

// More sets than the store holds: the oldest goes, and going back to it builds it again, right.
TEST(NavRecentMeshesTest, ASetOlderThanTheStoreHoldsIsBuiltAgain) {
    auto nav = DetourNav::Build(kGround, {});
    ASSERT_TRUE(nav);
    constexpr int kSets = 40;  // past the store's 32
    NavObstacleId id = 0;
    const auto set = [&](int i) {
        if (id) nav->RemoveObstacle(id);
        id = nav->AddObstacle(Node(0.6f + 0.02f * static_cast<float>(i)));
        nav->Commit();
    };
    for (int i = 0; i < kSets; ++i) set(i);
    ASSERT_EQ(nav->tilesBuilt(), kSets);
    set(0);
    EXPECT_EQ(nav->tilesBuilt(), kSets + 1);
    ExpectSameMesh(*nav, *Fresh({Node(0.6f)}));
    set(kSets - 1);
    EXPECT_EQ(nav->tilesBuilt(), kSets + 1);
    EXPECT_EQ(nav->tilesRetaken(), 1);
    ExpectSameMesh(*nav, *Fresh({Node(0.6f + 0.02f * (kSets - 1))}));
}

// Asks for a path across the blocker's tiles in every frame's update, before the frame's
// obstacle changes go in, and switches the blocker on or off on its frames after that.
struct Crosser : Component {
    Ref<Entity> blocker;
    std::vector<NavPath> paths;
    std::vector<int> built;
    void OnUpdate() override {
        NavMesh& mesh = world().Service<NavMesh>();
        mesh.CalculatePath({-10, 0, 0}, {10, 0, 0}, paths.emplace_back());
        built.push_back(mesh.tilesBuilt());
        const std::int64_t f = Time::Get().frameCount;
        if (f == 3 || f == 7) blocker->SetActive(true);
        if (f == 5 || f == 9) blocker->SetActive(false);
    }
};

// A path asked while its tiles are being rebuilt sees the mesh of the frame before; once they
// go back to obstacles they had, they are taken again, and the paths across them are those of
// the frames that built them.
TEST(NavRecentMeshesTest, APathAcrossATileSwitchedBackAndForthIsTheOneItsBuiltMeshGave) {
    testing_support::Driver d;
    NavMesh& mesh = d.world().Service<NavMesh>();
    ASSERT_TRUE(mesh.Build(NavGround::FromRect(nav_test::TestArea())));
    Entity& blocker = d.world().CreateEntity("blocker");
    blocker.AddComponent<NavObstacle>(NavShapeKind::Box, Vec3{2, 2, 8});
    blocker.SetActive(false);
    auto& crosser = d.world().CreateEntity("crosser").AddComponent<Crosser>();
    crosser.blocker = blocker;
    d.Frames(11);
    ASSERT_EQ(crosser.paths.size(), 11u);
    const NavPath& open = crosser.paths[0];
    const NavPath& round = crosser.paths[3];  // frame 4, the first after the switch on
    ASSERT_EQ(open.corners().size(), 2u);
    ASSERT_GT(round.corners().size(), 2u);
    for (std::size_t i = 0; i < crosser.paths.size(); ++i) {
        const int frame = static_cast<int>(i) + 1;
        const bool blocked = (frame >= 4 && frame <= 5) || (frame >= 8 && frame <= 9);
        EXPECT_EQ(crosser.paths[i].corners(), (blocked ? round : open).corners()) << "frame " << frame;
        EXPECT_EQ(crosser.paths[i].status(), NavPathStatus::Complete) << "frame " << frame;
    }
    // Built on the way round and back (frames 3 and 5), taken again after (7 and 9).
    EXPECT_GT(crosser.built[5], 0);
    EXPECT_EQ(crosser.built[10], crosser.built[5]);
}

}  // namespace
