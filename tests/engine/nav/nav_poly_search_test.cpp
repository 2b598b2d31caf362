// Our path search opens the polygons Detour's own search opens, in its order: on a crowded,
// carved mesh it returns the same corridor polygon for polygon and the same status, with a full
// budget, with a node budget that runs out, with a corridor longer than the room for it, and to a
// pocket walled off from the rest.
#include <gtest/gtest.h>

#include <DetourNavMeshQuery.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/nav/detour_nav.h"
#include "engine/nav/nav_poly_search.h"
#include "nav_test_util.h"

using namespace eng;

namespace {

constexpr float kHalf = 60;

struct Crowded {
    std::unique_ptr<DetourNav> nav;
    std::vector<NavShape> shapes;
    std::vector<NavObstacleId> ids;
};

// Crowded ground across 13 x 13 tiles, with a walled square whose inside no path reaches.
Crowded CrowdedMesh(int maxSearchNodes) {
    NavMeshSettings settings;
    settings.maxSearchNodes = maxSearchNodes;
    Crowded out;
    out.nav = DetourNav::Build(NavGround::FromRect({-kHalf, -kHalf, 2 * kHalf, 2 * kHalf}), settings);
    if (!out.nav) return out;
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> pos(-kHalf + 1, kHalf - 1), size(0.4f, 2.5f), yaw(0, 180);
    for (int i = 0; i < 900; ++i) {
        const float x = pos(rng), z = pos(rng);
        if (std::abs(x - 30) < 8 && std::abs(z - 30) < 8) continue;  // around the pocket
        if (i % 3 == 0)
            out.shapes.push_back({NavShapeKind::Cylinder, {x, 0, z}, {size(rng), 2, size(rng)}, 0});
        else
            out.shapes.push_back(nav_test::Box(x, z, size(rng), size(rng), i % 3 == 1 ? 0.0f : yaw(rng)));
    }
    // Each side in two halves: an obstacle may span about one tile edge at most.
    for (float along : {27.5f, 32.5f})
        for (const NavShape& wall : {nav_test::Box(along, 25, 5, 1), nav_test::Box(along, 35, 5, 1),
                                     nav_test::Box(25, along, 1, 5), nav_test::Box(35, along, 1, 5)})
            out.shapes.push_back(wall);
    for (const NavShape& shape : out.shapes) out.ids.push_back(out.nav->AddObstacle(shape));
    out.nav->Commit();
    return out;
}

using Query = std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)>;

Query DetourQuery(const DetourNav& nav, int maxSearchNodes) {
    Query q(dtAllocNavMeshQuery(), dtFreeNavMeshQuery);
    EXPECT_TRUE(dtStatusSucceed(q->init(&nav.detourMesh(), maxSearchNodes)));
    return q;
}

struct Case {
    const char* name;
    int maxSearchNodes;
    int maxPath;
};

