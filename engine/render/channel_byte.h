#pragma once
// The byte a colour channel in 0..1 is stored as in a texture's pixels, for code that writes
// pixel bytes itself rather than through Texture::SetPixel.
#include <cstdint>

#include "engine/core/math.h"

namespace eng {

// Rounded half away from zero, as std::lround does, without its call (the fog's stamps write
// millions at a start): the clamped value is never negative, its whole part is exact and so is
// what is left of it. NaN and zero give 0, as lround's cast did.
inline std::uint8_t ChannelByte(float v) {
    const float x = Clamp01(v) * 255.0f;
    if (!(x > 0)) return 0;
    const int whole = static_cast<int>(x);
    return static_cast<std::uint8_t>(whole + (x - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}

}  // namespace eng
