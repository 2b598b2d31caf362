#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/mask_rasterizer.h"
#include "engine/render/png.h"
#include "render_scene.h"
#include "support/driver.h"

using namespace eng;
using namespace render_test;
using testing_support::Driver;

namespace {

constexpr int kRevealLayer = 9;
constexpr std::uint32_t kRevealMask = 1u << kRevealLayer;

SpritePtr Disc(int diameter, float ppu) {
    auto tex = std::make_shared<Texture>(diameter, diameter, PixelFormat::Alpha8);
    const float r = diameter / 2.0f;
    for (int y = 0; y < diameter; ++y)
        for (int x = 0; x < diameter; ++x)
            if (std::hypot(x + 0.5f - r, y + 0.5f - r) <= r) tex->SetPixel(x, y, {1, 1, 1, 1});
    return Sprite::FromTexture(tex, {0.5f, 0.5f}, ppu);
}

SpriteRenderer& Revealer(World& w, Vec3 at, SpritePtr sprite) {
    auto& r = Place(w, "revealer", at, std::move(sprite));
    r.entity().SetLayer(kRevealLayer);
    return r;
}

int CountAbove(const Texture& t, float alpha) {
    int n = 0;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) n += t.GetAlpha(x, y) > alpha;
    return n;
}

}  // namespace

TEST(MaskRasterizerTest, DiscCoverageMatchesItsArea) {
    Driver d;
    Revealer(d.world(), {0, 0, 0}, Disc(64, 32));  // radius 1 unit
    // 4 x 4 units at 16 px per unit: the disc has a radius of 16 px.
    TexturePtr img = MaskRasterizer::Draw(d.world(), kRevealMask, {-2, -2, 4, 4}, 64, 64);
    ASSERT_EQ(img->format(), PixelFormat::Alpha8);
    EXPECT_NEAR(CountAbove(*img, 0.5f), kPi * 16 * 16, kPi * 16 * 16 * 0.03);
    EXPECT_FLOAT_EQ(img->GetAlpha(32, 32), 1.0f);
    EXPECT_FLOAT_EQ(img->GetAlpha(2, 2), 0.0f);
}

TEST(MaskRasterizerTest, DrawsOnlyActiveSpritesOfTheLayerWithTopRowAtTheTop) {
    Driver d;
    World& w = d.world();
    Revealer(w, {-1.5f, 0, 1.5f}, Square(1));                 // the top-left unit of the view
    Place(w, "other layer", {1.5f, 0, -1.5f}, Square(1));     // layer 0: not captured
    Revealer(w, {1.5f, 0, -1.5f}, Square(1)).SetEnabled(false);
    auto& faint = Revealer(w, {0.5f, 0, 0.5f}, Square(1));
    faint.color.a = 0.5f;
    Revealer(w, {0.5f, 0, 0.5f}, Square(1)).color.a = 0.5f;   // 0.5 over 0.5

    TexturePtr img = MaskRasterizer::Draw(w, kRevealMask, {-2, -2, 4, 4}, 4, 4);
    std::vector<float> row0, row1, row3;
    for (int x = 0; x < 4; ++x) {
        row0.push_back(img->GetAlpha(x, 0));
        row1.push_back(img->GetAlpha(x, 1));
        row3.push_back(img->GetAlpha(x, 3));
    }
    EXPECT_EQ(row0, (std::vector<float>{1, 0, 0, 0}));
    EXPECT_NEAR(row1[2], 0.75f, 1.0f / 255);
    EXPECT_EQ(CountAbove(*img, 0), 2);
    EXPECT_EQ(row3, (std::vector<float>{0, 0, 0, 0}));
}

TEST(MaskRasterizerTest, OverOperatorPerPixel) {
    struct Case {
        Color top, bottom, want;
    };
    const Case cases[] = {
        {{1, 1, 1, 0.5f}, {1, 1, 1, 0.5f}, {1, 1, 1, 0.75f}},
        {{1, 1, 1, 1}, {1, 1, 1, 0.2f}, {1, 1, 1, 1}},
        {{1, 1, 1, 0}, {0, 0, 1, 0.4f}, {0, 0, 1, 0.4f}},
        {{1, 0, 0, 0.5f}, {0, 0, 1, 1}, {0.5f, 0, 0.5f, 1}},
        {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}},  // nothing over nothing: no division by zero
    };
    for (const Case& c : cases) {
        Texture top(1, 1), bottom(1, 1);
        top.SetPixel(0, 0, c.top);
        bottom.SetPixel(0, 0, c.bottom);
        ImageResult r = CompositeOver(top, bottom);
        ASSERT_TRUE(r.ok());
        Color got = r.texture->GetPixel(0, 0);
        EXPECT_NEAR(got.r, c.want.r, 1.0f / 255);
        EXPECT_NEAR(got.g, c.want.g, 1.0f / 255);
        EXPECT_NEAR(got.b, c.want.b, 1.0f / 255);
        EXPECT_NEAR(got.a, c.want.a, 1.0f / 255);
        // Masks alone give the same alpha.
        Texture maskTop(1, 1, PixelFormat::Alpha8), maskBottom(1, 1, PixelFormat::Alpha8);
        maskTop.SetPixel(0, 0, c.top);
        maskBottom.SetPixel(0, 0, c.bottom);
        EXPECT_NEAR(CompositeOver(maskTop, maskBottom).texture->GetAlpha(0, 0), c.want.a, 1.0f / 255);
    }
    ImageResult mismatch = CompositeOver(Texture(2, 2), Texture(2, 3));
    EXPECT_FALSE(mismatch.ok());
    EXPECT_NE(mismatch.error.find("different sizes"), std::string::npos);
}

TEST(MaskRasterizerTest, AccumulatedMaskSurvivesASaveAsPng) {
    // A tile's life: capture, composite over the old mask, store as PNG, load, capture again.
    Driver d;
    World& w = d.world();
    auto& first = Revealer(w, {-1, 0, 0}, Square(1));
    const Rect tile{-2, -2, 4, 4};
    TexturePtr mask = MaskRasterizer::Draw(w, kRevealMask, tile, 8, 8);
    first.SetEnabled(false);
    Revealer(w, {1, 0, 0}, Square(1));
    ImageResult loaded = DecodePng(EncodePng(*mask), PixelFormat::Alpha8);
    ASSERT_TRUE(loaded.ok());
    ImageResult merged = CompositeOver(*MaskRasterizer::Draw(w, kRevealMask, tile, 8, 8), *loaded.texture);
    ASSERT_TRUE(merged.ok());
    EXPECT_EQ(CountAbove(*merged.texture, 0.5f), 2 * 4);  // both 2 x 2 pixel squares
}
