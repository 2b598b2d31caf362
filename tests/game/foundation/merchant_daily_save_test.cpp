/*
 * Checks how Merchant_Daily_Save draws its daily offers from a request list. RefreshDailyItem puts
 * the first video row in front and then adds up to two priced workers at random, leaving out a
 * miner that is not unlocked. The draw fills two parallel lists: items holds the chosen rows and
 * datas what each one offers. Because the picks are random, the tests repeat over seeds or compare
 * sets of ids.
 */
#include "game/foundation/merchant_daily_save.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/foundation/game_database.h"
#include "support/log_capture.h"

namespace {

using game::Merchant_Daily_Save;
using game::Merchant_Request;

Merchant_Request::Data Row(int id, const std::string& workerType, const std::string& costType, float cost) {
    return {id, workerType, costType, cost};
}

// Miner is the one feature listed here, so it is the one class whose unlocking can hold back a
// draw; the others need just a price.
game::Unlock_List MinerList() {
    game::Unlock_List list;
    game::Unlock_List::Data miner;
    miner.unlockFeature = "miner";
    miner.isUse = true;
    list.datas.push_back(miner);
    return list;
}

// One draw with its own save and its own log, so neither items nor log lines of an earlier draw
// can count in a later one.
struct Draw {
    Merchant_Daily_Save daily;
    testing_support::LogCapture log;
    void Run(const std::vector<Merchant_Request::Data>& rows, bool minerUnlocked) {
        Merchant_Request merchant;
        merchant.datas = rows;
        const game::Unlock_List list = MinerList();
        const game::Game_Database db;
        const std::vector<std::string> unlocked = minerUnlocked ? std::vector<std::string>{"miner"}
                                                                : std::vector<std::string>{};
        daily.RefreshDailyItem(merchant, unlocked, &list, &db);
    }
};

TEST(MerchantDailyDraw, TheFirstVideoRowLeadsAndTwoDistinctPricedWorkersFollow) {
    // Rows 2 and 4 are both video rows, spelled "ads" and "AD", and rows 5 and 6 write one class
    // in two cases. Row 4 must never appear, not even as a worker.
    const std::vector<Merchant_Request::Data> rows = {
        Row(1, "builder", "gem", 35),   Row(2, "watch", "ads", 0), Row(3, "farmer", "gem", 30),
        Row(4, "second", "AD", 0),      Row(5, "hunter", "gem", 30), Row(6, "Hunter", "gem", 99),
        Row(7, "woodcutter", "gem", 25)};
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        // The draw uses the global generator; seeding it before each run makes a failing seed
        // repeatable.
        eng::Random::Global().Seed(seed);
        Draw d;
        d.Run(rows, false);
        ASSERT_EQ(d.daily.datas.size(), 3u);
        EXPECT_EQ(d.daily.items[0].id, 2);  // only the first video row, in list order
        // A video offer has a fixed amount of 30 although its row costs 0, while a worker offer
        // below gives 1.
        EXPECT_EQ(d.daily.datas[0].amount, 30);
        EXPECT_EQ(d.daily.datas[0].name, "watch");
        EXPECT_NE(d.daily.items[1].id, d.daily.items[2].id);
        for (std::size_t i = 1; i < 3; ++i) {
            EXPECT_EQ(d.daily.datas[i].amount, 1);
            EXPECT_EQ(d.daily.datas[i].costType, "gem");
            EXPECT_NE(d.daily.items[i].id, 4);
        }
    }
}

TEST(MerchantDailyDraw, ADrawEndsWithWhatTheListCanGiveAndSaysSo) {
    struct Case {
        const char* name;
        std::vector<Merchant_Request::Data> rows;
        bool minerUnlocked;
        std::set<int> drawn;  // ids, whatever the order
        bool logged;
    };
    // The log line marks a draw that found no worker at all. One worker is enough to keep it
    // quiet, even when the list ends with two items instead of three, as in "one priced worker"
    // and "miner unlocked".
    const std::vector<Case> cases = {
        {"empty list", {}, false, {}, true},
        {"only the video", {Row(1, "watch", "ads", 0)}, false, {1}, true},
        // Unpriced classes: no gem row, a gem row below 1, no worker class: none is drawn.
        {"priceless workers",
         {Row(1, "watch", "ads", 0), Row(2, "builder", "ad", 0), Row(3, "farmer", "gem", 0.5f),
          Row(4, "explorer", "gem", 40)},
         false,
         {1},
         true},
        {"one priced worker", {Row(1, "watch", "ads", 0), Row(2, "farmer", "gem", 30)}, false, {1, 2}, false},
        // A locked miner is never drawn, however it is written.
        {"miner locked",
         {Row(1, "miner", "gem", 30), Row(2, "MINER", "gem", 30), Row(3, "Miner", "gem", 30)},
         false,
         {},
         true},
        {"miner unlocked", {Row(1, "MINER", "gem", 30), Row(2, "hunter", "gem", 30)}, true, {1, 2}, false},
        // A class priced by its first gem row: the 0 there makes the later price unusable.
        {"first gem row decides", {Row(1, "hunter", "gem", 0), Row(2, "hunter", "gem", 30)}, false, {}, true},
    };
    for (const Case& c : cases) {
        Draw d;
        d.Run(c.rows, c.minerUnlocked);
        std::set<int> drawn;
        for (const Merchant_Request::Data& item : d.daily.items) drawn.insert(item.id);
        EXPECT_EQ(drawn, c.drawn) << c.name;
        // Entry i of datas describes entry i of items, so the two sizes must agree for short and
        // empty draws too.
        EXPECT_EQ(d.daily.datas.size(), d.daily.items.size()) << c.name;
        EXPECT_EQ(d.log.Contains("Merchant_Daily_Save >> RefreshDailyItem"), c.logged) << c.name;
    }
}

}  // namespace
