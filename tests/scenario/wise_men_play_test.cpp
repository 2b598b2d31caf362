// The three wise men in the real play scene: when the advice wise man's countdown brings him, his
// gift paid by a watched video (not by a video closed early), his bubble back after Close, his
// stay's end; the healer brought by his interval to the tired waiting in a house's line, healing
// them for a video with the shipped heal scope; the speed wise man's super speed for a video, and
// his panel closing when his time runs out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/local_rewarded_video.h"
#include "game/presentation/ui_coin_fly_effect.h"
#include "game/foundation/ads.h"
#include "game/foundation/debugger.h"
#include "game/foundation/game_database.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/foundation/tutorial_state.h"
#include "game/foundation/unlock_list.h"
#include "game/units/house_queue.h"
#include "game/units/house_queue_registry.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/units/worker_hurt.h"
#include "game/visitors/dailyman_controller.h"
#include "game/visitors/wiseman_controller.h"
#include "game/visitors/wiseman_healer_panel.h"
#include "game/visitors/wiseman_healing_controller.h"
#include "game/visitors/wiseman_panel.h"
#include "game/visitors/wiseman_speed_controller.h"
#include "game/visitors/wiseman_speed_panel.h"
#include "game/world/building_built.h"
#include "game/world/object_resources.h"
#include "scenario/map_work.h"
#include "scenario/play_run.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"
#include "support/visitor_bubble.h"

