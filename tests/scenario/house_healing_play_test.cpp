// A house finished in a play run: it announces its healing queue, the King offers it to the
// hurt, and a knocked-out worker assigned to it walks in, sleeps through the round (its time
// saved as it runs) and comes out healed; one knocked out with a load is dealt its heal and
// puts the load down at the King.
#include <gtest/gtest.h>

#include "game/foundation/save.h"
#include "game/units/groups/worker_group.h"
#include "game/units/house_queue.h"
#include "game/units/house_queue_registry.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/units/worker_hurt.h"
#include "game/world/building_built.h"
#include "game/world/object_resources.h"
#include "scenario/play_run.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

using testing_support::Play_Run;

namespace {

class HouseHealingPlayTest : public ::testing::Test {
protected:
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
};

game::Object_Resources* FirstHouse(eng::World& world) {
    for (auto* n : world.FindAll<game::Object_Resources>(true))
        if (n->m_ObjectResourcesData() && n->m_ObjectResourcesData()->uid == "House") return n;
    return nullptr;
}

// The first house of the layout, built in a second of play.
void BuildHouse(Play_Run& run, game::Object_Resources& house) {
    run.save().GetWorldData()->building_Inventory.StoreBuildingCost(house.m_UID(), "wood", 10, 1, 1);
    auto* built = house.entity().GetComponent<game::Building_Built>();
    built->SetupTimer(1, 1);
    built->StartTime(nullptr);
    run.driver.Seconds(1.5);
}

TEST_F(HouseHealingPlayTest, AHouseBuiltInPlayTakesAHurtWorkerInAndHealsIt) {
    Play_Run run;
    run.session->design->game_Database->stamina_List.restTimeSmallHouseLv1 = 0.1f;  // a short round
    ASSERT_TRUE(run.UntilReady());
    game::Object_Resources* house = FirstHouse(run.driver.world());
    ASSERT_NE(house, nullptr);
    game::House_Queue* queue = game::House_Queue::Of(*house);
    ASSERT_NE(queue, nullptr);  // every house site has its queue before it is built
    ASSERT_NE(queue->infrontOfBuilding, nullptr);
    ASSERT_NE(queue->house_Queue_Position, nullptr);
    EXPECT_FALSE(queue->house_Queue_Position->actionPositions.empty());
    game::King* king = game::King::Of(run.world());
    ASSERT_NE(king, nullptr);
    EXPECT_EQ(king->GetNearestHouse({}, {}, false, false, game::Object_Resources_Data::ObjectSize::Small), nullptr);

    int announced = 0;
    game::House_Queue::onAddInitialize.Add([&](game::House_Queue* q) { announced += q == queue; });
    BuildHouse(run, *house);
    ASSERT_FALSE(house->m_IsAlive());
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(king->GetNearestHouse({}, {}, false, false, game::Object_Resources_Data::ObjectSize::Small), house);
    EXPECT_TRUE(king->IsHadAvailableHouse(false, false, game::Object_Resources_Data::ObjectSize::Small));

    game::Worker* worker = king->AddWorker(game::Worker_Group_Type::Woodcutter, king->transform().position(),
                                           nullptr, {.isIAPBought = true});
    ASSERT_NE(worker, nullptr);
    worker->m_WorkerHurt()->TakeDamage(nullptr, 9999);
    ASSERT_TRUE(worker->m_SaveData().isHurt);
    // The heal assignment hands the house its hurt worker (the group's side does this in play).
    if (!game::House_Queue_Registry::Of(worker->world()).IsAlreadyAssignToHouseQueue(worker)) queue->Add({worker});
    ASSERT_TRUE(queue->IsAssigned(worker));

    const std::string uid = worker->m_SaveData().uid;
    auto record = [&] { return run.save().GetWorldData()->save_Workers.Find(uid); };
    ASSERT_NE(record(), nullptr);
    for (int i = 0; i < 60 * 60 && !queue->isUsing; ++i) run.driver.Frames(1);
    ASSERT_TRUE(queue->isUsing);
    EXPECT_TRUE(queue->IsInside(worker));
    EXPECT_GT(queue->m_Timer(), 0);
    run.driver.Seconds(1);
    EXPECT_NEAR(record()->healTimer, queue->m_Timer(), 0.1);  // the stay's time is saved as it runs

    for (int i = 0; i < 60 * 120 && queue->isUsing; ++i) run.driver.Frames(1);
    EXPECT_FALSE(queue->isUsing);
    EXPECT_FALSE(worker->m_WorkerHurt()->IsHurted());
    EXPECT_FALSE(record()->isHurt);
    EXPECT_FLOAT_EQ(record()->healTimer, 0);
    EXPECT_FALSE(queue->IsAssigned(worker));
}

// Knocked out on its way home with a load, a worker keeps the load while it lies there; its
// temporary group is still dealt its heal under automatic ordering, and once healed the worker
// carries the load to the King rather than holding it until the next start.
TEST_F(HouseHealingPlayTest, AWorkerKnockedOutWithALoadIsHealedAndPutsTheLoadDownAtTheKing) {
    Play_Run run(std::nullopt, Play_Run::Drawing::Undrawn, false, true);
    run.session->design->game_Database->stamina_List.restTimeSmallHouseLv1 = 0.1f;
    ASSERT_TRUE(run.UntilReady());
    game::Object_Resources* house = FirstHouse(run.driver.world());
    ASSERT_NE(house, nullptr);
    BuildHouse(run, *house);
    ASSERT_FALSE(house->m_IsAlive());
    game::Inventory& stock = run.save().GetWorldData()->inventory;
    stock.StoreResourcesInStorage(200, game::Currency_Type::Food);  // the heal's price

    game::King* king = game::King::Of(run.world());
    game::Worker* worker = king->AddWorker(game::Worker_Group_Type::Woodcutter, king->transform().position(),
                                           nullptr, {.isIAPBought = true});
    ASSERT_NE(worker, nullptr);
    const int woodBefore = stock.GetStorageAmount(game::Currency_Type::Wood) +
                           stock.wood_Inventory.m_OnTheFloorAmount();
    worker->m_ObjectInventory().StoreResource(3, game::Currency_Type::Wood);
    worker->lastDropType = game::Drop_Type::wood;
    worker->m_WorkerHurt()->TakeDamage(nullptr, 9999);
    ASSERT_TRUE(worker->m_WorkerHurt()->IsHurted());
    EXPECT_EQ(worker->m_ObjectInventory().currentResources, 3) << "the load stays with the knocked-out worker";

    const auto wood = [&] {
        return stock.GetStorageAmount(game::Currency_Type::Wood) + stock.wood_Inventory.m_OnTheFloorAmount();
    };
    for (int i = 0; i < 60 * 300 && (worker->m_WorkerHurt()->IsHurted() || wood() < woodBefore + 3); ++i)
        run.driver.Frames(1);
    EXPECT_FALSE(worker->m_WorkerHurt()->IsHurted()) << "its heal was dealt and taken";
    EXPECT_EQ(worker->m_ObjectInventory().currentResources, 0);
    EXPECT_EQ(wood(), woodBefore + 3) << "the load reached the King once";
}

// Healed where it lay while its group waited on the heal, a worker that still holds its load puts
// it down at the King before it walks home: holding it, it never stands idle, and its group would
// wait for it for ever.
TEST_F(HouseHealingPlayTest, AWorkerHealedWithALoadPutsItDownAndItsGroupIsReadyAgain) {
    Play_Run run;
    ASSERT_TRUE(run.UntilReady());
    game::King* king = game::King::Of(run.world());
    game::Worker* worker = king->AddWorker(game::Worker_Group_Type::Woodcutter, king->transform().position(),
                                           nullptr, {.isIAPBought = true});
    ASSERT_NE(worker, nullptr);
    run.driver.Seconds(5);  // home at the King
    game::Inventory& stock = run.save().GetWorldData()->inventory;
    const auto wood = [&] {
        return stock.GetStorageAmount(game::Currency_Type::Wood) + stock.wood_Inventory.m_OnTheFloorAmount();
    };
    const int woodBefore = wood();
    worker->m_ObjectInventory().StoreResource(3, game::Currency_Type::Wood);
    worker->lastDropType = game::Drop_Type::wood;
    worker->m_WorkerHurt()->TakeDamage(nullptr, 9999);
    ASSERT_TRUE(worker->m_WorkerHurt()->IsHurted());
    game::Worker_Group* group = worker->m_WorkerGroup();  // the group it lies in
    ASSERT_NE(group, nullptr);
    group->isHealing = true;  // its heal was dealt
    worker->m_WorkerHurt()->Heal();
    for (int i = 0; i < 60 * 60 && !(wood() == woodBefore + 3 && group->IsAllWorkersIdle()); ++i) run.driver.Frames(1);
    EXPECT_EQ(worker->m_ObjectInventory().currentResources, 0);
    EXPECT_EQ(wood(), woodBefore + 3) << "the load reached the King once";
    EXPECT_TRUE(group->IsAllWorkersIdle()) << "home and idle, its group can be dealt again";
}

}  // namespace
