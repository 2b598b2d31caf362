// The wise men's and the merchant's countdowns in the real play scene: the one-second tick runs
// them down, a run-out record says so once (its time-out, then its change) and stays listed as run
// out, nothing moves while a cinematic plays, and the lists are saved with their world and caught
// up for the time away at the next start, the visitors' stays dropped.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "game/foundation/base_timer_inventory.h"
#include "game/foundation/cinematic_state.h"
#include "game/foundation/save.h"
#include "scenario/play_run.h"
#include "support/temp_data_folder.h"

namespace {

using game::Base_Timer_Inventory;
using game::Merchant_Inventory;
using game::Wiseman_Inventory;
using testing_support::Play_Run;

// Seconds between quitting and the second start; the bounds at the end of the test are worked out
// from it.
constexpr double kAway = 120;

// One log for both lists in the order the events came, so the test can ask what followed what as
// well as how often.
struct Heard {
    std::vector<std::string> lines;  // "list:event:uid"
    int Count(const std::string& line) const {
        int n = 0;
        for (const std::string& l : lines) n += l == line;
        return n;
    }
    // The first match, or -1 when the line was never heard.
    int Index(const std::string& line) const {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == line) return static_cast<int>(i);
        return -1;
    }
};

void Listen(Heard& heard) {
    Wiseman_Inventory::onTimeChanged.Add([&](const std::string& uid) { heard.lines.push_back("wise:changed:" + uid); });
    Wiseman_Inventory::onTimeOut.Add(
        [&](const Base_Timer_Inventory::Data& d) { heard.lines.push_back("wise:out:" + d.uid); });
    Merchant_Inventory::onTimeChanged.Add([&](const std::string& uid) { heard.lines.push_back("merchant:changed:" + uid); });
    Merchant_Inventory::onTimeOut.Add(
        [&](const Base_Timer_Inventory::Data& d) { heard.lines.push_back("merchant:out:" + d.uid); });
}

// -1 stands for a record that is not listed, which keeps it apart from one that is listed and has
// run out.
float Left(Base_Timer_Inventory& list, const std::string& uid) {
    const Base_Timer_Inventory::Data* d = list.GetData(uid);
    return d ? d->timeLeft : -1;
}

TEST(VisitorCountdownsPlayTest, TickRunsThemDownSavesThemAndCatchesUpTheTimeAway) {
    testing_support::TempDataFolder folder;
    eng::SysTime quitAt;
    {
        Play_Run run;
        ASSERT_TRUE(run.UntilReady());
        game::Save::Data& world = *run.save().GetWorldData();
        // Each list gets a short countdown that runs out within the 5.5 seconds played and a long
        // one that is still going afterwards.
        world.wiseman_Inventory.AddTimeOut("wiseman_time_out", 3, game::Timeout_Renewal::RenewWhenTimedOut);
        world.wiseman_Inventory.AddTimeOut("wisemanHealerTimer", 500, game::Timeout_Renewal::Renew);
        world.merchant_Inventory.AddTimeOut("merchant_time_out", 2, game::Timeout_Renewal::RenewWhenTimedOut);
        world.merchant_Inventory.AddTimeOut("merchant", 400, game::Timeout_Renewal::Renew);
        Heard heard;
        Listen(heard);
        // Stops half a second past the fifth tick, away from the edge between two. Five ticks take
        // 500 to 495 and 400 to 395; the tolerance of 1 below allows for a tick more or less.
        run.driver.Seconds(5.5);

        for (const auto& [list, uid] : {std::pair{"wise", "wiseman_time_out"}, std::pair{"merchant", "merchant_time_out"}}) {
            const std::string out = std::string(list) + ":out:" + uid;
            EXPECT_EQ(heard.Count(out), 1) << out << " once";
            // The step that runs it out is still a change, told after the time-out.
            const int outAt = heard.Index(out);
            // Searched through to the end, since Index would find the first change and every tick
            // before the time-out tells one too. It must sit directly after the time-out in the
            // shared log, with nothing from the other list in between.
            int lastChange = -1;
            for (std::size_t i = 0; i < heard.lines.size(); ++i)
                if (heard.lines[i] == std::string(list) + ":changed:" + uid) lastChange = static_cast<int>(i);
            EXPECT_EQ(lastChange, outAt + 1) << uid << ": its last change follows its time-out";
        }
        ASSERT_NE(world.wiseman_Inventory.GetData("wiseman_time_out"), nullptr) << "run out, still listed";
        EXPECT_TRUE(world.wiseman_Inventory.GetData("wiseman_time_out")->isTimeOut);
        EXPECT_TRUE(world.merchant_Inventory.GetData("merchant_time_out")->isTimeOut);
        // Kept to be compared exactly, first after the cinematic and then with the save on disk.
        const float healer = Left(world.wiseman_Inventory, "wisemanHealerTimer");
        const float merchant = Left(world.merchant_Inventory, "merchant");
        EXPECT_NEAR(healer, 495, 1);
        EXPECT_NEAR(merchant, 395, 1);

        // A cinematic holds every countdown, and nothing is told.
        heard.lines.clear();
        // A static flag that the run does not own, so it is put back right after the three
        // seconds; left on, it would hold the countdowns for the rest of the test.
        game::Cinematic_State::isUsing = true;
        run.driver.Seconds(3);
        game::Cinematic_State::isUsing = false;
        EXPECT_TRUE(heard.lines.empty());
        EXPECT_EQ(Left(world.wiseman_Inventory, "wisemanHealerTimer"), healer);
        EXPECT_EQ(Left(world.merchant_Inventory, "merchant"), merchant);

        // Read before quitting, so that the second start lies exactly kAway after this moment.
        quitAt = run.driver.clock().UtcNow();
        run.driver.Quit();
        run.driver.Frames(1);
        // Read back into an object of its own, so the values below come from what was written and
        // not from the world still in memory.
        auto saved = run.driver.ReadSave<game::Save>();
        ASSERT_TRUE(saved);
        game::Save::Data* savedWorld = saved->GetWorldData(0);
        ASSERT_NE(savedWorld, nullptr);
        EXPECT_EQ(Left(savedWorld->wiseman_Inventory, "wisemanHealerTimer"), healer) << "saved with its world";
        EXPECT_EQ(Left(savedWorld->merchant_Inventory, "merchant"), merchant);
    }
    Play_Run run(quitAt + std::chrono::seconds(static_cast<int>(kAway)));
    ASSERT_TRUE(run.UntilReady());
    game::Save::Data& world = *run.save().GetWorldData();
    const float healer = Left(world.wiseman_Inventory, "wisemanHealerTimer");
    // With 120 seconds away, 495 becomes 375, so the value must lie between 345 and 376. The wider
    // lower side leaves room for the ticks that pass while the second run gets ready.
    EXPECT_LT(healer, 495 - kAway + 1) << "the time away counts";
    EXPECT_GT(healer, 495 - kAway - 30);
    // Both had run out but were still listed before the quit, so it is the new start that removes
    // them.
    EXPECT_EQ(world.wiseman_Inventory.GetData("wiseman_time_out"), nullptr) << "an advice wise man's stay ends";
    EXPECT_EQ(world.merchant_Inventory.GetData("merchant_time_out"), nullptr) << "so does a merchant's";
}

}  // namespace
