// The emergency fund in the real play scene, on a village with empty storage: every request
// bubble asks for more than the storage holds. Before stamina is unlocked it never waits; after,
// it waits the stuck duration, sends the advice wise man and rests for its cooldown, which
// survives a restart while the wait does not; his gift, taken for a video, pays the woodcutters'
// next request. A village unstuck during the wait gets nobody.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/platform/local_rewarded_video.h"
#include "game/foundation/game_database.h"
#include "game/foundation/save.h"
#include "game/foundation/unlock_list.h"
#include "game/units/groups/king_groups.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/visitors/emergency_fund.h"
#include "game/visitors/wiseman_panel.h"
#include "game/visitors/wiseman_controller.h"
#include "scenario/play_run.h"
#include "support/group_bubble.h"
#include "support/temp_data_folder.h"
#include "support/visitor_bubble.h"

namespace {

using game::Currency_Type;
using game::Emergency_Fund;
using game::King;
using testing_support::Play_Run;
using testing_support::SecondsUntil;

constexpr float kStuck = 10;
constexpr float kCooldown = 600;
constexpr Currency_Type kStored[] = {Currency_Type::Wood, Currency_Type::Stone, Currency_Type::Food,
                                     Currency_Type::Marble};

// A village of woodcutters with nothing in storage, the fund's states noted.
struct Stuck_Village {
    Play_Run run;
    std::vector<std::string> states;

    bool Start() {
        game::Stamina_List& stamina = run.session->design->game_Database->stamina_List;
        stamina.emergencyFundPlayerStuckDuration = kStuck;
        stamina.emergencyFundCooldown = kCooldown;
        if (!run.UntilReady()) return false;
        Emergency_Fund::onEmergencyFundState.Add([this](const std::string& s) { states.push_back(s); });
        King& king = *King::Of(run.world());
        // Woodcutters only: their work costs food, while a harvest is free and would never leave
        // the village stuck.
        for (int i = 0; i < 3; ++i)
            if (!king.AddWorker(game::Worker_Group_Type::Woodcutter, king.transform().position(), nullptr,
                                {.isIAPBought = true}))
                return false;
        Empty();
        return true;
    }
    void Empty() {
        game::Inventory& inventory = run.save().GetWorldData()->inventory;
        for (Currency_Type c : kStored) inventory.UseResourcesFromStorage(1000000, c, false);
    }
    void Fill() {
        game::Inventory& inventory = run.save().GetWorldData()->inventory;
        for (Currency_Type c : kStored) inventory.StoreResourcesInStorage(5000, c);
    }
    void UnlockStamina() {
        const game::Unlock_List::Data* row =
            run.session->design->game_Database->unlock_List.GetData(game::Unlock_List::Unlock_Type::stamina);
        run.save().unlockedFeatures.push_back(row->unlockFeature);
    }
    int ShowingBubbles() {
        int n = 0;
        for (const auto& g : game::King_Groups::Of(run.driver.world()).worker_Groups)
            if (game::Worker_Group_Hover* b = g ? testing_support::BubbleOf(*g) : nullptr) n += b->IsBubbleEnable();
        return n;
    }
    bool Saw(const std::string& prefix) const {
        return std::any_of(states.begin(), states.end(), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; });
    }
    size_t WiseMen() { return King::Of(run.world())->king_Wiseman_Worker_Holder->wisemans.size(); }
};

