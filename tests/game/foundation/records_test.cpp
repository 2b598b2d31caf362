/*
 * Checks the parts of the save that hold the player's state: time stamps and time away, resources,
 * timed offers, work done while away, damage and workers. The tests change the records directly
 * and compare both the stored values and the events heard. A test clock stands in for the wall
 * clock, so time away is exact. Events and the installed clock are shared by the whole process, so
 * the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "game/foundation/cinematic_state.h"
#include "game/foundation/save_workers.h"
#include "game/foundation/relogin_reorder.h"
#include "game/foundation/save.h"
#include "game/foundation/time_stamp.h"
#include "tests/support/game_holder.h"

using namespace game;

namespace {

class Records : public ::testing::Test {
protected:
    // Shared with WallClock, so moving it with At changes what the game code reads as the current
    // time.
    std::shared_ptr<eng::TestClock> clock = std::make_shared<eng::TestClock>();
    std::shared_ptr<Save> shared = std::make_shared<Save>(Save::Shipped());
    // Bound to the object above, so it has to be declared after the shared pointer.
    Save& save = *shared;
    eng::World world;  // its holder gives the inventory's gem row the save
    void SetUp() override {
        eng::StaticRegistry::ResetAll();
        eng::WallClock::Install(clock);
        testing_support::AddHolder(world, shared);
        // World 0 is the current one. World 2 exists so that a test can tell a value kept per
        // world from one shared by all.
        save.InitializeWorldData(0, 3);
        save.InitializeWorldData(2, 3);
    }
    void TearDown() override {
        eng::StaticRegistry::ResetAll();
        // The installed clock is global, and a later test would otherwise go on reading this one.
        eng::WallClock::UseSystem();
    }
    Save::Data& World() { return *save.GetWorldData(); }
    // Needs a stamp that ParseStamp can read, since the result is dereferenced without a check.
    void At(const char* stamp) { clock->Set(eng::TestClock::FromUnix(*ParseStamp(stamp))); }
};

TEST_F(Records, TimeAwayCountsSecondsHourMarksAndMidnights) {
    struct Case {
        const char* from;
        const char* to;
        // Hours and days count the marks crossed, not full spans: from 23:59:58 to 00:00:02 is 4
        // seconds, yet one hour and one day. The stack is a running total, so 10 before becomes
        // 14. A clock set back counts as no time and also empties the stack, from 3000 to 0.
        int seconds, hours, days, stackBefore, stackAfter;
        // With the cheat on, every total becomes 999999999, although the stamps in that case are
        // one second apart.
        bool cheat;
    } cases[] = {
        {"01/01/2026 00:59:59", "01/01/2026 01:00:01", 2, 1, 0, 0, 2, false},
        {"01/01/2026 23:59:58", "01/02/2026 00:00:02", 4, 1, 1, 10, 14, false},
        {"01/01/2026 11:00:00", "01/01/2026 10:00:00", 0, 0, 0, 3000, 0, false},  // clock set back an hour
        {"01-01-2026 10_00_00", "01/01/2026 10:01:00", 60, 0, 0, 0, 60, false},
        {"01/01/2026 10:00:00", "01/01/2026 10:00:01", 999999999, 999999999, 999999999, 0, 999999999, true},
        {"01/01/1970 00:00:00", "01/01/2100 00:00:00", 2147483647, 1139568, 47482, 0, 2147483647, false},  // saturates
    };
    // In the last case 47482 days make 1139568 hours, which fit, but over four billion seconds,
    // which do not. The seconds stop at the top of the int range instead of wrapping to a negative
    // number.
    for (const Case& c : cases) {
        Save_Time_Inventory t;
        t.dtOnUnfocusGame = c.from;
        t.totalSecondPassedStack = c.stackBefore;
        At(c.to);
        t.CalculateTimePassed(c.cheat);
        EXPECT_EQ(t.totalSecondPassed, c.seconds) << c.from;
        EXPECT_EQ(t.totalHourPassed, c.hours) << c.from;
        EXPECT_EQ(t.totalDayPassed, c.days) << c.from;
        EXPECT_EQ(t.totalSecondPassedStack, c.stackAfter) << c.from;
    }
    Save_Time_Inventory t;
    t.totalSecondPassed = 5;
    t.dtOnUnfocusGame = "not a time";
    // The stamp is read before the cheat takes effect, so even with the cheat on nothing is
    // changed.
    t.CalculateTimePassed(true);
    EXPECT_EQ(t.totalSecondPassed, 5);  // an unreadable stamp leaves the totals
    EXPECT_EQ(Save_Time_Inventory::GetTotalSecondsByDateTime("nonsense"), 0);
}

TEST_F(Records, StampsWriteOneFormAndReadOthers) {
    At("03/07/2026 08:05:09");
    EXPECT_EQ(NowStamp(), "03/07/2026 08:05:09");
    Save_Time_Inventory t;
    t.SetDateTimeOnUnfocusGame();
    // Leaving the game also notes the day of the month.
    EXPECT_EQ(t.day, 7);
    t.SetDateTimeOnFirstTimeInstall();
    // A day later the second call finds a stamp already there and must leave it alone.
    At("03/08/2026 08:05:09");
    t.SetDateTimeOnFirstTimeInstall();
    EXPECT_EQ(t.dtOnFirstTimeInstall, "03/07/2026 08:05:09");  // written once
    EXPECT_EQ(ParseStamp("3/7/2026 8:05:09 AM"), ParseStamp("03/07/2026 08:05:09"));
    // The same digits with PM instead of AM lie 12 hours later, so the suffix is read and not just
    // skipped.
    EXPECT_EQ(ParseStamp("3/7/2026 8:05:09 PM").value() - ParseStamp("03/07/2026 08:05:09").value(), 12 * 3600);
    EXPECT_EQ(ParseStamp("2026-03-07 08_05_09"), ParseStamp("03/07/2026 08:05:09"));
    // A day that the month does not have is refused, not carried over into March.
    EXPECT_FALSE(ParseStamp("02/30/2026 00:00:00"));
    EXPECT_FALSE(ParseStamp(""));
    t.dtOnSave = "03-07-2026 08_05_09";
    // Reading has a side effect: a stamp in an older form is replaced by the same moment in the
    // one form that is written.
    EXPECT_EQ(t.GetSaveDateTime(), *ParseStamp("03/07/2026 08:05:09"));
    EXPECT_EQ(t.dtOnSave, "03/07/2026 08:05:09");  // rewritten in place
    t.dtOnSave = "broken";
    // For an unreadable stamp this getter falls back to the current time. The fallback is not
    // stored, as the Try form still finds nothing readable afterwards.
    EXPECT_EQ(t.GetSaveDateTime(), NowUnixSeconds());
    EXPECT_FALSE(t.TryGetSaveDateTime());
}

TEST_F(Records, InventoryEventsFloorsAndGlobalGems) {
    int stored = 0, used = 0;
    Inventory::onStoreResource.Add([&] { ++stored; });
    Inventory::onUseResource.Add([&] { ++used; });
    Inventory& inv = World().inventory;
    inv.StoreResourcesInStorage(30, Currency_Type::Wood);
    // Taking 50 out of 30 stops at 0 and still counts as one use.
    inv.UseResourcesFromStorage(50, Currency_Type::Wood);
    EXPECT_EQ(inv.GetStorageAmount(Currency_Type::Wood), 0);
    EXPECT_EQ(used, 1);
    // Storage covers an amount up to what it holds, for the currencies with a row only.
    inv.StoreResourcesInStorage(7, Currency_Type::Wood);
    EXPECT_TRUE(inv.IsResourcesInStorageEnough(7, Currency_Type::Wood));
    EXPECT_FALSE(inv.IsResourcesInStorageEnough(8, Currency_Type::Wood));
    EXPECT_TRUE(inv.IsResourcesInStorageEnough(0, Currency_Type::Stone));
    EXPECT_FALSE(inv.IsResourcesInStorageEnough(1, Currency_Type::Stone));
    EXPECT_TRUE(inv.wood_Inventory.IsEnough(7));
    EXPECT_FALSE(inv.wood_Inventory.IsEnough(8));
    // A currency without a row is never covered, not even for an amount of 0, while an empty row
    // such as stone covers 0.
    EXPECT_FALSE(inv.IsResourcesInStorageEnough(0, Currency_Type::Collectable));
    inv.UseResourcesFromStorage(7, Currency_Type::Wood);
    stored = 0;
    inv.StoreResources(0, Currency_Type::Food);
    inv.StoreResources(-5, Currency_Type::Food);
    EXPECT_EQ(stored, 0);
    // A negative amount is still added to the floor; only the event is held back. The 45 stored
    // next therefore leave 40, not 45.
    EXPECT_EQ(inv.GetOnTheFloorResourceType(Currency_Type::Food), -5);
    inv.StoreResources(45, Currency_Type::Food);
    // The result is the amount really moved, at most what lies on the floor.
    EXPECT_EQ(inv.TransferResourcesToStorageInt(100, Currency_Type::Food), 40);
    EXPECT_EQ(inv.TransferResourcesToStorageInt(100, Currency_Type::Food), 0);
    // One event from storing the 45 and one from the first transfer. The second transfer moved
    // nothing and stayed silent.
    EXPECT_EQ(stored, 2);
    inv.StoreResourcesInStorage(5, Currency_Type::WatchAd);  // no row, the event still fires
    EXPECT_EQ(stored, 3);
    save.GetWorldData(2)->inventory.StoreResourcesInStorage(8, Currency_Type::Gem);
    // Gems stored through world 2 show up in world 0 as well, because both gem rows go to the one
    // number in the save.
    EXPECT_EQ(inv.GetStorageAmount(Currency_Type::Gem), 8);
    EXPECT_EQ(save.gem, 8);
    inv.StoreResources(3, Currency_Type::Marble);
    inv.StoreResources(4, Currency_Type::Gem);
    inv.StoreResources(5, Currency_Type::Key);
    // Marble is kept in the row named copper.
    EXPECT_EQ(inv.copper_Inventory.onTheFloorAmount, 3);
    // The food was moved away, so only the 3 marble are left in the sum. Gems and keys on the
    // floor are not part of it.
    EXPECT_EQ(inv.GetOnTheFloorResource(), 3);

    Inventory fresh;
    // With nothing stored anywhere the answer falls back to food.
    EXPECT_EQ(fresh.GetLowestCurrencyHad(), Currency_Type::Food);
    fresh.wood_Inventory.storageAmount = 5;
    fresh.food_Inventory.storageAmount = 9;
    // Wood at 5 is below food at 9. Rows that hold nothing, such as stone, do not win although 0
    // is lower.
    EXPECT_EQ(fresh.GetLowestCurrencyHad(), Currency_Type::Wood);
}

TEST_F(Records, TimedRecordsArmRenewAndTimeOut) {
    Base_Timer_Inventory t;
    std::vector<std::string> hooks;
    IAP_Inventory iap;
    IAP_Inventory::onTimeOut.Add([&](const Base_Timer_Inventory::Data& d) { hooks.push_back("out:" + d.uid); });
    IAP_Inventory::onTimeChanged.Add([&](const std::string& uid) { hooks.push_back("change:" + uid); });
    // A length of 0 makes a record without a timer, so it can never time out.
    iap.AddTimeOut("zero", 0, game::Timeout_Renewal::Keep);
    iap.AddTimeOut("half", 0.5f, game::Timeout_Renewal::RenewWhenTimedOut);
    iap.AddTimeOut("offline", 10, game::Timeout_Renewal::Keep, game::Away_Time::NotCounted);
    // An hour in one step is taken as time away, which the offline record ignores. The single
    // second further down is taken as play and does lower it.
    iap.OnTimePass(3600);
    EXPECT_FALSE(iap.GetData("zero")->isHadTimer);
    EXPECT_FALSE(iap.GetData("zero")->isTimeOut);
    EXPECT_FLOAT_EQ(iap.GetData("offline")->timeLeft, 10);  // time away does not count for it
    // The time-out is told before the change. Neither the record without a timer nor the one that
    // skipped the hour is heard.
    EXPECT_EQ(hooks, (std::vector<std::string>{"out:half", "change:half"}));
    // The time left is not stopped at 0: 0.5 minus 3600 stays as it is.
    EXPECT_FLOAT_EQ(iap.GetData("half")->timeLeft, -3599.5f);
    iap.OnTimePass(1);
    EXPECT_FLOAT_EQ(iap.GetData("offline")->timeLeft, 9);
    iap.AddTimeOut("offline", 50, game::Timeout_Renewal::RenewWhenTimedOut);
    EXPECT_FLOAT_EQ(iap.GetData("offline")->timeLeft, 9);  // running: not renewed
    iap.AddTimeOut("half", 20, game::Timeout_Renewal::RenewWhenTimedOut);
    EXPECT_FLOAT_EQ(iap.GetData("half")->timeLeft, 20);  // timed out: renewed
    EXPECT_FALSE(iap.GetData("half")->isTimeOut);
    iap.MarkAsBought("new");
    iap.MarkAsBought("new");
    EXPECT_EQ(iap.GetData("new")->boughtCount, 2);
    // A static flag, so it has to be switched off again below before time can pass.
    Cinematic_State::isUsing = true;
    iap.OnTimePass(1);
    EXPECT_FLOAT_EQ(iap.GetData("half")->timeLeft, 20);  // nothing moves during the intro
    Cinematic_State::isUsing = false;
    // Pausing takes no uid here, while resuming names the one record that should run again.
    iap.PauseTimeOut();
    iap.OnTimePass(1);
    EXPECT_FLOAT_EQ(iap.GetData("half")->timeLeft, 20);
    iap.ResumeTimeOut("half");
    iap.OnTimePass(1);
    EXPECT_FLOAT_EQ(iap.GetData("half")->timeLeft, 19);
}

// The shop panel arms its offers' timers from a time-out listener: rows added (the list moves) or
// dropped by a listener leave the row told intact and every other row ticked once.
TEST_F(Records, TimeOutListenersMayAddAndDropRows) {
    IAP_Inventory iap;
    iap.AddTimeOut("gone", 5, game::Timeout_Renewal::Keep);
    iap.AddTimeOut("first", 1, game::Timeout_Renewal::Keep);
    iap.AddTimeOut("later", 5, game::Timeout_Renewal::Keep);
    std::vector<std::string> heard;
    IAP_Inventory::onTimeOut.Add([&](const Base_Timer_Inventory::Data& d) {
        // 64 new rows force the list to grow and move its storage while it is being walked. A
        // reference into the old storage would dangle for the rest of this listener and for the
        // second one.
        for (int i = 0; i < 64; ++i) iap.AddTimeOut("armed" + std::to_string(i), 30, game::Timeout_Renewal::Keep);
        // Drops a row in front of the one being told, so the rows behind it move up. The walk must
        // then neither skip the later row nor tick it twice.
        iap.DeleteTimeOut("gone");
        heard.push_back("out:" + d.uid);
    });
    IAP_Inventory::onTimeOut.Add([&](const Base_Timer_Inventory::Data& d) { heard.push_back("out2:" + d.uid); });
    IAP_Inventory::onTimeChanged.Add([&](const std::string& uid) {
        // The new rows tick as well and would flood the list with 64 entries.
        if (uid.rfind("armed", 0) != 0) heard.push_back("change:" + uid);
    });
    iap.OnTimePass(1);
    // The dropped row was ticked first and heard before it went. Both listeners then get the same
    // uid, followed by the change of that row and the later row.
    EXPECT_EQ(heard, (std::vector<std::string>{"change:gone", "out:first", "out2:first", "change:first",
                                               "change:later"}));
    EXPECT_EQ(iap.GetData("gone"), nullptr);
    EXPECT_FLOAT_EQ(iap.GetData("later")->timeLeft, 4);
    EXPECT_FLOAT_EQ(iap.GetData("armed0")->timeLeft, 29);  // armed this second, ticked in the same pass
    EXPECT_FLOAT_EQ(iap.GetData("armed63")->timeLeft, 29);
}

TEST_F(Records, WorkCatchUpSpendsOneDamagePointPerSecond) {
    Save_Damaged_Resources& dmg = World().save_Damaged_Resources;
    Save_Work_Lists& works = World().save_Work_Lists;
    Save_Work_Lists::WorkData w;
    w.uid = "WORK_1";
    w.workerUID = "WORKER_0";
    w.worker_Group_Type = Worker_Group_Type::Woodcutter;
    for (const char* uid : {"A", "B", "C", "D"}) {
        w.resourceDatas.push_back({uid, 0, false, false, 40, 10});
        // Time away only damages targets that already have a record, so each one gets an entry at
        // damage 0.
        dmg.StoreDamagedResources(uid, 0, 0);
    }
    // Placed first on purpose: a target without a record must be passed over without using up
    // budget or gaining a record.
    w.resourceDatas.insert(w.resourceDatas.begin(), {"NO_RECORD", 0, false, false, 40, 10});
    ASSERT_TRUE(works.AddWorkRecord(w));
    // A work record with a uid already in the list is refused.
    EXPECT_FALSE(works.AddWorkRecord(w));
    Save_Work_Lists::WorkData hunt;
    hunt.uid = "HUNT";
    hunt.worker_Group_Type = Worker_Group_Type::Hunter;
    hunt.resourceDatas.push_back({"BEAST", 0, false, false, 40, 40});
    dmg.StoreDamagedResources("BEAST", 0, 0);
    works.AddWorkRecord(hunt);

    bool called = false;
    works.TimePass(100, &save, [&] { called = true; }, nullptr, false, true);  // a return of focus
    // The 100 seconds are a budget. Each target takes what is left as damage, and the 40 in its
    // row then comes off: 100 for A, 60 for B, 20 for C and nothing for D. A gets the full 100, so
    // the row in front cost nothing.
    EXPECT_FLOAT_EQ(dmg.GetData("A")->damage, 100);
    EXPECT_FLOAT_EQ(dmg.GetData("B")->damage, 60);
    EXPECT_FLOAT_EQ(dmg.GetData("C")->damage, 20);
    EXPECT_FLOAT_EQ(dmg.GetData("D")->damage, 0);
    EXPECT_FALSE(dmg.IsHadKey("NO_RECORD"));
    EXPECT_FLOAT_EQ(dmg.GetData("BEAST")->damage, 0);  // hunts are not advanced
    EXPECT_TRUE(called);
    EXPECT_EQ(works.datas.size(), 2u);  // still at work

    // A cold start notes each worker's targets, once each, up to where the budget ran out.
    auto& reorder = world.CreateEntity("ReLogin_ReOrder").AddComponent<ReLogin_ReOrder>();
    // Noted beforehand, so the pass below has to add to this worker's entry and must not list A
    // twice.
    reorder.AddReLoginReOrderData("WORKER_0", "A");
    dmg.MarkAsDead("A");
    works.TimePass(30, &save, nullptr, &reorder);
    EXPECT_FLOAT_EQ(dmg.GetData("A")->damage, 100);  // dead rows use no budget
    // The dead A is skipped, so B gets the whole new budget on top of its old damage: 60 + 30.
    EXPECT_FLOAT_EQ(dmg.GetData("B")->damage, 90);
    // Unlike the return of focus, a cold start removes the work records, the hunt included.
    EXPECT_TRUE(works.datas.empty());
    ASSERT_EQ(reorder.datas.size(), 1u);
    EXPECT_EQ(reorder.datas[0].workerUID, "WORKER_0");
    // The target without a damage record is listed too. C is not, because the 30 seconds ran out
    // at B.
    EXPECT_EQ(reorder.datas[0].targetUIDs, (std::vector<std::string>{"A", "NO_RECORD", "B"}));
}

TEST_F(Records, DamageOnlyRisesAndWorkersHeal) {
    Save_Damaged_Resources dmg;
    dmg.StoreDamagedResources("N", 10, 2);
    // A lower value for a known uid is ignored. Only the extra flag two lines down lets damage go
    // back.
    dmg.StoreDamagedResources("N", 5, 1);
    EXPECT_FLOAT_EQ(dmg.GetData("N")->damage, 10);
    dmg.StoreDamagedResources("N", 5, 1, true);
    EXPECT_FLOAT_EQ(dmg.GetData("N")->damage, 5);
    dmg.StoreDamagedUpgrade("H", 2);
    EXPECT_FLOAT_EQ(dmg.GetData("H")->damage, 99999);
    EXPECT_EQ(dmg.GetData("H")->tier, 2);
    // Marking an unknown uid must not create a record for it.
    dmg.MarkAsDead("missing");
    EXPECT_FALSE(dmg.IsHadKey("missing"));

    Save_Workers ws;
    // The timer is set through the returned reference in the same statement, since the next
    // AddWorker may move the list.
    ws.AddWorker(Worker_Group_Type::Farmer, false, "0", "Group_A").healTimer = 30;
    ws.AddWorker(Worker_Group_Type::Farmer, true, "1", "Group_B", false, true);
    ws.datas[0].isHurt = true;
    // 45 seconds outlast the timer of 30, so the worker is well again and its group is put on the
    // static rested list.
    ws.Healing(45);
    EXPECT_FALSE(ws.datas[0].isHurt);
    EXPECT_EQ(Save_Workers::restedWorkerGroup.get(), std::vector<std::string>{"Group_A"});
    EXPECT_EQ(ws.datas[1].uid, "WORKER_1");
    EXPECT_EQ(ws.GetWorkerCount(), 1);
    // The second worker is an extra: left out of the plain count, included in this one.
    EXPECT_EQ(ws.GetWorkerCountWithExtra(), 2);
    ws.SetFarmToFarmer("WORKER_1", "G_RES_1_0_1", 2);
    // Gives the number stored with the farm, not a yes or no, and -1 for a farmer without a farm.
    EXPECT_EQ(ws.IsFarmerHadOccupiedFarm("WORKER_1"), 2);
    EXPECT_EQ(ws.IsFarmerHadOccupiedFarm("WORKER_0"), -1);
    EXPECT_TRUE(ws.IsFarmOccupied("G_RES_1_0_1"));
}

// A worker's per-frame lookup looks where it last found its record first: whatever the list
// became since, it answers as the search does and keeps the place it found.
TEST_F(Records, AWorkerRecordFoundFromAStaleHintIsTheSearchs) {
    Save_Workers ws;
    for (const char* n : {"0", "1", "2"}) ws.AddWorker(Worker_Group_Type::Miner, false, n, "G");
    struct Case {
        const char* name;
        std::vector<std::string> list;  // the records' numbers the list holds by then
        std::size_t hint;
        const char* uid;
        std::ptrdiff_t found;  // -1: none
    };
    const Case cases[] = {
        {"hint right", {"0", "1", "2"}, 1, "WORKER_1", 1},
        {"hint on another", {"0", "1", "2"}, 0, "WORKER_2", 2},
        {"hint past the end", {"0", "1", "2"}, 7, "WORKER_0", 0},
        {"list restored shorter", {"2", "0"}, 2, "WORKER_0", 1},
        {"record gone", {"1", "2"}, 0, "WORKER_0", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Save_Workers list;
        for (const std::string& n : c.list) list.AddWorker(Worker_Group_Type::Miner, false, n, "G");
        std::size_t hint = c.hint;
        Save_Workers::Data* d = list.Find(c.uid, hint);
        // The search without a hint is the reference. Both must return the same pointer, which is
        // null for the record that is gone.
        EXPECT_EQ(d, list.Find(c.uid));
        if (c.found < 0) {
            // A failed search leaves the hint as it was.
            EXPECT_EQ(hint, c.hint);
            continue;
        }
        ASSERT_NE(d, nullptr);
        // The records lie in one block, so the distance from its start is the position. For the
        // shortened list the hint 2 is past the end and WORKER_0 is found at 1.
        EXPECT_EQ(d - list.datas.data(), c.found);
        EXPECT_EQ(hint, static_cast<std::size_t>(c.found));
        EXPECT_EQ(list.Find(c.uid, hint), d);  // the kept place answers the next ask
    }
}

}  // namespace
