#pragma once
// Save time stamps: written as UTC "MM/dd/yyyy HH:mm:ss", read tolerantly. Before parsing, '_'
// becomes ':' and '-' becomes '/', so stamps written by other cultures ("2026-01-31 08_00_00",
// "1/31/2026 8:00:00 AM") read the same. Seconds are 64-bit; callers saturate when storing ints.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct CivilTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

std::int64_t NowUnixSeconds();  // UTC now of the wall clock, whole seconds
CivilTime CivilFromUnix(std::int64_t seconds);
std::int64_t UnixFromCivil(const CivilTime& t);

std::string FormatStamp(std::int64_t unixSeconds);
std::string NowStamp();
// Whole seconds since 1970 UTC, or nothing for a text that is no stamp.
std::optional<std::int64_t> ParseStamp(std::string_view text);
// The replacements applied before parsing.
std::string NormaliseStamp(std::string_view text);

// Division rounding toward minus infinity (whole hours or days since 1970, also before it).
std::int64_t FloorDiv(std::int64_t a, std::int64_t b);

// Stores a 64-bit count in a saved int field.
int SaturateToInt(std::int64_t v);

}  // namespace game
