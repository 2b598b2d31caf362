// Rewarded requests in the real play scene: a hired woodcutter's group is dealt a priced cut and
// its bubble turns rewarded by the world's cooldown, chance, cap and price rules; the player taps
// it and, in the request panel, the video button. A video watched to its end accepts the request
// without taking its cost from storage; a video closed early, or one that cannot be shown, leaves
// the panel open with the request, the storage and the request count as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/platform/local_rewarded_video.h"
#include "engine/ui/button.h"
#include "game/foundation/ads.h"
#include "game/foundation/save.h"
#include "game/requests/request_panel.h"
#include "game/requests/worker_group_ads.h"
#include "game/requests/worker_group_hover.h"
#include "game/units/groups/worker_group.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/world/world_controller.h"
#include "scenario/play_run.h"
#include "support/temp_data_folder.h"
#include "tests/support/group_bubble.h"

namespace {

using game::Request_Panel;
using Outcome = eng::LocalRewardedVideo::ShowOutcome;
using testing_support::Play_Run;

// The reference form of dynamic_cast throws std::bad_cast if the ads service is of another type,
// so a test cannot go on with an unscripted video.
eng::LocalRewardedVideo& Video() { return dynamic_cast<eng::LocalRewardedVideo&>(game::Ads::Get()->service()); }

int Storage(game::Save_Data& world) {
    const game::Inventory& i = world.inventory;
    return i.food_Inventory.m_StorageAmount() + i.wood_Inventory.m_StorageAmount() +
           i.stone_Inventory.m_StorageAmount() + i.copper_Inventory.m_StorageAmount();
}

// The game up with a hired woodcutter whose group shows its dealt request; null on the way.
game::Worker_Group* GroupWithBubble(Play_Run& run) {
    // Settings and start-up handlers must be in place before this call, since the world comes up
    // here.
    if (!run.UntilReady()) return nullptr;
    run.driver.Frames(3);
    game::King* king = game::King::Of(run.world());
    // A bought worker is let in past the village's capacity check, so the hire does not depend on
    // a free bed. A missing king gives a null worker, and the null carries on through group and
    // bubble to a single return.
    game::Worker* worker = king
                               ? king->AddWorker(game::Worker_Group_Type::Woodcutter,
                                                 king->transform().position(), nullptr, {.isIAPBought = true})
                               : nullptr;
    auto* group = worker ? dynamic_cast<game::Worker_Group*>(worker->m_WorkerGroup()) : nullptr;
    game::Worker_Group_Hover* bubble = group ? testing_support::BubbleOf(*group) : nullptr;
    if (!bubble) return nullptr;
    // At most 600 steps of 0.1, that is 60 game seconds. The bubble is looked at before each step,
    // so one already shown costs no time.
    for (int i = 0; i < 600 && !bubble->IsBubbleEnable(); ++i) run.driver.Seconds(0.1);
    return bubble->IsBubbleEnable() ? group : nullptr;
}

// Every priced request may turn, once the first cooldown is out.
void Generous(game::GameSettingData& g) {
    // Call this before setting a case's own values: the turn test overwrites the first cooldown,
    // the minimum cost and the cap afterwards, while the chance and the time-out stay as given
    // here for every case.
    g.firstRewardedRequest = 1;
    g.rewardedRequestChance = 100;
    g.rewardedRequestMinimumCost = 0;
    g.rewardedRequestPerGame = 5;
    g.rewardedRequestTimeOut = 120;
}

// One row of world rules with the result expected under them. `turned` decides the bubble's flag,
// the world's first-pass flag and the number of pop events together.
struct Turn_Case {
    const char* name;
    float firstCooldown;
    bool isTimerMode;
    int minimumCost;
    int perGame;
    bool isStorageEmpty;
    bool turned;
};

class RewardedTurnTest : public ::testing::TestWithParam<Turn_Case> {
protected:
    // As a fixture member the folder is built before the test body's Play_Run and outlives it, so
    // the run has its data folder until the end.
    testing_support::TempDataFolder folder;
};

TEST_P(RewardedTurnTest, ABubbleTurnsRewardedByTheWorldsRules) {
    const Turn_Case& c = GetParam();
    Play_Run run;
    game::GameSettingData& g = run.settings();
    Generous(g);
    g.firstRewardedRequest = c.firstCooldown;
    g.isRewardedRequestTimerRestartInstantly = c.isTimerMode;
    g.rewardedRequestMinimumCost = c.minimumCost;
    g.rewardedRequestPerGame = c.perGame;
    std::vector<double> pops;
    // Added before the world starts, so a pop that comes while the bubble is still being awaited
    // is recorded too, with its time since ready.
    game::Worker_Group_Ads::onRewardedRequestPop.Add(
        [&](const std::string&, const std::string&, int, int) { pops.push_back(run.SinceReady()); });
    // The stock is replaced when the world controller reports its init, before a request is dealt
    // to the woodcutter hired later, so that request meets an empty storage.
    if (c.isStorageEmpty)
        game::World_Controller::onInit.Add([&] { run.save().GetWorldData()->inventory = game::Inventory{}; });
    game::Worker_Group* group = GroupWithBubble(run);
    ASSERT_NE(group, nullptr);
    const double shownAt = run.SinceReady();
    // The request must have a price; otherwise a row expecting no turn could pass without its rule
    // being tried.
    ASSERT_GT(testing_support::BubbleOf(*group)->GetCost(), 0);
    // Counted from the shown bubble, this outlasts the whole first cooldown by five seconds: 6
    // seconds for a cooldown of 1, 45 for one of 40.
    run.driver.Seconds(c.firstCooldown + 5);
    auto& ads = *group->entity().GetComponent<game::Worker_Group_Ads>();
    game::Save_Data& world = *run.save().GetWorldData();
    EXPECT_EQ(ads.isAdsUsable, c.turned);
    EXPECT_EQ(world.isFirstRewardedRequestPass, c.turned);
    EXPECT_EQ(pops.size(), c.turned ? 1u : 0u);
    if (c.turned) {
        // A turn starts the longer, later cooldown. Part of it has run off by now, so the bound
        // allows for the wait above and five seconds more: up to 11 seconds with a first cooldown
        // of 1.
        EXPECT_GT(world.rewardedRequestCooldown, g.secondAndLaterRewardedRequest - c.firstCooldown - 10);
    }
    // In the timer mode the deal is not what turns it: the search when the cooldown runs out is.
    if (c.isTimerMode && !pops.empty()) {
        // A pop within a second of the bubble showing would mean the deal itself had turned it.
        // The check for an empty list is needed because a failed EXPECT above does not stop the
        // test.
        EXPECT_GT(pops[0], shownAt + 1);
    }
}

// The two rows with a minimum of 100000 differ only in storage: a request below the minimum stays
// plain while the stock covers it and turns when it does not. In the row with a cap of 0 the price
// rule would allow the turn, so the cap alone holds it back.
const Turn_Case kTurnCases[] = {
    {"dealt_after_the_cooldown", 1, false, 0, 5, false, true},
    {"cheap_and_affordable", 1, false, 100000, 5, false, false},
    {"dear_and_not_affordable", 1, false, 100000, 5, true, true},
    {"none_allowed_at_once", 1, false, 0, 0, false, false},
    {"timer_mode_searches_when_the_cooldown_runs_out", 40, true, 0, 5, false, true},
};
INSTANTIATE_TEST_SUITE_P(Rules, RewardedTurnTest, ::testing::ValuesIn(kTurnCases),
                         [](const auto& info) { return std::string(info.param.name); });

class RewardedAcceptTest : public ::testing::TestWithParam<Outcome> {
protected:
    testing_support::TempDataFolder folder;
};

TEST_P(RewardedAcceptTest, OnlyAWatchedVideoAcceptsTheRequestAndItCostsNothing) {
    Play_Run run;
    Generous(run.settings());
    game::Worker_Group* group = GroupWithBubble(run);
    ASSERT_NE(group, nullptr);
    game::Worker_Group_Hover& bubble = *testing_support::BubbleOf(*group);
    ASSERT_GT(bubble.GetCost(), 0);
    auto& ads = *group->entity().GetComponent<game::Worker_Group_Ads>();
    // Up to 10 game seconds, well over the first cooldown of 1 set by Generous.
    for (int i = 0; i < 100 && !ads.isAdsUsable; ++i) run.driver.Seconds(0.1);
    ASSERT_TRUE(ads.isAdsUsable);
    std::vector<std::string> events;
    // The three handlers write to one list, so the comparison below checks their order as well as
    // their number.
    Request_Panel::onRequestPanelAccept.Add([&](const std::string&, const std::string&, int, int) {
        events.push_back("accept");
    });
    Request_Panel::onRewardedRequestYes.Add([&](const std::string& type, const std::string& contents, int, int) {
        events.push_back("rewarded " + type + " " + contents);
    });
    Request_Panel::onOrderOnResources.Add([&](const game::Order& o) {
        // The event also reports orders of other groups, which would add entries that have nothing
        // to do with this tap.
        if (o.Group() == group) events.push_back("order");
    });

    // Physics must have the bubble's current place before a tap is aimed at it in the world.
    run.driver.world().Service<eng::Physics>().SyncTransforms();
    ASSERT_TRUE(run.driver.TapObject(*bubble.objTapListener));
    run.driver.Seconds(1);
    Request_Panel& panel = *Request_Panel::Of(bubble.world());
    ASSERT_TRUE(panel.IsShow());
    ASSERT_TRUE(panel.btnActionRewardedRequest->entity().activeInHierarchy());
    // With no cost quoted, an unchanged storage at the end would prove nothing.
    ASSERT_FALSE(panel.quote.costs.empty());
    game::Save_Data& world = *run.save().GetWorldData();
    const int storage = Storage(world), order = run.save().requestOrder;

    // The outcome has to be scripted before the tap, because the tap is what starts the video.
    Video().ScriptShow(GetParam());
    ASSERT_TRUE(run.driver.TapUI(panel.btnActionRewardedRequest->entity()));
    // The full length and a second more covers the watched video, the longest of the three
    // outcomes, so one wait serves them all.
    run.driver.Seconds(eng::LocalRewardedVideo::kVideoSeconds + 1);
    EXPECT_FALSE(Video().isShowing());

    if (GetParam() == Outcome::Watch) {
        EXPECT_EQ(events, (std::vector<std::string>{"accept", "order", "rewarded Woodcutter rewardedRequest"}));
        EXPECT_EQ(run.save().requestOrder, order + 1);
        EXPECT_FALSE(panel.IsShow());
        // The group must also be released from the panel, not just the panel hidden.
        EXPECT_FALSE(group->isUsingRequestPanel);
    } else {
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(run.save().requestOrder, order);
        EXPECT_TRUE(panel.IsShow());
        // The video button stays, so the player can still choose it for the same request.
        EXPECT_TRUE(panel.btnActionRewardedRequest->entity().activeInHierarchy());
    }
    EXPECT_EQ(Storage(world), storage);  // nothing is paid on any path
}

INSTANTIATE_TEST_SUITE_P(Videos, RewardedAcceptTest,
                         ::testing::Values(Outcome::Watch, Outcome::CloseEarly, Outcome::FailToShow),
                         [](const auto& info) {
                             switch (info.param) {
                                 case Outcome::Watch: return "watched";
                                 case Outcome::CloseEarly: return "closedEarly";
                                 default: return "failedToShow";
                             }
                         });

}  // namespace
