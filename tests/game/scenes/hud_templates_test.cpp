/*
 * Drives the built HUD through a simulated player's taps and elapsed time, then checks bar
 * positions, counters and button visibility. The fixture fills a small database, hands it over
 * together with the save and settings, and builds the HUD on the canvas. Each test first puts the
 * save into the state it needs, then raises World_Controller::onInit and lets time pass so the
 * bars can settle. Later steps act through taps, the panel or a controller, and the results are
 * read back from the entity tree by path.
 */
#include "game/scenes/hud_templates.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "game/foundation/game_database.h"
#include "game/presentation/lower_panel.h"
#include "game/presentation/resource_bar.h"
#include "game/presentation/tap_blocker.h"
#include "game/visitors/iap_panel.h"
#include "game/presentation/ui_coin_fly_effect.h"
#include "game/visitors/dailyman_controller.h"
#include "game/world/world_controller.h"
#include "../presentation/hud_fixture.h"

namespace {

using game::Currency_Type;

class HudScenario : public hud_testing::HudFixture {
protected:
    HudScenario() {
        database = std::make_shared<game::Game_Database>();
        // Only these two features get an unlock row; the tests below unlock one or both by the
        // same strings.
        for (const char* f : {"iap", "portal"}) {
            game::Unlock_List::Data row;
            row.unlockFeature = f;
            database->unlock_List.datas.push_back(row);
        }
        database->stoneData.currency_Type = Currency_Type::Stone;
        database->stoneData.icon = "icon_stone";
        // The data is assigned before BuildHud, so the HUD is never built against an empty holder.
        holder->Assign(save, settings, database);
        hud = &game::BuildHud(*canvasEntity);
        d.Frames(2);
    }
    // Paths are relative to the HUD root. A missing path gives null, which Number and BarY
    // dereference unchecked, so a renamed node crashes the test instead of failing an expectation.
    eng::Entity* Find(const std::string& path) {
        eng::Transform* t = hud->transform().Find(path);
        return t ? &t->entity() : nullptr;
    }
    eng::Text& Number(const std::string& cell) {
        return *Find("Upper_Bar/Resource_Bar/Main/" + cell + "/Pill/Number")->GetComponent<eng::Text>();
    }
    // Local y is 0 when a bar rests in place; the upper bar counts as off screen above 100.
    float BarY(const char* bar) { return Find(bar)->transform().localPosition().y; }

