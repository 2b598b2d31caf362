/*
 * Runs New_Day::Run against a test clock and checks what a start does to the save. A pause stamps
 * the date, and the next start compares it with the clock to decide whether a new day began. A new
 * day raises the day count by one, heals and refreshes, and readies features that are due. Timers
 * and migrations are also handled at the start, so several tests call Run twice to show that
 * running countdowns and migrated data are left alone. The fixture shares one save, settings and
 * database with the holder that Run reads.
 */
#include <gtest/gtest.h>

#include "game/foundation/game_database.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/new_day.h"
#include "game/foundation/save.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/foundation/time_stamp.h"
#include "support/driver.h"
#include "support/log_capture.h"
#include "tests/support/game_holder.h"

using namespace game;

namespace {

// Noon is the default hour, so a bare date lies well inside its UTC day.
std::int64_t Utc(int y, int mo, int d, int h = 12, int mi = 0) { return UnixFromCivil({y, mo, d, h, mi, 0}); }

Unlock_List::Data Row(const char* feature, int day) {
    Unlock_List::Data r;
    r.isUse = true;
    r.unlockFeature = feature;
    r.trigger = "day " + std::to_string(day);
    return r;
}

// The holder belongs to the driver's world and is only borrowed here. The save is shared with it,
// so a change a test makes through save is what New_Day::Run sees.
class NewDay : public ::testing::Test {
protected:
    testing_support::Driver driver;
    testing_support::LogCapture log;
    std::shared_ptr<Save> save = std::make_shared<Save>(Save::Shipped());
    std::shared_ptr<Game_Settings> settings = std::make_shared<Game_Settings>();
    std::shared_ptr<Game_Database> db = std::make_shared<Game_Database>();
    Scriptable_Object_Holder* holder = nullptr;

