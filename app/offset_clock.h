#pragma once
// The system clock moved by a fixed number of seconds, to play a return after time away.
#include <chrono>

#include "engine/core/wall_clock.h"

namespace app {

class Offset_Clock : public eng::SystemClock {
public:
    explicit Offset_Clock(double seconds)
        : offset_(std::chrono::duration_cast<std::chrono::system_clock::duration>(
              std::chrono::duration<double>(seconds))) {}
    eng::SysTime UtcNow() const override { return eng::SystemClock::UtcNow() + offset_; }

private:
    std::chrono::system_clock::duration offset_;
};

}  // namespace app
