// The debug panel's cheats in the real play scene, each from its button: workers hired past the
// groups' capacity, the King's floor filled and emptied with the piles that show it, stumps
// cleaned, every tree, rock and bush felled (spread over the design's time, or at once with the
// left Shift key held and quiet), every clear site built with its record, the sites' land
// cleared, the next daily unlock, every world opened, an hour of away income, each visitor brought
// at once (one of a kind however often tapped) and hires that count.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "game/debug/debugger_panel.h"
#include "game/foundation/debugger.h"
#include "game/foundation/save.h"
#include "game/foundation/time_stamp.h"
#include "game/foundation/unlock_list.h"
#include "game/units/king.h"
#include "game/units/king_worker_holders.h"
#include "game/visitors/iap_panel.h"
#include "game/visitors/passive_income_panel.h"
#include "game/visitors/review_man_controller.h"
#include "game/world/object_resources.h"
#include "game/world/object_resources_clean_detector.h"
#include "scenario/debug_panel_run.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

namespace {

using game::Currency_Type;
using game::Debugger;
using game::Debugger_Panel;
using game::Object_Resources;
using game::Worker_Group_Type;
using testing_support::Debug_Panel_Run;

bool IsCutter(const Object_Resources& n) {
    const Worker_Group_Type t = n.m_WorkerGroupType();
    return t == Worker_Group_Type::Harvester || t == Worker_Group_Type::Miner ||
           t == Worker_Group_Type::Woodcutter;
}

// The nodes the felling cheat works on.
std::vector<Object_Resources*> Fellable(eng::World& world) {
    std::vector<Object_Resources*> out;
    for (Object_Resources* n : world.FindAll<Object_Resources>())
        if (IsCutter(*n) && !n->m_IsCannotBeAttack() && !n->HasPortal() && !n->HasTreasureHole())
            out.push_back(n);
    return out;
}

std::vector<Object_Resources*> Sites(eng::World& world) {
    std::vector<Object_Resources*> out;
    game::King* king = game::King::Of(world);
    for (const auto* list : {&king->buildings, &king->farmBuildings})
        for (const auto& ref : *list)
            if (ref) out.push_back(ref.get());
    return out;
}

bool IsLandClear(const Object_Resources& site) {
    const auto* d = site.entity().GetComponent<game::Object_Resources_Clean_Detector>();
    return d && d->m_IsCleaned();
}

class DebugCheatsPlayTest : public ::testing::Test {
  protected:
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
    Debug_Panel_Run run;
    Debugger_Panel& p = run.Unfolded();

