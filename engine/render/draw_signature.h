#pragma once
// A fingerprint of what a frame draws: its commands and masks, with the version of each texture
// they read. Two frames with the same signature draw the same picture, so the desktop keeps the
// one on screen instead of drawing it again (a still map costs little).
#include <cstdint>

#include "engine/render/draw_list.h"

namespace eng {

std::uint64_t DrawSignature(DrawList& list);

}  // namespace eng
