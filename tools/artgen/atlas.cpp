#include "atlas.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <numeric>

#include <nlohmann/json.hpp>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace artgen {
namespace {

constexpr int kAtlasWidth = 2048;
constexpr int kPadding = 2;  // keeps neighbours from bleeding in when sampled with filtering

struct Placement {
    int x = 0, y = 0;
};

// Shelf packing, tallest first; returns the atlas height.
int Pack(const std::deque<Sprite>& sprites, std::vector<Placement>& at) {
    std::vector<size_t> order(sprites.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return sprites[a].canvas.height() > sprites[b].canvas.height();
    });
    at.assign(sprites.size(), {});
    int x = kPadding, y = kPadding, shelf = 0;
    for (size_t i : order) {
        const Canvas& c = sprites[i].canvas;
        if (x + c.width() + kPadding > kAtlasWidth) {
            x = kPadding;
            y += shelf + kPadding;
            shelf = 0;
        }
        at[i] = {x, y};
        x += c.width() + kPadding;
        shelf = std::max(shelf, c.height());
    }
    int h = y + shelf + kPadding;
    return (h + 15) / 16 * 16;
}

}  // namespace

Canvas& Sprite_Set::Add(const std::string& name, int w, int h, float pivotX, float pivotY) {
    sprites_.push_back({name, Canvas(w, h), pivotX, pivotY});
    return sprites_.back().canvas;
}

bool WriteAtlas(const Sprite_Set& set, const std::string& dir, int ppu) {
    const auto& sprites = set.sprites();
    std::vector<Placement> at;
    const int height = Pack(sprites, at);
    std::vector<std::uint8_t> image(static_cast<size_t>(kAtlasWidth) * height * 4, 0);
    nlohmann::ordered_json table = nlohmann::ordered_json::array();
    for (size_t i = 0; i < sprites.size(); ++i) {
        const Canvas& c = sprites[i].canvas;
        std::vector<std::uint8_t> px = c.Rgba8();
        for (int y = 0; y < c.height(); ++y)
            std::copy_n(px.begin() + static_cast<long>(y) * c.width() * 4, c.width() * 4,
                        image.begin() + (static_cast<long>(at[i].y + y) * kAtlasWidth + at[i].x) * 4);
        table.push_back({{"name", sprites[i].name}, {"x", at[i].x}, {"y", at[i].y}, {"w", c.width()}, {"h", c.height()},
                         {"pivotX", sprites[i].pivotX}, {"pivotY", sprites[i].pivotY}, {"ppu", ppu}});
    }
    const std::string png = dir + "/atlas.png";
    if (!stbi_write_png(png.c_str(), kAtlasWidth, height, 4, image.data(), kAtlasWidth * 4)) {
        std::fprintf(stderr, "artgen: cannot write %s\n", png.c_str());
        return false;
    }
    std::ofstream json(dir + "/atlas.json", std::ios::trunc);
    json << "{\"texture\":\"atlas.png\",\"sprites\":[\n";
    for (size_t i = 0; i < table.size(); ++i) json << "  " << table[i].dump() << (i + 1 < table.size() ? ",\n" : "\n");
    json << "]}\n";
    if (!json) {
        std::fprintf(stderr, "artgen: cannot write %s/atlas.json\n", dir.c_str());
        return false;
    }
    std::fprintf(stderr, "artgen: %zu sprites in a %dx%d atlas\n", sprites.size(), kAtlasWidth, height);
    return true;
}

}  // namespace artgen
