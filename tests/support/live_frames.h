#pragma once
// Frames with the calendar clock moving along, as on a device: each fixed step moves the test
// clock by the step's length, so time stamps written while playing follow the frames.
#include <cmath>

#include "support/driver.h"

namespace testing_support {

inline void LiveFrames(Driver& driver, std::int64_t frames) {
    const double step = driver.runner().step();
    for (std::int64_t i = 0; i < frames; ++i) {
        driver.clock().AdvanceSeconds(step);
        driver.Frames(1);
    }
}

inline void LiveSeconds(Driver& driver, double seconds) {
    LiveFrames(driver, static_cast<std::int64_t>(std::ceil(seconds / driver.runner().step())));
}

}  // namespace testing_support
