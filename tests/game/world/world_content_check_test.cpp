// The game refuses to start on half its data: a copy of the shipped content with one damage is
// refused with one message naming the file and the field; the shipped content itself starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "engine/platform/json.h"
#include "game/foundation/design_data.h"
#include "game/world/world_content_check.h"
#include "support/log_capture.h"

namespace fs = std::filesystem;

namespace {

// One row of the test: which file to spoil, how, and what the refusal must say. An empty file name
// stands for the undamaged content.
struct Content_Damage {
    const char* name;
    const char* file;  // under the content folder
    std::function<void(eng::Json&)> damage;
    std::string expected;  // part of the message; empty: no message at all
};

eng::Json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return eng::Json::parse(text.str());
}

// Design data, then the worlds: the first problem, as the game's start-up reports it.
std::string StartUpError(const std::string& content) {
    // Load fills the error when it fails, and the worlds are looked at only after the design data
    // has loaded, so a design problem is reported ahead of any world problem.
    std::string error;
    auto design = game::Design_Data::Load(content + "/design", error);
    if (!design) return error;
    return game::CheckWorldContent(content, *design->game_Database);
}

// Each case works on its own copy of the content in the temporary folder, so the damage never
// touches the shipped files, and the copy is removed afterwards.
class WorldContentCheck : public ::testing::TestWithParam<Content_Damage> {
protected:
    WorldContentCheck() {
        std::random_device rd;
        // The random number together with the case name keeps runs going on at the same time out
        // of each other's folders.
        dir_ = fs::temp_directory_path() / ("village_content_" + std::to_string(rd()) + "_" + GetParam().name);
        fs::create_directories(dir_);
        for (const char* sub : {"design", "worlds"})
            fs::copy(fs::path(VILLAGE_CONTENT_DIR) / sub, dir_ / sub, fs::copy_options::recursive);
    }
    ~WorldContentCheck() override { fs::remove_all(dir_); }
    fs::path dir_;
    testing_support::LogCapture log;
};

TEST_P(WorldContentCheck, OneDamageIsRefusedNamingTheFileAndTheField) {
    const Content_Damage& c = GetParam();
    // The undamaged row has no damage function, and calling an empty std::function throws, so the
    // edit is skipped for it.
    if (c.file[0]) {
        eng::Json j = ReadJson(dir_ / c.file);
        c.damage(j);
        // The unnamed stream closes at the end of this statement, so the damaged text is on disk
        // before the start-up check reads it.
        std::ofstream(dir_ / c.file) << j.dump();
    }
    const std::string error = StartUpError(dir_.string());
    if (c.expected.empty()) {
        EXPECT_EQ(error, "");
        return;
    }
    // Only the file's own name is looked for, without its folder. For templates_cut_short the
    // message must therefore name both the template file and the world whose zones no longer fit
    // it.
    EXPECT_NE(error.find(fs::path(c.file).filename().string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
}

// Indices in the expected text are those the damage uses: erasing hitCount from datas entry 2,
// state entry 1, must be reported as datas[2] and resource_State_Datas[1].
const Content_Damage kDamages[] = {
    {"shipped", "", nullptr, ""},
    {"empty_database", "design/game_database.json", [](eng::Json& j) { j = eng::Json::object(); }, "lacks the field '"},
    {"database_without_a_prefab", "design/game_database.json", [](eng::Json& j) { j.erase("rockPrefab"); },
     "lacks the field 'rockPrefab'"},
    {"unknown_prefab", "design/game_database.json", [](eng::Json& j) { j["treePrefab"] = "Oak"; },
     "treePrefab 'Oak' is no node template"},
    {"settings_without_a_field", "design/game_settings.json", [](eng::Json& j) { j.erase(j.begin()); },
     "lacks the field '"},
    {"template_without_hit_counts", "design/object_resources_datas.json",
     [](eng::Json& j) { j["datas"][2]["resources_State_Data"]["resource_State_Datas"][1].erase("hitCount"); },
     "lack the field 'datas[2].resources_State_Data.resource_State_Datas[1].hitCount'"},
    {"templates_cut_short", "design/object_resources_datas.json",
     [](eng::Json& j) { j["datas"].erase(j["datas"].begin() + 3, j["datas"].end()); },
     "world1.json': zones["},
    {"layout_radius_far_out", "worlds/world1.json", [](eng::Json& j) { j["ground"]["radius"] = 1e300; },
     "ground.radius: is out of range"},
    {"layout_radius_past_the_fog", "worlds/world1.json", [](eng::Json& j) { j["ground"]["radius"] = 5000; },
     "ground.radius: must be above 0 and at most 1000"},
    {"layout_without_markers", "worlds/world2.json", [](eng::Json& j) { j["zones"][1].erase("markers"); },
     "zones[1].markers: is missing"},
};
// The row's name becomes part of the test's name, where gtest takes only letters, digits and
// underscores and needs each to be unique.
INSTANTIATE_TEST_SUITE_P(Damages, WorldContentCheck, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
