#pragma once
// Timer texts of offer, merchant and visitor bubbles and panels.
#include <string>

namespace game {

struct Get_Timer_By_Second {
    // Below 1 s with isLessThanOneUseDecimal: one decimal ("0.5"); else the two largest units
    // of days:hours, hours:minutes or minutes:seconds ("01:01"), or the bare seconds ("59").
    static std::string GetTimerBySecond(float second, bool isLessThanOneUseDecimal = true);
    // "hh:mm:ss", hours of the day (whole days are not shown).
    static std::string GetTimeSpanBySecond(float second);
};

}  // namespace game
