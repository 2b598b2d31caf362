/*
 * Runs the rules of a new day, sets the start-up timers and then applies the save migrations. Run
 * decides from the stored day whether the daily rules are due, while the timers and migrations do
 * not depend on that. Both steps write into the same Save, partly into its current world, and the
 * parts for a world are skipped when there is none.
 */
#include "game/foundation/new_day.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/foundation/daily_unlocks.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/foundation/save_migrations.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/foundation/time_stamp.h"
#include "game/foundation/unlock_list.h"

namespace game {
namespace {

// The four features whose unlock day the start-up looks at; the rest are made ready where
// their condition is met. The museum follows the explorer.
void ReadyFeaturesOfTheDay(Save& save, const Unlock_List& list) {
    using T = Unlock_List::Unlock_Type;
    // Read once before the loop, so an explorer made ready during this pass does not change the
    // museum's turn.
    const bool explorerUnlocked = Unlock_List::IsUnlocked(save.unlockedFeatures, &list, T::explorer);
    for (T type : {T::boar, T::miner, T::museum, T::throne})
        if (type != T::museum || explorerUnlocked) Daily_Unlocks::ReadyWhenDue(save, list, type);
}

float Cooldown(bool afterFirst, float first, float min, float max) {
    const float drawn = eng::Random::Global().Range(min, max);  // drawn at every start
    return afterFirst ? drawn : first;
}

}  // namespace

bool New_Day::IsNewDay(const Save_Time_Inventory& time, std::int64_t nowUnix) {
    if (time.day < 1) return true;
    // A stored utcDay is compared by whole days since 1970: second 86399 belongs to day 0 and
    // 86400 to day 1. A value of 0 or less means no date was stored, and the day of the month
    // below decides.
    if (time.utcDay > 0) return time.utcDay != FloorDiv(nowUnix, 86400);
    return time.day != CivilFromUnix(nowUnix).day;
}

void New_Day::RunNewDayRules(Save& save, const Scriptable_Object_Holder& holder) {
    const Unlock_List* unlockList = holder.m_UnlockList();
    if (const Merchant_Request* merchant = holder.m_MerchantRequest())
        save.merchant_Daily_Save.RefreshDailyItem(*merchant, save.unlockedFeatures, unlockList, holder.m_GameDatabase());
    save.dungeon_Inventory.NextDay();
    save.dayStackForDaily += 1;
    if (unlockList) ReadyFeaturesOfTheDay(save, *unlockList);
    else eng::Log::Warning("New_Day >> no unlock list; no feature is made ready today");
    if (Save::Data* world = save.GetWorldData()) {
        world->save_Workers.HealOnNewDay();
        world->stamina_Inventory.HealOnNewDay();
    }
    // The token comes with the completion itself, so a completed portal pays once however often
    // the world is entered before its world is bought.
    if (save.portal_Inventory.CompleteWorking()) save.portalToken += 1;
    // Stamped after the rules, because IsNewDay compares against the stored day; without it the
    // next start would run them again.
    save.save_Time_Inventory.SetDay(NowUnixSeconds());
}

float New_Day::WisemanCooldown(const Save& save, const GameSettingData& g) {
    // Unlike Cooldown above, this draws no random number while the first pass is still due.
    if (!save.isFirstWisemanPass) return g.wisemanCooldown;
    return eng::Random::Global().Range(g.wisemanAdditionalCooldownMin, g.wisemanAdditionalCooldownMax);
}

void New_Day::SetStartUpTimers(Save& save, const GameSettingData& g) {
    save.iap_Inventory.PauseTimeOut();
    save.reviewManInventory.AddTimeOut("reviewManSpawn", g.reviewManTimeToSpawn,
                                       Timeout_Renewal::RenewWhenTimedOut);
    Save::Data* world = save.GetWorldData();
    // Both cooldowns are worked out before the world check, so the random draws happen even when
    // no world exists.
    const float wiseman = Cooldown(save.isFirstWisemanPass, g.wisemanCooldown, g.wisemanAdditionalCooldownMin,
                                   g.wisemanAdditionalCooldownMax);
    const float wisemanSpeed = Cooldown(save.isFirstWisemanSpeedPass, g.wisemanSpeedCooldown,
                                        g.wisemanSpeedAdditionalCooldownMin, g.wisemanSpeedAdditionalCooldownMax);
    if (!world) return;
    world->build_Order_Inventory.UnmarkAll();
    world->wiseman_Inventory.AddTimeOut("wiseman", wiseman, Timeout_Renewal::RenewWhenTimedOut);
    world->wiseman_Inventory.AddTimeOut("wisemanSpeedTimer", wisemanSpeed,
                                        Timeout_Renewal::RenewWhenTimedOut);
    // The merchant's countdowns advanced by the catch-up go with the old record.
    world->merchant_Inventory = Merchant_Inventory{};
    // The fresh merchant record gets its 60 second countdown only when the iap inventory holds
    // data; otherwise it stays empty.
    if (save.iap_Inventory.IsHadAnyData())
        world->merchant_Inventory.AddTimeOut("merchant", 60, Timeout_Renewal::Renew);
}

void New_Day::Run(Save& save, const Scriptable_Object_Holder& holder) {
    if (IsNewDay(save.save_Time_Inventory, NowUnixSeconds())) RunNewDayRules(save, holder);
    if (const Game_Settings* settings = holder.m_GameSettings()) SetStartUpTimers(save, settings->gameSettingData);
    else eng::Log::Warning("New_Day >> no game settings; the start-up timers are not set");
    // Reached with or without settings and on any day, so missing design data does not hold up the
    // migrations.
    Save_Migrations::Run(save);
}

}  // namespace game
