/*
 * Writes the current time into the save's stamps and turns stamps back into elapsed time.
 * SetDateTimeOnUnfocusGame marks the departure, and CalculateTimePassed later measures from that
 * mark to now, leaving all totals as they were if the mark is empty or unreadable.
 */
#include "game/foundation/save_time_inventory.h"

#include "game/foundation/time_stamp.h"

namespace game {
void Save_Time_Inventory::SetDateTimeOnFirstTimeInstall() {
    if (dtOnFirstTimeInstall.empty()) dtOnFirstTimeInstall = NowStamp();
}

void Save_Time_Inventory::SetDateTimeOnEnterGame() { dtOnEnterGame = NowStamp(); }

void Save_Time_Inventory::SetDateTimeOnUnfocusGame() {
    // One clock reading serves the stamp and the day, so they cannot fall on different sides of
    // midnight.
    std::int64_t now = NowUnixSeconds();
    dtOnUnfocusGame = FormatStamp(now);
    SetDay(now);
}

void Save_Time_Inventory::SetDay(std::int64_t unixSeconds) {
    day = CivilFromUnix(unixSeconds).day;
    utcDay = SaturateToInt(FloorDiv(unixSeconds, 86400));
}

void Save_Time_Inventory::SetDateTimeOnSaveGame() { dtOnSave = NowStamp(); }

std::int64_t Save_Time_Inventory::GetSaveDateTime() {
    if (dtOnSave.empty()) return NowUnixSeconds();
    dtOnSave = NormaliseStamp(dtOnSave);
    return ParseStamp(dtOnSave).value_or(NowUnixSeconds());
}

std::optional<std::int64_t> Save_Time_Inventory::TryGetSaveDateTime() const {
    if (dtOnSave.empty()) return std::nullopt;
    // No fallback to now here, so an unreadable stamp cannot pass for the newest save.
    return ParseStamp(dtOnSave);
}

int Save_Time_Inventory::GetTotalSecondsByDateTime(const std::string& dt) {
    if (dt.empty()) return 0;
    auto stamp = ParseStamp(dt);
    if (!stamp) return 0;
    // A stamp later than now gives a negative count; it is not raised to 0 here.
    return SaturateToInt(NowUnixSeconds() - *stamp);
}

void Save_Time_Inventory::CalculateTimePassed(bool isFromCheat) {
    if (dtOnUnfocusGame.empty()) return;
    auto stamp = ParseStamp(dtOnUnfocusGame);
    if (!stamp) return;
    const std::int64_t now = NowUnixSeconds();
    // Each term is truncated on its own: hours count hour marks, days UTC midnights.
    std::int64_t seconds = now - *stamp;
    // Leaving at 10:59:50 and returning at 11:00:10 is 20 seconds but 1 hour mark.
    std::int64_t hours = FloorDiv(now, 3600) - FloorDiv(*stamp, 3600);
    std::int64_t days = FloorDiv(now, 86400) - FloorDiv(*stamp, 86400);
    // Adds to earlier absences, so a second call for the same absence counts it twice.
    std::int64_t stack = seconds + totalSecondPassedStack;
    if (isFromCheat) {
        totalSecondPassed = totalHourPassed = totalDayPassed = totalSecondPassedStack = kCheatTotal;
        return;
    }
    // A clock set back gives negative differences, which are stored as 0.
    auto floorAtZero = [](std::int64_t v) { return SaturateToInt(v < 1 ? 0 : v); };
    totalSecondPassed = floorAtZero(seconds);
    totalHourPassed = floorAtZero(hours);
    totalDayPassed = floorAtZero(days);
    totalSecondPassedStack = floorAtZero(stack);
}

}  // namespace game
