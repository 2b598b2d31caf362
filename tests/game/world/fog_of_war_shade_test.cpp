// The fog's picture: a revealer's disc clears every tile it reaches, and the tiles' images agree
// along their borders, so the drawn edge is one soft curve.
#include "game/world/fog_of_war_shade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/entity.h"
#include "game/world/node_templates.h"
#include "tests/support/driver.h"

using namespace game;

namespace {

constexpr int kN = Fog_Of_War_Shade::kTilePixels, kA = Fog_Of_War_Shade::kApron;
constexpr float kPixel = 1 / Fog_Of_War_Shade::kPixelsPerUnit;
constexpr float kTile = kN * kPixel;

class FogShadeTest : public testing::Test {
protected:
    void SetUp() override {
        shade = &d.world().CreateEntity("Fog_Of_War_Shade").AddComponent<Fog_Of_War_Shade>();
        shade->Setup(24, kFogSortingLayer);  // tile borders at every multiple of 8 from -24 to 24
    }
    testing_support::Driver d;
    Fog_Of_War_Shade* shade = nullptr;
};

struct Disc {
    const char* where;
    eng::Vec3 centre;
    float radius;
};

const Disc kDiscs[] = {
    {"inside a tile", {4, 0, 4}, 2},
    {"on an edge", {0, 0, 4}, 3},
    {"on a corner", {8, 0, 8}, 3},
    {"over many tiles", {-1, 0, 1}, 10},
};

TEST_F(FogShadeTest, ADiscClearsEveryTileItTouchesWithNoStepAtTheBorders) {
    const float fog = shade->fogColor.a;
    for (const Disc& disc : kDiscs) {
        SCOPED_TRACE(disc.where);
        SetUp();
        shade->Reveal(disc.centre, disc.radius);
        // Clear inside the disc, hidden well outside, whichever tile the point is in.
        for (int i = 0; i < 16; ++i) {
            const float a = static_cast<float>(i) * 0.3927f;
            const eng::Vec3 dir{std::cos(a), 0, std::sin(a)};
            EXPECT_LT(shade->AlphaAt(disc.centre + dir * (disc.radius - 0.3f)), 0.01f) << i;
            EXPECT_NEAR(shade->AlphaAt(disc.centre + dir * (disc.radius + Fog_Of_War_Shade::kEdge + 0.5f)), fog, 1e-3f) << i;
        }
        // Across every border line near the disc, neighbouring pixels differ no more than they do
        // inside a tile: the rim is one ramp, not cut at the border.
        const float rim = disc.radius + Fog_Of_War_Shade::kEdge;
        // The ramp's largest step between neighbouring pixels, and the 8-bit rounding.
        const float inside = fog * kPixel / Fog_Of_War_Shade::kEdge + 2.0f / 255;
        for (float border = -24; border <= 24; border += kTile) {
            if (std::fabs(border - disc.centre.x) > rim && std::fabs(border - disc.centre.z) > rim) continue;
            for (float along = -rim; along <= rim; along += kPixel) {
                const float x0 = border - kPixel / 2, x1 = border + kPixel / 2;
                const eng::Vec3 l{x0, 0, disc.centre.z + along}, r{x1, 0, disc.centre.z + along};
                EXPECT_LE(std::fabs(shade->AlphaAt(l) - shade->AlphaAt(r)), inside) << "x border " << border;
                const eng::Vec3 b{disc.centre.x + along, 0, x0}, t{disc.centre.x + along, 0, x1};
                EXPECT_LE(std::fabs(shade->AlphaAt(b) - shade->AlphaAt(t)), inside) << "z border " << border;
            }
        }
    }
}

// A tile no reveal reached keeps the whole fog, whatever others cleared, and every tile's sprite
// draws that tile's image.
TEST_F(FogShadeTest, TilesNoRevealReachedStayWhollyFoggedAndEachSpriteDrawsItsTile) {
    shade->Reveal({4, 0, 4}, 2);      // inside the tile from 0 to 8
    shade->Reveal({-12, 0, 12}, 2);   // inside the tile from -16 to -8
    const auto fogged = static_cast<std::uint8_t>(std::lround(shade->fogColor.a * 255));
    const std::span<eng::Transform* const> children = shade->transform().children();
    ASSERT_EQ(children.size(), 36u);
    for (int tz = 0; tz < 6; ++tz)
        for (int tx = 0; tx < 6; ++tx) {
            SCOPED_TRACE(testing::Message() << "tile " << tx << "," << tz);
            const eng::Texture& image = shade->TileImage(tx, tz);
            const auto* r = children[static_cast<std::size_t>(tz * 6 + tx)]->entity().GetComponent<eng::SpriteRenderer>();
            ASSERT_TRUE(r && r->sprite);
            EXPECT_EQ(r->sprite->texture.get(), &image);
            const bool reached = (tx == 3 && tz == 3) || (tx == 1 && tz == 4);
            const std::vector<std::uint8_t>& px = image.pixels();
            EXPECT_EQ(std::all_of(px.begin(), px.end(), [&](std::uint8_t b) { return b == fogged; }), !reached);
        }
}

// Each image's apron holds its neighbours' edge pixels, so a filtered draw of one tile blends into
// the next exactly as the pixels inside a tile blend into each other.
TEST_F(FogShadeTest, EveryTileImageRepeatsItsNeighboursAlongItsBorders) {
    for (const Disc& disc : kDiscs) shade->Reveal(disc.centre, disc.radius);
    const int n = shade->tilesPerSide();
    int compared = 0;
    for (int tz = 0; tz < n; ++tz)
        for (int tx = 0; tx + 1 < n; ++tx) {
            const eng::Texture& left = shade->TileImage(tx, tz);
            const eng::Texture& right = shade->TileImage(tx + 1, tz);
            for (int y = kA; y < kA + kN; ++y) {
                ASSERT_EQ(left.GetAlpha(kA + kN, y), right.GetAlpha(kA, y)) << tx << "," << tz << " row " << y;
                ASSERT_EQ(right.GetAlpha(0, y), left.GetAlpha(kA + kN - 1, y)) << tx << "," << tz << " row " << y;
                compared += left.GetAlpha(kA + kN, y) < shade->fogColor.a;
            }
        }
    // Rows are from the top (largest z): tile tz + 1 lies above tile tz.
    for (int tz = 0; tz + 1 < n; ++tz)
        for (int tx = 0; tx < n; ++tx) {
            const eng::Texture& below = shade->TileImage(tx, tz);
            const eng::Texture& above = shade->TileImage(tx, tz + 1);
            for (int x = kA; x < kA + kN; ++x) {
                ASSERT_EQ(below.GetAlpha(x, 0), above.GetAlpha(x, kA + kN - 1)) << tx << "," << tz << " column " << x;
                ASSERT_EQ(above.GetAlpha(x, kA + kN), below.GetAlpha(x, kA)) << tx << "," << tz << " column " << x;
            }
        }
    EXPECT_GT(compared, 0);  // the discs did reach the borders
}

// A saved mask cleared into the shade reads back as it was, wherever the mask's area falls on the
// tiles, and the tiles' aprons still agree with their neighbours.
TEST_F(FogShadeTest, AMaskClearedIntoTheShadeReadsBackAsItWas) {
    const eng::Rect areas[] = {{1, 1, kTile, kTile}, {-4, -4, kTile, kTile}, {-24, 16, kTile, kTile}};
    for (const eng::Rect& area : areas) {
        SCOPED_TRACE(testing::Message() << area.x << "," << area.y);
        SetUp();
        eng::Texture mask(kN, kN, eng::PixelFormat::Alpha8);
        for (int y = 0; y < kN; ++y)
            for (int x = 0; x < kN; ++x) mask.SetPixel(x, y, {1, 1, 1, x < 4 ? 0.0f : static_cast<float>(x * kN + y) / (kN * kN)});
        shade->ClearWhereMasked(area, mask);
        eng::Texture read(kN, kN, eng::PixelFormat::Alpha8);
        EXPECT_TRUE(shade->ReadClearInto(area, read));
        for (int y = 0; y < kN; ++y)
            for (int x = 0; x < kN; ++x)
                ASSERT_NEAR(read.GetAlpha(x, y), mask.GetAlpha(x, y), 1.5f / 255 / shade->fogColor.a) << x << "," << y;
        // Off the area the shade keeps its fog.
        EXPECT_NEAR(shade->AlphaAt({area.x + kTile / 2, 0, area.y - 1}), shade->fogColor.a, 1e-3f);
    }
    const int n = shade->tilesPerSide();
    for (int tz = 0; tz < n; ++tz)
        for (int tx = 0; tx + 1 < n; ++tx)
            for (int y = kA; y < kA + kN; ++y)
                ASSERT_EQ(shade->TileImage(tx, tz).GetAlpha(kA + kN, y), shade->TileImage(tx + 1, tz).GetAlpha(kA, y));
}

}  // namespace

