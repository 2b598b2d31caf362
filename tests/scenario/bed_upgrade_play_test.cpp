// Bed upgrades in the real play scene: a built house offers them under a bubble, a tap opens the
// panel, accepting pays the gems and a free builder walks to the house and works there for the
// upgrade time, and the house gets its bed. A running upgrade is saved, and after a restart it
// resumes with the same builder, less the time away. A saved upgrade whose builder is gone goes
// to the next free builder, its gems kept. A busy builder is pointed at; a finished upgrade takes
// part of the longest line at another house.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/platform/json.h"
#include "game/foundation/game_database.h"
#include "game/foundation/save.h"
#include "game/foundation/tutorial_state.h"
#include "game/presentation/camera_follow_target.h"
#include "game/presentation/camera_lerp_to_target.h"
#include "game/presentation/not_enough_cost.h"
#include "game/presentation/not_enough_cost_hint.h"
#include "game/presentation/tap_blocker.h"
#include "game/requests/bed_upgrade_action.h"
#include "game/requests/house_healing_upgrade_panel.h"
#include "game/requests/request_panel.h"
#include "game/units/house_queue.h"
#include "game/units/house_queue_upgrade.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/units/worker_hurt.h"
#include "game/world/building_built.h"
#include "game/world/house_healing_upgrade.h"
#include "game/world/object_resources.h"
#include "scenario/play_run.h"
#include "support/log_capture.h"
#include "support/save_records.h"
#include "support/temp_data_folder.h"

namespace {

using game::House_Healing_Upgrade;
using game::House_Healing_Upgrade_Panel;
using game::House_Queue_Upgrade;
using game::Worker_Group_Type;
using testing_support::Play_Run;

constexpr float kUpgradeSeconds = 120;  // the house's build time, which each bed upgrade takes
constexpr int kGems = 100;

class BedUpgradePlayTest : public ::testing::Test {
protected:
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;

    // The world's houses, nearest the King first.
    static std::vector<House_Healing_Upgrade*> Houses(eng::World& world) {
        std::vector<House_Healing_Upgrade*> out = world.FindAll<House_Healing_Upgrade>(true);
        std::sort(out.begin(), out.end(), [](House_Healing_Upgrade* a, House_Healing_Upgrade* b) {
            return eng::Vec3::Distance({}, a->transform().position()) < eng::Vec3::Distance({}, b->transform().position());
        });
        return out;
    }
    static game::Object_Resources& Node(House_Healing_Upgrade& house) {
        return *dynamic_cast<game::Object_Resources*>(house.objectResources.get());
    }
    static House_Queue_Upgrade& Queue(House_Healing_Upgrade& house) { return *House_Queue_Upgrade::Of(Node(house)); }

    // Builds the house at once (a construction of one second).
    static void Build(Play_Run& run, House_Healing_Upgrade& house, int id, float upgradeSeconds = kUpgradeSeconds) {
        game::Object_Resources& node = Node(house);
        run.save().GetWorldData()->building_Inventory.StoreBuildingCost(node.m_UID(), "wood", 10, upgradeSeconds, id);
        auto* built = node.entity().GetComponent<game::Building_Built>();
        built->SetupTimer(1, 1);
        built->StartTime(nullptr);
        run.driver.Seconds(1.5);
        ASSERT_FALSE(node.m_IsAlive());
    }

    // Hires a builder and waits until his group is free to take a job.
    static game::Worker_Group* HireBuilder(Play_Run& run) {
        game::King* king = game::King::Of(run.world());
        if (!king->AddWorker(Worker_Group_Type::Builder, king->transform().position(), nullptr))
            return nullptr;
        return FreeBuilder(run, 30);
    }
    static game::Worker_Group* FreeBuilder(Play_Run& run, double seconds) {
        for (int i = 0; i < seconds * 10; ++i) {
            if (auto* g = game::King::Of(run.world())
                              ->GetIdleWorkerGroup(Worker_Group_Type::Builder,
                                                   {.noneHurt = true, .staminaLeft = true}))
                return g;
            run.driver.Seconds(0.1);
        }
        return nullptr;
    }

