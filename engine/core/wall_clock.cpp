/*
 * Holds the one clock the program reads, made on first use as the system clock and replaceable at
 * run time.
 */
#include "engine/core/wall_clock.h"

#include <ctime>

namespace eng {
namespace {
std::shared_ptr<WallClock>& Slot() {
    static std::shared_ptr<WallClock> clock = std::make_shared<SystemClock>();
    return clock;
}
}  // namespace

WallClock& WallClock::Current() { return *Slot(); }
// Null brings back the system clock. References from an earlier Current() do not keep the replaced
// clock alive.
void WallClock::Install(std::shared_ptr<WallClock> clock) { Slot() = clock ? std::move(clock) : std::make_shared<SystemClock>(); }
void WallClock::UseSystem() { Slot() = std::make_shared<SystemClock>(); }

std::int64_t SystemClock::LocalOffsetSeconds() const {
    std::time_t now = std::time(nullptr);
    std::tm local{}, utc{};
    localtime_r(&now, &local);
    gmtime_r(&now, &utc);
    // Both broken-down times are read as if UTC, so their difference is the offset: 14:00 local
    // against 12:00 UTC gives 7200.
    return static_cast<std::int64_t>(timegm(&local) - timegm(&utc));
}

}  // namespace eng