namespace {

constexpr int kImage = kN + 2 * kA;

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Every tile's image, one after the other from the smallest x and z.
std::vector<std::uint8_t> Images(const Fog_Of_War_Shade& shade) {
    std::vector<std::uint8_t> bytes;
    for (int tz = 0; tz < shade.tilesPerSide(); ++tz)
        for (int tx = 0; tx < shade.tilesPerSide(); ++tx) {
            const std::vector<std::uint8_t>& px = shade.TileImage(tx, tz).pixels();
            bytes.insert(bytes.end(), px.begin(), px.end());
        }
    return bytes;
}

// One pixel lowered to at most alpha as a plain record does it: by a step at least, or not at all.
std::uint8_t Lowered(std::uint8_t b, float alpha) {
    constexpr float kStep = 0.5f / 255;
    const float before = b / 255.0f;
    if (before < kStep) return b;
    const float after = std::min(before, alpha);
    return before - after < kStep ? b : ToByte(after);
}

// Calls lower(byte, x, z) for every pixel of the images (as Images lays them out) with the map
// point at its centre, each once.
template <typename Lower>
void EachPixel(const Fog_Of_War_Shade& shade, std::vector<std::uint8_t>& bytes, Lower lower) {
    const int n = shade.tilesPerSide();
    const float h = shade.halfWidth(), apron = kA * kPixel;
    for (int tz = 0; tz < n; ++tz)
        for (int tx = 0; tx < n; ++tx) {
            const float left = -h + tx * kTile - apron, top = -h + (tz + 1) * kTile + apron;
            for (int y = 0; y < kImage; ++y)
                for (int x = 0; x < kImage; ++x)
                    lower(bytes[static_cast<std::size_t>(((tz * n + tx) * kImage + y) * kImage + x)],
                          left + (static_cast<float>(x) + 0.5f) / Fog_Of_War_Shade::kPixelsPerUnit,
                          top - (static_cast<float>(y) + 0.5f) / Fog_Of_War_Shade::kPixelsPerUnit);
        }
}

// The images a plain record would make of the ones given: each disc lowering each pixel in turn,
// with no rows, boxes or cleared pixels passed over.
std::vector<std::uint8_t> Stamped(const Fog_Of_War_Shade& shade, std::vector<std::uint8_t> bytes,
                                  const std::vector<Disc>& discs) {
    const float fog = shade.fogColor.a;
    EachPixel(shade, bytes, [&](std::uint8_t& b, float wx, float wz) {
        for (const Disc& disc : discs) {
            const float reach = disc.radius + Fog_Of_War_Shade::kEdge;
            const float dx = wx - disc.centre.x, dz = wz - disc.centre.z;
            if (dx * dx + dz * dz >= reach * reach) continue;
            const float keep = std::clamp((std::sqrt(dx * dx + dz * dz) - disc.radius) / Fog_Of_War_Shade::kEdge, 0.0f, 1.0f);
            b = Lowered(b, fog * keep);
        }
    });
    return bytes;
}

// The same for a mask cleared in over an area: every pixel whose centre lies in it, clear or
// not, lowered by the mask's texel under that centre.
std::vector<std::uint8_t> Masked(const Fog_Of_War_Shade& shade, std::vector<std::uint8_t> bytes, const eng::Rect& area,
                                 const eng::Texture& mask) {
    const int w = mask.width(), h = mask.height();
    const float fog = shade.fogColor.a;
    EachPixel(shade, bytes, [&](std::uint8_t& b, float wx, float wz) {
        if (wx < area.x || wx >= area.x + area.width || wz < area.y || wz >= area.y + area.height) return;
        const int mx = std::min(w - 1, static_cast<int>((wx - area.x) / area.width * w));
        const int my = std::min(h - 1, static_cast<int>((area.yMax() - wz) / area.height * h));
        const std::uint8_t m = mask.pixels()[static_cast<std::size_t>(my * w + mx)];
        if (m > 0) b = Lowered(b, fog * (1 - m / 255.0f));
    });
    return bytes;
}

void ExpectImages(const Fog_Of_War_Shade& shade, const std::vector<std::uint8_t>& expected) {
    const int n = shade.tilesPerSide();
    for (int tz = 0; tz < n; ++tz)
        for (int tx = 0; tx < n; ++tx) {
            const std::vector<std::uint8_t>& px = shade.TileImage(tx, tz).pixels();
            const auto from = expected.begin() + static_cast<std::ptrdiff_t>((tz * n + tx) * kImage * kImage);
            ASSERT_TRUE(std::equal(px.begin(), px.end(), from)) << "tile " << tx << "," << tz;
        }
}

}  // namespace