    // The two houses nearest the King built, the nearer first (its first tier's upgrades are
    // free), gems in hand and a free builder.
    static void SetUpVillage(Play_Run& run, House_Healing_Upgrade*& first, House_Healing_Upgrade*& house,
                             float upgradeSeconds = kUpgradeSeconds) {
        ASSERT_TRUE(run.UntilReady());
        std::vector<House_Healing_Upgrade*> houses = Houses(run.driver.world());
        ASSERT_GE(houses.size(), 2u);
        first = houses[0];
        house = houses[1];
        ASSERT_NO_FATAL_FAILURE(Build(run, *first, 1));
        ASSERT_NO_FATAL_FAILURE(Build(run, *house, 2, upgradeSeconds));
        run.save().gem = kGems;
        ASSERT_NE(HireBuilder(run), nullptr);
    }

    // Brings the house into view and taps its bubble's tap target.
    static void TapBubble(Play_Run& run, House_Healing_Upgrade& house) {
        game::Camera_Lerp_To_Target::Of(run.world())->LerpTo(house.transform().position(), 0.1f);
        run.driver.Seconds(0.3);
        run.driver.world().Service<eng::Physics>().SyncTransforms();
        ASSERT_TRUE(run.driver.TapObject(*house.objTapListener));
        run.driver.Frames(1);
    }

    template <class P> static bool Until(Play_Run& run, P pred, double seconds) {
        for (int i = 0; i < seconds * 10 && !pred(); ++i) run.driver.Seconds(0.1);
        return pred();
    }

