#pragma once
// Fingerprints of what a frame draws: one command, with the version of the texture it reads, and
// the frame's masks. Two equal fingerprints draw the same pixels, so the desktop keeps them on
// screen instead of drawing them again (see DrawDamage).
#include <cstdint>

#include "engine/render/draw_list.h"

namespace eng {

std::uint64_t CommandSignature(const DrawCommand& c);
std::uint64_t MaskSignature(DrawList& list);

}  // namespace eng
