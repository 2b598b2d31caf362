/*
 * Steps a simulated world frame by frame and checks how many game seconds come out of the real
 * time put in. The fixture puts a save and the ticking component into the world, and its two
 * listeners turn the static events into a counter and a last-minute value. Every test fires the
 * world-ready event first and only then lets time pass.
 */
#include "game/foundation/one_second_coroutine.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/foundation/debugger.h"
#include "game/foundation/save.h"
#include "game/world/world_controller.h"
#include "support/driver.h"
#include "tests/support/game_holder.h"

using namespace game;
using testing_support::Driver;

namespace {

class OneSecondTest : public ::testing::Test {
protected:
    explicit OneSecondTest(float step = 1.0f / 30) : d(step) {
        testing_support::AddHolder(d.world(), save);
        tick = &d.world().CreateEntity("tick").AddComponent<One_Second_Coroutine>();
        One_Second_Coroutine::onOneSecondPass.Add([this] { ++seconds; });
        One_Second_Coroutine::onHeartBeat.Add([this](int m) { lastMinute = m; });
    }
    Driver d;
    std::shared_ptr<Save> save = std::make_shared<Save>();
    One_Second_Coroutine* tick = nullptr;
    int seconds = 0;
    int lastMinute = 0;
};

TEST_F(OneSecondTest, TicksFollowTheGameSpeed) {
    struct Case {
        float multiplier;
        bool slowMotion;
        double realSeconds;
        int expected;  // game seconds
    };
    // At 30 frames a second; a game second every ~10 frames at factor 3, every 10 s at 0.1.
    for (const Case& c : {Case{0, false, 10, 10}, Case{2, false, 10, 30}, Case{2, true, 20, 2}}) {
        Debugger::SetSpeedMultiplier(c.multiplier);
        Debugger::SetSlowMotion(c.slowMotion);
        World_Controller::onInit.Invoke();
        seconds = 0;
        d.Seconds(c.realSeconds);
        // The division is on integers, so the tolerance is 2, 4 and 1 seconds for the three cases.
        EXPECT_NEAR(seconds, c.expected, c.expected / 10 + 1) << c.multiplier << " " << c.slowMotion;
    }
}

TEST_F(OneSecondTest, ALongFramePassesExactlyOneSecond) {
    World_Controller::onInit.Invoke();
    d.LongFrame(5);
    EXPECT_EQ(seconds, 1);
    Debugger::SetSpeedMultiplier(99);
    seconds = 0;
    // At factor 100 this short frame is worth more than 3 game seconds, yet only one is passed on.
    d.LongFrame(1.0f / 30);
    EXPECT_EQ(seconds, 1);
    EXPECT_EQ(One_Second_Coroutine::sessionTime, 2);
}

TEST_F(OneSecondTest, HeartbeatOnlyInTheFirstPlaySceneOfASaveAndRecordsAdvance) {
    save->InitializeWorldData(0, 0);
    save->iap_Inventory.AddTimeOut("offer", 1000, game::Timeout_Renewal::Keep);
    World_Controller::onInit.Invoke();
    EXPECT_EQ(save->loginCount, 1);
    d.Seconds(121);
    EXPECT_EQ(lastMinute, 2);
    // Compared with the counted seconds, not with 121, since the record loses one for each game
    // second.
    EXPECT_NEAR(save->iap_Inventory.GetData("offer")->timeLeft, 1000 - seconds, 0.01);
    World_Controller::onInit.Invoke();  // a second world-ready signal: no more heartbeat
    EXPECT_FALSE(tick->isHeartBeatUsable);
    d.Seconds(61);
    EXPECT_EQ(lastMinute, 2);
}

TEST_F(OneSecondTest, WithoutAWorldRecordTheTickStillCounts) {
    World_Controller::onInit.Invoke();
    d.Seconds(3.05);
    EXPECT_EQ(seconds, 3);
    EXPECT_EQ(One_Second_Coroutine::sessionTime, 3);
}

}  // namespace