    static game::Builder_Upgrade_Inventory* Row(game::Save& save, const std::string& house) {
        for (auto& r : save.GetWorldData()->builder_Upgrade_Inventory)
            if (r.resourceUID == house) return &r;
        return nullptr;
    }
};

TEST_F(BedUpgradePlayTest, ABuilderUpgradesTheBedsAndTheUpgradeOutlivesARestart) {
    eng::SysTime quitAt;
    std::string houseUID, builderUID;
    float leftAtQuit = 0;
    int bedsBefore = 0;
    {
        Play_Run run;
        House_Healing_Upgrade *firstHouse = nullptr, *upgraded = nullptr;
        ASSERT_NO_FATAL_FAILURE(SetUpVillage(run, firstHouse, upgraded));
        House_Healing_Upgrade& first = *firstHouse;
        House_Healing_Upgrade& house = *upgraded;
        houseUID = Node(house).m_UID();
        House_Healing_Upgrade_Panel* panel = House_Healing_Upgrade_Panel::Of(house.world());
        ASSERT_NE(panel, nullptr);

        // The first house built has its first tier's upgrades free.
        ASSERT_TRUE(first.objBubble->activeSelf());
        ASSERT_NO_FATAL_FAILURE(TapBubble(run, first));
        ASSERT_TRUE(panel->IsShow());
        EXPECT_TRUE(panel->objFree->activeSelf());
        EXPECT_FALSE(panel->objEnough->activeSelf());
        ASSERT_TRUE(run.driver.TapUI(panel->btnNo->entity()));
        run.driver.Seconds(2);
        EXPECT_FALSE(panel->IsShow());

        // The other one costs the first upgrade's gems.
        ASSERT_TRUE(house.objBubble->activeSelf());
        bedsBefore = house.GetCapacity();
        ASSERT_NO_FATAL_FAILURE(TapBubble(run, house));
        ASSERT_TRUE(panel->IsShow());
        EXPECT_EQ(panel->txtUpgradeTo->text, "<color=#fb8a22>2</color> Minutes");
        EXPECT_EQ(panel->bedCount, std::to_string(bedsBefore + house.GetCapacityPerUpgrade()));
        const int price = run.session->design->game_Database->stamina_List.gemCostToLv2;
        ASSERT_GT(price, 0);
        EXPECT_EQ(panel->txtCosts.front()->text, std::to_string(price));
        ASSERT_TRUE(panel->objEnough->activeSelf());
        ASSERT_TRUE(run.driver.TapUI(panel->btnEnough->entity()));
        EXPECT_EQ(run.save().gem, kGems - price);

        House_Queue_Upgrade& queue = Queue(house);
        EXPECT_TRUE(queue.m_isUpgrading());
        ASSERT_NE(queue.m_Builder(), nullptr);
        builderUID = queue.m_Builder()->saveData.uid;
        EXPECT_FALSE(house.objBubble->activeSelf());
        ASSERT_NE(Row(run.save(), houseUID), nullptr);
        EXPECT_EQ(Row(run.save(), houseUID)->workerUID, builderUID);
        EXPECT_TRUE(House_Queue_Upgrade::IsBuilderUpgradingHouse(queue.m_Builder()));
        ASSERT_TRUE(Until(run, [&] { return queue.isBuilderReach; }, 40)) << "the builder walks to the house";
        EXPECT_LT(eng::Vec3::Distance(queue.m_Builder()->transform().position(), house.transform().position()), 3);
        const float atArrival = queue.m_UpgradeTimer();
        run.driver.Seconds(10);
        EXPECT_NEAR(queue.m_UpgradeTimer(), atArrival - 10, 0.2);
        EXPECT_EQ(house.GetUpgradeCount(), 0);
        run.driver.Quit();
        quitAt = run.driver.clock().UtcNow();
        auto saved = run.driver.ReadSave<game::Save>();
        ASSERT_TRUE(saved);
        const auto& rows = saved->GetWorldData()->builder_Upgrade_Inventory;
        ASSERT_EQ(rows.size(), 1u);
        leftAtQuit = rows.front().upgradeTimer;
        EXPECT_NEAR(leftAtQuit, queue.m_UpgradeTimer(), 0.05);
    }
    Play_Run run(quitAt + std::chrono::seconds(40));
    ASSERT_TRUE(run.UntilReady());
    const std::vector<House_Healing_Upgrade*> houses = Houses(run.driver.world());
    auto found = std::find_if(houses.begin(), houses.end(),
                              [&](House_Healing_Upgrade* h) { return Node(*h).m_UID() == houseUID; });
    ASSERT_NE(found, houses.end());
    House_Healing_Upgrade& house = **found;
    House_Queue_Upgrade& queue = Queue(house);
    EXPECT_TRUE(queue.m_isUpgrading()) << "resumed at world ready";
    ASSERT_NE(queue.m_Builder(), nullptr);
    EXPECT_EQ(queue.m_Builder()->saveData.uid, builderUID);
    EXPECT_NEAR(queue.m_UpgradeTimer(), leftAtQuit - 40, 1);
    ASSERT_TRUE(Until(run, [&] { return house.GetUpgradeCount() == 1; }, leftAtQuit - 40 + 40)) << "finished";
    EXPECT_FALSE(queue.m_isUpgrading());
    EXPECT_EQ(queue.m_Builder(), nullptr);
    EXPECT_EQ(Row(run.save(), houseUID), nullptr);
    EXPECT_EQ(house.GetCapacity(), bedsBefore + house.GetCapacityPerUpgrade());
    EXPECT_GT(house.GetCapacity(), bedsBefore);
    // Offered again for the second upgrade of the tier, at its own price.
    EXPECT_TRUE(house.objBubble->activeSelf());
    EXPECT_FLOAT_EQ(house.GetUpgradeCost(), static_cast<float>(run.session->design->game_Database->stamina_List.gemCostToLv3));
    EXPECT_NE(FreeBuilder(run, 20), nullptr) << "the builder is free again";
}

// A saved upgrade whose builder is no longer there (here: a uid no group has, in a village with
// no builder yet) keeps its paid-for row and its time, offers the house free of charge, and the
// first builder who comes free takes it over and finishes it.
TEST_F(BedUpgradePlayTest, AStaleUpgradeIsTakenOverByTheNextFreeBuilder) {
    eng::SysTime quitAt;
    std::string houseUID;
    {
        Play_Run run;
        ASSERT_TRUE(run.UntilReady());
        House_Healing_Upgrade& house = *Houses(run.driver.world())[1];
        ASSERT_NO_FATAL_FAILURE(Build(run, house, 2));
        houseUID = Node(house).m_UID();
        run.save().GetWorldData()->builder_Upgrade_Inventory.push_back(
            {"WORKER_GONE" + houseUID, "WORKER_GONE", houseUID, 30});
        run.driver.Quit();
        quitAt = run.driver.clock().UtcNow();
    }
    Play_Run run(quitAt + std::chrono::seconds(5));
    ASSERT_TRUE(run.UntilReady());
    const std::vector<House_Healing_Upgrade*> houses = Houses(run.driver.world());
    House_Healing_Upgrade& house = *houses[1];
    ASSERT_EQ(Node(house).m_UID(), houseUID);
    House_Queue_Upgrade& queue = Queue(house);
    run.driver.Seconds(1);
    EXPECT_FALSE(queue.m_isUpgrading()) << "nobody to resume it";
    ASSERT_NE(Row(run.save(), houseUID), nullptr) << "the paid upgrade is kept";
    EXPECT_FLOAT_EQ(Row(run.save(), houseUID)->upgradeTimer, 25);
    EXPECT_FLOAT_EQ(house.GetUpgradeCost(), 0) << "not paid twice";
    EXPECT_FLOAT_EQ(house.GetUpgradeTimer(), 25);
    EXPECT_TRUE(house.objBubble->activeSelf()) << "the house is not blocked";

    // The panel names the beds the house will really have.
    ASSERT_NO_FATAL_FAILURE(TapBubble(run, house));
    House_Healing_Upgrade_Panel* panel = House_Healing_Upgrade_Panel::Of(queue.world());
    ASSERT_TRUE(panel->IsShow());
    EXPECT_EQ(panel->bedCount, std::to_string(house.GetCapacityAfterUpgrade()));
    EXPECT_GT(house.GetCapacityAfterUpgrade(), house.GetCapacity());
    EXPECT_NE(panel->txtsRequestReward->text.find(">" + panel->bedCount + "<"), std::string::npos);
    EXPECT_TRUE(panel->isBuilderNotEnough);
    ASSERT_TRUE(run.driver.TapUI(panel->btnNo->entity()));
    run.driver.Seconds(2);

    game::King* king = game::King::Of(queue.world());
    ASSERT_TRUE(king->AddWorker(Worker_Group_Type::Builder, king->transform().position(), nullptr));
    ASSERT_TRUE(Until(run, [&] { return queue.m_isUpgrading(); }, 30)) << "the new builder takes it";
    ASSERT_NE(queue.m_Builder(), nullptr);
    EXPECT_EQ(Row(run.save(), houseUID)->workerUID, queue.m_Builder()->saveData.uid);
    ASSERT_TRUE(Until(run, [&] { return house.GetUpgradeCount() == 1; }, 70));
    EXPECT_EQ(Row(run.save(), houseUID), nullptr);
}

// With the only builder busy on another house's beds, the panel's not-enough button says so,
// points the camera at the builder (a tight ring while he walks, a wide one once he works) and
// closes; a second press meanwhile does nothing more, and nothing is paid.
TEST_F(BedUpgradePlayTest, ABusyBuilderIsPointedAtAndThePanelCloses) {
    Play_Run run;
    House_Healing_Upgrade *firstHouse = nullptr, *upgraded = nullptr;
    ASSERT_NO_FATAL_FAILURE(SetUpVillage(run, firstHouse, upgraded));
    House_Healing_Upgrade& first = *firstHouse;
    House_Healing_Upgrade& house = *upgraded;
    House_Healing_Upgrade_Panel* panel = House_Healing_Upgrade_Panel::Of(house.world());
    ASSERT_NE(panel, nullptr);
    game::Tutorial_State::isTutorialWorkerOn.get() = true;  // the hint ring shows whatever the camera
    struct Hint {
        eng::Vec3 center;
        float range;
    };
    std::vector<Hint> hints;
    game::Request_Panel::onHintArea.Add([&](eng::Vec3 c, float r, float) { hints.push_back({c, r}); });

    // The builder takes the first house's free upgrade.
    ASSERT_NO_FATAL_FAILURE(TapBubble(run, first));
    ASSERT_TRUE(run.driver.TapUI(panel->btnFree->entity()));
    House_Queue_Upgrade& busy = Queue(first);
    ASSERT_TRUE(busy.m_isUpgrading());
    game::Worker* builder = busy.m_Builder();
    ASSERT_NE(builder, nullptr);
    run.driver.Seconds(2);
    game::Camera_Follow_Target::Of(busy.world())->UnfollowTarget();  // the camera went after the builder

    struct Case {
        const char* name;
        bool arrived;
        float range;
    };
    for (const Case& c : {Case{"on his way", false, 0}, Case{"at work", true, 2}}) {
        SCOPED_TRACE(c.name);
        if (c.arrived) {
            ASSERT_TRUE(Until(run, [&] { return busy.isBuilderReach; }, 40));
        }
        ASSERT_EQ(busy.isBuilderReach, c.arrived);
        ASSERT_NO_FATAL_FAILURE(TapBubble(run, house));
        ASSERT_TRUE(panel->IsShow());
        EXPECT_TRUE(panel->isBuilderNotEnough);
        ASSERT_TRUE(panel->objNotEnough->activeSelf());
        EXPECT_FALSE(panel->objEnough->activeSelf());
        EXPECT_TRUE(panel->objNeedMoreBuilder->activeSelf()) << "the gems are there, the builder is not";
        hints.clear();
        const eng::Vec3 at = builder->transform().position();
        ASSERT_TRUE(run.driver.TapUI(panel->btnNotEnough->entity()));
        EXPECT_EQ(game::Not_Enough_Cost::Of(busy.world())->txtDescription->text, "Builder not free!");
        ASSERT_EQ(hints.size(), 1u);
        EXPECT_LT(eng::Vec3::Distance(hints[0].center, at + eng::Vec3{0, 0, 1}), 0.1f);
        EXPECT_FLOAT_EQ(hints[0].range, c.range);
        EXPECT_EQ(run.save().gem, kGems);
        // A hasty second press answers nothing more, and nothing lies over the screen; the panel
        // is gone.
        ASSERT_TRUE(run.driver.TapUI(panel->btnNotEnough->entity()));
        EXPECT_EQ(hints.size(), 1u);
        EXPECT_FALSE(game::Tap_Blocker::Of(busy.world())->isBlocking());
        run.driver.Seconds(0.7);
        EXPECT_FALSE(panel->IsShow());
    }
    EXPECT_FALSE(Queue(house).m_isUpgrading());
}

// The panel's buttons answer at once: "Later" half a second after the not-enough button's hint
// closes the panel, and the map takes a tap right after; a double tap on the paid button pays
// and orders one upgrade.
TEST_F(BedUpgradePlayTest, ThePanelAnswersAtOnceAndADoubleTapUpgradesOnce) {
    Play_Run run;
    House_Healing_Upgrade *firstHouse = nullptr, *upgraded = nullptr;
    ASSERT_NO_FATAL_FAILURE(SetUpVillage(run, firstHouse, upgraded));
    House_Healing_Upgrade& house = *upgraded;
    House_Healing_Upgrade_Panel* panel = House_Healing_Upgrade_Panel::Of(house.world());
    ASSERT_NE(panel, nullptr);
    const int price = run.session->design->game_Database->stamina_List.gemCostToLv2;
    ASSERT_GT(price, 1);

    run.save().gem = price - 1;
    ASSERT_NO_FATAL_FAILURE(TapBubble(run, house));
    ASSERT_TRUE(panel->IsShow());
    ASSERT_TRUE(panel->objNotEnough->activeSelf());
    ASSERT_TRUE(run.driver.TapUI(panel->btnNotEnough->entity()));
    EXPECT_TRUE(panel->not_Enough_Cost_Hint->obj->activeSelf()) << "the hint says what is missing";
    EXPECT_FALSE(game::Tap_Blocker::Of(house.world())->isBlocking());
    run.driver.Seconds(0.5);
    ASSERT_TRUE(run.driver.TapUI(panel->btnNo->entity()));
    run.driver.Seconds(0.7);
    EXPECT_FALSE(panel->IsShow()) << "Later answered half a second after the hint";
    EXPECT_FALSE(game::Tap_Blocker::Of(house.world())->isBlocking());

    // The bubble takes the next tap at once.
    run.save().gem = kGems;
    ASSERT_NO_FATAL_FAILURE(TapBubble(run, house));
    ASSERT_TRUE(panel->IsShow());
    ASSERT_TRUE(panel->objEnough->activeSelf());
    ASSERT_TRUE(run.driver.TapUI(panel->btnEnough->entity()));
    ASSERT_TRUE(run.driver.TapUI(panel->btnEnough->entity()));
    run.driver.Seconds(1);
    EXPECT_FALSE(panel->IsShow());
    EXPECT_EQ(run.save().gem, kGems - price) << "paid once";
    EXPECT_EQ(run.save().GetWorldData()->builder_Upgrade_Inventory.size(), 1u) << "one upgrade ordered";
    EXPECT_TRUE(Queue(house).m_isUpgrading());
}

// A finished bed upgrade takes part of the longest line at another house: the upgraded house gets
// the last ones waiting outside, nobody already in a bed moves.
TEST_F(BedUpgradePlayTest, AnUpgradedHouseTakesPartOfTheLongestLineElsewhere) {
    Play_Run run;
    game::Stamina_List& stamina = run.session->design->game_Database->stamina_List;
    stamina.restTimeSmallHouseLv1 = 10;  // rounds of minutes: the line is still there at the finish
    stamina.houseMaxQueuing = 10;
    House_Healing_Upgrade *firstHouse = nullptr, *upgraded = nullptr;
    ASSERT_NO_FATAL_FAILURE(SetUpVillage(run, firstHouse, upgraded, 5));
    House_Healing_Upgrade& crowded = *firstHouse;
    House_Healing_Upgrade& house = *upgraded;

    // Five knocked-out woodcutters in the first house's line.
    game::King* king = game::King::Of(house.world());
    std::vector<game::Worker*> hurt;
    for (int i = 0; i < 5; ++i) {
        game::Worker* w = king->AddWorker(Worker_Group_Type::Woodcutter, king->transform().position(),
                                          nullptr, {.isIAPBought = true});
        ASSERT_NE(w, nullptr);
        w->m_WorkerHurt()->TakeDamage(nullptr, 9999);
        ASSERT_TRUE(w->m_IsHurt());
        hurt.push_back(w);
    }
    game::House_Queue& line = *game::House_Queue::Of(&Node(crowded));
    game::House_Queue& beds = *game::House_Queue::Of(&Node(house));
    line.Add(hurt);
    ASSERT_EQ(line.m_UsingWorkers().size(), 5u);
    ASSERT_TRUE(Until(run, [&] { return !line.workersInHouse.empty() && line.isUsing; }, 30)) << "a round runs";
    const std::size_t inside = line.workersInHouse.size();
    ASSERT_GT(line.m_QueuingWorker(), 0);
    EXPECT_TRUE(beds.m_UsingWorkers().empty());

    ASSERT_NO_FATAL_FAILURE(TapBubble(run, house));
    House_Healing_Upgrade_Panel* panel = House_Healing_Upgrade_Panel::Of(beds.world());
    ASSERT_TRUE(panel->IsShow());
    ASSERT_TRUE(panel->objEnough->activeSelf());
    ASSERT_TRUE(run.driver.TapUI(panel->btnEnough->entity()));
    ASSERT_TRUE(Queue(house).m_isUpgrading());
    ASSERT_TRUE(Until(run, [&] { return house.GetUpgradeCount() == 1; }, 60)) << "the upgrade finishes";

    // Half of the five, from the back of the line; those in a bed stay.
    ASSERT_EQ(beds.m_UsingWorkers().size(), 2u);
    EXPECT_EQ(beds.m_UsingWorkers()[0].get(), hurt[4]);
    EXPECT_EQ(beds.m_UsingWorkers()[1].get(), hurt[3]);
    EXPECT_EQ(line.m_UsingWorkers().size(), 3u);
    EXPECT_EQ(line.workersInHouse.size(), inside);
}

// The upgrade as a village action: its quote changes nothing; too few gems (or no builder free)
// are refused with nothing paid; the execute pays the quoted gems and starts the upgrade.
TEST_F(BedUpgradePlayTest, TheQuoteChangesNothingAndTheExecutePaysTheQuotedGemsOrNothing) {
    Play_Run run;
    House_Healing_Upgrade *first = nullptr, *house = nullptr;
    ASSERT_NO_FATAL_FAILURE(SetUpVillage(run, first, house));
    const auto records = [&] { return testing_support::Flatten(eng::json::Write(run.save())); };
    const testing_support::SaveRecords before = records();
    const game::Bed_Upgrade_Quote quote = game::QuoteBedUpgrade(*house, game::Village::Of(run.world()));
    EXPECT_EQ(testing_support::Differences(before, records()), std::vector<std::string>{});
    EXPECT_EQ(quote.cost, run.session->design->game_Database->stamina_List.gemCostToLv2);
    EXPECT_EQ(quote.bedsAfter, house->GetCapacity() + house->GetCapacityPerUpgrade());
    ASSERT_TRUE(quote.CanExecute());

    run.save().gem = quote.cost - 1;
    const game::Bed_Upgrade_Quote shortQuote = game::QuoteBedUpgrade(*house, game::Village::Of(run.world()));
    EXPECT_FALSE(shortQuote.CanExecute());
    EXPECT_EQ(shortQuote.refusal.rfind("Need " + std::to_string(quote.cost) + " ", 0), 0u)
        << shortQuote.refusal;
    const testing_support::SaveRecords unpaid = records();
    EXPECT_FALSE(game::ExecuteBedUpgrade(shortQuote, *house, game::Village::Of(run.world())));
    EXPECT_FALSE(game::ExecuteBedUpgrade(quote, *house, game::Village::Of(run.world())))
        << "storage no longer holds it";
    EXPECT_EQ(testing_support::Differences(unpaid, records()), std::vector<std::string>{});

    run.save().gem = kGems;
    ASSERT_TRUE(game::ExecuteBedUpgrade(quote, *house, game::Village::Of(run.world())));
    EXPECT_EQ(run.save().gem, kGems - quote.cost);
    EXPECT_TRUE(Queue(*house).m_isUpgrading());
    // The one builder is taken now: the next quote is closed and its execute pays nothing.
    const game::Bed_Upgrade_Quote busy = game::QuoteBedUpgrade(*first, game::Village::Of(run.world()));
    EXPECT_FALSE(busy.isOpen);
    EXPECT_EQ(busy.refusal, game::Bed_Upgrade_Quote::kBuilderNotFree);
    EXPECT_FALSE(game::ExecuteBedUpgrade(quote, *first, game::Village::Of(run.world())));
    EXPECT_EQ(run.save().gem, kGems - quote.cost);
}

}  // namespace
