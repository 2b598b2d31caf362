#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/render/masked_sprite_cache.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_mask.h"
#include "render_scene.h"
#include "support/driver.h"

using namespace eng;
using namespace render_test;
using testing_support::Driver;

namespace {

// An L: a band along the top and a strip down the left, so that any mirroring shows.
TexturePtr LShape(int size) {
    auto t = std::make_shared<Texture>(size, size, PixelFormat::Alpha8);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const bool band = y < size * 3 / 10 && x < size * 6 / 10, strip = x < size * 3 / 10;
            t->SetPixel(x, y, {1, 1, 1, band || strip ? 1.0f : 0.1f});  // 0.1 stays under the cutoff
        }
    return t;
}

TexturePtr Opaque(int w, int h) {
    auto t = std::make_shared<Texture>(w, h, PixelFormat::RGBA8, "cloud");
    t->Fill({0.9f, 0.9f, 1.0f, 1});
    return t;
}

struct FogScene {
    Driver driver;
    SpriteRenderer* fog = nullptr;
    SpriteMask* mask = nullptr;
    MaskedSpriteCache cache;

    FogScene(SpriteMaskInteraction interaction, bool flipX, bool flipY, bool mirroredMask) {
        World& w = driver.world();
        MainCamera(w, {0.13f, 20, -0.21f});
        fog = &Place(w, "fog", {0, 0, 0}, Sprite::FromTexture(Opaque(40, 36), {0.5f, 0.5f}, 20));
        fog->maskInteraction = interaction;
        fog->flipX = flipX;
        fog->flipY = flipY;
        Entity& m = w.CreateEntity("reveal");
        m.transform().SetPosition({0.61f, 0, 0.37f});
        if (mirroredMask) m.transform().SetLocalScale({-1, 1, 1});
        mask = &m.AddComponent<SpriteMask>();
        mask->sprite = Sprite::FromTexture(LShape(30), {0.5f, 0.5f}, 16);
        driver.Frames(1);
    }
    DrawList& list() { return driver.world().Service<DrawList>(); }
    const DrawCommand& fogCommand() { return list().world().at(0); }
    const DrawCommand* Apply() { return cache.Apply(fogCommand(), list().masks()); }
    void NextFrame() {
        cache.EndFrame();
        driver.Frames(1);
    }
};

struct MaskCase {
    const char* name;
    SpriteMaskInteraction interaction;
    bool flipX, flipY, mirroredMask;
};
void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.name; }

class MaskedSpriteCutTest : public ::testing::TestWithParam<MaskCase> {};