TEST(EmergencyFundPlayTest, AStuckVillageGetsTheAdviceWiseManAfterTheWaitThenTheFundRests) {
    testing_support::TempDataFolder folder;
    eng::SysTime quitAt;
    float cooldownAtQuit = 0;
    {
        Stuck_Village v;
        ASSERT_TRUE(v.Start());
        ASSERT_TRUE(SecondsUntil(v.run.driver, 60, [&] { return v.ShowingBubbles() >= 1; }))
            << "the groups ask for work they cannot pay";
        v.run.driver.Seconds(kStuck + 5);
        EXPECT_TRUE(v.Saw(Emergency_Fund::kStaminaLocked));
        EXPECT_FALSE(v.Saw(Emergency_Fund::kWaiting)) << "before stamina is unlocked it never waits";
        EXPECT_EQ(v.WiseMen(), 0u);

        v.UnlockStamina();
        v.states.clear();
        Emergency_Fund::Of(v.run.world())->Check(false);  // as the next bubble would
        EXPECT_EQ(v.states.back(), Emergency_Fund::WithSeconds(Emergency_Fund::kWaiting, kStuck));
        v.run.driver.Seconds(1);
        Emergency_Fund::Of(v.run.world())->Check(false);
        EXPECT_EQ(v.states.back(), Emergency_Fund::WithSeconds(Emergency_Fund::kWaiting, Emergency_Fund::Of(v.run.world())->stuckDuration));
        EXPECT_LT(Emergency_Fund::Of(v.run.world())->stuckDuration, kStuck - 0.9f) << "a running wait is not restarted";
        v.run.driver.Seconds(kStuck - 2);
        EXPECT_EQ(v.WiseMen(), 0u) << "not before the wait is over";
        ASSERT_TRUE(SecondsUntil(v.run.driver, 3, [&] { return v.Saw(Emergency_Fund::kSpawned); }));
        EXPECT_EQ(v.WiseMen(), 1u) << "the advice wise man comes with his gift";
        EXPECT_GT(v.run.save().emergencyFundCooldown, kCooldown - 2);
        EXPECT_LE(v.run.save().emergencyFundCooldown, kCooldown);

        // Resting: every check stops at the cooldown, and nobody else is sent.
        v.states.clear();
        Emergency_Fund::Of(v.run.world())->Check(false);
        ASSERT_GE(v.states.size(), 2u);
        EXPECT_EQ(v.states[1].rfind(Emergency_Fund::kCooldown, 0), 0u);
        EXPECT_FALSE(Emergency_Fund::Of(v.run.world())->isWaitForStuckDuration);
        v.run.driver.Seconds(kStuck + 2);
        EXPECT_LE(v.WiseMen(), 1u);

        // His gift, taken for a video, is what gets the woodcutters going again.
        game::Worker* wise = game::Wiseman_Controller::VisitingWiseman(v.run.world());
        ASSERT_TRUE(SecondsUntil(v.run.driver, 120, [&] { return testing_support::BubbleOver(wise); }));
        ASSERT_TRUE(v.run.driver.TapObject(*testing_support::BubbleOver(wise)->objWisemanTapListener));
        ASSERT_TRUE(v.run.driver.TapUI(game::Wiseman_Panel::Of(v.run.world())->btnWatchAds->entity()));
        v.run.driver.Seconds(eng::LocalRewardedVideo::kVideoSeconds + 0.5);
        EXPECT_GT(v.run.save().GetWorldData()->inventory.GetStorageAmount(Currency_Type::Food), 0);
        bool payable = false;
        for (const auto& g : game::King_Groups::Of(v.run.driver.world()).worker_Groups)
            if (game::Worker_Group_Hover* b = g ? testing_support::BubbleOf(*g) : nullptr)
                payable = payable || (b->IsBubbleEnable() && b->IsCostEnough());
        EXPECT_TRUE(payable) << "a bubble the storage now pays";
        cooldownAtQuit = v.run.save().emergencyFundCooldown;
        quitAt = v.run.driver.clock().UtcNow();
        v.run.driver.Quit();
        v.run.driver.Frames(1);
    }
    Play_Run again(quitAt + std::chrono::seconds(30));
    ASSERT_TRUE(again.UntilReady());
    EXPECT_NEAR(again.save().emergencyFundCooldown, cooldownAtQuit, 10) << "the cooldown is saved";
    EXPECT_FALSE(Emergency_Fund::Of(again.world())->isWaitForStuckDuration);
}

TEST(EmergencyFundPlayTest, AVillageUnstuckDuringTheWaitGetsNobodyAndNoCooldown) {
    testing_support::TempDataFolder folder;
    Stuck_Village v;
    ASSERT_TRUE(v.Start());
    v.UnlockStamina();
    ASSERT_TRUE(SecondsUntil(v.run.driver, 60, [&] { return v.ShowingBubbles() >= 1; }));
    Emergency_Fund::Of(v.run.world())->Check(false);
    ASSERT_TRUE(Emergency_Fund::Of(v.run.world())->isWaitForStuckDuration);
    v.Fill();  // the player got what the bubbles ask for
    v.states.clear();
    v.run.driver.Seconds(kStuck + 1);
    EXPECT_TRUE(v.Saw(Emergency_Fund::kAvailableBubble));
    EXPECT_FALSE(v.Saw(Emergency_Fund::kSpawned));
    EXPECT_EQ(v.WiseMen(), 0u);
    EXPECT_FLOAT_EQ(v.run.save().emergencyFundCooldown, 0);
}

}  // namespace
