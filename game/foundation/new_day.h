#pragma once
// The middle of the play-scene start-up, after the catch-up of time away (or the first-world
// set-up) and before the recorded works catch up: the new-day rules, the timers every start
// sets, and the upgrades of older saves. Cold starts only; a return to focus runs none of it.
//
// Days are whole UTC dates: a return on the same day of a later month is a new day. The saved
// `day` keeps the day of the month as before; `utcDay` holds the date itself.
#include <cstdint>

namespace game {

struct Save;
struct Save_Time_Inventory;
struct GameSettingData;
class Scriptable_Object_Holder;

class New_Day {
public:
    // Start-up steps 4 to 6 in order: new-day rules when a new day has begun, start-up timers,
    // migrations (the enter time stamp and the floor clean-up that follow are the caller's).
    // The holder gives the design lists and settings; without them the steps that need them
    // are skipped with a log.
    static void Run(Save& save, const Scriptable_Object_Holder& holder);

    // A new game (stored day below 1) or a UTC date other than the stored one. Saves from
    // before `utcDay` compare the day of the month.
    static bool IsNewDay(const Save_Time_Inventory& time, std::int64_t nowUnix);
    static void RunNewDayRules(Save& save, const Scriptable_Object_Holder& holder);
    static void SetStartUpTimers(Save& save, const GameSettingData& settings);
    // The advice wise man's cooldown: the first one until a first visit has ended, then one drawn
    // between the additional bounds (the start-up's own timers draw it either way).
    static float WisemanCooldown(const Save& save, const GameSettingData& settings);
};

}  // namespace game
