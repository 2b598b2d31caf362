// The smaller copies the desktop painter draws far-away sprites from.
#include "engine/backends/sdl/sdl_mip_levels.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

TEST(SdlMipLevels, HalfSizeAveragesWithoutDarkeningEdges) {
    // Left block: opaque red. Right block: one opaque white pixel beside three clear black ones,
    // as at a sprite's outline.
    RgbaImage image{4, 2, {255, 0, 0, 255, 255, 0, 0, 255, 255, 255, 255, 255, 0, 0, 0, 0,
                           255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0}};
    const RgbaImage half = HalfSize(image);
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    EXPECT_EQ(half.pixels, (std::vector<std::uint8_t>{255, 0, 0, 255, 255, 255, 255, 64}));

    const RgbaImage odd = HalfSize(RgbaImage{3, 3, std::vector<std::uint8_t>(3 * 3 * 4, 200)});
    EXPECT_EQ(odd.width, 2);
    EXPECT_EQ(odd.height, 2);
    EXPECT_EQ(odd.pixels, std::vector<std::uint8_t>(2 * 2 * 4, 200));  // the edge pixels alone
}

TEST(SdlMipLevels, TheCopyKeepsTexelsNearOnePixel) {
    struct Case {
        float pixelsPerTexel;
        int levels, level;
    } cases[] = {{2.0f, 4, 0}, {1.0f, 4, 0}, {0.7f, 4, 0}, {0.5f, 4, 1}, {0.36f, 4, 1}, {0.3f, 4, 2},
                 {0.1f, 4, 3}, {0.01f, 4, 3}, {0.1f, 1, 0}, {0.1f, 2, 1}};
    for (const Case& c : cases) EXPECT_EQ(PickLevel(c.pixelsPerTexel, c.levels), c.level) << c.pixelsPerTexel;
}

}  // namespace