// A revealer walks through ground it cleared, then on into the fog across tile borders and a
// corner, and last half over its own trail: every pixel ends as a plain record of every disc
// lowering every pixel makes it, so nothing it passed over as clear was still hidden.
TEST_F(FogShadeTest, AWalkThroughClearedGroundIntoTheFogClearsAsEveryDiscOverEveryPixel) {
    std::vector<Disc> discs{{"cleared ground", {4, 0, 4}, 5}};
    shade->Reveal(discs.back().centre, discs.back().radius);
    for (int step = 0; step < 40; ++step) {
        const float along = static_cast<float>(step) * 0.45f;
        discs.push_back({"walk", {2 + along, 0, 3 + along * 0.7f}, 2.5f});
        if (step % 3 == 0)
            shade->ClearOnly(discs.back().centre, discs.back().radius);
        else
            shade->Reveal(discs.back().centre, discs.back().radius);
    }
    discs.push_back({"half over the trail", {9, 0, 12}, 3});
    shade->Reveal(discs.back().centre, discs.back().radius);
    const std::size_t fogged = static_cast<std::size_t>(shade->tilesPerSide() * shade->tilesPerSide() * kImage * kImage);
    const std::vector<std::uint8_t> expected = Stamped(*shade, std::vector(fogged, ToByte(shade->fogColor.a)), discs);
    ExpectImages(*shade, expected);
}

