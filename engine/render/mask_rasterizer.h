#pragma once
// Draws mask sprites into an alpha image on the CPU, as a capture camera would render them into
// a render texture; the fog tiles use it instead of reading pixels back from a GPU.
#include <cstdint>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace eng {

class World;

class MaskRasterizer {
public:
    // The sprite renderers (active, enabled, with a sprite) whose entity layer is in layerMask
    // (bit 1 << layer), drawn into an Alpha8 image of width x height covering viewRect of the
    // view plane (see sprite_placement.h); row 0 is the top (largest z). Each pixel samples the
    // sprite at its centre (nearest texel) times the renderer's colour alpha, and the sprites
    // are combined with "over", so order does not matter. A size below 1 is taken as 1.
    static TexturePtr Draw(World& world, std::uint32_t layerMask, const Rect& viewRect, int width, int height);
    // The same into an existing Alpha8 image, over what it holds.
    static void DrawInto(World& world, std::uint32_t layerMask, const Rect& viewRect, Texture& target);
};

// "over" of two images of the same size, top over bottom: per pixel
//   alpha = a_t + (1 - a_t) a_b,  colour = (c_t a_t + c_b a_b (1 - a_t)) / alpha  (0 where alpha is 0).
// The result is a new image in the bottom's format; an Alpha8 input reads as white. Images of
// different sizes give an error, not a guess.
ImageResult CompositeOver(const Texture& top, const Texture& bottom);
// The same for two masks (Alpha8) of one size, into the bottom, with the same bytes as
// CompositeOver. Returns whether any byte changed (and only then marks the bottom changed);
// false for other formats or sizes, which it leaves alone.
bool CompositeOverInto(const Texture& top, Texture& bottom);

}  // namespace eng