// Every texel of the cut shows exactly where the render service says the sprite shows.
TEST_P(MaskedSpriteCutTest, KeepsTheTexelsTheRenderServiceShows) {
    const MaskCase& mc = GetParam();
    FogScene s(mc.interaction, mc.flipX, mc.flipY, mc.mirroredMask);
    const DrawCommand* drawn = s.Apply();
    ASSERT_NE(drawn, nullptr);
    ASSERT_NE(drawn, &s.fogCommand()) << "the mask crosses the sprite, so it is cut";
    const Texture& cut = *drawn->texture;
    ASSERT_EQ(cut.width(), 40);
    ASSERT_EQ(cut.height(), 36);
    EXPECT_EQ(drawn->dest, s.fogCommand().dest);

    const SpritePlacement place = s.fog->placement();
    const RenderService& render = s.driver.world().Service<RenderService>();
    int shown = 0, wrong = 0;
    for (int y = 0; y < cut.height(); ++y)
        for (int x = 0; x < cut.width(); ++x) {
            float u = (x + 0.5f) / cut.width(), v = 1.0f - (y + 0.5f) / cut.height();
            if (place.flipX) u = 1 - u;
            if (place.flipY) v = 1 - v;
            const Vec2 at{place.viewRect.x + u * place.viewRect.width, place.viewRect.y + v * place.viewRect.height};
            const bool expected = render.ShowsAt(*s.fog, at);
            shown += expected;
            wrong += expected != (cut.GetAlpha(x, y) > 0);
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(shown, 20) << "part of the sprite shows";
    EXPECT_LT(shown, 40 * 36 - 40) << "part of it is cut";
}

INSTANTIATE_TEST_SUITE_P(Cases, MaskedSpriteCutTest,
                         ::testing::Values(MaskCase{"Outside", SpriteMaskInteraction::VisibleOutsideMask, false, false, false},
                                           MaskCase{"InsideFlippedX", SpriteMaskInteraction::VisibleInsideMask, true, false, false},
                                           MaskCase{"OutsideFlippedY", SpriteMaskInteraction::VisibleOutsideMask, false, true, false},
                                           MaskCase{"InsideMirroredMask", SpriteMaskInteraction::VisibleInsideMask, false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MaskedSpriteCacheTest, KeepsItsCutThroughPanAndZoomAndCutsAgainOnlyOnARealChange) {
    FogScene s(SpriteMaskInteraction::VisibleOutsideMask, false, false, false);
    const DrawCommand* first = s.Apply();
    ASSERT_NE(first, nullptr);
    const TexturePtr cut = first->texture;
    EXPECT_EQ(s.cache.cuts(), 1);

    Camera* cam = Camera::Main();
    cam->transform().SetPosition(cam->transform().position() + Vec3{0.37f, 0, -0.53f});
    cam->orthographicSize = 6.3f;
    s.NextFrame();
    const DrawCommand* panned = s.Apply();
    EXPECT_EQ(s.cache.cuts(), 1) << "a pan and a zoom keep the cut";
    EXPECT_EQ(panned->texture, cut);
    EXPECT_EQ(panned->dest, s.fogCommand().dest) << "but it is drawn where the sprite now is";

    Texture& maskImage = *s.mask->sprite->texture;
    maskImage.SetPixel(29, 29, {1, 1, 1, 1});
    maskImage.MarkChanged();
    s.NextFrame();
    s.Apply();
    EXPECT_EQ(s.cache.cuts(), 2) << "the mask's image changed";

    s.fog->transform().SetPosition({0.1f, 0, 0});
    s.NextFrame();
    s.Apply();
    s.Apply();
    EXPECT_EQ(s.cache.cuts(), 3) << "the sprite moved under the mask, once";

    s.NextFrame();
    s.NextFrame();
    EXPECT_EQ(s.cache.size(), 0u) << "a cut nobody draws is dropped";
}

// Commands built by hand: a 10 x 10 sprite at (100, 100) on screen, layer 1.
struct Outcome {
    const char* name;
    SpriteMaskInteraction interaction;
    Rect maskDest;
    std::vector<int> maskLayers;
    float maskAlpha;
    enum { Same, Nothing } expected;
};
void PrintTo(const Outcome& o, std::ostream* os) { *os << o.name; }

class MaskedSpriteOutcomeTest : public ::testing::TestWithParam<Outcome> {};

TEST_P(MaskedSpriteOutcomeTest, DrawsWholeOrNothingWhenNoTexelIsCut) {
    const Outcome& o = GetParam();
    DrawCommand sprite;
    sprite.texture = Opaque(10, 10);
    sprite.source = {0, 0, 10, 10};
    sprite.dest = {100, 100, 10, 10};
    sprite.sortingLayer = 1;
    sprite.maskInteraction = o.interaction;
    MaskCommand mask;
    mask.quad.texture = std::make_shared<Texture>(4, 4, PixelFormat::Alpha8);
    mask.quad.texture->Fill({1, 1, 1, o.maskAlpha});
    mask.quad.dest = o.maskDest;
    mask.sortingLayers = o.maskLayers;
    MaskedSpriteCache cache;
    const DrawCommand* drawn = cache.Apply(sprite, {mask});
    if (o.expected == Outcome::Same)
        EXPECT_EQ(drawn, &sprite);
    else
        EXPECT_EQ(drawn, nullptr);
}

constexpr Rect kAll{95, 95, 20, 20}, kAway{300, 300, 20, 20};
constexpr auto kIn = SpriteMaskInteraction::VisibleInsideMask, kOut = SpriteMaskInteraction::VisibleOutsideMask;

INSTANTIATE_TEST_SUITE_P(Cases, MaskedSpriteOutcomeTest,
                         ::testing::Values(Outcome{"InsideWithNoMaskNear", kIn, kAway, {}, 1, Outcome::Nothing},
                                           Outcome{"OutsideWithNoMaskNear", kOut, kAway, {}, 1, Outcome::Same},
                                           Outcome{"InsideCoveredWhole", kIn, kAll, {}, 1, Outcome::Same},
                                           Outcome{"OutsideCoveredWhole", kOut, kAll, {1}, 1, Outcome::Nothing},
                                           Outcome{"MaskOfAnotherLayer", kOut, kAll, {0, 2}, 1, Outcome::Same},
                                           Outcome{"MaskUnderItsCutoff", kIn, kAll, {}, 0.1f, Outcome::Nothing},
                                           Outcome{"NoInteraction", SpriteMaskInteraction::None, kAll, {}, 1, Outcome::Same}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
