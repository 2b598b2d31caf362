// The road of one order through the real play scene on world 1: the King hires a woodcutter into
// a new group, the group is ordered to cut the tree nearest the King, the wood reaches the floor
// at the unload place, the job ends, and a tap on the King moves the floor into storage.
#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "game/foundation/save.h"
#include "game/units/king.h"
#include "game/units/request_orders.h"
#include "game/units/worker.h"
#include "game/world/object_resources.h"
#include "scenario/play_run.h"
#include "support/orders.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

namespace {

using game::Currency_Type;
using game::Worker_Group_Type;
using testing_support::Play_Run;

class CutAndStoreTest : public ::testing::Test {
protected:
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
};

TEST_F(CutAndStoreTest, OrderAGroupToCutTheWoodReachesTheFloorAndAKingTapStoresIt) {
    Play_Run run;
    ASSERT_TRUE(run.UntilReady());
    run.driver.Frames(3);
    game::King* king = game::King::Of(run.world());
    ASSERT_NE(king, nullptr);
    game::Inventory& purse = run.save().GetWorldData()->inventory;
    const int storedBefore = purse.wood_Inventory.m_StorageAmount();

    // A bought worker: a new game's village may have no house yet to make room.
    game::Worker* worker = king->AddWorker(Worker_Group_Type::Woodcutter, king->transform().position(),
                                           nullptr, {.isIAPBought = true});
    ASSERT_NE(worker, nullptr);
    game::Worker_Group* group = worker->m_WorkerGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->WorkerCount(), 1);

    game::Object_Resources* tree = king->GetNearestResource(Worker_Group_Type::Woodcutter, {});
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(tree->m_IsAlive());
    const game::Resource_List targets{eng::Ref<game::Object_Resources>(tree)};
    game::Request_Orders::onOrderOnResources.Invoke(testing_support::OrderOn(group, targets));
    EXPECT_FALSE(group->m_IsJobDone());
    EXPECT_TRUE(tree->m_IsMarked());

    // Five game minutes is far more than one tree and its loads take.
    int floorSeen = 0;
    for (int second = 0; second < 300 && !(group->m_IsJobDone() && !tree->m_IsAlive()); ++second) {
        run.driver.Seconds(1);
        floorSeen = std::max(floorSeen, purse.GetOnTheFloorResourceType(Currency_Type::Wood));
    }
    EXPECT_FALSE(tree->m_IsAlive());
    EXPECT_TRUE(group->m_IsJobDone());
    EXPECT_FALSE(tree->m_IsMarked());
    const int onFloor = purse.GetOnTheFloorResourceType(Currency_Type::Wood);
    EXPECT_GT(floorSeen, 0);

    run.driver.world().Service<eng::Physics>().SyncTransforms();
    ASSERT_TRUE(run.driver.TapObject(king->entity()));
    run.driver.Seconds(1);
    EXPECT_EQ(purse.GetOnTheFloorResourceType(Currency_Type::Wood), 0);
    EXPECT_GE(purse.wood_Inventory.m_StorageAmount(), storedBefore + onFloor);
    EXPECT_GT(purse.wood_Inventory.m_StorageAmount(), storedBefore);
}

}  // namespace
