// A tap on the King moves the floor into storage: the upper bar opens for the first time, the
// collected piles fly to their counters, the pile counters start again; and the automatic
// collection on the one-second tick, slow motion included.
#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "game/foundation/debugger.h"
#include "game/foundation/one_second_coroutine.h"
#include "game/presentation/lower_panel.h"
#include "game/presentation/ui_coin_fly_effect.h"
#include "game/units/king_sprite_changer.h"
#include "game/units/king_tap.h"
#include "tests/support/king_fixture.h"

namespace king_test {
namespace {

using game::Currency_Type;

struct Fly {
    float amount;
    Currency_Type currency;
    game::Sprite icon;
    bool operator==(const Fly&) const = default;
};

class KingTap : public King_Fixture {
protected:
    void SetUp() override {
        King_Fixture::SetUp();
        game::UI_Coin_Fly_Effect::onFlySpecificIcon.Add([this](const game::Coin_Flight& f) {
            flies.push_back({f.amount, f.currencyType, f.icon});
        });
        game::King_Tap::onAdditionalCurrencyTapEvent.Add([this] { ++additional; });
        game::King_Tap::onTapEvent.Add([this] { ++collections; });
    }
    game::Inventory& purse() { return data().inventory; }
    void Deliver(Currency_Type c, int amount) { purse().StoreResources(amount, c); }
    game::King_Tap& tap() { return *theKing->entity().GetComponent<game::King_Tap>(); }
    std::string Icon(int i) { return holder->m_FlySprites().at(static_cast<std::size_t>(i)); }
    bool Tap() {
        world().Service<eng::Physics>().SyncTransforms();
        return driver->TapObject(theKing->entity());
    }