// A saved mask cleared in at a restart leaves pixels clear, half clear and hidden; a walk across
// its edge then lowers every pixel as a plain record would, the half-cleared ones included.
TEST_F(FogShadeTest, AWalkOverAMaskClearedInAtARestartLowersAsEveryDiscOverEveryPixel) {
    eng::Texture mask(kN, kN, eng::PixelFormat::Alpha8);
    for (int y = 0; y < kN; ++y)
        for (int x = 0; x < kN; ++x) mask.SetPixel(x, y, {1, 1, 1, x < 12 ? 1.0f : static_cast<float>(kN - x) / kN});
    shade->ClearWhereMasked({-4, -4, kTile, kTile}, mask);
    const std::vector<std::uint8_t> restarted = Images(*shade);
    std::vector<Disc> discs;
    for (int step = 0; step < 20; ++step) {
        discs.push_back({"walk", {-3 + static_cast<float>(step) * 0.5f, 0, -1 + static_cast<float>(step) * 0.2f}, 2.5f});
        shade->Reveal(discs.back().centre, discs.back().radius);
    }
    ExpectImages(*shade, Stamped(*shade, restarted, discs));
}

// Discs have cleared ground (pixels clear, on rims and hidden, across a tile border) before a
// saved mask is cleared in over it: every pixel ends as a plain record of the mask makes it, so
// none still hidden was passed over as clear.
// Over a tile exactly, as the game's mask tiles lie, the tiles around take it in their aprons only.
TEST_F(FogShadeTest, AMaskClearedInOverClearedGroundLowersAsEveryTexelOverEveryPixel) {
    for (const eng::Rect& area : {eng::Rect{-5, -3, kTile, kTile}, eng::Rect{0, 0, kTile, kTile}}) {
        SCOPED_TRACE(testing::Message() << area.x << "," << area.y);
        SetUp();
        for (const Disc& disc : {Disc{"inside a tile", {-2, 0, -1}, 2.5f}, Disc{"across a border", {1, 0, 3}, 3}})
            shade->Reveal(disc.centre, disc.radius);
        const std::vector<std::uint8_t> revealed = Images(*shade);
        eng::Texture mask(kN, kN, eng::PixelFormat::Alpha8);
        for (int y = 0; y < kN; ++y)
            for (int x = 0; x < kN; ++x) mask.SetPixel(x, y, {1, 1, 1, static_cast<float>((x * 7 + y * 3) % kN) / kN});
        shade->ClearWhereMasked(area, mask);
        ExpectImages(*shade, Masked(*shade, revealed, area, mask));
    }
}

