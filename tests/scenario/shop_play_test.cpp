// The shop in the real play scene: the unlock shows its button, a tap opens it at the top of its
// list, hiring boards take gems (dearer after each take), the store sells the rest (bought,
// cancelled or failed), packs grant their currencies, workers and explorer, and the speed boost's
// switch shows once it is taken and drives the game speed; the takes are saved.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/local_purchase_service.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "game/foundation/daily_unlocks.h"
#include "game/foundation/debugger.h"
#include "game/foundation/iap_store.h"
#include "game/foundation/save.h"
#include "game/presentation/not_enough_cost.h"
#include "game/units/king.h"
#include "game/units/king_explorer_worker_holder.h"
#include "game/visitors/iap_panel.h"
#include "game/visitors/iap_speed_toggle.h"
#include "game/visitors/iap_ui.h"
#include "scenario/play_run.h"
#include "support/temp_data_folder.h"

namespace {

using game::Currency_Type;
using game::IAP_Panel;
using game::IAP_Panel_Item;
using testing_support::Play_Run;
using Outcome = eng::PurchaseService::Outcome;

IAP_Panel_Item* Item(eng::World& world, const std::string& uid) {
    IAP_Panel* panel = IAP_Panel::Of(world);
    for (const auto* list : {&panel->iapLargeItems, &panel->iapSmallItems})
        for (const eng::Ref<IAP_Panel_Item>& item : *list)
            if (item && item->m_UID() == uid) return item.get();
    return nullptr;
}

class ShopPlayTest : public ::testing::Test {
protected:
    game::Save_Data& World() { return *run.save().GetWorldData(); }
    int Storage(Currency_Type c) { return World().inventory.GetStorageAmount(c); }
    eng::LocalPurchaseService& Store() {
        return dynamic_cast<eng::LocalPurchaseService&>(game::IAP_Store::Get()->service());
    }
    // A tap on the shop button, with the list scrolled so that the item shows.
    void OpenShop() {
        run.driver.Seconds(2);  // the last take's tap block and close
        ASSERT_TRUE(run.driver.TapUI(*shopButton));
        run.driver.Frames(2);
        ASSERT_TRUE(IAP_Panel::Of(run.world())->IsShow());
    }
    // Scrolls the list, as a player drags it, until the item's button lies inside the viewport.
    bool ScrollTo(IAP_Panel_Item& item) {
        eng::ScrollView& scroll = *IAP_Panel::Of(run.world())->auto_Scroll->scrollRect;
        for (int step = 0; step <= 20; ++step) {
            scroll.SetVerticalNormalizedPosition(1 - 0.05f * static_cast<float>(step));
            run.driver.Frames(1);
            const eng::Rect b = item.btn->entity().GetComponent<eng::UIRect>()->screenRect();
            const eng::Rect v = scroll.viewport->screenRect();
            if (b.y >= v.y && b.y + b.height <= v.y + v.height) return true;
        }
        return false;
    }
    void TapItem(const std::string& uid) {
        IAP_Panel_Item* item = Item(run.world(), uid);
        ASSERT_NE(item, nullptr) << uid;
        ASSERT_TRUE(item->obj->activeInHierarchy()) << uid << " shows";
        run.driver.Seconds(game::IAP_Panel_Item::kTapBlockSeconds);  // the last tap's block
        ASSERT_TRUE(ScrollTo(*item)) << uid;
        ASSERT_TRUE(run.driver.TapUI(item->btn->entity())) << uid;
        run.driver.Frames(2);  // a store purchase answers the frame after
    }
    int Workers() { return game::King::Of(run.world())->GetCurrentWorkersCount(); }

