// A shipped world's navigation tiles, kept in the data folder by its first start, make the mesh
// a fresh build makes: the same tiles byte for byte and the same paths from the King.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nav/detour_nav.h"
#include "engine/nav/nav_tile_file.h"
#include "game/world/layout_navigation.h"
#include "game/world/world_layout.h"
#include "support/temp_data_folder.h"

using namespace game;

namespace {

TEST(KeptNavigationTest, TheFirstWorldsKeptTilesEqualAFreshBuild) {
    World_Layout_Result r = LoadWorldLayout(std::string(VILLAGE_CONTENT_DIR) + "/worlds/world1.json");
    ASSERT_TRUE(r.ok()) << r.error;
    const eng::NavGround ground = NavGroundOf(r.layout);
    testing_support::TempDataFolder folder;
    auto fresh = eng::DetourNav::Build(ground, {});
    auto first = eng::DetourNav::Build(ground, {}, &folder.files(), "/nav_tiles_world1");
    auto kept = eng::DetourNav::Build(ground, {}, &folder.files(), "/nav_tiles_world1");
    ASSERT_TRUE(fresh && first && kept);
    ASSERT_TRUE(kept->builtFromKeptTiles());
    EXPECT_TRUE(fresh->Tiles() == kept->Tiles());

    std::vector<eng::Vec3> targets;
    for (const Layout_Zone& z : r.layout.zones)
        for (std::size_t i = 0; i < z.markers.size(); i += 7) targets.push_back(z.markers[i].position);
    ASSERT_GT(targets.size(), 20u);
    for (eng::Vec3 t : targets) {
        eng::NavPath a, b;
        EXPECT_EQ(fresh->FindPath(r.layout.king, t, a), kept->FindPath(r.layout.king, t, b));
        EXPECT_EQ(a.corners(), b.corners());
    }
}

}  // namespace
