#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "game/tools/generate_map_command.h"
#include "game/world/world_layout.h"

using namespace game;
namespace fs = std::filesystem;

namespace {

class GenerateMapCommand : public testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetSink([](eng::LogLevel, const std::string&) {});
        dir_ = fs::temp_directory_path() / ("village_genmap_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "design");
        fs::create_directories(dir_ / "worlds");
        const fs::path content = VILLAGE_CONTENT_DIR;
        fs::copy_file(content / "design/maps.json", dir_ / "design/maps.json");
        fs::copy_file(content / "worlds/generator.json", dir_ / "worlds/generator.json");
    }
    void TearDown() override {
        eng::Log::SetSink({});
        fs::remove_all(dir_);
    }
    int Run(int world, std::string& messages) {
        std::ostringstream err;
        int code = RunGenerateMap({world, 77, (dir_ / "out.json").string(), dir_.string()}, err);
        messages = err.str();
        return code;
    }
    fs::path dir_;
};

TEST_F(GenerateMapCommand, WritesALayoutTheGameLoads) {
    std::string messages;
    ASSERT_EQ(Run(2, messages), 0) << messages;
    World_Layout_Result r = LoadWorldLayout((dir_ / "out.json").string());
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.layout.world, 2);
    EXPECT_EQ(r.layout.seed, 77u);
    EXPECT_EQ(Run(9, messages), 1);
    EXPECT_NE(messages.find("no world 9"), std::string::npos) << messages;
}

TEST_F(GenerateMapCommand, BadMapDataStopsWithTheValueNamed) {
    std::ifstream in(dir_ / "design/maps.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string broken = text.str();
    // The second sector's ring folded back inside the first.
    const std::string from = "\"sector\": 1, \"radius\": 1,";
    broken.replace(broken.find(from), from.size(), "\"sector\": 1, \"radius\": 0,");
    std::ofstream(dir_ / "design/maps.json") << broken;
    std::string messages;
    EXPECT_EQ(Run(1, messages), 1);
    EXPECT_NE(messages.find("Map1 sector 1.radius: is 0"), std::string::npos) << messages;
    EXPECT_FALSE(fs::exists(dir_ / "out.json"));
}

}  // namespace