    testing_support::TempDataFolder folder;
    Play_Run run;
    eng::Entity* shopButton = nullptr;
};

TEST_F(ShopPlayTest, OffersGrantWorkersCurrenciesExplorersGemsAndTheSpeedBoost) {
    ASSERT_TRUE(run.UntilReady());
    shopButton = &run.driver.world().FindFirst<game::IAP_UI>(true)->entity();
    EXPECT_FALSE(shopButton->activeSelf()) << "hidden until the shop is unlocked";
    run.save().unlockedFeatures.push_back("iap");
    game::Daily_Unlocks::onUnlock.Invoke("iap");
    EXPECT_TRUE(shopButton->activeSelf()) << "the unlock shows it at once";
    World().inventory.StoreResourcesInStorage(1000, Currency_Type::Gem);

    // A hiring board: 40 gems, 25 % dearer per take in this world.
    OpenShop();
    EXPECT_FLOAT_EQ(IAP_Panel::Of(run.world())->auto_Scroll->scrollRect->verticalNormalizedPosition(), 1) << "opens at the top";
    ASSERT_TRUE(Item(run.world(), "IAP_005")->animator);
    EXPECT_TRUE(Item(run.world(), "IAP_005")->animator->IsInState("Idle")) << "the board's worker stands idle";
    int workers = Workers();
    TapItem("IAP_005");
    EXPECT_EQ(Storage(Currency_Type::Gem), 960);
    EXPECT_EQ(Workers(), workers + 1);
    EXPECT_EQ(World().iap_Buy_Count_Per_Map_Inventory.GetData("IAP_005")->buyCount, 1);
    EXPECT_EQ(Item(run.world(), "IAP_005")->txtCost->text, "50") << "set up again at once with its new price";
    run.driver.Seconds(1.5);
    EXPECT_FALSE(IAP_Panel::Of(run.world())->IsShow()) << "a take closes the shop";

    // Too few gems: the toast, nothing taken.
    World().inventory.UseResourcesFromStorage(900, Currency_Type::Gem);
    OpenShop();
    TapItem("IAP_008");  // a builder, 60 gems
    EXPECT_EQ(Storage(Currency_Type::Gem), 0) << "60 is just enough";
    OpenShop();
    workers = Workers();
    TapItem("IAP_010");  // a hunter, 50 gems, with 0 left
    EXPECT_EQ(Workers(), workers);
    EXPECT_EQ(game::Not_Enough_Cost::Of(run.world())->txtDescription->text, "Need 50 Gems");
    EXPECT_TRUE(IAP_Panel::Of(run.world())->IsShow());

    // A board of a class no group takes (a design slip): refused before any gem is taken.
    World().inventory.StoreResourcesInStorage(100, Currency_Type::Gem);
    game::IAP_Hiring_Board_Data explorerBoard = *Item(run.world(), "IAP_010")->hiringBoardData;
    explorerBoard._class = game::Worker_Group_Type::Explorer;
    const game::IAP_Hiring_Board_Data* shipped = Item(run.world(), "IAP_010")->hiringBoardData;
    Item(run.world(), "IAP_010")->hiringBoardData = &explorerBoard;
    TapItem("IAP_010");
    EXPECT_EQ(Storage(Currency_Type::Gem), 100);
    EXPECT_EQ(game::Not_Enough_Cost::Of(run.world())->txtDescription->text, IAP_Panel_Item::kNoPlaceForWorker);
    Item(run.world(), "IAP_010")->hiringBoardData = shipped;
    World().inventory.UseResourcesFromStorage(100, Currency_Type::Gem);

    // A gem offer through the store: cancelled and failed grant nothing; bought grants 250 + 10.
    Store().ScriptOutcome(Outcome::Cancelled);
    TapItem("IAP_012");
    EXPECT_EQ(Storage(Currency_Type::Gem), 0);
    EXPECT_TRUE(IAP_Panel::Of(run.world())->IsShow()) << "a cancel leaves the shop open";
    Store().ScriptOutcome(Outcome::Failed);
    TapItem("IAP_012");
    EXPECT_EQ(Storage(Currency_Type::Gem), 0);
    EXPECT_EQ(game::Not_Enough_Cost::Of(run.world())->txtDescription->text, IAP_Panel_Item::kPurchaseFailed);
    TapItem("IAP_012");
    EXPECT_EQ(Storage(Currency_Type::Gem), 260);
    EXPECT_EQ(Store().purchaseCount(), 3);

    // The speed boost: its switch shows with the take and doubles the game speed.
    auto* toggle = run.driver.world().FindFirst<game::IAP_Speed_Toggle>(true);
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->objsSpeedToggle[0]->activeSelf());
    OpenShop();
    TapItem("IAP_018");
    EXPECT_TRUE(run.save().isSpeedBoostActive);
    EXPECT_TRUE(toggle->objsSpeedToggle[0]->activeSelf());
    EXPECT_FLOAT_EQ(game::Debugger::speedChange(), 2);
    run.driver.Seconds(2);
    ASSERT_TRUE(run.driver.TapUI(toggle->toggleSpeed->entity()));
    run.driver.Frames(1);
    EXPECT_FALSE(run.save().isSpeedBoostActive);
    EXPECT_FLOAT_EQ(game::Debugger::speedChange(), 1);
    EXPECT_TRUE(toggle->objsSpeedToggle[0]->activeSelf()) << "switched off, the switch stays";

