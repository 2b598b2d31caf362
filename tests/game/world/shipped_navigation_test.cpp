// The navigation tiles shipped beside each world layout are what a fresh build of its ground
// makes, byte for byte, so a first start reads them instead of building. After a change to a
// layout or to the navigation build, `village --bake-nav-tiles` makes them again.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "game/world/layout_navigation.h"
#include "game/world/world_layout.h"

using namespace game;

namespace {

TEST(ShippedNavigationTest, EveryWorldShipsTheTilesAFreshBuildMakes) {
    const std::string worlds = std::string(VILLAGE_CONTENT_DIR) + "/worlds";
    int checked = 0;
    for (int n = 1; std::filesystem::exists(worlds + "/world" + std::to_string(n) + ".json"); ++n, ++checked) {
        const std::string path = worlds + "/world" + std::to_string(n) + ".json";
        SCOPED_TRACE(path);
        World_Layout_Result r = LoadWorldLayout(path);
        ASSERT_TRUE(r.ok()) << r.error;
        std::optional<std::vector<std::uint8_t>> shipped = eng::Files("").ReadBytes(ShippedNavTilesPath(path));
        ASSERT_TRUE(shipped) << ShippedNavTilesPath(path) << " is missing: run village --bake-nav-tiles";
        const std::vector<unsigned char> fresh = ShippedNavTilesOf(r.layout);
        ASSERT_FALSE(fresh.empty());
        EXPECT_TRUE(*shipped == fresh) << ShippedNavTilesPath(path) << " is stale: run village --bake-nav-tiles";
    }
    EXPECT_EQ(checked, 3);
}

}  // namespace
