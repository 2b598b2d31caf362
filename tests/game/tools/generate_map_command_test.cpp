#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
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
    int Run(int world, std::string& messages, const fs::path& out = {}) {
        std::ostringstream err;
        int code = RunGenerateMap({world, 77, (out.empty() ? dir_ / "out.json" : out).string(), dir_.string()}, err);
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

// An output that is a link, a folder or a device is refused and left as it is; a write that fails
// part of the way (the file-size limit stands for a full disk) leaves neither the layout nor its
// temporary file.
TEST_F(GenerateMapCommand, AnOutputThatIsNoFileOrAWriteThatFailsLeavesNothingBehind) {
    std::ofstream(dir_ / "target.json") << "kept";
    fs::create_symlink(dir_ / "target.json", dir_ / "link.json");
    fs::create_directory(dir_ / "folder.json");
    ASSERT_EQ(::mkfifo((dir_ / "pipe.json").c_str(), 0600), 0);
    std::string messages;
    for (const char* name : {"link.json", "folder.json", "pipe.json"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Run(1, messages, dir_ / name), 1);
        EXPECT_NE(messages.find("is not a regular file"), std::string::npos) << messages;
    }
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.json"));
    EXPECT_EQ(fs::file_size(dir_ / "target.json"), 4u);
    EXPECT_TRUE(fs::is_directory(dir_ / "folder.json"));
    EXPECT_EQ(fs::status(dir_ / "pipe.json").type(), fs::file_type::fifo);

    // A layout to replace goes over, as before.
    EXPECT_EQ(Run(1, messages, dir_ / "target.json"), 0) << messages;
    EXPECT_GT(fs::file_size(dir_ / "target.json"), 4u);

    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit kept = limit;
    limit.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const int code = Run(1, messages);
    ::setrlimit(RLIMIT_FSIZE, &kept);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(code, 1);
    EXPECT_NE(messages.find("File too large"), std::string::npos) << messages;
    EXPECT_FALSE(fs::exists(dir_ / "out.json"));
    EXPECT_FALSE(fs::exists(dir_ / "out.json.tmp"));
}

}  // namespace
