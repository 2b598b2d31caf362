/*
 * Runs the map generation command inside the test process on a temporary copy of the shipped map
 * and generator data, then judges it by its exit code, its error text and the files it leaves. The
 * tests edit the copied JSON, run the command again and compare the outputs. The seed is the same
 * in every run, so a difference between two layouts comes from the edited data. The remaining
 * checks cover output paths that must be refused and a write that breaks off half way.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/tools/generate_map_command.h"
#include "game/world/world_layout.h"

using namespace game;
namespace fs = std::filesystem;

namespace {

// The folder name carries the test's name, so tests of one run do not share files, and the edits
// to the copied data stay out of the content folder.
class GenerateMapCommand : public testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetSink([](eng::LogLevel, const std::string&) {});
        dir_ = fs::temp_directory_path() / ("village_genmap_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that ended before TearDown can leave this folder behind, and copy_file throws when
        // its target already exists.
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
    // An empty out stands for out.json in the test's folder. messages is replaced, not appended
    // to, so it holds the text of the latest run alone.
    int Run(int world, std::string& messages, const fs::path& out = {}) {
        std::ostringstream err;
        int code = RunGenerateMap({world, 77, (out.empty() ? dir_ / "out.json" : out).string(), dir_.string()}, err);
        messages = err.str();
        return code;
    }
    // parse throws on a missing or malformed file, so a test stops there instead of comparing
    // empty values.
    static nlohmann::json Read(const fs::path& path) { return nlohmann::json::parse(std::ifstream(path)); }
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
    // If the shipped file no longer holds this exact text, find gives npos and replace throws
    // out_of_range, so the test cannot go on with unbroken data. The first match is the one
    // changed, which the expected message places in Map1.
    broken.replace(broken.find(from), from.size(), "\"sector\": 1, \"radius\": 0,");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the command reads it.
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
    // Four bytes, the size checked below to show that nothing was written through the link.
    std::ofstream(dir_ / "target.json") << "kept";
    fs::create_symlink(dir_ / "target.json", dir_ / "link.json");
    fs::create_directory(dir_ / "folder.json");
    // Opening a pipe for writing blocks until a reader appears, so the refusal has to come before
    // the open or the test would hang.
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

    // Going past the file-size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored the write fails with EFBIG instead, whose text is the "File too large" looked
    // for below.
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit kept = limit;
    // Lowering the soft limit alone leaves the hard limit in place, so the old value can be put
    // back without privileges.
    limit.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // The code is kept and checked later, so that the limit and the signal handler are restored
    // before any expectation prints.
    const int code = Run(1, messages);
    ::setrlimit(RLIMIT_FSIZE, &kept);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(code, 1);
    EXPECT_NE(messages.find("File too large"), std::string::npos) << messages;
    EXPECT_FALSE(fs::exists(dir_ / "out.json"));
    EXPECT_FALSE(fs::exists(dir_ / "out.json.tmp"));
}

// World 1 grew rings: its places stay inside its old outermost zone, so they (and their save keys)
// are those the world had without the new rings; only the ground and the markers grow.
TEST_F(GenerateMapCommand, AWorldThatGrowsARingKeepsItsPlaces) {
    using nlohmann::json;
    std::string messages;
    ASSERT_EQ(Run(1, messages, dir_ / "grown.json"), 0) << messages;

    json maps = Read(dir_ / "design/maps.json");
    json& map1 = maps["maps"][0]["datas"];
    // The bound is a zone index counted from 0, so within + 1 rings are kept: a bound of 3 would
    // keep rings 0 to 3.
    const int within = Read(dir_ / "worlds/generator.json")["worlds"][0]["placesWithinZone"];
    const size_t rings = map1.size();
    // At least one ring must be there to cut off, or both runs would use the same map and agree
    // trivially.
    ASSERT_LT(within + 1, static_cast<int>(rings)) << "world 1 places inside a zone short of its border";
    while (static_cast<int>(map1.size()) > within + 1) map1.erase(map1.size() - 1);
    std::ofstream(dir_ / "design/maps.json") << maps.dump();
    json config = Read(dir_ / "worlds/generator.json");
    // The cut map ends at the zone the bound named, so without the bound its places reach the same
    // limit.
    config["worlds"][0].erase("placesWithinZone");
    std::ofstream(dir_ / "worlds/generator.json") << config.dump();
    ASSERT_EQ(Run(1, messages, dir_ / "smaller.json"), 0) << messages;

    const json grown = Read(dir_ / "grown.json"), smaller = Read(dir_ / "smaller.json");
    for (const char* key : {"king", "unloadPlaces", "sites", "farms", "bosses", "copperGate", "specialPlaces", "landmarks", "obstacles"})
        EXPECT_EQ(grown[key], smaller[key]) << key;
    EXPECT_GT(grown["ground"]["radius"].get<float>(), smaller["ground"]["radius"].get<float>());
    EXPECT_EQ(grown["zones"].size(), rings);
    EXPECT_EQ(smaller["zones"].size(), static_cast<size_t>(within + 1));

    // A bound beyond the world's rings is refused by name.
    config["worlds"][0]["placesWithinZone"] = within + 1;
    std::ofstream(dir_ / "worlds/generator.json") << config.dump();
    EXPECT_EQ(Run(1, messages), 1);
    // The map on disk is still the cut one, with zones 0 to within. The first index past its end
    // equals its zone count, so the message shows the same number twice.
    const std::string beyond = std::to_string(within + 1);
    EXPECT_NE(messages.find("placesWithinZone " + beyond + " is beyond its " + beyond + " zones"), std::string::npos) << messages;
}

// The outer zones are scattered with smaller gaps (`denseSettings`); the opening zones inside
// them keep the markers the main settings give, so a denser map leaves the first hour as it was.
TEST_F(GenerateMapCommand, DenseOuterZonesLeaveTheOpeningAsItWas) {
    using nlohmann::json;
    std::string messages;
    ASSERT_EQ(Run(1, messages, dir_ / "dense.json"), 0) << messages;
    json config = Read(dir_ / "worlds/generator.json");
    const int from = config["denseSettings"]["fromZone"];
    json plain = config;
    // Erased from a copy, because config must still hold denseSettings for the refusal at the end.
    plain.erase("denseSettings");
    std::ofstream(dir_ / "worlds/generator.json") << plain.dump();
    ASSERT_EQ(Run(1, messages, dir_ / "plain.json"), 0) << messages;

    const json dense = Read(dir_ / "dense.json")["zones"], sparse = Read(dir_ / "plain.json")["zones"];
    for (int z = 0; z < from; ++z) EXPECT_EQ(dense[z]["markers"], sparse[z]["markers"]) << "zone " << z;
    // The first dense zone has to differ, or the equal zones before it would prove nothing about
    // the setting.
    EXPECT_NE(dense[from]["markers"], sparse[from]["markers"]);

    config["denseSettings"]["fromZone"] = 0;
    std::ofstream(dir_ / "worlds/generator.json") << config.dump();
    EXPECT_EQ(Run(1, messages), 1);
    EXPECT_NE(messages.find("denseSettings.fromZone"), std::string::npos) << messages;
}

}  // namespace
