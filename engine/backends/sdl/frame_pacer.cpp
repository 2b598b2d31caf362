/*
 * Picks the next frame's length from the time since input and the share redrawn.
 */
#include "engine/backends/sdl/frame_pacer.h"

namespace eng {

double FramePacer::Interval(double now, double drawnShare) const {
    if (now - lastInput_ < kCalmAfterSeconds || drawnShare >= kMovingShare) return kActiveSeconds;
    return drawnShare > 0 ? kIdleSeconds : kStillSeconds;
}

}  // namespace eng
