// The daily unlocks played from a new game left to automatic ordering, as a player who taps the
// announcement open, confirms it and taps the King's notices away: the first day's feature, the
// miner, is unlocked within the first fifteen minutes, a free miner joins and the deck offers
// miners among the newcomers. A start two days later is the next day of play and brings stamina,
// since a house stands by then. Nothing is logged as an error.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "engine/core/random.h"
#include "game/foundation/debugger.h"
#include "game/foundation/save.h"
#include "game/requests/deck_step_runner.h"
#include "scenario/play_run.h"
#include "support/log_capture.h"
#include "support/live_frames.h"
#include "support/temp_data_folder.h"

namespace {

using game::Worker_Group_Type;
using testing_support::Play_Run;

constexpr double kFirstDay = 15 * 60;
constexpr double kOneHour = 3600;
constexpr double kStep = 5;
constexpr int kTwoDays = 2 * 86400;

bool Has(const std::vector<std::string>& list, const char* name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

class DailyUnlockPlayTest : public ::testing::Test {
protected:
    // Plays under automatic ordering until done() or seconds have passed; the seconds it took.
    template <class P>
    double PlayUntil(Play_Run& run, P done, double seconds) {
        double t = 0;
        for (; t < seconds && !done(); t += kStep) testing_support::LiveSeconds(run.driver, kStep);
        return t;
    }
    void ExpectNoError() {
        for (const std::string& line : log.lines) EXPECT_EQ(line.find("rror"), std::string::npos) << line;
    }

    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
};

TEST_F(DailyUnlockPlayTest, ANewGameUnlocksTheMinerOnTheFirstDayAndTheDeckOffersMiners) {
    eng::Random::Global().Seed(7);
    Play_Run run;
    run.settings().isAutomaticOrder = true;
    run.playUnlocks = true;
    ASSERT_TRUE(run.UntilReady());
    EXPECT_EQ(run.save().dayStackForDaily, 1);
    EXPECT_EQ(run.save().readyToUnlockedFeatures, std::vector<std::string>{"miner"});
    bool minerOffered = false;
    game::Deck_Step_Runner::onNewWorker.Add(
        [&](const game::Deck_Data::Data::Step&, bool, Worker_Group_Type a, Worker_Group_Type b) {
            minerOffered |= a == Worker_Group_Type::Miner || b == Worker_Group_Type::Miner;
        });

    const double took = PlayUntil(run, [&] { return Has(run.save().unlockedFeatures, "miner"); }, kFirstDay);
    std::printf("daily: miner unlocked after %.0f s\n", took);
    ASSERT_TRUE(Has(run.save().unlockedFeatures, "miner")) << "within fifteen minutes";
    EXPECT_TRUE(run.save().isFreeMinerGet);
    EXPECT_GE(run.save().GetWorldData()->save_Workers.GetWorkerCountByType(Worker_Group_Type::Miner), 1);
    EXPECT_FLOAT_EQ(game::Debugger::speedChange(), 1) << "the slow motion ended with the announcement";
    // The first four hires follow the newcomer table's opening rows, which name no miner.
    const double offeredAfter =
        PlayUntil(run, [&] { return minerOffered && run.save().dailyman_Text_Inventory.datas.empty(); }, kOneHour);
    std::printf("daily: a miner offered %.0f s later\n", offeredAfter);
    EXPECT_TRUE(minerOffered) << "the deck's newcomers include miners once they are unlocked";
    EXPECT_TRUE(run.save().dailyman_Text_Inventory.datas.empty()) << "the King's notices were tapped away";
    ExpectNoError();
}

TEST_F(DailyUnlockPlayTest, AStartTwoDaysLaterUnlocksTheNextDaysFeature) {
    eng::Random::Global().Seed(8);
    eng::SysTime quitAt;
    {
        Play_Run first;
        first.settings().isAutomaticOrder = true;
        first.playUnlocks = true;
        ASSERT_TRUE(first.UntilReady());
        const double took = PlayUntil(
            first, [&] { return first.save().GetWorldData()->build_Order_Inventory.houseBuiltCount > 0; }, kOneHour);
        std::printf("daily: first house after %.0f s\n", took);
        ASSERT_GT(first.save().GetWorldData()->build_Order_Inventory.houseBuiltCount, 0);
        EXPECT_FALSE(Has(first.save().readyToUnlockedFeatures, "stamina")) << "stamina's day has not come";
        first.driver.Quit();
        first.driver.Frames(1);
        quitAt = first.driver.clock().UtcNow();
    }
    Play_Run run(quitAt + std::chrono::seconds(kTwoDays));
    run.settings().isAutomaticOrder = true;
    run.playUnlocks = true;
    ASSERT_TRUE(run.UntilReady());
    EXPECT_EQ(run.save().dayStackForDaily, 2) << "one day of play, however many days passed";
    const double took = PlayUntil(run, [&] { return Has(run.save().unlockedFeatures, "stamina"); }, kFirstDay);
    std::printf("daily: stamina unlocked after %.0f s of the second start\n", took);
    EXPECT_EQ(run.save().unlockedFeatures, (std::vector<std::string>{"miner", "stamina"}));
    ExpectNoError();
}

}  // namespace