TEST(NavPolySearchTest, OpensWhatDetoursSearchOpensAndReturnsItsCorridors) {
    const Case cases[] = {{"full budget", 8192, 2048}, {"nodes run out", 300, 2048}, {"short room", 8192, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Crowded crowd = CrowdedMesh(c.maxSearchNodes);
        ASSERT_TRUE(crowd.nav);
        Query detour = DetourQuery(*crowd.nav, c.maxSearchNodes);
        NavPolySearch ours(crowd.nav->detourMesh(), c.maxSearchNodes);
        dtQueryFilter filter;
        filter.setIncludeFlags(1);

        std::mt19937 rng(9);
        std::uniform_real_distribution<float> pos(-kHalf, kHalf);
        const float extents[3] = {0.5f, 1, 0.5f};
        auto onMesh = [&](float x, float z, dtPolyRef& ref, float* at) {
            const float p[3] = {x, 0, z};
            return dtStatusSucceed(detour->findNearestPoly(p, extents, &filter, &ref, at)) && ref != 0;
        };
        const float inPocket[2] = {30, 30};
        int partial = 0, outOfNodes = 0, tooSmall = 0, compared = 0;
        for (int i = 0; i < 400; ++i) {
            dtPolyRef from, to;
            float a[3], b[3];
            const bool toPocket = i % 20 == 0;
            if (!onMesh(pos(rng), pos(rng), from, a) ||
                !onMesh(toPocket ? inPocket[0] : pos(rng), toPocket ? inPocket[1] : pos(rng), to, b))
                continue;
            std::vector<dtPolyRef> theirs(c.maxPath), mine(c.maxPath);
            int theirCount = 0, myCount = 0;
            const dtStatus theirStatus =
                detour->findPath(from, to, a, b, &filter, theirs.data(), &theirCount, c.maxPath);
            const dtStatus myStatus = ours.FindPath(from, to, a, b, filter, mine.data(), &myCount, c.maxPath);
            ASSERT_EQ(myStatus, theirStatus) << "trip " << i;
            ASSERT_EQ(myCount, theirCount) << "trip " << i;
            theirs.resize(theirCount);
            mine.resize(myCount);
            ASSERT_EQ(mine, theirs) << "trip " << i;
            ++compared;
            partial += dtStatusDetail(theirStatus, DT_PARTIAL_RESULT);
            outOfNodes += dtStatusDetail(theirStatus, DT_OUT_OF_NODES);
            tooSmall += dtStatusDetail(theirStatus, DT_BUFFER_TOO_SMALL);
        }
        EXPECT_GT(compared, 300);
        EXPECT_GT(partial, 0);  // the pocket at least
        if (c.maxSearchNodes < 1000) {
            EXPECT_GT(outOfNodes, 0);
        }
        if (c.maxPath < 100) {
            EXPECT_GT(tooSmall, 0);
        }
    }
}

// A polygon's nodes are marked with the count of searches, which wraps. A trip searched first and
// again just past the wrap, with only a trip far away between, must not find its polygons
// marked by the first search.
TEST(NavPolySearchTest, PastTheWrapOfTheSearchCountATripLeftAloneIsSearchedAfresh) {
    Crowded crowd = CrowdedMesh(8192);
    ASSERT_TRUE(crowd.nav);
    Query detour = DetourQuery(*crowd.nav, 8192);
    NavPolySearch ours(crowd.nav->detourMesh(), 8192);
    dtQueryFilter filter;
    filter.setIncludeFlags(1);
    struct Trip {
        dtPolyRef from = 0, to = 0;
        float a[3], b[3];
        std::vector<dtPolyRef> corridor;
    };
    const float extents[3] = {0.5f, 1, 0.5f};
    auto tripFrom = [&](float x, float z) {
        Trip t;
        for (float dx = 0; dx < 3 && (!t.from || !t.to || t.from == t.to); dx += 0.25f) {
            const float p[3] = {x, 0, z}, q[3] = {x + 4 + dx, 0, z + 3};
            detour->findNearestPoly(p, extents, &filter, &t.from, t.a);
            detour->findNearestPoly(q, extents, &filter, &t.to, t.b);
        }
        t.corridor.resize(64);
        int count = 0;
        detour->findPath(t.from, t.to, t.a, t.b, &filter, t.corridor.data(), &count, 64);
        t.corridor.resize(count);
        return t;
    };
    const Trip alone = tripFrom(-40, -40), far = tripFrom(-40, 40);
    ASSERT_GT(alone.corridor.size(), 2u);
    ASSERT_GT(far.corridor.size(), 2u);
    std::vector<dtPolyRef> mine(64);
    auto expectDetours = [&](const Trip& t, int search) {
        int count = 0;
        ours.FindPath(t.from, t.to, t.a, t.b, filter, mine.data(), &count, 64);
        ASSERT_EQ(std::vector<dtPolyRef>(mine.begin(), mine.begin() + count), t.corridor) << "search " << search;
    };
    expectDetours(alone, 0);
    constexpr int kCount = 1 << 16;  // the searches the count tells apart
    for (int i = 1; i < kCount - 1; ++i) expectDetours(far, i);
    expectDetours(alone, kCount - 1);
    expectDetours(alone, kCount);
}

// Room is kept for the links the placed tiles have, counted as they are placed: room for every
// link Detour could hold would be twice as much, and room for fewer would move the steps under a
// search as it reads a tile.
TEST(NavPolySearchTest, TheRoomKeptIsTheMeshsLinksAndHoldsEverySearchAfter) {
    Crowded crowd = CrowdedMesh(8192);
    ASSERT_TRUE(crowd.nav);
    const dtNavMesh& mesh = crowd.nav->detourMesh();
    std::size_t links = 0, linkSpace = 0;
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        if (!tile->header) continue;
        linkSpace += static_cast<std::size_t>(tile->header->maxLinkCount);
        for (int p = 0; p < tile->header->polyCount; ++p)
            for (unsigned i = tile->polys[p].firstLink; i != DT_NULL_LINK; i = tile->links[i].next) links += tile->links[i].ref != 0;
    }
    ASSERT_GT(linkSpace, links + links / 4);  // what a count of the space would keep room for

    Query detour = DetourQuery(*crowd.nav, 8192);
    NavPolySearch ours(mesh, 8192);
    dtQueryFilter filter;
    filter.setIncludeFlags(1);
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> pos(-kHalf, kHalf);
    const float extents[3] = {0.5f, 1, 0.5f};
    std::vector<dtPolyRef> path(2048);
    std::size_t room = 0;
    for (int i = 0; i < 300; ++i) {
        const float p[3] = {pos(rng), 0, pos(rng)}, q[3] = {pos(rng), 0, pos(rng)};
        dtPolyRef from = 0, to = 0;
        float a[3], b[3];
        detour->findNearestPoly(p, extents, &filter, &from, a);
        detour->findNearestPoly(q, extents, &filter, &to, b);
        if (!from || !to) continue;
        int count = 0;
        ours.FindPath(from, to, a, b, filter, path.data(), &count, 2048);
        if (!room) {
            room = ours.stepRoom();
            EXPECT_GE(room, links);
            EXPECT_LE(room, links + links / 8 + 1);
        }
        ASSERT_EQ(ours.stepRoom(), room) << "trip " << i;
    }
}

