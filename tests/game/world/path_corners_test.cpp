// The straight path along a corridor is Detour's, to the bit: on every shipped world with all its
// nodes standing, our funnel gives the corners and status dtNavMeshQuery::findStraightPath gives
// for the same corridor, also when the corner room runs out, when the corridor stops short of the
// end, and when a gap in it leaves the rest unlinked.
#include <gtest/gtest.h>

#include <DetourNavMeshQuery.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/nav/detour_nav.h"
#include "engine/nav/nav_poly_search.h"
#include "game/world/layout_navigation.h"
#include "game/world/node_templates.h"
#include "game/world/world_layout.h"

using namespace game;

namespace {

// One setting of the comparison. maxCorners sizes both output buffers and maxPath caps the
// corridor search, so a row can force either limit without changing the trips.
struct Case {
    const char* name;
    int maxCorners;
    int maxPath;
    bool gap;  // a polygon taken out of the middle of the corridor
};

TEST(PathCornersTest, OnEveryShippedWorldTheFunnelGivesDetoursCorners) {
    const Case cases[] = {{"whole corridor", 512, 2048, false},
                          {"few corners", 4, 2048, false},
                          {"short corridor", 512, 12, false},
                          {"gap in the corridor", 512, 2048, true}};
    const std::string worlds = std::string(VILLAGE_CONTENT_DIR) + "/worlds";
    for (int n = 1; n <= 3; ++n) {
        const std::string path = worlds + "/world" + std::to_string(n) + ".json";
        SCOPED_TRACE(path);
        World_Layout_Result r = LoadWorldLayout(path);
        ASSERT_TRUE(r.ok()) << r.error;
        std::unique_ptr<eng::DetourNav> nav =
            eng::DetourNav::Build(NavGroundOf(r.layout), {}, nullptr, {}, ShippedNavTilesPath(path));
        ASSERT_TRUE(nav);
        // Every marker gets its obstacle before the one Commit, and both queries are made after
        // it, so they read the same finished mesh.
        for (const Layout_Zone& z : r.layout.zones)
            for (const Layout_Marker& m : z.markers) nav->AddObstacle(NodeObstacleShape(m.position));
        nav->Commit();

        // The query comes from dtAllocNavMeshQuery, so it has to go back through
        // dtFreeNavMeshQuery and not through a plain delete.
        std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> detour(dtAllocNavMeshQuery(), dtFreeNavMeshQuery);
        // 64 search nodes are enough because this query only finds nearest polygons, closest
        // points and straight paths, none of which use the node pool; the corridor search runs in
        // ours.
        ASSERT_TRUE(dtStatusSucceed(detour->init(&nav->detourMesh(), 64)));
        eng::NavPolySearch ours(nav->detourMesh(), 8192);
        dtQueryFilter filter;
        filter.setIncludeFlags(1);
        const float extents[3] = {0.5f, 1, 0.5f};  // as the mesh finds a path's ends
        auto onMesh = [&](float x, float z, dtPolyRef& ref, float* at) {
            const float p[3] = {x, 0, z};
            // findNearestPoly also succeeds when no polygon lies within the extents and then gives
            // ref 0, so the status alone does not prove a hit.
            return dtStatusSucceed(detour->findNearestPoly(p, extents, &filter, &ref, at)) && ref != 0;
        };

        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Seeding anew for each case gives all four the same trips on a world, for example
            // seed 12 on world 1.
            std::mt19937 rng(11 + n);
            std::uniform_real_distribution<float> pos(-r.layout.ground.radius, r.layout.ground.radius);
            int compared = 0, turned = 0, tooSmall = 0, partial = 0;
            for (int i = 0; i < 600; ++i) {
                dtPolyRef from, to;
                float a[3], b[3];
                if (!onMesh(pos(rng), pos(rng), from, a) || !onMesh(pos(rng), pos(rng), to, b)) continue;
                std::vector<dtPolyRef> corridor(c.maxPath);
                int count = 0;
                ours.FindPath(from, to, a, b, filter, corridor.data(), &count, c.maxPath);
                ASSERT_GT(count, 0) << "trip " << i;
                corridor.resize(count);
                // A corridor cut at maxPath ends before the goal polygon, so b moves to the
                // closest point of the last polygon reached, and both funnels get that same end.
                if (corridor.back() != to) detour->closestPointOnPoly(corridor.back(), b, b, nullptr);
                if (c.gap) {
                    // With three polygons index 1 goes and both ends stay; with two, count / 2
                    // would be the last polygon itself, so shorter corridors are skipped.
                    if (count < 3) continue;
                    corridor.erase(corridor.begin() + count / 2);
                }
                std::vector<float> theirs(c.maxCorners * 3), mine(c.maxCorners * 3);
                int theirCount = 0, myCount = 0;
                const dtStatus theirStatus =
                    detour->findStraightPath(a, b, corridor.data(), static_cast<int>(corridor.size()), theirs.data(),
                                             nullptr, nullptr, &theirCount, c.maxCorners);
                const dtStatus myStatus = ours.StraightPath(a, b, corridor.data(), static_cast<int>(corridor.size()),
                                                            mine.data(), &myCount, c.maxCorners);
                ASSERT_EQ(myStatus, theirStatus) << "trip " << i;
                ASSERT_EQ(myCount, theirCount) << "trip " << i;
                theirs.resize(theirCount * 3);
                mine.resize(myCount * 3);
                ASSERT_EQ(mine, theirs) << "trip " << i;
                ++compared;
                // The start and the end are corners too, so a straight trip gives 2 and only a
                // third corner shows a turn.
                turned += theirCount > 2;
                tooSmall += dtStatusDetail(theirStatus, DT_BUFFER_TOO_SMALL);
                partial += dtStatusDetail(theirStatus, DT_PARTIAL_RESULT);
            }
            // Trips with an end off the mesh, and corridors too short for a gap, are skipped
            // without failing, so this floor keeps the test from passing on a handful of
            // comparisons.
            EXPECT_GT(compared, 150);
            EXPECT_GT(turned, compared / 4);  // the trips wind between the nodes
            if (c.maxCorners < 10) {
                EXPECT_GT(tooSmall, 0);
            }
            if (c.gap) {
                EXPECT_GT(partial, 0);
            }
        }
    }
}

}  // namespace