    std::vector<Fly> flies;
    int additional = 0;
    int collections = 0;
};

TEST_F(KingTap, TapMovesTheFloorIntoStorageFliesThePilesAndOpensTheBarForTheFirstTime) {
    BuildHud();
    driver->Frames(2);
    Deliver(Currency_Type::Wood, 30);
    Deliver(Currency_Type::Stone, 5);
    Deliver(Currency_Type::Food, 7);
    Deliver(Currency_Type::Gem, 2);
    data().save_Piles = {.tomato = 0, .carrot = 2, .meat = 1, .stone = 1, .wood = 3, .copper = 0};
    ASSERT_EQ(save->isShowUpperPanelFirstTime, 0);

    ASSERT_TRUE(Tap());
    EXPECT_EQ(additional, 1);
    EXPECT_EQ(purse().wood_Inventory.m_OnTheFloorAmount(), 30);  // the bar slides in first
    EXPECT_EQ(save->isShowUpperPanelFirstTime, 1);
    driver->Seconds(0.3);

    EXPECT_EQ(collections, 1);
    EXPECT_EQ(purse().GetOnTheFloorResource(), 0);
    EXPECT_EQ(purse().gem_Inventory.m_OnTheFloorAmount(), 0);
    EXPECT_EQ(purse().wood_Inventory.m_StorageAmount(), 30);
    EXPECT_EQ(purse().stone_Inventory.m_StorageAmount(), 5);
    EXPECT_EQ(purse().food_Inventory.m_StorageAmount(), 7);
    // Piles fly their number of loads, gems and keys the amount moved.
    const std::vector<Fly> expected = {{2, Currency_Type::Food, Icon(0)},
                                       {1, Currency_Type::Food, Icon(1)},
                                       {2, Currency_Type::Gem, ""},
                                       {1, Currency_Type::Stone, Icon(3)},
                                       {3, Currency_Type::Wood, Icon(4)}};
    EXPECT_EQ(flies, expected);
    EXPECT_EQ(data().save_Piles.wood + data().save_Piles.carrot + data().save_Piles.meat + data().save_Piles.stone, 0);
    // The HUD's coin flies took the requests: wood icons are on their way to the counter.
    bool woodFlying = false;
    for (game::UI_Coin_Fly_Effect* fx : world().FindAll<game::UI_Coin_Fly_Effect>())
        if (fx->GetCurrencyType() == Currency_Type::Wood) woodFlying = !fx->objectList.empty();
    EXPECT_TRUE(woodFlying);
    EXPECT_TRUE(game::Lower_Panel::Of(world())->isUpperBarOpen);
}

TEST_F(KingTap, FoodAloneCollectsWithoutTheAdditionalBarAndAnEmptyFloorCollectsNothing) {
    ASSERT_TRUE(Tap());
    driver->Seconds(0.3);
    EXPECT_EQ(collections, 0);
    Deliver(Currency_Type::Food, 4);  // no pile counted: nothing flies
    ASSERT_TRUE(Tap());
    driver->Seconds(0.3);
    EXPECT_EQ(additional, 0);
    EXPECT_EQ(collections, 1);
    EXPECT_EQ(purse().food_Inventory.m_StorageAmount(), 4);
    EXPECT_TRUE(flies.empty());
}

// A pile of away income on the King takes the tap to its panel; with no panel to open, the tap
// collects the floor instead of doing nothing.
TEST_F(KingTap, APileWithoutItsPanelLeavesTheTapToTheFloor) {
    game::King_Tap::pileShown.get() = [] { return true; };
    int opened = 0;
    game::King_Tap::openPanel.get() = [&] { ++opened; };
    Deliver(Currency_Type::Food, 4);
    ASSERT_TRUE(Tap());
    driver->Seconds(0.3);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(collections, 0);
    game::King_Tap::openPanel.get() = nullptr;
    ASSERT_TRUE(Tap());
    driver->Seconds(0.3);
    EXPECT_EQ(collections, 1);
    EXPECT_EQ(purse().food_Inventory.m_StorageAmount(), 4);
    game::King_Tap::pileShown.get() = nullptr;
}

TEST_F(KingTap, AutomaticCollectionCountsTicksAndGoesOnInSlowMotion) {
    Tuning().isAutomaticOrder = true;
    design->game_Settings->kingTapHintTimer = 3;
    auto ticksToCollect = [&] {
        Deliver(Currency_Type::Wood, 1);
        for (int tick = 1; tick <= 100; ++tick) {
            game::One_Second_Coroutine::onOneSecondPass.Invoke();
            if (purse().wood_Inventory.m_OnTheFloorAmount() == 0) return tick;
        }
        return 0;
    };
    EXPECT_EQ(ticksToCollect(), 5);  // kingTapHintTimer + 2 ticks at the factor 1
    game::Debugger::SetSlowMotion(true);
    EXPECT_GT(ticksToCollect(), 0);  // slow motion slows the collection, never stops it
    game::Debugger::SetSlowMotion(false);
    Tuning().isAutomaticOrder = false;
    Deliver(Currency_Type::Wood, 1);
    for (int tick = 0; tick < 20; ++tick) game::One_Second_Coroutine::onOneSecondPass.Invoke();
    EXPECT_EQ(purse().wood_Inventory.m_OnTheFloorAmount(), 1);
}

TEST_F(KingTap, LookGrowsWithTheFloorAndTheHintWaitsUntilACollectStopsIt) {
    game::King_Sprite_Changer& look = *theKing->entity().GetComponent<game::King_Sprite_Changer>();
    look.sprites.resize(3);
    Tuning().totalResourcesAmountTiers = {1, 10, 20, 30};
    struct Case {
        int wood, gem, tier;
    };
    for (const Case c : {Case{0, 0, 0}, Case{0, 50, 0}, Case{1, 0, 1}, Case{10, 0, 2}, Case{40, 0, 2}}) {
        purse().wood_Inventory.m_OnTheFloorAmount(c.wood);
        purse().gem_Inventory.m_OnTheFloorAmount(c.gem);
        look.Refresh();
        EXPECT_EQ(look.currentTier, c.tier) << c.wood << " wood, " << c.gem << " gems";
    }
    EXPECT_TRUE(look.IsHintRunning());
    ASSERT_TRUE(Tap());
    driver->Seconds(0.3);
    EXPECT_FALSE(look.IsHintRunning());
    EXPECT_EQ(look.currentTier, 0);
}

// The loot before the King grows pile by pile with the tier; once the hint time is out his bubble
// shows the tap hand, and a tap on the bubble itself collects (it once showed an empty balloon
// that took no tap).
TEST_F(KingTap, LootGrowsAtHisFeetAndTheCollectBubbleShowsItsHandAndTakesATap) {
    game::King_Sprite_Changer& look = *theKing->entity().GetComponent<game::King_Sprite_Changer>();
    look.sprites.resize(4);
    Tuning().totalResourcesAmountTiers = {1, 10, 20};
    design->game_Settings->kingTapHintTimer = 1;
    look.cutsceneEnded = true;  // the hint waits the plain hint time
    ASSERT_EQ(look.objLootPiles.size(), 3u);
    auto shown = [&] {
        int n = 0;
        for (const auto& pile : look.objLootPiles) n += pile->activeSelf() ? 1 : 0;
        return n;
    };
    struct Case {
        int wood, piles;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{12, 2}, Case{25, 3}, Case{9, 1}}) {
        purse().wood_Inventory.m_OnTheFloorAmount(c.wood);
        look.Refresh();
        EXPECT_EQ(shown(), c.piles) << c.wood << " wood on the floor";
    }
    driver->Seconds(1.2);
    ASSERT_TRUE(look.objCollectBubble->activeSelf());
    EXPECT_TRUE(look.objNormalHintIcon->activeSelf());
    EXPECT_FALSE(look.objPassiveIncomeHintIcon->activeSelf());
    eng::Transform* bubbleTap = look.objCollectBubble->transform().Find("Tap");
    ASSERT_NE(bubbleTap, nullptr);
    world().Service<eng::Physics>().SyncTransforms();
    ASSERT_TRUE(driver->TapObject(bubbleTap->entity()));
    driver->Seconds(0.3);
    EXPECT_EQ(collections, 1);
    EXPECT_EQ(purse().wood_Inventory.m_StorageAmount(), 9);
    EXPECT_EQ(shown(), 0);
    EXPECT_FALSE(look.objCollectBubble->activeSelf());
}

}  // namespace
}  // namespace king_test
