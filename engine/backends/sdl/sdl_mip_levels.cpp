/*
 * Halves an RGBA image by averaging blocks of two by two pixels, and picks which of the halved
 * copies suits a given drawing scale. Level n has had n halvings, so its texels are 2^n times as
 * wide as the original's.
 */
#include "engine/backends/sdl/sdl_mip_levels.h"

#include <algorithm>
#include <cmath>

namespace eng {

RgbaImage HalfSize(const RgbaImage& image) { return HalfSize(image.width, image.height, image.pixels.data()); }

RgbaImage HalfSize(int width, int height, const std::uint8_t* pixels) {
    const struct {
        int width, height;
        const std::uint8_t* pixels;
    } image{width, height, pixels};
    RgbaImage out;
    out.width = std::max(1, (image.width + 1) / 2);
    out.height = std::max(1, (image.height + 1) / 2);
    out.pixels.assign(static_cast<std::size_t>(out.width) * out.height * 4, 0);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            float rgb[3] = {0, 0, 0}, alpha = 0;
            int count = 0;
            // The block is cut at the image's edge: a width of 5 gives 3 columns, the last
            // averaging a single source column.
            for (int sy = 2 * y; sy < std::min(2 * y + 2, image.height); ++sy)
                for (int sx = 2 * x; sx < std::min(2 * x + 2, image.width); ++sx) {
                    const std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(sy) * image.width + sx) * 4];
                    for (int c = 0; c < 3; ++c) rgb[c] += p[c] * static_cast<float>(p[3]);
                    alpha += p[3];
                    ++count;
                }
            std::uint8_t* q = &out.pixels[(static_cast<std::size_t>(y) * out.width + x) * 4];
            // Dividing by the summed alpha undoes the weighting; a fully clear block has no colour
            // to recover and becomes black.
            for (int c = 0; c < 3; ++c) q[c] = alpha > 0 ? static_cast<std::uint8_t>(std::lround(rgb[c] / alpha)) : 0;
            q[3] = static_cast<std::uint8_t>(std::lround(alpha / static_cast<float>(count)));
        }
    return out;
}

// With 0.125 and 4 levels the tested values are 0.125, 0.25 and 0.5, all below 0.7, so level 3 is
// returned.
int PickLevel(float pixelsPerTexel, int levels) {
    int level = 0;
    while (level + 1 < levels && pixelsPerTexel * static_cast<float>(1 << level) < 0.7f) ++level;
    return level;
}

}  // namespace eng
