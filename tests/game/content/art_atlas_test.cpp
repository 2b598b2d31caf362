#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "game/world/world_layout.h"

namespace {

std::string Content(const std::string& rel) { return std::string(VILLAGE_CONTENT_DIR) + "/" + rel; }

// Width and height from the PNG header.
std::pair<int, int> PngSize(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    unsigned char h[24] = {};
    f.read(reinterpret_cast<char*>(h), 24);
    auto be = [&](int o) { return (h[o] << 24) | (h[o + 1] << 16) | (h[o + 2] << 8) | h[o + 3]; };
    return {be(16), be(20)};
}

TEST(ArtAtlas, EverySpriteFitsAndEveryWorldFindsItsPictures) {
    std::ifstream in(Content("art/atlas.json"));
    nlohmann::json atlas = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(atlas.is_discarded());
    ASSERT_EQ(atlas["texture"], "atlas.png");
    auto [w, h] = PngSize(Content("art/atlas.png"));
    ASSERT_GT(w, 0);
    std::set<std::string> names;
    for (const auto& s : atlas["sprites"]) {
        const std::string name = s["name"];
        EXPECT_TRUE(names.insert(name).second) << "two sprites named " << name;
        EXPECT_GE(s["x"].get<int>(), 0) << name;
        EXPECT_GE(s["y"].get<int>(), 0) << name;
        EXPECT_LE(s["x"].get<int>() + s["w"].get<int>(), w) << name;
        EXPECT_LE(s["y"].get<int>() + s["h"].get<int>(), h) << name;
        EXPECT_EQ(s["ppu"], 100) << name;
    }
    // Each node kind in its two looks and three states, each class and currency.
    for (const char* kind : {"tree", "bush", "rock", "copper"})
        for (const char* pack : {"small", "large"})
            for (const char* state : {"full", "hit", "depleted"})
                EXPECT_TRUE(names.count(std::string(kind) + "_" + pack + "_" + state)) << kind << pack << state;
    for (const char* who : {"miner", "woodcutter", "harvester", "builder", "farmer", "hunter", "explorer"})
        EXPECT_TRUE(names.count(std::string("worker_") + who)) << who;
    for (const char* c : {"wood", "stone", "food", "gem", "key", "marble"}) EXPECT_TRUE(names.count(std::string("icon_") + c)) << c;
    for (int world = 1; world <= 3; ++world) {
        game::World_Layout_Result r = game::LoadWorldLayout(Content("worlds/world" + std::to_string(world) + ".json"));
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_TRUE(names.count(r.layout.ground.tile)) << r.layout.ground.tile;
        for (const auto& l : r.layout.landmarks) EXPECT_TRUE(names.count(l.sprite)) << l.sprite;
    }
}

}  // namespace
