#pragma once
// The byte a colour channel in 0..1 is stored as in a texture's pixels, for code that writes
// pixel bytes itself rather than through Texture::SetPixel.
#include <cmath>
#include <cstdint>

#include "engine/core/math.h"

namespace eng {

inline std::uint8_t ChannelByte(float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); }

}  // namespace eng
