// The offer visitor and the merchant in the real play scene. The offer visitor comes once the
// world's gate opens; his starter pack is declined (he waits with his bubble back), a cancelled
// purchase grants nothing, a bought one grants the pack, sends him away and walks the pack's
// workers in one per game second; those not yet in when the game quits come at the next start.
// The merchant's offers are drawn at the UTC day's first start: No leaves him waiting, gems buy a
// worker (none without enough), a video buys the free gems, and a new day draws afresh.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/platform/local_purchase_service.h"
#include "engine/platform/local_rewarded_video.h"
#include "game/foundation/ads.h"
#include "game/foundation/iap_store.h"
#include "game/foundation/save.h"
#include "game/foundation/time_stamp.h"
#include "game/presentation/not_enough_cost.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/visitors/iap_starter_pack_panel.h"
#include "game/visitors/merchant_panel.h"
#include "game/visitors/wandering_worker_bubble.h"
#include "game/visitors/wandering_worker_bubble_pooling.h"
#include "scenario/play_run.h"
#include "support/temp_data_folder.h"
#include "support/visitor_bubble.h"

namespace {

using game::Currency_Type;
using game::King;
using game::Worker;
using game::Worker_Group_Type;
using testing_support::Play_Run;
using Bubble = game::Wandering_Worker_Bubble;
using Outcome = eng::PurchaseService::Outcome;

game::Save_Data& World(Play_Run& run) { return *run.save().GetWorldData(); }
int Storage(Play_Run& run, Currency_Type c) { return World(run).inventory.GetStorageAmount(c); }
int Workers(eng::World& world) { return King::Of(world)->GetCurrentWorkersCount(); }

Bubble* WaitForBubble(Play_Run& run, Worker_Group_Type role) {
    return testing_support::WaitForBubble(run.driver, role);
}

class OfferVisitorsPlayTest : public ::testing::Test {
protected:
    testing_support::TempDataFolder folder;
};

TEST_F(OfferVisitorsPlayTest, TheStarterPackIsDeclinedThenBoughtAndItsWorkersWalkInAcrossARestart) {
    eng::SysTime quitAt;
    {
        Play_Run run;
        ASSERT_TRUE(run.UntilReady());
        game::IAP_Starter_Pack_Panel* pack = game::IAP_Starter_Pack_Panel::Of(run.world());
        ASSERT_NE(pack, nullptr);
        std::vector<std::string> declines;
        game::IAP_Starter_Pack_Panel::onIAPPanelDecline.Add([&](const std::string& uid) { declines.push_back(uid); });
        // No visitor while the gate is shut; the King opens it, and he comes.
        run.driver.Seconds(5);
        EXPECT_EQ(King::Of(run.world())->GetCurrentIAPWorkersCount(), 0);
        World(run).iapWorkerTimer = 0;
        Bubble* bubble = WaitForBubble(run, Worker_Group_Type::IAP);
        ASSERT_NE(bubble, nullptr) << "the offer visitor came";
        eng::Ref<Worker> visitor(bubble->m_FirstWorker());
        ASSERT_TRUE(run.driver.TapObject(*bubble->objIAPTapListener));
        run.driver.Frames(2);
        ASSERT_TRUE(pack->IsShow());
        EXPECT_EQ(pack->txtsPackTitle[0]->text, "STARTER PACK");
        EXPECT_EQ(run.save().iapMerchantTutorial, 2) << "its hint ends with the panel";
        int shown = 0;
        for (const auto& slot : pack->iAP_Starter_Pack_Items) shown += slot->obj->activeSelf();
        EXPECT_EQ(shown, 5);  // wood, food, gems, a builder, a woodcutter
        EXPECT_EQ(pack->txtsCost[0]->text, "$0.99");

        // Declined while it runs: the bubble comes back over him.
        ASSERT_TRUE(run.driver.TapUI(pack->btnNo->entity()));
        run.driver.Seconds(2);
        EXPECT_FALSE(pack->IsShow());
        EXPECT_EQ(declines, std::vector<std::string>{"IAP_001"});
        ASSERT_TRUE(visitor);
        bubble = WaitForBubble(run, Worker_Group_Type::IAP);
        ASSERT_NE(bubble, nullptr) << "he waits with his bubble";
        ASSERT_TRUE(run.driver.TapObject(*bubble->objIAPTapListener));
        run.driver.Frames(2);
        ASSERT_TRUE(pack->IsShow());

        // A cancelled purchase grants nothing and leaves the panel open.
        auto& store = dynamic_cast<eng::LocalPurchaseService&>(game::IAP_Store::Get()->service());
        store.ScriptOutcome(Outcome::Cancelled);
        const int wood = Storage(run, Currency_Type::Wood), gems = Storage(run, Currency_Type::Gem);
        const int workers = Workers(run.world());
        ASSERT_TRUE(run.driver.TapUI(pack->btnYes->entity()));
        run.driver.Frames(2);
        EXPECT_TRUE(pack->IsShow());
        EXPECT_FALSE(run.save().iap_Inventory.IsBought("IAP_001"));
        EXPECT_EQ(Storage(run, Currency_Type::Wood), wood);

        run.driver.Seconds(2);  // the tap block
        ASSERT_TRUE(run.driver.TapUI(pack->btnYes->entity()));
        run.driver.Frames(2);
        EXPECT_TRUE(run.save().iap_Inventory.IsBought("IAP_001"));
        EXPECT_TRUE(run.save().iap_Inventory.IsRewarded("IAP_001"));
        EXPECT_EQ(Storage(run, Currency_Type::Wood), wood + 100);
        EXPECT_EQ(Storage(run, Currency_Type::Gem), gems + 50);
        EXPECT_NEAR(World(run).merchant_Inventory.GetData("merchant")->timeLeft, 60, 1);
        EXPECT_EQ(Workers(run.world()), workers + 1) << "the first worker at once";
        EXPECT_EQ(World(run).iapWorkersToSpawn.size(), 1u) << "the other waits a game second";
        // A queued class no group takes (a design slip) is kept waiting, not dropped.
        World(run).iapWorkersToSpawn.insert(World(run).iapWorkersToSpawn.begin(), Worker_Group_Type::Explorer);
        quitAt = run.driver.clock().UtcNow();
        run.driver.Quit();
        run.driver.Frames(1);
        EXPECT_EQ(run.driver.ReadSave<game::Save>()->datas.at(0).iapWorkersToSpawn.size(), 2u);
    }
    Play_Run run(quitAt + std::chrono::seconds(30));
    ASSERT_TRUE(run.UntilReady());
    EXPECT_EQ(World(run).iapWorkersToSpawn, std::vector<Worker_Group_Type>{Worker_Group_Type::Explorer})
        << "the rest joined at world-ready";
    int builders = 0, woodcutters = 0;
    for (const auto& w : World(run).save_Workers.datas) {
        builders += w.worker_Group_Type == Worker_Group_Type::Builder && w.isIAPBought;
        woodcutters += w.worker_Group_Type == Worker_Group_Type::Woodcutter && w.isIAPBought;
    }
    EXPECT_EQ(builders, 1);
    EXPECT_EQ(woodcutters, 1);
    // Taken and handed out: the offer visitor is not dealt again.
    run.driver.Seconds(20);
    EXPECT_EQ(King::Of(run.world())->GetCurrentIAPWorkersCount(), 0);
}

TEST_F(OfferVisitorsPlayTest, TheMerchantsOffersAreDrawnEachUtcDayAndSold) {
    eng::SysTime quitAt;
    std::vector<std::string> drawnFirstDay;
    {
        Play_Run run;
        ASSERT_TRUE(run.UntilReady());
        game::Merchant_Daily_Save& daily = run.save().merchant_Daily_Save;
        ASSERT_EQ(daily.datas.size(), 3u);
        EXPECT_EQ(daily.day, game::CivilFromUnix(game::NowUnixSeconds()).day);
        for (const auto& row : daily.items) drawnFirstDay.push_back(row.workerType);
        game::Merchant_Panel* panel = game::Merchant_Panel::Of(run.world());
        ASSERT_NE(panel, nullptr);
        std::vector<std::string> sales;
        game::Merchant_Panel::onSuccessBuy.Add(
            [&](const std::string& what, int amount, int price) {
                sales.push_back(what + " " + std::to_string(amount) + " " + std::to_string(price));
            });

        // His countdown sends him once the starter pack is no longer running.
        run.save().iap_Inventory.MarkAsBought("IAP_001");
        World(run).merchant_Inventory.AddTimeOut("merchant", 2, game::Timeout_Renewal::Renew);
        Bubble* bubble = WaitForBubble(run, Worker_Group_Type::Merchant);
        ASSERT_NE(bubble, nullptr) << "the merchant came";
        ASSERT_EQ(panel->rectTransformsWood.size(), 1u);
        EXPECT_FLOAT_EQ(panel->rectTransformsWood[0]->sizeDelta.y, game::Merchant_Panel::kWoodHeight)
            << "his stall stretches while he visits";
        ASSERT_TRUE(run.driver.TapObject(*bubble->objMerchantTapListener));
        ASSERT_GT(panel->objsPiece.size(), game::Merchant_Panel::kPiecesShown);
        for (std::size_t i = 0; i < panel->objsPiece.size(); ++i)
            EXPECT_EQ(panel->objsPiece[i]->activeSelf(), i < game::Merchant_Panel::kPiecesShown) << "piece " << i;
        run.driver.Frames(2);
        ASSERT_TRUE(panel->IsShow());
        EXPECT_EQ(panel->merchant_Items[0]->txtCost->text, "FREE");
        EXPECT_EQ(panel->merchant_Items[0]->currency_Type, Currency_Type::WatchAd);
        EXPECT_EQ(panel->merchant_Items[1]->currency_Type, Currency_Type::Gem);

        // No: he stays at the King with his bubble.
        ASSERT_TRUE(run.driver.TapUI(panel->btnNo->entity()));
        run.driver.Seconds(2);
        EXPECT_FALSE(panel->IsShow());
        EXPECT_EQ(King::Of(run.world())->GetCurrentMerchantWorkersCount(), 1);
        bubble = WaitForBubble(run, Worker_Group_Type::Merchant);
        ASSERT_NE(bubble, nullptr);
        ASSERT_TRUE(run.driver.TapObject(*bubble->objMerchantTapListener));
        run.driver.Frames(2);

        // Too few gems: the toast and no deal.
        World(run).inventory.UseResourcesFromStorage(Storage(run, Currency_Type::Gem), Currency_Type::Gem);
        game::Merchant_Item& worker = *panel->merchant_Items[1];
        const int price = worker.m_Cost;
        ASSERT_GT(price, 0);
        const int workers = Workers(worker.world());
        ASSERT_TRUE(run.driver.TapUI(worker.btn->entity()));
        run.driver.Frames(1);
        EXPECT_EQ(game::Not_Enough_Cost::Of(worker.world())->txtDescription->text, "Gem is not enough");
        EXPECT_FALSE(daily.datas[1].isBought);
        // Enough: the worker comes, the merchant leaves, his next visit is a minute off.
        World(run).inventory.StoreResourcesInStorage(price + 5, Currency_Type::Gem);
        run.driver.Seconds(2);
        ASSERT_TRUE(run.driver.TapUI(worker.btn->entity()));
        run.driver.Seconds(1);
        EXPECT_EQ(Storage(run, Currency_Type::Gem), 5);
        EXPECT_EQ(Workers(worker.world()), workers + 1);
        EXPECT_TRUE(daily.datas[1].isBought);
        EXPECT_EQ(King::Of(worker.world())->GetCurrentMerchantWorkersCount(), 0) << "a plain merchant vanishes";
        EXPECT_NEAR(World(run).merchant_Inventory.GetData("merchant")->timeLeft, 60, 2);
        ASSERT_EQ(sales.size(), 1u);

        // He comes back after that minute; the taken offer shows sold, the video pays 30 gems.
        bubble = WaitForBubble(run, Worker_Group_Type::Merchant);
        ASSERT_NE(bubble, nullptr) << "the merchant came back";
        ASSERT_TRUE(run.driver.TapObject(*bubble->objMerchantTapListener));
        run.driver.Frames(2);
        EXPECT_TRUE(worker.objBought->activeSelf());
        ASSERT_TRUE(run.driver.TapUI(panel->merchant_Items[0]->btn->entity()));
        run.driver.Seconds(eng::LocalRewardedVideo::kVideoSeconds + 1);
        EXPECT_EQ(Storage(run, Currency_Type::Gem), 35);
        EXPECT_TRUE(daily.datas[0].isBought);
        ASSERT_EQ(sales.size(), 2u);
        EXPECT_EQ(sales[1], daily.datas[0].name + " 30 0");
        quitAt = run.driver.clock().UtcNow();
        run.driver.Quit();
        run.driver.Frames(1);
    }
    // The next UTC day's first start draws the offers afresh, none taken.
    Play_Run run(quitAt + std::chrono::hours(24));
    ASSERT_TRUE(run.UntilReady());
    const game::Merchant_Daily_Save& daily = run.save().merchant_Daily_Save;
    EXPECT_EQ(daily.day, game::CivilFromUnix(game::NowUnixSeconds()).day);
    ASSERT_EQ(daily.datas.size(), 3u);
    for (const auto& offer : daily.datas) EXPECT_FALSE(offer.isBought);
}

}  // namespace