    std::shared_ptr<game::Game_Database> database;
    eng::Entity* hud = nullptr;
};

TEST_F(HudScenario, BarsStayAwayUntilTheFirstCollectThenStoneFliesIntoItsCounter) {
    game::World_Controller::onInit.Invoke();
    d.Seconds(1);
    EXPECT_GT(BarY("Upper_Bar"), 100);  // still off screen
    EXPECT_EQ(Number("Stone").text, "??");

    // The first collect at the King: the bars slide in and stone flies from the map.
    inventory().StoreResourcesInStorage(12, Currency_Type::Stone);
    game::Lower_Panel::Of(world())->ShowUpperBarForFirstTime();
    std::vector<game::UI_Coin_Fly_Effect*> effects = d.world().FindAll<game::UI_Coin_Fly_Effect>();
    // Every effect in the world gets the same request, so the test need not know which one serves
    // stone.
    for (game::UI_Coin_Fly_Effect* fx : effects) fx->OnFlyRequest({270, 480, 0}, 12, Currency_Type::Stone, false);
    d.Seconds(0.5);
    EXPECT_NEAR(BarY("Upper_Bar"), 0, 1);
    d.Seconds(6);
    // The 12 were already stored before the flight, so a flight that added them again would show
    // 24.
    EXPECT_EQ(Number("Stone").text, "12");
    EXPECT_TRUE(save->isStoneIconSeen);
    EXPECT_FALSE(Find("Upper_Bar/Resource_Bar/Main/Stone/Mystery")->activeSelf());
}

TEST_F(HudScenario, UnlockedShopBringsTheLowerBarAndItsPressOpensTheShopOverTheOtherButton) {
    // Set before onInit, this marks the first showing as done; the test above leaves it unset and
    // the bar stays away.
    save->isShowUpperPanelFirstTime = 1;
    save->unlockedFeatures = {"iap", "portal"};
    game::World_Controller::onInit.Invoke();
    d.Seconds(1);
    EXPECT_TRUE(game::Lower_Panel::Of(world())->isLowerPanelEnabled);
    EXPECT_NEAR(BarY("Lower_Bar"), 0, 1);
    eng::Entity* shop = Find("Lower_Bar/Shop_Button");
    eng::Entity* worlds = Find("Lower_Bar/World_Button");
    ASSERT_TRUE(shop->activeSelf() && worlds->activeSelf());
    auto centre = [](eng::Entity* e) { return e->GetComponent<eng::UIRect>()->screenRect().center(); };
    int worldClicks = 0;
    worlds->GetComponent<eng::Button>()->onClick.Add([&] { ++worldClicks; });
    // The shop's press blocks nothing itself: the shop opens, and its shade takes the next tap.
    d.Tap(centre(shop));
    // Checked before any frame runs, so it sees the effect of the press alone.
    EXPECT_FALSE(game::Tap_Blocker::Of(world())->isBlocking());
    d.Frames(1);
    ASSERT_TRUE(game::IAP_Panel::Of(world()) && game::IAP_Panel::Of(world())->IsShow());
    d.Tap(centre(worlds));
    EXPECT_EQ(worldClicks, 0);
    ASSERT_TRUE(d.TapUI(game::IAP_Panel::Of(world())->btnClose->entity()));
    d.Seconds(2.6);  // the close's tap block and its hide
    d.Tap(centre(worlds));
    // The same point now reaches the button, which proves the earlier zero came from the open shop
    // and not from a missed tap.
    EXPECT_EQ(worldClicks, 1);
}

// The feature switch reaches the bar while playing: the shop unlocked by its confirmation shows
// its button and brings the lower bar in.
TEST_F(HudScenario, TheShopsUnlockInPlayShowsItsButtonAndTheLowerBar) {
    save->isShowUpperPanelFirstTime = 1;
    auto& controller = d.world().CreateEntity("Dailyman_Controller").AddComponent<game::Dailyman_Controller>();
    game::World_Controller::onInit.Invoke();
    d.Seconds(1);
    eng::Entity* shop = Find("Lower_Bar/Shop_Button");
    EXPECT_FALSE(shop->activeSelf());
    EXPECT_FALSE(game::Lower_Panel::Of(world())->isLowerPanelEnabled);
    // The feature waits in the ready list, not in unlockedFeatures, until Unlock handles it.
    save->readyToUnlockedFeatures = {"iap"};
    controller.Unlock();
    d.Seconds(1);
    EXPECT_TRUE(shop->activeSelf());
    EXPECT_TRUE(game::Lower_Panel::Of(world())->isLowerPanelEnabled);
    EXPECT_NEAR(BarY("Lower_Bar"), 0, 1);
}

// Both the bar and the arrow hanging under it toggle the additional part; the part's counters
// show the saved amounts from the start (they once read 0 after every restart).
TEST_F(HudScenario, ATapOnTheBarOrItsArrowOpensTheAdditionalCurrenciesWithTheirSavedAmounts) {
    save->isShowUpperPanelFirstTime = 1;
    // Stored before onInit, so the counters must pick up existing amounts without seeing a change.
    inventory().StoreResourcesInStorage(25, Currency_Type::Wood);
    inventory().StoreResourcesInStorage(3, Currency_Type::Key);
    game::World_Controller::onInit.Invoke();
    game::Lower_Panel::Of(world())->ShowMenuBar(game::Lower_Panel::PanelControl::Both);
    d.Seconds(1);
    eng::Entity* extra = Find("Upper_Bar/Resource_Bar/Additional");
    EXPECT_FALSE(extra->activeSelf());
    eng::Entity* bar = Find("Upper_Bar/Resource_Bar");
    eng::Entity* arrow = Find("Upper_Bar/Resource_Bar/Dropdown_Closed");
    ASSERT_TRUE(arrow && arrow->activeInHierarchy());
    const eng::Rect below = arrow->GetComponent<eng::UIRect>()->screenRect();
    const eng::Rect barRect = bar->GetComponent<eng::UIRect>()->screenRect();
    ASSERT_LT(below.y, barRect.y) << "the tab hangs under the bar";
    // Screen y grows upwards, so the midpoint of the two lower edges lies below the bar but on the
    // arrow: edges at 800 and 840 give 820.
    d.Tap({below.center().x, (below.y + barRect.y) / 2});  // on the part under the bar
    ASSERT_TRUE(extra->activeSelf());
    EXPECT_FLOAT_EQ(bar->GetComponent<eng::UIRect>()->size().y, 250);
    auto number = [&](const char* cell) {
        return Find(std::string("Upper_Bar/Resource_Bar/Additional/") + cell + "/Pill/Number")
            ->GetComponent<eng::Text>()
            ->text;
    };
    EXPECT_EQ(number("Wood"), "25");
    EXPECT_EQ(number("Key"), "3");
    // The rectangle is read again because opening changed the bar's height, which leaves barRect
    // out of date.
    d.Tap(bar->GetComponent<eng::UIRect>()->screenRect().center());
    EXPECT_FALSE(extra->activeSelf());
    EXPECT_TRUE(arrow->activeSelf());
}

}  // namespace