// Each tile's links stay laid out between searches; as obstacles go and come back, the mesh's own
// corridors follow them: also when every tile shrinks to bare ground, so the copy is laid out
// afresh, and grows again past the room it kept.
TEST(NavPolySearchTest, AsObstaclesGoAndComeBackTheCorridorsFollowTheMesh) {
    Crowded crowd = CrowdedMesh(8192);
    ASSERT_TRUE(crowd.nav);
    DetourNav& nav = *crowd.nav;
    std::mt19937 rng(4);
    std::uniform_real_distribution<float> pos(-kHalf, kHalf);
    std::vector<std::pair<Vec3, Vec3>> trips;
    Vec3 a, b;
    while (trips.size() < 150)
        if (nav.FindNearest({pos(rng), 0, pos(rng)}, 0.01f, a) && nav.FindNearest({pos(rng), 0, pos(rng)}, 0.01f, b))
            trips.push_back({a, b});
    auto expectDetours = [&](const char* stage) {
        SCOPED_TRACE(stage);
        Query detour = DetourQuery(nav, 8192);
        dtQueryFilter filter;
        filter.setIncludeFlags(1);
        const float extents[3] = {0.5f, 1, 0.5f};  // as the mesh finds a path's ends
        std::vector<dtPolyRef> theirs(2048);
        for (const auto& [from, to] : trips) {
            const float p[3] = {from.x, 0, from.z}, q[3] = {to.x, 0, to.z};
            dtPolyRef fromRef = 0, toRef = 0;
            float start[3], end[3];
            detour->findNearestPoly(p, extents, &filter, &fromRef, start);
            detour->findNearestPoly(q, extents, &filter, &toRef, end);
            int count = 0;
            if (fromRef && toRef) detour->findPath(fromRef, toRef, start, end, &filter, theirs.data(), &count, 2048);
            ASSERT_EQ(nav.Corridor(from, to), std::vector<dtPolyRef>(theirs.begin(), theirs.begin() + count));
        }
    };
    expectDetours("as built");
    for (std::size_t i = 0; i < crowd.ids.size(); i += 3) nav.RemoveObstacle(crowd.ids[i]);
    nav.Commit();
    expectDetours("every third gone");
    for (std::size_t i = 0; i < crowd.ids.size(); i += 3) crowd.ids[i] = nav.AddObstacle(crowd.shapes[i]);
    nav.Commit();
    expectDetours("back again");
    for (NavObstacleId id : crowd.ids) nav.RemoveObstacle(id);
    nav.Commit();
    expectDetours("all gone");
    for (std::size_t i = 0; i < crowd.ids.size(); ++i) crowd.ids[i] = nav.AddObstacle(crowd.shapes[i]);
    nav.Commit();
    expectDetours("all back");
}

}  // namespace
