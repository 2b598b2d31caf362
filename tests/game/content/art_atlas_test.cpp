#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/png.h"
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

// Around every sprite its edge pixels run on over the atlas' padding, and no two padded sprites
// meet: filtering at any zoom, or the desktop's smaller copies of the atlas, read only the
// sprite's own edge at its border (no seam between ground tiles, no dark rim from a gap).
TEST(ArtAtlas, EverySpriteHasItsExtrudedPadding) {
    std::ifstream in(Content("art/atlas.json"));
    const nlohmann::json atlas = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(atlas.is_discarded());
    const int pad = atlas.value("padding", 0);
    EXPECT_GE(pad, 8);  // an eighth size copy still keeps one pixel of it
    eng::ImageResult png = eng::LoadPngFile(Content("art/atlas.png"));
    ASSERT_TRUE(png.ok()) << png.error;
    const eng::Texture& image = *png.texture;
    auto pixel = [&](int x, int y) {
        const std::uint8_t* p = &image.pixels()[(static_cast<std::size_t>(y) * image.width() + x) * 4];
        return std::array<std::uint8_t, 4>{p[0], p[1], p[2], p[3]};
    };
    struct Box {
        std::string name;
        int x0, y0, x1, y1;  // padded, end excluded
    };
    std::vector<Box> boxes;
    for (const auto& s : atlas["sprites"]) {
        const std::string name = s["name"];
        const int x = s["x"], y = s["y"], w = s["w"], h = s["h"];
        const Box b{name, x - pad, y - pad, x + w + pad, y + h + pad};
        ASSERT_TRUE(b.x0 >= 0 && b.y0 >= 0 && b.x1 <= image.width() && b.y1 <= image.height()) << name;
        int wrong = 0;
        for (int py = b.y0; py < b.y1; ++py)
            for (int px = b.x0; px < b.x1; ++px) {
                const int ex = std::clamp(px, x, x + w - 1), ey = std::clamp(py, y, y + h - 1);
                if (ex != px || ey != py) wrong += pixel(px, py) != pixel(ex, ey);
            }
        EXPECT_EQ(wrong, 0) << name << ": padding pixels that are not the sprite's edge";
        for (const Box& o : boxes)
            EXPECT_TRUE(b.x1 <= o.x0 || o.x1 <= b.x0 || b.y1 <= o.y0 || o.y1 <= b.y0) << name << " meets " << o.name;
        boxes.push_back(b);
    }
}

}  // namespace
