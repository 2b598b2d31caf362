/*
 * Turns a float number of seconds into timer text. Both formatters break the value into whole
 * days, hours, minutes and seconds through one helper and print the fields they need; only the
 * form for values below one second skips that and prints the float itself.
 */
#include "game/foundation/get_timer_by_second.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace game {
namespace {
struct Parts {
    std::int64_t days, hours, minutes, seconds;
};
Parts Split(float second) {
    // NaN and infinity become 0, since rounding them to an integer gives no usable result.
    double s = std::isfinite(second) ? second : 0.0;
    // Rounding to milliseconds first lets 59.9996 count as 60 s, while 59.9 stays 59.
    std::int64_t ms = static_cast<std::int64_t>(std::llround(s * 1000.0));
    std::int64_t total = ms / 1000;  // toward zero, as a time span does
    return {total / 86400, total % 86400 / 3600, total % 3600 / 60, total % 60};
}
std::string TwoParts(std::int64_t a, std::int64_t b) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld", static_cast<long long>(a), static_cast<long long>(b));
    return buf;
}
}  // namespace

std::string Get_Timer_By_Second::GetTimerBySecond(float second, bool isLessThanOneUseDecimal) {
    if (second < 1 && isLessThanOneUseDecimal) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(second));
        return buf;
    }
    Parts p = Split(second);
    // 90 s gives 01:30; 3661 s gives 01:01, its last second dropped.
    if (p.days > 0) return TwoParts(p.days, p.hours);
    if (p.hours > 0) return TwoParts(p.hours, p.minutes);
    if (p.minutes > 0) return TwoParts(p.minutes, p.seconds);
    return std::to_string(p.seconds);
}

std::string Get_Timer_By_Second::GetTimeSpanBySecond(float second) {
    Parts p = Split(second);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(p.hours),
                  static_cast<long long>(p.minutes), static_cast<long long>(p.seconds));
    return buf;
}

}  // namespace game
