// The visitor role parts on the worker body: all off on a new worker, the fog step stopped by the
// roles that stop it, the grow-in played once, and the wise man's gift by the design's rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/units/unit_templates.h"
#include "game/units/worker.h"
#include "game/units/worker_roles.h"
#include "game/units/worker_wiseman.h"
#include "game/world/resource_scale_animation.h"
#include "tests/support/map_fixture.h"

namespace {

using game::Currency_Type;
using game::Worker_Group_Type;

class WorkerRolesTest : public map_test::Map_Fixture {
protected:
    // Every call creates another worker, so a test that wants one body keeps the reference. The
    // Merchant group type is not the merchant role: a body fresh from here still answers false to
    // IsVisitorRoleInUse.
    game::Worker& Body() {
        game::Worker& w = game::CreateWorkerObject(world());
        w.Initialize(nullptr, Worker_Group_Type::Merchant, 1, nullptr, false);
        return w;
    }
};

TEST_F(WorkerRolesTest, EveryRoleStartsOffAndTheShopMerchantAndWiseRolesStopTheFogStep) {
    struct Case {
        const char* role;
        bool stopsFog;
    };
    // The "none" case is the control, and "dailyman" is the one role that is switched on yet must
    // leave the fog step running. Body() is called inside the loop, so no role carries over from
    // one case to the next.
    for (const Case c : {Case{"none", false}, Case{"iap", true}, Case{"merchant", true}, Case{"wiseman", true},
                         Case{"dailyman", false}}) {
        SCOPED_TRACE(c.role);
        game::Worker& w = Body();
        ASSERT_NE(w.m_WorkerIAP(), nullptr);
        ASSERT_NE(w.m_WorkerMerchant(), nullptr);
        ASSERT_NE(w.m_WorkerDailyman(), nullptr);
        ASSERT_NE(w.m_WorkerWiseman(), nullptr);
        EXPECT_FALSE(w.m_WorkerIAP()->m_IsUse() || w.m_WorkerMerchant()->m_IsUse() ||
                     w.m_WorkerDailyman()->m_IsUse() || w.m_WorkerWiseman()->m_IsUse());
        const std::string role = c.role;
        if (role == "iap") w.m_WorkerIAP()->Use(true);
        if (role == "merchant") w.m_WorkerMerchant()->Use(true);
        if (role == "dailyman") w.m_WorkerDailyman()->Use(true);
        // The wise man counts as in use through UseSpeed alone. The next test switches him on
        // through UseHealing, so both ways must reach the same answer.
        if (role == "wiseman") w.m_WorkerWiseman()->UseSpeed(true);
        EXPECT_EQ(w.IsVisitorRoleInUse(), c.stopsFog);
        // The one-second step counts its timer down only when it runs.
        w.timer = 1;
        // Half a second catches a running timer partway, before the one second set above can run
        // out. A stopped step leaves the 1 untouched, which is why an exact comparison works.
        driver->Seconds(0.5);
        EXPECT_EQ(w.timer == 1, c.stopsFog);
    }
}

// The worker keeps its answer between frames: a role given or taken, right after frames that
// held the answer, shows at once, and a part destroyed or added is read no longer or from then on.
TEST_F(WorkerRolesTest, ARoleGivenAndTakenShowsAtOnceAndPartsComingAndGoingAreFollowed) {
    game::Worker& w = Body();
    EXPECT_FALSE(w.IsVisitorRoleInUse());
    game::Worker_IAP& iap = *w.m_WorkerIAP();
    // No frame runs between these two switches, so the answer has to follow within a single frame.
    // The merchant part below repeats the check with two frames before each switch, when an answer
    // is already being held.
    iap.Use(true);
    EXPECT_TRUE(w.IsVisitorRoleInUse());
    iap.Use(false);
    EXPECT_FALSE(w.IsVisitorRoleInUse());
    game::Worker_Merchant& merchant = *w.m_WorkerMerchant();
    driver->Frames(2);
    merchant.Use(true);
    EXPECT_TRUE(w.IsVisitorRoleInUse()) << "switched on after frames that held the answer";
    driver->Frames(2);
    merchant.Use(false);
    EXPECT_FALSE(w.IsVisitorRoleInUse()) << "switched off after frames that held the answer";

    game::Worker_Wiseman& wise = *w.m_WorkerWiseman();
    wise.UseSpeed(true);
    driver->Frames(1);
    EXPECT_TRUE(w.IsVisitorRoleInUse());
    // Destroy only asks for the removal, so the part still counts until the frame ends. The
    // reference must not be used once the frames below have run.
    world().Destroy(wise);
    EXPECT_TRUE(w.IsVisitorRoleInUse()) << "a part asked to go stays till the frame ends";
    driver->Frames(2);
    EXPECT_EQ(w.m_WorkerWiseman(), nullptr);
    EXPECT_FALSE(w.IsVisitorRoleInUse()) << "the destroyed wise man is read no longer";

    // A new part starts switched off, so adding it does not change the answer by itself.
    auto& again = w.entity().AddComponent<game::Worker_Wiseman>();
    EXPECT_FALSE(w.IsVisitorRoleInUse());
    again.UseHealing(true, nullptr);
    EXPECT_TRUE(w.IsVisitorRoleInUse()) << "a part added later is read";
    driver->Frames(1);
    EXPECT_TRUE(w.IsVisitorRoleInUse());
    again.UseHealing(false, nullptr);
    EXPECT_FALSE(w.IsVisitorRoleInUse());
}

TEST_F(WorkerRolesTest, TheGrowInPlaysOnceHoweverOftenTheBubbleShows) {
    game::Worker& w = Body();
    game::Worker_IAP& iap = *w.m_WorkerIAP();
    ASSERT_NE(iap.resource_Scale_Animation, nullptr);
    iap.Use(true);
    // The scale is checked with no frame in between, so the call itself must already shrink the
    // body below full size.
    iap.PlayScaleAnimation();
    EXPECT_TRUE(iap.resource_Scale_Animation->isPlaying);
    EXPECT_LT(w.transform().localScale().x, 1);
    driver->Seconds(1);
    EXPECT_FLOAT_EQ(w.transform().localScale().x, 1);
    // The second call is checked at once too: a replay would show as isPlaying or as a scale below
    // 1, just as the first call did.
    iap.PlayScaleAnimation();
    EXPECT_FALSE(iap.resource_Scale_Animation->isPlaying);
    EXPECT_FLOAT_EQ(w.transform().localScale().x, 1);
}

// The gift the wise man brings, fixed when he is switched on.
TEST_F(WorkerRolesTest, TheWiseMansGiftFollowsTheFirstVisitTheScarcestCurrencyAndItsRow) {
    game::GameSettingData& s = design->game_Settings->gameSettingData;
    // 77 matches no other expected amount below, so a case cannot pass by taking the first-visit
    // path by mistake.
    s.wisemanRewardFirstTime = 77;
    s.wisemanRewardMin = 5;
    s.wisemanRewardMax = 9;
    s.wisemanAllResourcesMinBeforePopGem = 0;
    // This is a reference into the design's own list, so assigning to it in the loop changes the
    // rows the wise man reads.
    auto& rows = design->game_Database->wiseman_Request_List.datas;
    game::Save_Data& world = data();
    // Wood is the scarcest currency in storage.
    world.inventory.StoreResourcesInStorage(5, Currency_Type::Wood);
    world.inventory.StoreResourcesInStorage(50, Currency_Type::Stone);
    world.inventory.StoreResourcesInStorage(100, Currency_Type::Food);
    // Only save records are added, no bodies. The workers made by Body() are of the Merchant type,
    // which no row names.
    const auto hired = [&](const std::string& uid, Worker_Group_Type type) {
        game::Save_Workers::Data d;
        d.uid = uid;
        d.worker_Group_Type = type;
        world.save_Workers.datas.push_back(d);
    };
    // Three miners and one woodcutter give the count of 4 used by rows naming both types: 10 x 4 =
    // 40, and 40 ^ 1.5 = 252.98, cut to 252. A power of 0 means no power is applied, so the result
    // is 40 and not 40 ^ 0 = 1. With both types Null the count drops out: 10 ^ 2 = 100.
    for (const char* uid : {"M0", "M1", "M2"}) hired(uid, Worker_Group_Type::Miner);
    hired("W0", Worker_Group_Type::Woodcutter);
    struct Case {
        const char* name;
        bool firstPass;
        std::vector<game::Wiseman_Request_List::Data> rows;
        int queuedRandom;  // -1: none drawn
        Currency_Type currency;
        int amount;
    };
    using R = game::Wiseman_Request_List::Data;
    const Case cases[] = {
        {"the first wise man brings food", false, {R{Currency_Type::Wood, 10, Worker_Group_Type::Miner, Worker_Group_Type::Woodcutter, 1.5f}}, -1, Currency_Type::Food, 77},
        {"(10 x 4) ^ 1.5 truncated", true, {R{Currency_Type::Wood, 10, Worker_Group_Type::Miner, Worker_Group_Type::Woodcutter, 1.5f}}, -1, Currency_Type::Wood, 252},
        {"no power: base x workers", true, {R{Currency_Type::Wood, 10, Worker_Group_Type::Miner, Worker_Group_Type::Woodcutter, 0}}, -1, Currency_Type::Wood, 40},
        {"both types Null: the base alone", true, {R{Currency_Type::Wood, 10, Worker_Group_Type::Null, Worker_Group_Type::Null, 2}}, -1, Currency_Type::Wood, 100},
        {"the first row of the currency", true, {R{Currency_Type::Stone, 1, Worker_Group_Type::Null, Worker_Group_Type::Null, 0}, R{Currency_Type::Wood, 3, Worker_Group_Type::Null, Worker_Group_Type::Null, 0}, R{Currency_Type::Wood, 8, Worker_Group_Type::Null, Worker_Group_Type::Null, 0}}, -1, Currency_Type::Wood, 3},
        {"no row: the lowest setting", true, {}, 5, Currency_Type::Wood, 5},
        {"no row: the highest setting", true, {}, 9, Currency_Type::Wood, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // False means the first visit is still to come, and its fixed gift wins even though a wood
        // row is present.
        save->isFirstWisemanPass = c.firstPass;
        rows = c.rows;
        // The queued number comes back as the amount itself, 5 for 5 and 9 for 9, not as an offset
        // from the lowest setting.
        if (c.queuedRandom >= 0) eng::Random::Global().QueueInts({c.queuedRandom});
        // The gift is fixed at the switch-on, so each case needs a wise man who has not been used
        // yet.
        game::Worker_Wiseman& wise = *Body().m_WorkerWiseman();
        wise.Use(true);
        EXPECT_TRUE(wise.m_IsUse());
        EXPECT_EQ(wise.m_HouseQueue(), nullptr);
        EXPECT_EQ(wise.m_WisemanRewardCurrencyType(), c.currency);
        EXPECT_EQ(wise.m_RewardAmount(), c.amount);
    }
}

// A random gift keeps to the two settings, both ends included.
TEST_F(WorkerRolesTest, ARandomGiftReachesBothEndsAndNothingBeyond) {
    game::GameSettingData& s = design->game_Settings->gameSettingData;
    s.wisemanRewardMin = 2;
    s.wisemanRewardMax = 4;
    // Both steps are needed to reach the random draw: the first visit must be over, and no row may
    // match the scarcest currency.
    save->isFirstWisemanPass = true;
    design->game_Database->wiseman_Request_List.datas.clear();
    std::vector<int> seen(6, 0);
    game::Worker_Wiseman& wise = *Body().m_WorkerWiseman();
    for (int i = 0; i < 200; ++i) {
        // Called directly, this draws a new amount each time without the role being switched on.
        wise.GenerateReward();
        ASSERT_GE(wise.rewardAmount, 2);
        ASSERT_LE(wise.rewardAmount, 4);
        // The two asserts above keep the index between 2 and 4, inside the six counters.
        ++seen[static_cast<std::size_t>(wise.rewardAmount)];
    }
    // With three equally likely amounts, 200 draws would miss a given end with a chance of (2/3) ^
    // 200, which is practically nil, so no seed is needed.
    EXPECT_GT(seen[2], 0);
    EXPECT_GT(seen[4], 0);
}

}  // namespace
