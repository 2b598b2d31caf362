/*
 * Turns numbers and durations into display text. NaN and infinities are caught before general text
 * is built, and the digit constants keep float noise out of the result. Both clock formats print
 * the parts made by SplitDuration, and differ only in whether whole days are folded into the
 * hours.
 */
#include "engine/core/format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/decimal.h"

namespace eng {
namespace {
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
// Far beyond any duration the game shows, and safe in 64-bit milliseconds.
constexpr double kMaxDurationSeconds = 1e12;

// Two is a minimum width: 5 gives "05", while 100 hours still print as "100".
std::string TwoDigits(std::int64_t v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(v));
    return buf;
}

std::string Clock(std::int64_t hours, int minutes, int seconds) {
    return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

}  // namespace

std::string FormatFixed(float v, int decimals) { return FixedText(v, kFloatDigits, decimals, false); }
std::string FormatFixed(double v, int decimals) { return FixedText(v, kDoubleDigits, decimals, false); }

std::string FormatGeneral(float v) {
    if (std::string text = NonFiniteText(v); !text.empty()) return text;
    return Decimal::Of(v, kFloatDigits).General(kFloatDigits);
}
std::string FormatGeneral(double v) {
    if (std::string text = NonFiniteText(v); !text.empty()) return text;
    return Decimal::Of(v, kDoubleDigits).General(kDoubleDigits);
}

std::string FormatThousands(std::int64_t v) { return FixedText(Decimal::OfInt(v), 0, true); }
std::string FormatThousands(float v, int decimals) { return FixedText(v, kFloatDigits, decimals, true); }
std::string FormatThousands(double v, int decimals) { return FixedText(v, kDoubleDigits, decimals, true); }

DurationParts SplitDuration(double seconds) {
    if (!(seconds > 0)) return {};  // negative and NaN
    // The cap comes before the multiplication, so the product stays at or below 1e15 and llround
    // cannot overflow. Rounding to milliseconds first makes 59.9996 s read as a full minute, while
    // 59.9994 s stays at 59.
    const auto ms = static_cast<std::int64_t>(std::llround(std::min(seconds, kMaxDurationSeconds) * 1000.0));
    const std::int64_t whole = ms / 1000;
    DurationParts p;
    p.days = whole / 86400;
    // For 90061 s, whole / 3600 is 25, so this gives 1 with 1 day beside it; minutes and seconds
    // are 1 each.
    p.hours = static_cast<int>(whole / 3600 % 24);
    p.minutes = static_cast<int>(whole / 60 % 60);
    p.seconds = static_cast<int>(whole % 60);
    return p;
}

std::string FormatDuration(double seconds) {
    const DurationParts p = SplitDuration(seconds);
    return Clock(p.totalHours(), p.minutes, p.seconds);
}

std::string FormatDurationWithinDay(double seconds) {
    const DurationParts p = SplitDuration(seconds);
    return Clock(p.hours, p.minutes, p.seconds);
}

}  // namespace eng
