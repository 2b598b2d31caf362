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
// Around every sprite its edge pixels are repeated this far out, so filtering at any zoom (and the
// painter's half to eighth size copies of the atlas) reads the sprite's own edge, never a
// neighbour or the transparent gap.
constexpr int kPadding = 8;
// Sprites start on multiples of 8, so they stay on whole pixels in the eighth size copy.
constexpr int kAlign = 8;

int AlignUp(int v) { return (v + kAlign - 1) / kAlign * kAlign; }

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
    // A cell is the sprite with its padding on every side.
    int x = 0, y = 0, shelf = 0;
    for (size_t i : order) {
        const Canvas& c = sprites[i].canvas;
        const int cellW = AlignUp(c.width() + 2 * kPadding), cellH = AlignUp(c.height() + 2 * kPadding);
        if (x + cellW > kAtlasWidth) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        at[i] = {x + kPadding, y + kPadding};
        x += cellW;
        shelf = std::max(shelf, cellH);
    }
    return AlignUp(y + shelf);
}

// Copies the sprite into the atlas with its edge repeated over the padding.
void Blit(const Canvas& c, Placement at, std::vector<std::uint8_t>& image) {
    const std::vector<std::uint8_t> px = c.Rgba8();
    for (int y = -kPadding; y < c.height() + kPadding; ++y)
        for (int x = -kPadding; x < c.width() + kPadding; ++x) {
            const int sx = std::clamp(x, 0, c.width() - 1), sy = std::clamp(y, 0, c.height() - 1);
            std::copy_n(px.begin() + (static_cast<long>(sy) * c.width() + sx) * 4, 4,
                        image.begin() + (static_cast<long>(at.y + y) * kAtlasWidth + at.x + x) * 4);
        }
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
        Blit(c, at[i], image);
        table.push_back({{"name", sprites[i].name}, {"x", at[i].x}, {"y", at[i].y}, {"w", c.width()}, {"h", c.height()},
                         {"pivotX", sprites[i].pivotX}, {"pivotY", sprites[i].pivotY}, {"ppu", ppu}});
    }
    const std::string png = dir + "/atlas.png";
    if (!stbi_write_png(png.c_str(), kAtlasWidth, height, 4, image.data(), kAtlasWidth * 4)) {
        std::fprintf(stderr, "artgen: cannot write %s\n", png.c_str());
        return false;
    }
    std::ofstream json(dir + "/atlas.json", std::ios::trunc);
    json << "{\"texture\":\"atlas.png\",\"padding\":" << kPadding << ",\"sprites\":[\n";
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