    // Packs follow the starter pack: the builders' pack while it runs untaken.
    EXPECT_FALSE(Item(run.world(), "IAP_004")->obj->activeSelf());
    run.save().iap_Inventory.AddTimeOut("IAP_001", 600, game::Timeout_Renewal::Keep);
    OpenShop();
    EXPECT_TRUE(Item(run.world(), "IAP_004")->obj->activeSelf());
    EXPECT_FALSE(Item(run.world(), "IAP_003")->obj->activeSelf());
    ASSERT_FALSE(Item(run.world(), "IAP_004")->workers.empty());
    EXPECT_TRUE(Item(run.world(), "IAP_004")->workers[0]->animator->IsInState("Idle")) << "the pack's worker stands idle";
    const int wood = Storage(Currency_Type::Wood);
    workers = Workers();
    TapItem("IAP_004");
    EXPECT_EQ(Storage(Currency_Type::Wood), wood + 200);
    EXPECT_EQ(Workers(), workers + 1) << "one worker per row";
    EXPECT_FALSE(Item(run.world(), "IAP_004")->obj->activeSelf()) << "a taken pack hides for good";

    // The explorers' pack shows once an explorer has come; its explorer row brings one more.
    game::King_Explorer_Worker_Holder* explorers = game::King::Of(run.world())->king_Explorer_Worker_Holder.get();
    const std::size_t before = explorers->workers.size();
    Item(run.world(), "IAP_002")->OnBuyTap();
    run.driver.Frames(3);
    EXPECT_EQ(explorers->workers.size(), before + 1);
    EXPECT_EQ(Storage(Currency_Type::Key), 5);

    run.driver.Quit();
    run.driver.Frames(1);
    auto saved = run.driver.ReadSave<game::Save>();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->iap_Inventory.IsBought("IAP_018"));
    EXPECT_EQ(saved->datas.at(0).iap_Buy_Count_Per_Map_Inventory.GetData("IAP_012")->buyCount, 1);
}

TEST(HiringBoardPrice, RisesByItsPercentOfTheStartingPricePerTakeRoundingHalvesToEven) {
    struct Case {
        int start;
        float rise;
        int takes;
        int price;
    };
    const Case cases[] = {{150, 10, 0, 150}, {150, 10, 1, 165}, {150, 10, 2, 180}, {25, 10, 1, 27},
                          {25, 10, 3, 33},   {40, 25, 1, 50},   {40, 0, 9, 40}};
    for (const Case& c : cases) {
        game::IAP_Gem_Data board;
        board.costOrReward = c.start;
        board.costIncreaseOrBonus = c.rise;
        EXPECT_EQ(game::HiringBoardPrice(board, c.takes), c.price)
            << c.start << " +" << c.rise << " x" << c.takes;
    }
}

}  // namespace
