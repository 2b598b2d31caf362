// Copies that reach past the screen are cropped to it before software drawing scales them.
#include "engine/backends/sdl/sdl_screen_crop.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "engine/backends/sdl/sdl_handles.h"

using namespace eng;

namespace {

constexpr int kW = 200, kH = 100;

struct CropCase {
    const char* name;
    SDL_Rect src;
    SDL_FRect dest;
    bool shown;
    SDL_Rect croppedSrc;
    SDL_FRect croppedDest;
};

class CropToScreenTest : public testing::TestWithParam<CropCase> {};

TEST_P(CropToScreenTest, KeepsTheVisiblePartAndItsTexels) {
    const CropCase& c = GetParam();
    SDL_Rect src = c.src;
    SDL_FRect dest = c.dest;
    ASSERT_EQ(CropToScreen(src, dest, kW, kH), c.shown);
    if (!c.shown) return;
    EXPECT_EQ(src.x, c.croppedSrc.x);
    EXPECT_EQ(src.y, c.croppedSrc.y);
    EXPECT_EQ(src.w, c.croppedSrc.w);
    EXPECT_EQ(src.h, c.croppedSrc.h);
    EXPECT_NEAR(dest.x, c.croppedDest.x, 1e-3);
    EXPECT_NEAR(dest.y, c.croppedDest.y, 1e-3);
    EXPECT_NEAR(dest.w, c.croppedDest.w, 1e-3);
    EXPECT_NEAR(dest.h, c.croppedDest.h, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CropToScreenTest,
    testing::Values(
        CropCase{"InsideIsUntouched", {0, 0, 10, 10}, {5, 5, 20, 20}, true, {0, 0, 10, 10}, {5, 5, 20, 20}},
        // Two pixels a texel: 50 pixels off the left are 25 texels.
        CropCase{
            "PastTheLeftEdge", {0, 0, 100, 10}, {-50, 0, 200, 20}, true, {25, 0, 75, 10}, {0, 0, 150, 20}},
        CropCase{"PastTheRightAndTopFromASheet",
                 {40, 8, 100, 50},
                 {150, -50, 100, 100},
                 true,
                 {40, 33, 50, 25},
                 {150, 0, 50, 50}},
        // Four pixels a texel, the edge inside a texel: that texel is kept, its outer sliver left off.
        CropCase{"ATexelAcrossTheEdgeIsKept",
                 {0, 0, 10, 10},
                 {-6, 0, 40, 40},
                 true,
                 {1, 0, 9, 10},
                 {0, 0, 34, 40}},
        CropCase{"WhollyOffScreen", {0, 0, 10, 10}, {-30, 0, 20, 20}, false, {}, {}},
        CropCase{"BelowTheScreen", {0, 0, 10, 10}, {0, 100, 20, 20}, false, {}, {}},
        CropCase{"CoversTheWholeScreen",
                 {0, 0, 40, 20},
                 {-100, -50, 400, 200},
                 true,
                 {10, 5, 20, 10},
                 {0, 0, 200, 100}}),
    [](const testing::TestParamInfo<CropCase>& i) { return std::string(i.param.name); });

// The cropped copy paints what the whole one painted on screen (a smooth ramp, so a texel's
// slide would show as a step).
TEST(CropToScreen, PaintsWhatTheWholeCopyPainted) {
    SdlSurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32));
    auto* px = static_cast<std::uint8_t*>(picture->pixels);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            std::uint8_t* p = px + y * picture->pitch + x * 4;
            p[0] = static_cast<std::uint8_t>(x * 4);
            p[1] = static_cast<std::uint8_t>(y * 4);
            p[2] = 128;
            p[3] = 255;
        }
    auto paint = [&](bool crop) {
        SdlSurfacePtr screen(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32));
        SdlRendererPtr renderer(SDL_CreateSoftwareRenderer(screen.get()));
        SdlTexturePtr texture(SDL_CreateTextureFromSurface(renderer.get(), picture.get()));
        SDL_Rect src{0, 0, 64, 64};
        SDL_FRect dest{-37, -21, 256, 192};
        if (crop) {
            EXPECT_TRUE(CropToScreen(src, dest, kW, kH));
        }
        SDL_RenderCopyF(renderer.get(), texture.get(), &src, &dest);
        SDL_RenderFlush(renderer.get());
        const auto* bytes = static_cast<const std::uint8_t*>(screen->pixels);
        return std::vector<std::uint8_t>(bytes, bytes + screen->pitch * kH);
    };
    const std::vector<std::uint8_t> whole = paint(false), cropped = paint(true);
    int worst = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) worst = std::max(worst, std::abs(whole[i] - cropped[i]));
    EXPECT_LE(worst, 4);  // one texel of the ramp at most
}

}  // namespace
