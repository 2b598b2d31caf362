#pragma once
// The save's UTC time stamps and the last computed time away.
#include <cstdint>
#include <optional>
#include <string>

namespace game {

struct Save_Time_Inventory {
    std::string dtOnFirstTimeInstall;
    std::string dtOnEnterGame;
    std::string dtOnUnfocusGame;
    std::string dtOnSave;  // decides between the normal and the backup file
    int totalSecondPassed = 0;
    int totalHourPassed = 0;  // hour marks passed while away
    int totalDayPassed = 0;   // UTC midnights passed while away
    int totalSecondPassedStack = 0;
    int day = 0;  // UTC day of the month at the last pause or new-day start
    // The same moment's UTC date as whole days since 1970, so that a return on the same day of a
    // later month is still a new day; 0 in saves written before it was kept.
    int utcDay = 0;

    template <class V> void visit(V& v) {
        v("dtOnFirstTimeInstall", dtOnFirstTimeInstall);
        v("dtOnEnterGame", dtOnEnterGame);
        v("dtOnUnfocusGame", dtOnUnfocusGame);
        v("dtOnSave", dtOnSave);
        v("totalSecondPassed", totalSecondPassed);
        v("totalHourPassed", totalHourPassed);
        v("totalDayPassed", totalDayPassed);
        v("totalSecondPassedStack", totalSecondPassedStack);
        v("day", day);
        v("utcDay", utcDay);
    }

    void SetDateTimeOnFirstTimeInstall();
    void SetDateTimeOnEnterGame();
    void SetDateTimeOnUnfocusGame();
    void SetDateTimeOnSaveGame();
    // Stores the day of the month and the UTC date of unixSeconds.
    void SetDay(std::int64_t unixSeconds);

    // The save time in unix seconds: now when dtOnSave is empty or unreadable. dtOnSave is
    // rewritten in place with the '_' and '-' replacements.
    std::int64_t GetSaveDateTime();
    // The save time, or nothing when dtOnSave is empty or unreadable (used to compare files).
    std::optional<std::int64_t> TryGetSaveDateTime() const;

    // Seconds from dt to now; 0 for an empty or unreadable dt.
    static int GetTotalSecondsByDateTime(const std::string& dt);
    int GetTotalPlayTimeSinceInstallGameInSeconds() const { return GetTotalSecondsByDateTime(dtOnFirstTimeInstall); }
    int GetTotalPlayTimeSinceEnterGameInSeconds() const { return GetTotalSecondsByDateTime(dtOnEnterGame); }
    int GetTotalUnfocusGameTimeInSeconds() const { return GetTotalSecondsByDateTime(dtOnUnfocusGame); }

    // The time away since dtOnUnfocusGame; with isFromCheat every total becomes 999999999.
    void CalculateTimePassed(bool isFromCheat = false);

    static constexpr int kCheatTotal = 999999999;
};

}  // namespace game