    game::Save_Data& World() { return *run.save().GetWorldData(); }
    int Floor(Currency_Type c) { return World().inventory.GetOnTheFloorResourceType(c); }
    // A timed cheat of that many steps has run: its spread time, and at most one step a frame.
    void UntilDone(std::size_t steps) {
        run.driver.Seconds(run.settings().cheatDeadAllInTimer + static_cast<double>(steps) / 60 + 0.5);
    }
};

TEST_F(DebugCheatsPlayTest, EachWorkerButtonHiresOneOfItsClassPastTheCapacity) {
    const std::vector<std::pair<eng::Ref<eng::Button>, Worker_Group_Type>> buttons = {
        {p.btnSpawnHarvester, Worker_Group_Type::Harvester},
        {p.btnSpawnMiner, Worker_Group_Type::Miner},
        {p.btnSpawnWoodcutter, Worker_Group_Type::Woodcutter},
        {p.btnSpawnBuilder, Worker_Group_Type::Builder},
        {p.btnSpawnFarmer, Worker_Group_Type::Farmer},
        {p.btnSpawnHunter, Worker_Group_Type::Hunter}};
    for (int round = 0; round < 2; ++round)
        for (const auto& [button, type] : buttons) {
            SCOPED_TRACE(std::string(game::NameOf(type)));
            const int before = World().save_Workers.GetWorkerCountByType(type, false);
            run.Tap(button);
            EXPECT_EQ(World().save_Workers.GetWorkerCountByType(type, false), before + 1);
        }
    EXPECT_TRUE(log.Contains("Debugger >> CheatAddWorkerNow >> group: Harvester"));
}

TEST_F(DebugCheatsPlayTest, TheFloorButtonsFillAndEmptyTheFloorAndItsPiles) {
    struct Case {
        const char* name;
        eng::Ref<eng::Button> button;
        int floorStep;            // on each of marble, food, gem, stone and wood
        int foodPile, otherPile;  // growth of carrot, meat, tomato and of stone, wood, copper
    };
    const Currency_Type floors[] = {Currency_Type::Marble, Currency_Type::Food, Currency_Type::Gem,
                                    Currency_Type::Stone, Currency_Type::Wood};
    for (const Case& c : {Case{"+50", p.btnAdd50FloorResources, 50, 16, 50},
                          Case{"+10", p.btnAddFloorResources, 10, 3, 10}}) {
        SCOPED_TRACE(c.name);
        std::vector<int> before;
        for (Currency_Type f : floors) before.push_back(Floor(f));
        const game::Save_Piles piles = World().save_Piles;
        run.Tap(c.button);
        for (std::size_t i = 0; i < std::size(floors); ++i)
            EXPECT_EQ(Floor(floors[i]), before[i] + c.floorStep);
        const game::Save_Piles& now = World().save_Piles;
        EXPECT_EQ(now.carrot, piles.carrot + c.foodPile);
        EXPECT_EQ(now.meat, piles.meat + c.foodPile);
        EXPECT_EQ(now.tomato, piles.tomato + c.foodPile);
        EXPECT_EQ(now.stone, piles.stone + c.otherPile);
        EXPECT_EQ(now.wood, piles.wood + c.otherPile);
        EXPECT_EQ(now.copper, piles.copper + c.otherPile);
    }

    game::Inventory& inv = World().inventory;
    inv.food_Inventory.onTheFloorAmount = 25;
    inv.stone_Inventory.onTheFloorAmount = 4;  // clamped at 0
    inv.wood_Inventory.onTheFloorAmount = 30;
    inv.copper_Inventory.onTheFloorAmount = 12;
    run.Tap(p.btnDelFloorResources);
    EXPECT_EQ(Floor(Currency_Type::Food), 15);
    EXPECT_EQ(Floor(Currency_Type::Stone), 0);
    const game::Save_Piles& piles = World().save_Piles;
    EXPECT_EQ(piles.carrot, 5);
    EXPECT_EQ(piles.meat, 5);
    EXPECT_EQ(piles.tomato, 5);
    EXPECT_EQ(piles.stone, 0);
    EXPECT_EQ(piles.wood, 20);
    EXPECT_EQ(piles.copper, 2);
}

TEST_F(DebugCheatsPlayTest, FellingIsSpreadOverTheDesignTimeAndTheStumpButtonCleansWhatIsFelled) {
    std::vector<Object_Resources*> nodes = Fellable(run.driver.world());
    ASSERT_GT(nodes.size(), 3u);
    run.Tap(p.btnAllTreesRocksFruitsDead);
    int felled = 0;
    for (Object_Resources* n : nodes) felled += n->m_IsAlive() ? 0 : 1;
    EXPECT_LT(felled, static_cast<int>(nodes.size()));  // not all at once
    UntilDone(nodes.size());
    EXPECT_TRUE(log.Contains("Done kill all resources"));
    for (Object_Resources* n : nodes) {
        EXPECT_FALSE(n->m_IsAlive()) << n->m_UID();
        const auto* record = World().save_Damaged_Resources.GetData(n->m_UID());
        ASSERT_NE(record, nullptr) << n->m_UID();
        EXPECT_GE(record->damage, n->m_MaxHp());
    }

    std::vector<Object_Resources*> stumps;
    for (Object_Resources* n : nodes)
        if (!n->m_IsClean()) stumps.push_back(n);
    ASSERT_FALSE(stumps.empty());
    run.Tap(p.btnCleanStumpAllResources);
    for (Object_Resources* n : stumps) EXPECT_TRUE(n->m_IsClean()) << n->m_UID();
    EXPECT_FALSE(Debugger::isCheatFastKillingResource.get());
}

TEST_F(DebugCheatsPlayTest, HoldingLeftShiftFellsEverythingInOneFrameWithTheSoundsQuiet) {
    std::vector<Object_Resources*> nodes = Fellable(run.driver.world());
    ASSERT_FALSE(nodes.empty());
    std::vector<bool> quiet;
    Object_Resources::onDead.Add(
        [&](Object_Resources*) { quiet.push_back(Debugger::isCheatFastKillingResource.get()); });
    run.driver.world().Service<eng::Input>().SetLeftShift(true);
    run.Tap(p.btnAllTreesRocksFruitsDead);
    run.driver.world().Service<eng::Input>().SetLeftShift(false);
    for (Object_Resources* n : nodes) EXPECT_FALSE(n->m_IsAlive()) << n->m_UID();
    EXPECT_TRUE(log.Contains("Done kill all resources"));
    EXPECT_FALSE(quiet.empty());
    for (bool q : quiet) EXPECT_TRUE(q);
    EXPECT_FALSE(Debugger::isCheatFastKillingResource.get());
}

TEST_F(DebugCheatsPlayTest, TheSiteCheatsClearTheLandAndBuildEveryClearSiteWithItsRecord) {
    std::vector<Object_Resources*> sites = Sites(run.world());
    ASSERT_FALSE(sites.empty());
    std::size_t stumps = 0;
    for (Object_Resources* s : sites)
        if (const auto* d = s->entity().GetComponent<game::Object_Resources_Clean_Detector>())
            stumps += d->GetAllStumpRemaining().size();
    run.Tap(p.btnDestoryResourcesOnBuilding);
    UntilDone(stumps);
    for (Object_Resources* s : sites) {
        const auto* d = s->entity().GetComponent<game::Object_Resources_Clean_Detector>();
        ASSERT_NE(d, nullptr);
        for (game::Site_Node* n : d->GetAllStumpRemaining()) EXPECT_FALSE(n->m_IsAlive()) << n->m_UID();
    }
    run.Tap(p.btnCleanStumpAllResources);
    run.driver.Frames(3);

    std::vector<Object_Resources*> clear;
    for (Object_Resources* s : sites)
        if (s->m_IsAlive() && IsLandClear(*s)) clear.push_back(s);
    ASSERT_FALSE(clear.empty());
    run.Tap(p.btnBuildAll);
    run.Tap(p.btnBuildAll);  // a second tap starts the run over; built sites are passed over
    UntilDone(sites.size());
    EXPECT_TRUE(log.Contains("Debug_Controller >> CheatBuildAll"));
    // Each site built counts once by its kind, the second tap's restart included.
    const game::Build_Order_Inventory& order = World().build_Order_Inventory;
    EXPECT_EQ(order.houseBuiltCount + order.farmBuiltCount + order.decorationBuiltCount,
              static_cast<int>(clear.size()));
    EXPECT_GT(order.houseBuiltCount, 0);
    for (Object_Resources* s : clear) {
        EXPECT_FALSE(s->m_IsAlive()) << s->m_UID();
        const auto* record = World().building_Inventory.GetData(s->m_UID());
        ASSERT_NE(record, nullptr) << s->m_UID();
        EXPECT_EQ(record->currencyType, "wood");
    }
}

TEST_F(DebugCheatsPlayTest, TheNextDayOnADayWithNothingDueOnlyCountsTheDayAndFoldsThePanel) {
    const int day = run.save().dayStackForDaily;
    const std::vector<std::string> ready = run.save().readyToUnlockedFeatures;
    run.Tap(p.btnNextDailymanUnlock);
    EXPECT_EQ(run.save().dayStackForDaily, day + 1);
    EXPECT_EQ(run.save().readyToUnlockedFeatures, ready);
    EXPECT_FALSE(p.objDebugPanel->activeSelf());
}

TEST_F(DebugCheatsPlayTest, AllWorldsSetTheTokensTo99EvenFromMore) {
    run.save().portalToken = 150;
    run.Tap(p.btnUnlockAllWorld);
    EXPECT_EQ(run.save().portalToken, 99);
    EXPECT_TRUE(run.save().isPortalLowerPanelUnlock);
}

TEST_F(DebugCheatsPlayTest, TheAwayIncomeButtonPaysAnHourAway) {
    run.Tap(p.btnSpawnWoodcutter);
    run.Tap(p.btnSpawnWoodcutter);
    const int woodcutters = World().save_Workers.GetWorkerCountByType(Worker_Group_Type::Woodcutter, false);
    const std::int64_t before = game::NowUnixSeconds();
    run.Tap(p.btnOpenPassiveIncomePanel);
    const game::Passive_Income_Panel* income = game::Passive_Income_Panel::Of(run.world());
    ASSERT_NE(income, nullptr);
    EXPECT_EQ(income->offlineSecond, 3600);
    EXPECT_EQ(income->woodReward, game::Passive_Income_Panel::Reward(3600, woodcutters));
    EXPECT_TRUE(income->isShowPile());
    const auto unfocused = game::ParseStamp(run.save().save_Time_Inventory.dtOnUnfocusGame);
    ASSERT_TRUE(unfocused);
    EXPECT_NEAR(static_cast<double>(before - *unfocused), 3600, 2);
}

TEST_F(DebugCheatsPlayTest, EachVisitorButtonBringsOneVisitorOfItsKind) {
    game::King* king = game::King::Of(run.world());
    ASSERT_NE(king, nullptr);
    struct Case {
        const char* name;
        eng::Ref<eng::Button> button;
        std::function<std::size_t()> here;  // how many of his kind are in the village
    };
    const Case cases[] = {
        {"speed wise man", p.btnBringWisemanSpeed,
         [&] { return king->king_Wiseman_Worker_Holder->wisemans.size(); }},
        {"merchant", p.btnBringMerchant,
         [&] { return static_cast<std::size_t>(king->GetCurrentMerchantWorkersCount()); }},
        {"reviewer", p.btnBringReviewer, [&] { return game::ReviewManController::Of(run.world())->reviewMans.size(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.here(), 0u);
        run.Tap(c.button);
        run.driver.Frames(3);
        EXPECT_EQ(c.here(), 1u);
        run.Tap(c.button);  // a second one waits until the first has gone
        run.driver.Frames(3);
        EXPECT_EQ(c.here(), 1u);
    }
}

TEST_F(DebugCheatsPlayTest, TheShopButtonOpensTheShop) {
    run.Tap(p.btnOpenShop);
    run.driver.Frames(3);
    const game::IAP_Panel* shop = game::IAP_Panel::Of(run.world());
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->entity().activeInHierarchy());
}

TEST_F(DebugCheatsPlayTest, TheExplorationButtonUnlocksTheExplorerMuseumAndDungeonsDaysApart) {
    using U = game::Unlock_List::Unlock_Type;
    const std::vector<std::string> wanted = {"explorer", "museum", "dungeon"};
    // The run switched the daily unlocks off; these rows are used as shipped.
    for (game::Unlock_List::Data& row : run.session->design->game_Database->unlock_List.datas)
        row.isUse = std::find(wanted.begin(), wanted.end(), row.unlockFeature) != wanted.end();
    run.Tap(p.btnUnlockExploration);
    const game::Unlock_List* list = game::Scriptable_Object_Holder::Get()->m_UnlockList();
    for (U type : {U::explorer, U::museum, U::dungeon})
        EXPECT_TRUE(game::Unlock_List::IsUnlocked(run.save().unlockedFeatures, list, type))
            << game::Unlock_List::NameOf(type);
    EXPECT_TRUE(log.Contains("Debugger >> CheatUnlockExploration"));
}

TEST_F(DebugCheatsPlayTest, TheCountedHiresJoinPastTheCapacityAndCountUnlikeTheExtras) {
    game::Save_Workers& workers = World().save_Workers;
    const int counted = workers.GetWorkerCount();
    run.Tap(p.btnSpawnWoodcutter);  // an extra: not counted
    EXPECT_EQ(workers.GetWorkerCount(), counted);
    run.Tap(p.btnHireCountedWorkers);
    run.Tap(p.btnHireCountedWorkers);  // the second ten are past any early capacity
    EXPECT_EQ(workers.GetWorkerCount(), counted + 2 * Debugger_Panel::kCountedHires);
    for (Worker_Group_Type t : {Worker_Group_Type::Woodcutter, Worker_Group_Type::Hunter})
        EXPECT_GT(workers.GetWorkerCountByType(t, true), 0) << game::NameOf(t);
}

}  // namespace
