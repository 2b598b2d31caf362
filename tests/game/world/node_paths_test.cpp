// Paths on world 1 around its nodes. The nodes' obstacles are carved ahead into the shipped tiles;
// a mesh read from them, one built afresh and carved at run time, and the recorded paths of the
// tile cache's own carving (tests/fixtures/nav/world1_node_paths.txt, the same from/to pairs with
// every node standing and with every fourth felled; the paths near the nodes past the 4,096 it
// could hold are ours, with all 4,525 carved) all agree corner for corner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/nav/detour_nav.h"
#include "game/world/layout_navigation.h"
#include "game/world/node_templates.h"
#include "game/world/world_layout.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_data_folder.h"

using namespace game;

namespace {

const std::string kWorld = std::string(VILLAGE_CONTENT_DIR) + "/worlds/world1.json";
const std::string kFixture = std::string(VILLAGE_FIXTURES_DIR) + "/nav/world1_node_paths.txt";
constexpr eng::Vec3 kStand{1, 0, 0};  // a worker's stand slot beside its node

std::vector<eng::Vec3> Markers(const World_Layout& layout) {
    std::vector<eng::Vec3> out;
    for (const Layout_Zone& z : layout.zones)
        for (const Layout_Marker& m : z.markers) out.push_back(m.position);
    return out;
}

// From the King to every 23rd node's stand slot, and between stand slots far apart.
std::vector<std::pair<eng::Vec3, eng::Vec3>> Pairs(const World_Layout& layout) {
    const std::vector<eng::Vec3> markers = Markers(layout);
    std::vector<std::pair<eng::Vec3, eng::Vec3>> out;
    for (std::size_t i = 0; i < markers.size(); i += 23) out.emplace_back(layout.king, markers[i] + kStand);
    for (std::size_t i = 0; i + 401 < markers.size(); i += 97) out.emplace_back(markers[i] + kStand, markers[i + 401] + kStand);
    return out;
}

std::string Table(eng::DetourNav& nav, const std::vector<std::pair<eng::Vec3, eng::Vec3>>& pairs) {
    std::ostringstream out;
    char buf[64];
    for (const auto& [from, to] : pairs) {
        eng::NavPath path;
        out << static_cast<int>(nav.FindPath(from, to, path));
        for (eng::Vec3 c : path.corners()) {
            std::snprintf(buf, sizeof buf, " %.4f %.4f", c.x, c.z);
            out << buf;
        }
        out << "\n";
    }
    return out.str();
}

// Every node standing, then every fourth felled.
std::string Tables(eng::DetourNav& nav, const World_Layout& layout) {
    const std::vector<eng::Vec3> markers = Markers(layout);
    std::vector<eng::NavObstacleId> ids;
    for (eng::Vec3 m : markers) ids.push_back(nav.AddObstacle(NodeObstacleShape(m)));
    nav.Commit();
    const auto pairs = Pairs(layout);
    std::string out = "standing\n" + Table(nav, pairs);
    for (std::size_t i = 0; i < ids.size(); i += 4) nav.RemoveObstacle(ids[i]);
    nav.Commit();
    return out + "felled\n" + Table(nav, pairs);
}

std::string Recorded() {
    std::ifstream in(kFixture);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

World_Layout WorldOne() {
    World_Layout_Result r = LoadWorldLayout(kWorld);
    EXPECT_TRUE(r.ok()) << r.error;
    return r.layout;
}

TEST(NodePathsTest, CarvedAtRunTimeAndAheadTheNodesMakeTheRecordedPaths) {
    const World_Layout layout = WorldOne();
    const std::string recorded = Recorded();
    ASSERT_FALSE(recorded.empty()) << kFixture;
    auto fresh = eng::DetourNav::Build(NavGroundOf(layout), {});
    ASSERT_TRUE(fresh);
    EXPECT_EQ(Tables(*fresh, layout), recorded);
    EXPECT_GT(fresh->tilesBuilt(), 0);

    auto shipped = eng::DetourNav::Build(NavGroundOf(layout), {}, nullptr, {}, ShippedNavTilesPath(kWorld));
    ASSERT_TRUE(shipped && shipped->builtFromKeptTiles());
    EXPECT_EQ(Tables(*shipped, layout), recorded);
    // Every node standing is a set the tiles were carved for; felling builds only the tiles felled on.
    EXPECT_GT(shipped->tilesBuilt(), 0);
    EXPECT_LT(shipped->tilesBuilt(), fresh->tilesBuilt());
}

TEST(NodePathsTest, EveryZoneOpenedInTurnReadsItsTilesAndAFelledNodeFreesItsWay) {
    const World_Layout layout = WorldOne();
    auto nav = eng::DetourNav::Build(NavGroundOf(layout), {}, nullptr, {}, ShippedNavTilesPath(kWorld));
    ASSERT_TRUE(nav && nav->builtFromKeptTiles());
    std::vector<std::pair<eng::Vec3, eng::NavObstacleId>> nodes;
    for (const Layout_Zone& z : layout.zones) {
        for (const Layout_Marker& m : z.markers) nodes.emplace_back(m.position, nav->AddObstacle(NodeObstacleShape(m.position)));
        nav->Commit();
        EXPECT_EQ(nav->tilesBuilt(), 0) << z.name;
    }
    // A node with no other within 3: the way straight across its place opens when it is felled.
    const auto lone = std::find_if(nodes.begin(), nodes.end(), [&](const auto& n) {
        return std::none_of(nodes.begin(), nodes.end(), [&](const auto& o) {
            return o.second != n.second && eng::Vec3::Distance(o.first, n.first) < 3;
        });
    });
    ASSERT_NE(lone, nodes.end());
    const eng::Vec3 from = lone->first - eng::Vec3{1.2f, 0, 0}, to = lone->first + eng::Vec3{1.2f, 0, 0};
    eng::NavPath around, across;
    ASSERT_EQ(nav->FindPath(from, to, around), eng::NavPathStatus::Complete);
    EXPECT_GT(around.corners().size(), 2u);
    nav->RemoveObstacle(lone->second);
    nav->Commit();
    EXPECT_GT(nav->tilesBuilt(), 0);
    ASSERT_EQ(nav->FindPath(from, to, across), eng::NavPathStatus::Complete);
    EXPECT_EQ(across.corners().size(), 2u);
}

// After the start the tile file's bytes go: the meshes carved ahead are read from the file again
// when their obstacles come, and one that cannot be read any more is built instead.
TEST(NodePathsTest, AfterTheStartTheMeshesCarvedAheadAreReadFromTheFileAgain) {
    const World_Layout layout = WorldOne();
    const std::string recorded = Recorded();
    ASSERT_FALSE(recorded.empty()) << kFixture;
    auto nav = eng::DetourNav::Build(NavGroundOf(layout), {}, nullptr, {}, ShippedNavTilesPath(kWorld));
    ASSERT_TRUE(nav && nav->builtFromKeptTiles());
    nav->FreeStartBuffers();
    for (const Layout_Zone& z : layout.zones) {
        for (const Layout_Marker& m : z.markers) nav->AddObstacle(NodeObstacleShape(m.position));
        nav->Commit();
        EXPECT_EQ(nav->tilesBuilt(), 0) << z.name;
    }
    auto again = eng::DetourNav::Build(NavGroundOf(layout), {}, nullptr, {}, ShippedNavTilesPath(kWorld));
    ASSERT_TRUE(again);
    again->FreeStartBuffers();
    EXPECT_EQ(Tables(*again, layout), recorded);

    // The file gone from under the mesh: every tile is built, to the same paths.
    testing_support::TempDataFolder folder;
    const std::string copy = folder.path() + "/world1.navtiles";
    std::filesystem::copy_file(ShippedNavTilesPath(kWorld), copy);
    auto orphan = eng::DetourNav::Build(NavGroundOf(layout), {}, nullptr, {}, copy);
    ASSERT_TRUE(orphan && orphan->builtFromKeptTiles());
    orphan->FreeStartBuffers();
    std::filesystem::remove(copy);
    testing_support::LogCapture log;
    EXPECT_EQ(Tables(*orphan, layout), recorded);
    EXPECT_GT(orphan->tilesBuilt(), 0);
    EXPECT_TRUE(log.Contains("could not open"));
}

}  // namespace
