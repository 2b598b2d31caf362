// The map generator's operations as commands on a shipped world layout: the walk test, the check
// for unknown node templates, the zone folder lookup, the deletes (written to a new file, the
// source left alone) and the reset of the generator's settings.
#include "game/tools/map_tool_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"
#include "game/world/world_layout.h"

using namespace game;
namespace fs = std::filesystem;

namespace {

class MapToolCommand : public testing::Test {
  protected:
    void SetUp() override {
        eng::Log::SetSink([](eng::LogLevel, const std::string&) {});
        dir_ = fs::temp_directory_path() /
               ("village_maptool_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // copy_file throws on an existing target, so a folder left by an interrupted run has to go
        // first.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "design");
        fs::create_directories(dir_ / "worlds");
        const fs::path content = VILLAGE_CONTENT_DIR;
        for (const char* f :
             {"design/maps.json", "design/game_settings.json", "design/object_resources_datas.json",
              "worlds/generator.json", "worlds/world1.json"})
            fs::copy_file(content / f, dir_ / f);
        World_Layout_Result r = LoadWorldLayout((dir_ / "worlds/world1.json").string());
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests can rely
        // on layout_ being loaded.
        ASSERT_TRUE(r.ok()) << r.error;
        layout_ = r.layout;
    }
    void TearDown() override {
        eng::Log::SetSink({});
        fs::remove_all(dir_);
    }
    // Joins normal and error output in said, replacing what the last run left there, so Said does
    // not tell the two streams apart. The output path is out.json for every operation, and a
    // second run in one test writes over the first one's result.
    int Run(const std::string& op, std::optional<int> zone = {},
            const std::string& layout = "worlds/world1.json") {
        std::ostringstream out, err;
        const int code = RunMapTool(
            {op, (dir_ / layout).string(), zone, (dir_ / "out.json").string(), dir_.string()}, out, err);
        said = out.str() + err.str();
        return code;
    }
    void WriteLayout(const World_Layout& layout) {
        // The temporary stream closes at the end of the statement, so a Run that follows reads a
        // complete file.
        std::ofstream(dir_ / "worlds/edited.json") << WorldLayoutToJson(layout);
    }
    World_Layout Written() {
        World_Layout_Result r = LoadWorldLayout((dir_ / "out.json").string());
        // EXPECT rather than ASSERT, because ASSERT needs a function that returns void.
        EXPECT_TRUE(r.ok()) << r.error;
        return r.layout;
    }
    bool Said(const std::string& text) const { return said.find(text) != std::string::npos; }

    fs::path dir_;
    World_Layout layout_;
    std::string said;
};

TEST_F(MapToolCommand, TheWalkTestFindsAMarkerNoWorkerCanReach) {
    // The unedited layout has to pass first, so that the failure further down can be put down to
    // the rock fall alone.
    ASSERT_EQ(Run("walk-test"), 0) << said;
    // The shipped base speed of 2.5 for 7 s: 17.5, the generator's radius of 18 rounded up.
    EXPECT_TRUE(Said("walk unit: 18 (")) << said;
    EXPECT_TRUE(Said("zone_1: ")) << said;
    EXPECT_TRUE(Said("every zone is reachable from the King")) << said;
    // A rock fall over a marker of the second zone.
    const Layout_Marker& walled = layout_.zones.at(1).markers.at(0);
    Layout_Obstacle rockfall;
    rockfall.name = "rockfall";
    rockfall.center = walled.position;
    rockfall.radius = 4;
    layout_.obstacles.push_back(rockfall);
    WriteLayout(layout_);
    EXPECT_EQ(Run("walk-test", {}, "worlds/edited.json"), 1);
    EXPECT_TRUE(Said(walled.uid + " cannot be reached from the King")) << said;
    EXPECT_TRUE(Said("markers cannot be reached")) << said;
}

TEST_F(MapToolCommand, TheNullCheckNamesNodeTemplatesTheDesignDataLacks) {
    ASSERT_EQ(Run("null-check"), 0) << said;
    EXPECT_TRUE(Said("Null error checked: 0 errors")) << said;
    // One marker and one site are broken together, to show that the check covers both and goes on
    // after the first error: the total must be 2.
    layout_.zones.at(1).markers.at(0).nodeTemplate = "Tree_Lv9";
    layout_.sites.at(0).nodeTemplate = "Castle";
    WriteLayout(layout_);
    EXPECT_EQ(Run("null-check", {}, "worlds/edited.json"), 1);
    EXPECT_TRUE(Said("no node template 'Tree_Lv9'")) << said;
    EXPECT_TRUE(Said("site " + layout_.sites.at(0).name + ": no node template 'Castle'")) << said;
    EXPECT_TRUE(Said("Null error checked: 2 errors")) << said;
}

TEST_F(MapToolCommand, TheZoneFolderLookupAnswersByName) {
    ASSERT_EQ(Run("zone-folder", 1), 0) << said;
    EXPECT_TRUE(Said("zone_1: ring ")) << said;
    EXPECT_TRUE(Said(std::to_string(layout_.zones.at(1).markers.size()) + " markers")) << said;
    EXPECT_EQ(Run("zone-folder", 99), 1);
    EXPECT_TRUE(Said("Zone 99 folder is null")) << said;
}

TEST_F(MapToolCommand, DeletesWriteTheLayoutWithoutTheZonesMarkersAndLeaveTheSource) {
    // Taken before any delete and compared afterwards, to show that the source keeps its size.
    const auto before = fs::file_size(dir_ / "worlds/world1.json");
    ASSERT_EQ(Run("delete-zone", 1), 0) << said;
    World_Layout one = Written();
    // The zone itself stays in the list and loses just its markers, so later zones keep their
    // index.
    ASSERT_EQ(one.zones.size(), layout_.zones.size());
    EXPECT_TRUE(one.zones[1].markers.empty());
    EXPECT_EQ(one.zones[0].markers.size(), layout_.zones[0].markers.size());
    EXPECT_EQ(one.sites.size(), layout_.sites.size());
    EXPECT_EQ(fs::file_size(dir_ / "worlds/world1.json"), before);
    EXPECT_EQ(Run("delete-zone", 99), 1);
    EXPECT_TRUE(Said("Zone 99 folder is null")) << said;

    ASSERT_EQ(Run("delete-all-zones"), 0) << said;
    // Binding the loop to a member of the returned temporary keeps the whole layout alive until
    // the loop ends.
    for (const Layout_Zone& z : Written().zones) EXPECT_TRUE(z.markers.empty()) << z.name;
    // A zone the map data names but the layout lacks stops it before anything is written.
    fs::remove(dir_ / "out.json");
    // The layout loses its last zone while the copied map data still names it.
    layout_.zones.pop_back();
    WriteLayout(layout_);
    EXPECT_EQ(Run("delete-all-zones", {}, "worlds/edited.json"), 1);
    EXPECT_TRUE(Said("folder is null; nothing written")) << said;
    // The earlier result was removed above, so a file found here could come only from the refused
    // run.
    EXPECT_FALSE(fs::exists(dir_ / "out.json"));
}

TEST_F(MapToolCommand, ResetPutsTheGeneratorsSettingsBackAndKeepsTheWorlds) {
    std::ifstream in(dir_ / "worlds/generator.json");
    nlohmann::json config = nlohmann::json::parse(in);
    // Moves two settings away from the expected 18 and 5, so the checks below cannot pass on
    // untouched values.
    config["settings"]["radius"] = 30;
    config["settings"]["specialLocationMinGap"] = 2.4;
    std::ofstream(dir_ / "worlds/generator.json") << config.dump();
    ASSERT_EQ(Run("reset"), 0) << said;
    std::ifstream written(dir_ / "out.json");
    const nlohmann::json reset = nlohmann::json::parse(written);
    EXPECT_EQ(reset["settings"]["radius"], 18);
    EXPECT_FLOAT_EQ(reset["settings"]["specialLocationMinGap"].get<float>(), 5);
    EXPECT_FLOAT_EQ(reset["settings"]["gridGapLv3"].get<float>(), 3.4f);
    // config still holds the edited file as it was before the reset, so this compares the worlds
    // with what the command read.
    EXPECT_EQ(reset["worlds"], config["worlds"]);
    // The reset keeps the worlds from the existing file, so it has to refuse one it cannot parse.
    std::ofstream(dir_ / "worlds/generator.json") << "{ broken";
    EXPECT_EQ(Run("reset"), 1);
    EXPECT_TRUE(Said("cannot be read as the generator's settings")) << said;
}

}  // namespace