    void SetUp() override {
        // Lookups by day take the last row of that day: boar stands for day 1.
        db->unlock_List.datas = {Row("museum", 1), Row("explorer", 1), Row("boar", 1), Row("miner", 2),
                                 Row("throne", 3)};
        // Row 0 is the video offer and row 1 the miner, locked in a new game. The three Builder
        // rows leave enough to fill the two worker places, which gives the three items expected in
        // the first test.
        for (int i = 0; i < 5; ++i) {
            Merchant_Request::Data m;
            m.id = i;
            m.costType = i == 0 ? "ADS" : "gem";
            m.workerType = i == 1 ? "Miner" : "Builder";
            m.initialCost = 20;
            db->merchant_Request.datas.push_back(m);
        }
        settings->gameSettingData.wisemanCooldown = 300;
        // Equal minimum and maximum take the chance out of the additional cooldown: it is 50, easy
        // to tell from the first cooldown of 300.
        settings->gameSettingData.wisemanAdditionalCooldownMin = 50;
        settings->gameSettingData.wisemanAdditionalCooldownMax = 50;
        settings->gameSettingData.wisemanSpeedCooldown = 400;
        settings->gameSettingData.reviewManTimeToSpawn = 900;
        holder = &testing_support::AddHolder(driver.world(), save, settings, db);
        // Creates world 0, which GetWorldData needs before a test can touch workers, timers or
        // inventories.
        save->InitializeWorldData(0, 3);
    }
    void At(std::int64_t unix) { driver.clock().Set(eng::TestClock::FromUnix(unix)); }
    // A pause at one moment, then a cold start at another.
    void PauseThenStart(std::int64_t pause, std::int64_t start) {
        // The clock is set before the pause because the pause stamps the clock's current date; the
        // start then compares against that stamp.
        At(pause);
        save->save_Time_Inventory.SetDateTimeOnUnfocusGame();
        At(start);
        New_Day::Run(*save, *holder);
    }
};

TEST_F(NewDay, FirstStartOfANewGameReadiesTheFeaturesOfDayOne) {
    At(Utc(2026, 1, 17));
    New_Day::Run(*save, *holder);
    EXPECT_EQ(save->dayStackForDaily, 1);
    // The museum waits for the explorer; the miner for its day.
    EXPECT_EQ(save->readyToUnlockedFeatures, std::vector<std::string>{"boar"});
    EXPECT_EQ(save->save_Time_Inventory.day, 17);
    EXPECT_EQ(save->merchant_Daily_Save.day, 17);
    ASSERT_EQ(save->merchant_Daily_Save.items.size(), 3u);
    EXPECT_EQ(save->merchant_Daily_Save.items[0].costType, "ADS");  // the video offer first
    for (const auto& item : save->merchant_Daily_Save.items) EXPECT_NE(item.workerType, "Miner");
    EXPECT_TRUE(save->isGemMigrated && save->isExplorerMigrated && save->isMuseumMigrated);
}

TEST_F(NewDay, DaysAreFullUtcDates) {
    // The month and year cases keep the same day of the month, so comparing 17 with 17 or 5 with 5
    // would miss them. The midnight case is just 20 minutes long and still counts as a new day.
    struct Case {
        const char* what;
        std::int64_t pause, start;
        bool newDay;
    } cases[] = {
        {"same day", Utc(2026, 1, 17, 8), Utc(2026, 1, 17, 20), false},
        {"same day of the next month", Utc(2026, 1, 17), Utc(2026, 2, 17), true},
        {"same day a year later", Utc(2026, 3, 5), Utc(2027, 3, 5), true},
        {"across midnight", Utc(2026, 1, 31, 23, 50), Utc(2026, 2, 1, 0, 10), true},
        {"ten days later", Utc(2026, 1, 17), Utc(2026, 1, 27), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one save, so the count is put back to 4 each time; otherwise every new
        // day would carry over into the next case.
        save->dayStackForDaily = 4;
        save->save_Time_Inventory.day = 1;
        PauseThenStart(c.pause, c.start);
        EXPECT_EQ(save->dayStackForDaily, c.newDay ? 5 : 4);  // one step however many days passed
        EXPECT_EQ(save->save_Time_Inventory.day, CivilFromUnix(c.start).day);
    }
}

TEST_F(NewDay, AnOlderSaveWithoutTheDateComparesTheDayOfTheMonthOnce) {
    save->save_Time_Inventory.day = 17;
    // A utcDay of 0 stands for a save without the full date. The day of the month is compared
    // instead, and 17 equals 17 although the date may be a month on, so the count stays 2.
    save->save_Time_Inventory.utcDay = 0;
    save->dayStackForDaily = 2;
    At(Utc(2026, 2, 17));
    New_Day::Run(*save, *holder);
    EXPECT_EQ(save->dayStackForDaily, 2);
    // The start writes no date when no new day began; the next pause does.
    At(Utc(2026, 2, 17, 22));
    save->save_Time_Inventory.SetDateTimeOnUnfocusGame();
    // utcDay counts whole days since 1970, so noon and the pause at 22:00 give the same number.
    EXPECT_EQ(save->save_Time_Inventory.utcDay, FloorDiv(Utc(2026, 2, 17), 86400));
    // Again the 17th, but now the full date is stored and differs, so this start does count as a
    // new day.
    At(Utc(2026, 3, 17));
    New_Day::Run(*save, *holder);
    EXPECT_EQ(save->dayStackForDaily, 3);
}

TEST_F(NewDay, ANewDayHealsRefreshesAndReadiesOnlyWhatIsDue) {
    Save::Data& w = *save->GetWorldData();
    Save_Workers::Data& hurt = w.save_Workers.AddWorker(Worker_Group_Type::Miner, false, "0", "G");
    hurt.isHurt = true;
    hurt.healTimer = 30;
    // Uses the same "G" the worker was added with. The new day sets the stamina to 9999 whatever
    // was left of it.
    w.stamina_Inventory.datas.push_back({"G", 2});
    save->dungeon_Inventory.datas.push_back({});
    save->dungeon_Inventory.datas[0].cooldown = 50;
    save->dungeon_Inventory.datas[0].deadCountToday = 2;
    save->portal_Inventory.datas.push_back({});
    save->portal_Inventory.datas[0].worldIndex = 1;
    save->portal_Inventory.datas[0].isWorking = true;
    save->unlockedFeatures = {"explorer", "boar"};
    // The new day makes this 3, which brings the rows of days 1 to 3 into question.
    save->dayStackForDaily = 2;
    save->save_Time_Inventory.day = 1;
    PauseThenStart(Utc(2026, 1, 1), Utc(2026, 1, 2));

    EXPECT_FALSE(w.save_Workers.datas[0].isHurt);
    EXPECT_EQ(w.stamina_Inventory.datas[0].stamina, 9999);
    EXPECT_EQ(save->dungeon_Inventory.datas[0].cooldown, 0);
    EXPECT_EQ(save->dungeon_Inventory.datas[0].deadCountToday, 0);
    EXPECT_TRUE(save->portal_Inventory.datas[0].isComplete);
    EXPECT_EQ(save->portalToken, 1);  // the completion pays its token
    EXPECT_TRUE(save->isPortalLowerPanelUnlock);  // the finished portal counts as open
    // Day 3: boar is unlocked already, the museum may come now that the explorer is in.
    EXPECT_EQ(save->readyToUnlockedFeatures, (std::vector<std::string>{"miner", "museum"}));
}

TEST_F(NewDay, StartUpTimersKeepRunningCountdownsAndRenewTheMerchant) {
    At(Utc(2026, 1, 5));
    New_Day::Run(*save, *holder);
    Save::Data& w = *save->GetWorldData();
    ASSERT_TRUE(w.wiseman_Inventory.GetData("wiseman"));
    EXPECT_EQ(w.wiseman_Inventory.GetData("wiseman")->timeLeft, 300);
    EXPECT_EQ(w.wiseman_Inventory.GetData("wisemanSpeedTimer")->timeLeft, 400);
    EXPECT_EQ(save->reviewManInventory.GetData("reviewManSpawn")->timeLeft, 900);
    EXPECT_FALSE(w.merchant_Inventory.IsHadAnyData());  // no offer record, no merchant

    // 300 - 120 leaves 180 on a countdown still running. The next start must keep that 180 and not
    // set it back to 300.
    w.wiseman_Inventory.OnTimePass(120);
    // Makes the next renewal use the additional cooldown; it has no effect while the old countdown
    // still runs.
    save->isFirstWisemanPass = true;
    save->iap_Inventory.AddTimeOut("starter", 100, game::Timeout_Renewal::Keep);
    w.build_Order_Inventory.datas = {{false, true}};
    // The clock has not moved since the first run, so what changes here belongs to every start and
    // not to a new day.
    New_Day::Run(*save, *holder);
    EXPECT_EQ(w.wiseman_Inventory.GetData("wiseman")->timeLeft, 180);
    EXPECT_FALSE(save->iap_Inventory.GetData("starter")->isHadTimer);
    EXPECT_FALSE(w.build_Order_Inventory.datas[0].isMark);
    ASSERT_TRUE(w.merchant_Inventory.GetData("merchant"));
    EXPECT_EQ(w.merchant_Inventory.GetData("merchant")->timeLeft, 60);

    // Renewed only after it ran out, then with the later cooldown.
    w.wiseman_Inventory.OnTimePass(500);
    New_Day::Run(*save, *holder);
    EXPECT_EQ(w.wiseman_Inventory.GetData("wiseman")->timeLeft, 50);
}

TEST_F(NewDay, MigrationsRunOnceAndBlankFeaturesGo) {
    // The flags are cleared to make the save look like an older one; a migration is skipped once
    // its flag is set.
    save->isGemMigrated = save->isExplorerMigrated = save->isMuseumMigrated = false;
    save->isFirstHouseBuiltUIDMigrated = false;
    // A second world is needed to show which data goes to every world and which stays in world 0.
    save->InitializeWorldData(1, 3);
    save->GetWorldData(0)->inventory.gem_Inventory.storageAmount = 40;
    save->gem = 10;
    save->explorerCount = 2;
    save->museum_Inventory.artifactUIDs = {"A1"};
    save->firstHouseBuiltUID = "RES_3_1_2";
    save->unlockedFeatures = {"", "  ", "miner", "\t"};
    save->readyToUnlockedFeatures = {" "};
    At(Utc(2026, 1, 5));
    New_Day::Run(*save, *holder);
    // The second run would show a repeated migration, for example as four explorers instead of
    // two.
    New_Day::Run(*save, *holder);

    // The 40 stored in world 0 becomes the shared amount; it is not added to the 10, which would
    // give 50.
    EXPECT_EQ(save->gem, 40);
    // Both worlds receive a full set of explorers, built from the old count of 2 and numbered from
    // 0, so the second is WORKER_1.
    for (int world : {0, 1}) {
        const auto& explorers = save->GetWorldData(world)->explorerWorkers.datas;
        ASSERT_EQ(explorers.size(), 2u);
        EXPECT_EQ(explorers[1].uid, "WORKER_1");
        EXPECT_EQ(explorers[1].worker_Group_Type, Worker_Group_Type::Explorer);
    }
    // Artifacts and the first house go to world 0 alone, unlike the explorers.
    EXPECT_EQ(save->GetWorldData(0)->museum_Inventory.artifactUIDs, std::vector<std::string>{"A1"});
    EXPECT_TRUE(save->GetWorldData(1)->museum_Inventory.artifactUIDs.empty());
    EXPECT_EQ(save->GetWorldData(0)->firstHouseBuiltUID, "RES_3_1_2");
    EXPECT_EQ(save->unlockedFeatures, std::vector<std::string>{"miner"});
    EXPECT_EQ(save->readyToUnlockedFeatures, std::vector<std::string>{"boar"});  // readied by the new game's day
}

}  // namespace
