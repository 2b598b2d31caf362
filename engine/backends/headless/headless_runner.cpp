/*
 * Ticks a world in fixed steps, checking before each one whether it asked to quit.
 */
#include "engine/backends/headless/headless_runner.h"

#include <cmath>

namespace eng {

void HeadlessRunner::StepFrames(std::int64_t n) {
    for (std::int64_t i = 0; i < n && !world_.quitRequested(); ++i) world_.Tick(step_, step_);
}

void HeadlessRunner::RunSeconds(double seconds) {
    // The small slack keeps rounding error from adding a frame.
    auto frames = static_cast<std::int64_t>(std::ceil(seconds / step_ - 1e-9));
    StepFrames(frames);
}

}  // namespace eng