// A read into a mask, one of each format, over a tile exactly or across borders: each texel the
// shade under its centre is clearer than by a step takes that clearness as SetPixel writes it,
// and the others keep their bytes.
TEST_F(FogShadeTest, AReadTakesEveryClearerTexelAsSetPixelWritesIt) {
    constexpr float kStep = 0.5f / 255;
    for (const eng::PixelFormat format : {eng::PixelFormat::Alpha8, eng::PixelFormat::RGBA8})
        for (const eng::Rect& area : {eng::Rect{0, 0, kTile, kTile}, eng::Rect{-5, -3, kTile, kTile}}) {
            SCOPED_TRACE(testing::Message() << (format == eng::PixelFormat::RGBA8 ? "RGBA " : "alpha ") << area.x << "," << area.y);
            SetUp();
            for (const Disc& disc : {Disc{"inside a tile", {2, 0, 5}, 2.5f}, Disc{"across a border", {-1, 0, 1}, 3}})
                shade->Reveal(disc.centre, disc.radius);
            eng::Texture mask(kN, kN, format);
            for (int y = 0; y < kN; ++y)
                for (int x = 0; x < kN; ++x) mask.SetPixel(x, y, {0.2f, 0.4f, 0.6f, static_cast<float>((x * 5 + y * 11) % kN) / kN});
            eng::Texture expected = mask;
            bool takes = false;
            for (int y = 0; y < kN; ++y)
                for (int x = 0; x < kN; ++x) {
                    const eng::Vec3 centre{area.x + (static_cast<float>(x) + 0.5f) * kPixel, 0,
                                           area.yMax() - (static_cast<float>(y) + 0.5f) * kPixel};
                    const float clear = 1 - shade->AlphaAt(centre) / shade->fogColor.a;
                    if (clear - mask.GetAlpha(x, y) < kStep) continue;
                    expected.SetPixel(x, y, {1, 1, 1, std::clamp(clear, 0.0f, 1.0f)});
                    takes = true;
                }
            ASSERT_TRUE(takes);
            EXPECT_TRUE(shade->ReadClearInto(area, mask));
            EXPECT_EQ(mask.pixels(), expected.pixels());
            // Read again, nothing is clearer any more.
            EXPECT_FALSE(shade->ReadClearInto(area, mask));
        }
}
