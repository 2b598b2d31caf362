#pragma once
// Smaller copies of a large texture (an atlas) for drawing it far smaller than its pixels:
// SDL_Renderer filters from at most four texels, so a sprite drawn at an eighth of its size would
// skip most of its pixels and its outlines would break up. The painter draws such a sprite from
// the copy whose texels are closest to the screen's pixels.
#include <cstdint>
#include <vector>

namespace eng {

struct RgbaImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;  // RGBA, 8 bits a channel, unpremultiplied, rows top-down
};

// Half the size (rounded up), each pixel the average of up to four: alpha averaged, colour
// weighted by alpha, so clear pixels never darken an edge.
RgbaImage HalfSize(const RgbaImage& image);
// The same of pixels held elsewhere (RGBA, width x height).
RgbaImage HalfSize(int width, int height, const std::uint8_t* pixels);

// The copy to draw from when a texel covers `pixelsPerTexel` screen pixels, with copies 1 to
// `levels` - 1 available: the smallest whose texels still cover at least 0.7 pixel.
int PickLevel(float pixelsPerTexel, int levels);

}  // namespace eng
