// The desktop's CPU sprite masks over a fog of 8 x 8 tiles: each tile has a 128 x 128 mask and
// a fog sprite of 128 x 128 texels a little larger than the tile, so up to nine masks cross each
// sprite. Three cases per frame: a pan with nothing changed (every cut kept), one tile's mask
// changed (its neighbours cut again), and every mask changed at once (the worst frame, when all
// the tiles on screen capture together).
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/render/masked_sprite_cache.h"

using namespace eng;

namespace {

constexpr int kTiles = 8;
constexpr int kTexels = 128;
constexpr float kTilePixels = 120;  // on screen

struct Fog {
    std::vector<DrawCommand> sprites;
    std::vector<MaskCommand> masks;

    Fog() {
        std::mt19937 rng(3);
        std::uniform_real_distribution<float> at(0, kTexels), radius(8, 30);
        auto cloud = std::make_shared<Texture>(kTexels, kTexels, PixelFormat::RGBA8, "fog");
        cloud->Fill({0.85f, 0.85f, 0.9f, 0.95f});
        for (int ty = 0; ty < kTiles; ++ty)
            for (int tx = 0; tx < kTiles; ++tx) {
                const Rect tile{tx * kTilePixels, ty * kTilePixels, kTilePixels, kTilePixels};
                MaskCommand m;
                m.quad.texture = std::make_shared<Texture>(kTexels, kTexels, PixelFormat::Alpha8);
                for (int disc = 0; disc < 6; ++disc) Reveal(*m.quad.texture, at(rng), at(rng), radius(rng));
                m.quad.source = {0, 0, kTexels, kTexels};
                m.quad.dest = tile;
                masks.push_back(m);
                DrawCommand s;
                s.texture = cloud;
                s.source = {0, 0, kTexels, kTexels};
                s.dest = {tile.x - 0.1f * kTilePixels, tile.y - 0.1f * kTilePixels, 1.2f * kTilePixels, 1.2f * kTilePixels};
                s.maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
                sprites.push_back(s);
            }
    }
    static void Reveal(Texture& t, float cx, float cy, float r) {
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x)
                if (std::hypot(x - cx, y - cy) < r) t.SetPixel(x, y, {1, 1, 1, 1});
    }
    // The camera maps each rect afresh every frame, as this does from the first layout.
    void PanTo(Vec2 by) {
        if (base.empty())
            for (const DrawCommand& s : sprites) base.push_back(s.dest);
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            sprites[i].dest = {base[i].x + by.x, base[i].y + by.y, base[i].width, base[i].height};
            const Rect tile{base[i].x + 0.1f * kTilePixels, base[i].y + 0.1f * kTilePixels, kTilePixels, kTilePixels};
            masks[i].quad.dest = {tile.x + by.x, tile.y + by.y, tile.width, tile.height};
        }
    }
    std::vector<Rect> base;
    int Draw(MaskedSpriteCache& cache) {
        int drawn = 0;
        for (const DrawCommand& s : sprites) drawn += cache.Apply(s, masks) != nullptr;
        cache.EndFrame();
        return drawn;
    }
};

enum class Change { None, OneTile, AllTiles };

void Run(benchmark::State& state, Change change) {
    Fog fog;
    MaskedSpriteCache cache;
    fog.Draw(cache);
    const std::int64_t before = cache.cuts();
    std::size_t next = 0;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        fog.PanTo({0.7f * (frame % 300), -0.3f * (frame % 300)});
        if (change == Change::OneTile) fog.masks[next++ % fog.masks.size()].quad.texture->MarkChanged();
        if (change == Change::AllTiles)
            for (MaskCommand& m : fog.masks) m.quad.texture->MarkChanged();
        benchmark::DoNotOptimize(fog.Draw(cache));
    }
    state.counters["cuts_per_frame"] = static_cast<double>(cache.cuts() - before) / state.iterations();
    state.counters["masks"] = static_cast<double>(fog.masks.size());
}

void BM_MaskCutPanOnly(benchmark::State& state) { Run(state, Change::None); }
void BM_MaskCutOneTileChanged(benchmark::State& state) { Run(state, Change::OneTile); }
void BM_MaskCutAllTilesChanged(benchmark::State& state) { Run(state, Change::AllTiles); }
BENCHMARK(BM_MaskCutPanOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MaskCutOneTileChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MaskCutAllTilesChanged)->Unit(benchmark::kMillisecond);

}  // namespace
