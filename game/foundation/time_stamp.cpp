/*
 * Converts between Unix seconds, calendar fields and text stamps, without any time zone shift.
 * Writing goes from seconds through CivilFromUnix to fixed-width text. Reading normalises the
 * separators, collects the digit runs, checks every field and only then computes seconds. Both
 * directions count days in 400-year eras and rely on FloorDiv for dates before 1970.
 */
#include "game/foundation/time_stamp.h"

#include <chrono>
#include <cstdio>
#include <limits>
#include <vector>

#include "engine/core/wall_clock.h"

namespace game {
namespace {

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // January and February count to the year before, which puts the leap day at the end of the
    // counted year.
    y -= m <= 2;
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    // March is month 0 here. For 1970-01-01 this gives day 306 of counted year 1969, and the final
    // sum comes to 0.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

int DaysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // Needs a month from 1 to 12, as it indexes the table directly.
    return m == 2 && leap ? 29 : days[m - 1];
}

// Splits into runs of digits; anything else separates. Notes an AM or PM marker.
std::vector<std::string> Numbers(const std::string& s, int& ampm) {
    std::vector<std::string> out;
    std::string cur;
    ampm = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c >= '0' && c <= '9') {
            cur += c;
            continue;
        }
        if (!cur.empty()) out.push_back(cur), cur.clear();
        // Clearing this bit folds lower case to upper, so "pm" and "PM" read alike.
        char u = static_cast<char>(c & ~0x20);
        if ((u == 'A' || u == 'P') && i + 1 < s.size() && (s[i + 1] & ~0x20) == 'M') ampm = u == 'A' ? 1 : 2;
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

}  // namespace

std::int64_t NowUnixSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(eng::WallClock::Current().UtcNow().time_since_epoch()).count();
}

CivilTime CivilFromUnix(std::int64_t s) {
    // Rounds down so the remainder is never negative: -1 gives day -1 and 86399 seconds, that is
    // 1969-12-31 23:59:59.
    std::int64_t days = FloorDiv(s, 86400);
    std::int64_t rem = s - days * 86400;
    days += 719468;
    const std::int64_t era = FloorDiv(days, 146097);
    const std::int64_t doe = days - era * 146097;
    // The corrections remove leap days before dividing. The last term keeps the era's final day,
    // 146096, in year 399 instead of 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    CivilTime t;
    t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2));
    t.hour = static_cast<int>(rem / 3600);
    t.minute = static_cast<int>(rem % 3600 / 60);
    t.second = static_cast<int>(rem % 60);
    return t;
}

// Checks no ranges; ParseStamp does that before calling.
std::int64_t UnixFromCivil(const CivilTime& t) {
    return DaysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

std::string FormatStamp(std::int64_t unixSeconds) {
    CivilTime t = CivilFromUnix(unixSeconds);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", t.month, t.day, t.year, t.hour, t.minute,
                  t.second);
    return buf;
}

std::string NowStamp() { return FormatStamp(NowUnixSeconds()); }

std::string NormaliseStamp(std::string_view text) {
    std::string s(text);
    // Makes "01-31-2026 10_20_30" into "01/31/2026 10:20:30".
    for (char& c : s) {
        if (c == '_') c = ':';
        else if (c == '-') c = '/';
    }
    return s;
}

std::optional<std::int64_t> ParseStamp(std::string_view text) {
    int ampm = 0;
    std::vector<std::string> n = Numbers(NormaliseStamp(text), ampm);
    // Seconds may be absent, the other five numbers may not.
    if (n.size() < 5 || n.size() > 6) return std::nullopt;
    // At most four digits, so std::stoi can't overflow below.
    for (const std::string& part : n)
        if (part.size() > 4) return std::nullopt;
    CivilTime t;
    // Year first ("2026/01/31") or last ("01/31/2026").
    bool yearFirst = n[0].size() == 4;
    t.year = std::stoi(yearFirst ? n[0] : n[2]);
    t.month = std::stoi(yearFirst ? n[1] : n[0]);
    t.day = std::stoi(yearFirst ? n[2] : n[1]);
    t.hour = std::stoi(n[3]);
    t.minute = std::stoi(n[4]);
    t.second = n.size() == 6 ? std::stoi(n[5]) : 0;
    if (ampm != 0) {
        if (t.hour < 1 || t.hour > 12) return std::nullopt;
        // The remainder turns 12 into 0, so 12 AM is hour 0 and 12 PM is 12.
        t.hour = t.hour % 12 + (ampm == 2 ? 12 : 0);
    }
    // The month is tested before DaysInMonth uses it. Signs were dropped as separators, so hour,
    // minute and second need only an upper limit.
    if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) ||
        t.hour > 23 || t.minute > 59 || t.second > 59)
        return std::nullopt;
    return UnixFromCivil(t);
}

// Plain division rounds toward zero; one is taken off when a remainder exists and the signs
// differ, so -1 / 86400 gives -1. b must not be 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Clamps to the nearest int limit where a bare cast would change the value.
int SaturateToInt(std::int64_t v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

}  // namespace game