namespace {

using game::Currency_Type;
using game::King;
using game::Wandering_Worker_Bubble;
using game::Wiseman_Controller;
using game::Worker;
using testing_support::BubbleOver;
using testing_support::BuildAHouse;
using testing_support::Play_Run;
using testing_support::SecondsUntil;

constexpr double kWalkIn = 120;  // game seconds a visitor may take to reach the King

// Casting to a reference throws std::bad_cast if the running ad service is another type, so a
// wrong setup stops the test at once.
eng::LocalRewardedVideo& Video() { return dynamic_cast<eng::LocalRewardedVideo&>(game::Ads::Get()->service()); }

// Refers to the save the game is running on, so what a test arms here is what the controllers see.
game::Save_Data& World(Play_Run& run) { return *run.save().GetWorldData(); }

// Gives -1 when the list has no such timer, which sets a missing one apart from one with time
// left.
float Left(game::Base_Timer_Inventory& list, const char* uid) {
    const game::Base_Timer_Inventory::Data* d = list.GetData(uid);
    return d ? d->timeLeft : -1;
}

// The wise man's bubble once he stands at the King, or null.
Wandering_Worker_Bubble* ArrivedBubble(Play_Run& run, Worker* w) {
    // Looks the bubble up again at each try, since he has none at first, and then waits on until
    // it is enabled. The null test has to come first for the second call to be valid.
    SecondsUntil(run.driver, kWalkIn, [&] { return BubbleOver(w) && BubbleOver(w)->IsBubbleEnable(); });
    return BubbleOver(w);
}

// Plays the whole video; the ad answers at its end.
void WatchVideo(Play_Run& run) { run.driver.Seconds(eng::LocalRewardedVideo::kVideoSeconds + 0.5); }

// Marks the stamina feature as unlocked by adding the feature named in its design row to the save.
// A failed ASSERT in a helper returns from the helper only, so the calling test would run on.
void UnlockStamina(Play_Run& run) {
    const game::Unlock_List::Data* row =
        run.session->design->game_Database->unlock_List.GetData(game::Unlock_List::Unlock_Type::stamina);
    ASSERT_NE(row, nullptr);
    run.save().unlockedFeatures.push_back(row->unlockFeature);
}

class WiseMenPlayTest : public ::testing::Test {
protected:
    // Runs after the test body's locals are gone but before the fixture's members are, so lines
    // captured while the run shuts down are checked too. The shortened word matches both "Error"
    // and "error".
    void TearDown() override {
        for (const std::string& line : log.lines) EXPECT_EQ(line.find("rror"), std::string::npos) << line;
    }
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
};

// One way the countdown's end can go. The cooldown bounds are read only when he does not come, so
// they are 0 in the other rows.
struct Arrival_Case {
    const char* name;
    float chance;
    bool afterFirstVisit;
    bool tutorialDone;
    bool comes;
    float cooldownMin, cooldownMax;  // of the re-armed "wiseman" when he does not come
};

// Lets a one-second countdown run out under different chances and save states, and checks that he
// either comes or has his countdown armed again.
TEST_F(WiseMenPlayTest, TheAdviceWiseMansCountdownBringsHimByTheRoll) {
    const Arrival_Case cases[] = {
        // Before a first visit has ended the roll counts as 1: only a sure chance brings him.
        {"new save, even chance", 0.5f, false, true, false, 600, 600},
        {"new save, sure chance", 1, false, true, true, 0, 0},
        {"first tutorial not done", 1, false, false, false, 600, 600},
        {"after a first visit, a failed roll", 0, true, true, false, 300, 900},
        {"after a first visit, a sure roll", 1, true, true, true, 0, 0},
    };
    for (const Arrival_Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case, so that no save is shared between them. It is declared before
        // the run and therefore outlives it.
        testing_support::TempDataFolder own;
        Play_Run run;
        run.settings().wisemanChance = c.chance;
        ASSERT_TRUE(run.UntilReady());
        run.save().isFirstWisemanPass = c.afterFirstVisit;
        // The runs otherwise have this tutorial entry done; clearing it must keep him away even
        // with a chance of 1.
        if (!c.tutorialDone) run.save().tutorial_Inventory.GetData(1)->isDone = false;
        King& king = *King::Of(run.world());
        // Renew replaces whatever time the countdown had with one second, and the 2.5 seconds that
        // follow carry it past its end.
        World(run).wiseman_Inventory.AddTimeOut(Wiseman_Controller::kCountdown, 1, game::Timeout_Renewal::Renew);
        run.driver.Seconds(2.5);
        EXPECT_EQ(king.king_Wiseman_Worker_Holder->wisemans.size(), c.comes ? 1u : 0u);
        const game::Base_Timer_Inventory::Data* countdown = World(run).wiseman_Inventory.GetData("wiseman");
        ASSERT_NE(countdown, nullptr);
        if (c.comes) {
            EXPECT_TRUE(countdown->isTimeOut) << "it stays run out while he visits";
            EXPECT_NE(ArrivedBubble(run, Wiseman_Controller::VisitingWiseman(king.world())), nullptr) << "he walks in";
        } else {
            EXPECT_FALSE(countdown->isTimeOut);
            // The allowance of 3 covers time already run since re-arming. A countdown set to 600
            // after one second reads about 598.5 at the check, and anything from 597 to 600
            // passes.
            EXPECT_GE(countdown->timeLeft, c.cooldownMin - 3);
            EXPECT_LE(countdown->timeLeft, c.cooldownMax);
        }
    }
}

// Follows one visit through three openings of the panel's choices: Close, a video stopped early,
// and a video watched to its end. Only the last may change the food and end his stay.
TEST_F(WiseMenPlayTest, TheAdviceWiseMansGiftIsPaidOnlyForAWatchedVideo) {
    Play_Run run;
    ASSERT_TRUE(run.UntilReady());
    const game::GameSettingData& g = run.settings();
    // Brings him at once, with no countdown or roll to wait for, so he can be looked up on the
    // next line.
    Wiseman_Controller::Of(run.world())->ForceSpawnWiseman();
    Worker* wise = Wiseman_Controller::VisitingWiseman(run.world());
    ASSERT_NE(wise, nullptr);
    eng::Ref<Worker> alive(wise);
    Wandering_Worker_Bubble* bubble = ArrivedBubble(run, wise);
    ASSERT_NE(bubble, nullptr);
    EXPECT_GT(Left(World(run).wiseman_Inventory, Wiseman_Controller::kStay), 0) << "his stay runs";

    game::Wiseman_Panel& panel = *game::Wiseman_Panel::Of(run.world());
    ASSERT_TRUE(run.driver.TapObject(*bubble->objWisemanTapListener));
    ASSERT_TRUE(panel.IsShow());
    // The first wise man brings the first-time food, whatever the stocks.
    const std::string amount = std::to_string(g.wisemanRewardFirstTime);
    EXPECT_EQ(panel.txtAmount->text, "x" + amount);
    EXPECT_EQ(panel.txtsRequestReward->text, game::Wiseman_Panel::OfferText(amount, panel.rewardName));
    EXPECT_NE(panel.txtsRequestReward->text.find("<color=#FDA11C>" + amount + "</color>"), std::string::npos);
    EXPECT_TRUE(panel.tutorialFingerAction->activeSelf()) << "his hint points at the watch button";

    // Close: his bubble comes back and his stay goes on.
    const float stay = Left(World(run).wiseman_Inventory, Wiseman_Controller::kStay);
    ASSERT_TRUE(run.driver.TapUI(panel.btnClose->entity()));
    run.driver.Seconds(2);
    EXPECT_FALSE(panel.IsShow());
    // Looked up again, because the bubble shown after Close need not be the object that was tapped
    // before.
    bubble = BubbleOver(wise);
    ASSERT_NE(bubble, nullptr);
    EXPECT_LT(Left(World(run).wiseman_Inventory, Wiseman_Controller::kStay), stay - 1);

    game::Inventory& inventory = World(run).inventory;
    // The one starting amount for both payout checks: equal to it after the early close, and
    // higher by exactly one gift after the full video.
    const int food = inventory.GetStorageAmount(Currency_Type::Food);
    int flights = 0;
    float flown = 0;
    // Adds up the flying icons apart from the stored food, because the two totals can differ
    // through rounding.
    game::UI_Coin_Fly_Effect::onFlySpecificIcon.Add([&](const game::Coin_Flight& f) {
        ++flights;
        flown += f.amount;
    });
    ASSERT_TRUE(run.driver.TapObject(*bubble->objWisemanTapListener));
    ASSERT_TRUE(run.driver.TapUI(panel.btnWatchAds->entity()));
    ASSERT_TRUE(Video().overlay());
    ASSERT_TRUE(run.driver.TapUI(Video().overlay()->closeButton->entity()));
    // Waits a full video's length even though it was closed, so a payout arriving late would show
    // up as well.
    WatchVideo(run);
    EXPECT_EQ(inventory.GetStorageAmount(Currency_Type::Food), food) << "a video closed early pays nothing";
    EXPECT_TRUE(panel.IsShow()) << "and he still waits";

    run.driver.Seconds(1.6);  // the watch button's tap block
    ASSERT_TRUE(run.driver.TapUI(panel.btnWatchAds->entity()));
    WatchVideo(run);
    EXPECT_EQ(inventory.GetStorageAmount(Currency_Type::Food), food + g.wisemanRewardFirstTime);
    EXPECT_EQ(flights, 3) << "food flies as its three kinds";
    // The division is on integers and comes before the multiplication. A gift of 100 flies as
    // three lots of 33, 99 in all, while the storage must still gain the full 100.
    EXPECT_FLOAT_EQ(flown, 3.0f * static_cast<float>(g.wisemanRewardFirstTime / 3));
    EXPECT_FALSE(panel.IsShow());
    EXPECT_TRUE(run.save().isFirstWisemanPass);
    EXPECT_EQ(World(run).wiseman_Inventory.GetData(Wiseman_Controller::kStay), nullptr);
    const float next = Left(World(run).wiseman_Inventory, Wiseman_Controller::kCountdown);
    // The lower bound leaves 30 seconds for time that has passed since the countdown was armed
    // again.
    EXPECT_GE(next, g.wisemanAdditionalCooldownMin - 30);
    EXPECT_LE(next, g.wisemanAdditionalCooldownMax);
    EXPECT_EQ(run.save().wisemanTutorial, game::Tutorial_State::kHintDone);
    SecondsUntil(run.driver, kWalkIn, [&] { return !alive; });
    EXPECT_FALSE(alive) << "he walked off";
}

// Leaves the panel open past the end of his stay: the bar must go down, then the panel must close
// and his visit count as ended without a tap.
TEST_F(WiseMenPlayTest, TheAdviceWiseManLeavesAtTheEndOfHisStayAndHisPanelCloses) {
    Play_Run run;
    // Shortened before the game is ready, so the stay is armed with it. The waits of 3 and 7
    // seconds add up to 10, past the 8 he stays.
    run.settings().wisemanTimeOut = 8;
    ASSERT_TRUE(run.UntilReady());
    Wiseman_Controller::Of(run.world())->ForceSpawnWiseman();
    Worker* wise = Wiseman_Controller::VisitingWiseman(run.world());
    eng::Ref<Worker> alive(wise);
    Wandering_Worker_Bubble* bubble = ArrivedBubble(run, wise);
    ASSERT_NE(bubble, nullptr);
    ASSERT_TRUE(run.driver.TapObject(*bubble->objWisemanTapListener));
    game::Wiseman_Panel& panel = *game::Wiseman_Panel::Of(run.world());
    ASSERT_TRUE(panel.IsShow());
    const float fill = panel.imgTimerFillAmount->fillAmount();
    run.driver.Seconds(3);
    EXPECT_LT(panel.imgTimerFillAmount->fillAmount(), fill) << "his stay's bar runs in the panel";
    run.driver.Seconds(7);
    EXPECT_FALSE(panel.IsShow());
    EXPECT_TRUE(run.save().isFirstWisemanPass) << "a first visit has ended";
    // He is out of the holder as soon as his visit ends, while his body may still be walking; the
    // wait below covers the body.
    EXPECT_TRUE(King::Of(panel.world())->king_Wiseman_Worker_Holder->wisemans.empty());
    SecondsUntil(run.driver, kWalkIn, [&] { return !alive; });
    EXPECT_FALSE(alive);
}


// Fills a house's line with tired workers, lets the healer's interval bring him, and checks that
// one watched video heals them all and empties the line.
TEST_F(WiseMenPlayTest, TheHealerComesForTheTiredInALineAndHealsThemForAVideo) {
    Play_Run run;
    game::Stamina_List& stamina = run.session->design->game_Database->stamina_List;
    stamina.restTimeSmallHouseLv1 = 30;  // half an hour's round: nobody is healed by the house meanwhile
    // Brings the first visit down to 5 seconds, which fits inside the 8 seconds the test waits for
    // him below.
    stamina.wisemanHealerTimerToSpawn1stTime = 5;
    ASSERT_TRUE(run.UntilReady());
    // Done before the house is built and the workers are hurt, so the feature is already unlocked
    // when they need the line.
    UnlockStamina(run);
    game::Object_Resources* house = BuildAHouse(run);
    ASSERT_NE(house, nullptr);
    game::House_Queue& queue = *game::House_Queue::Of(*house);
    King& king = *King::Of(queue.world());
    std::vector<Worker*> hurt;
    for (int i = 0; i < 4; ++i) {
        Worker* w = king.AddWorker(game::Worker_Group_Type::Woodcutter, king.transform().position(), nullptr,
                                   {.isIAPBought = true});
        ASSERT_NE(w, nullptr);
        // A blow of 9999 is meant to exceed the stamina of a worker, so that each of the four
        // becomes tired at once.
        w->m_WorkerHurt()->TakeDamage(nullptr, 9999);
        // The damage may already have sent the worker to a line. Adding him only when he is in
        // none keeps him from being queued twice, and the count of 4 below depends on that.
        if (!game::House_Queue_Registry::Of(run.driver.world()).IsAlreadyAssignToHouseQueue(w)) queue.Add({w});
        hurt.push_back(w);
    }
    ASSERT_EQ(game::House_Queue_Registry::Of(run.driver.world()).m_WorkerCount(), 4);
    // The interval is armed by the next feature unlock and ignores time away.
    game::Dailyman_Controller::onUnlock.Invoke("");
    const game::Base_Timer_Inventory::Data* interval =
        World(run).wiseman_Inventory.GetData(game::Wiseman_Healing_Controller::kInterval);
    ASSERT_NE(interval, nullptr);
    EXPECT_TRUE(interval->isOfflineTimerNotCount);

    Worker* healer = nullptr;
    // The condition stores what it finds and is true once that isn't null, so the wait ends as
    // soon as he exists and leaves him in healer.
    SecondsUntil(run.driver, 8, [&] { return (healer = game::Wiseman_Healing_Controller::VisitingHealer(king.world())); });
    ASSERT_NE(healer, nullptr) << "his interval's end brings him";
    eng::Ref<Worker> alive(healer);
    // A missing timer would give -1 and a run-out one nothing above 0, so this shows the interval
    // was set again when he came.
    EXPECT_GT(Left(World(run).wiseman_Inventory, game::Wiseman_Healing_Controller::kInterval), 0) << "re-armed";
    Wandering_Worker_Bubble* bubble = ArrivedBubble(run, healer);
    ASSERT_NE(bubble, nullptr);
    ASSERT_TRUE(bubble->objWisemanHealBubble->activeSelf());
    ASSERT_TRUE(run.driver.TapObject(*bubble->objWisemanHealTapListener));
    game::Wiseman_Healer_Panel& panel = *game::Wiseman_Healer_Panel::Of(king.world());
    ASSERT_TRUE(panel.IsShow());
    // The shipped scope heals those inside and in the line, up to the healer's cap.
    EXPECT_EQ(panel.rewardAmount, "4");
    EXPECT_EQ(panel.txtAmount->text, "x4");
    EXPECT_EQ(panel.txtAmountWorkerOnTop->text, "<color=#CB7417>4</color> WORKER");

    ASSERT_TRUE(run.driver.TapUI(panel.btnWatchAds->entity()));
    WatchVideo(run);
    // Gives the game two more frames after the video before the workers and the line are read.
    run.driver.Frames(2);
    for (Worker* w : hurt) EXPECT_FALSE(w->m_WorkerHurt()->IsHurted()) << "healed at once";
    EXPECT_EQ(game::House_Queue_Registry::Of(run.driver.world()).m_WorkerCount(), 0);
    EXPECT_FALSE(panel.IsShow());
    // He no longer counts as visiting once his work is done, though he is still on the map until
    // the wait below ends.
    EXPECT_EQ(game::Wiseman_Healing_Controller::VisitingHealer(panel.world()), nullptr);
    SecondsUntil(run.driver, kWalkIn, [&] { return !alive; });
    EXPECT_FALSE(alive) << "he walked off";
}

// Covers the speed wise man's interval, the limit of one wise man at a time, and the speed granted
// for a watched video.
TEST_F(WiseMenPlayTest, TheSpeedWiseManSpeedsTheGameUpForAVideo) {
    Play_Run run;
    // A chance of 1 leaves nothing to the roll.
    run.settings().wisemanChance = 1;
    // The panel text shows this in minutes: 300 seconds divided by 60 gives the 5 expected below.
    run.settings().wisemanSuperSpeedTimer = 300;
    // The multiplier is added to the normal speed: 1 and 1 give the 2 expected from speedChange,
    // although the panel text shows the bare 1.
    run.settings().wisemanSuperSpeedMultiplier = 1;
    ASSERT_TRUE(run.UntilReady());
    // One second of interval followed by two seconds of play, so the interval has run out before
    // the spawn call that must arm it again.
    World(run).wiseman_Inventory.AddTimeOut(game::Wiseman_Speed_Controller::kInterval, 1,
                                            game::Timeout_Renewal::Renew);
    run.driver.Seconds(2);
    game::Wiseman_Speed_Controller::Of(run.world())->SpawnWisemanSpeed();
    EXPECT_TRUE(run.save().isFirstWisemanSpeedPass);
    // Read with no game time in between, so the lower bound needs no allowance for time already
    // run.
    const float interval = Left(World(run).wiseman_Inventory, game::Wiseman_Speed_Controller::kInterval);
    EXPECT_GE(interval, run.settings().wisemanSpeedAdditionalCooldownMin) << "a run-out interval is re-armed";
    // The advice wise man's controller finds him too, which is what lets the test treat the two
    // kinds as sharing one place.
    Worker* wise = Wiseman_Controller::VisitingWiseman(run.world());
    ASSERT_NE(wise, nullptr);
    eng::Ref<Worker> alive(wise);
    // A second call while he is here must change nothing: still one man in the holder, and the
    // interval exactly as it was, since no time has run.
    game::Wiseman_Speed_Controller::Of(run.world())->SpawnWisemanSpeed();
    EXPECT_EQ(King::Of(run.world())->king_Wiseman_Worker_Holder->wisemans.size(), 1u) << "one wise man at a time";
    EXPECT_FLOAT_EQ(Left(World(run).wiseman_Inventory, game::Wiseman_Speed_Controller::kInterval), interval)
        << "a running interval keeps its time";

    Wandering_Worker_Bubble* bubble = ArrivedBubble(run, wise);
    ASSERT_NE(bubble, nullptr);
    ASSERT_TRUE(bubble->objWisemanSpeedBubble->activeSelf());
    ASSERT_TRUE(run.driver.TapObject(*bubble->objWisemanSpeedTapListener));
    game::Wiseman_Speed_Panel& panel = *game::Wiseman_Speed_Panel::Of(run.world());
    ASSERT_TRUE(panel.IsShow());
    EXPECT_EQ(panel.txtAmount->text, "Super Speed");
    EXPECT_EQ(panel.txtsRequestReward->text,
              "Use magic to x<color=#FDA11C>1</color> speed for <color=#646349>5</color> minutes");
    ASSERT_TRUE(run.driver.TapUI(panel.btnWatchAds->entity()));
    WatchVideo(run);
    EXPECT_FALSE(panel.IsShow());
    // Exactly one entry, so the video has granted the speed once.
    ASSERT_EQ(World(run).speed_Inventory.datas.size(), 1u);
    EXPECT_EQ(World(run).speed_Inventory.datas[0].uid, game::Wiseman_Speed_Panel::kMultiplier);
    EXPECT_FLOAT_EQ(game::Debugger::speedChange(), 2) << "the game runs twice as fast";
    SecondsUntil(run.driver, kWalkIn, [&] { return !alive; });
    EXPECT_FALSE(alive) << "he walked off";
}

// Opens the panel and lets his time end without watching a video; it must close by itself and
// leave no speed entry.
TEST_F(WiseMenPlayTest, TheSpeedWiseMansPanelClosesWhenHisTimeRunsOut) {
    Play_Run run;
    run.settings().wisemanChance = 1;
    // Six seconds, set before the game is ready; the 7 seconds run after the tap outlast them
    // however much was already used.
    run.settings().wisemanTimeOut = 6;
    ASSERT_TRUE(run.UntilReady());
    game::Wiseman_Speed_Controller::Of(run.world())->SpawnWisemanSpeed();
    Worker* wise = Wiseman_Controller::VisitingWiseman(run.world());
    Wandering_Worker_Bubble* bubble = ArrivedBubble(run, wise);
    ASSERT_NE(bubble, nullptr);
    ASSERT_TRUE(run.driver.TapObject(*bubble->objWisemanSpeedTapListener));
    game::Wiseman_Speed_Panel& panel = *game::Wiseman_Speed_Panel::Of(run.world());
    ASSERT_TRUE(panel.IsShow());
    run.driver.Seconds(7);
    EXPECT_FALSE(panel.IsShow());
    EXPECT_TRUE(World(run).speed_Inventory.datas.empty()) << "nothing granted";
}

}  // namespace
