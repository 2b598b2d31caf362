// A worker's road through one tree: to a stand slot, strikes at half of each action time, the
// tree's states and their pickups, the claim, each pickup collected, the walk to the King's
// unload place and the load on the floor there; and the faults that road must survive.
#include <gtest/gtest.h>

#include <vector>

#include "game/foundation/inventory.h"
#include "game/units/worker_hurt.h"
#include "game/world/drop_resources_containers.h"
#include "game/world/object_resources_action_position.h"
#include "game/world/resources_drop.h"
#include "support/log_capture.h"
#include "tests/support/unit_fixture.h"

using namespace game;
using testing_support::Unit_Fixture;

namespace {

class WorkerTest : public Unit_Fixture {
protected:
    void SetUp() override {
        Unit_Fixture::SetUp();
        Tuning().workerMaxInventoryMultiplierWoodcutter = 1;  // every pickup is a full load
    }
    int FloorWood() { return data().inventory.GetOnTheFloorResourceType(Currency_Type::Wood); }
};

TEST_F(WorkerTest, CutsATreeAndDeliversEveryPickupToTheUnloadPlace) {
    Object_Resources* tree = SpawnTree({6, 0, 6});
    Worker& w = MakeWorker({0, 0, 0}, Worker_Group_Type::Woodcutter, &Group());
    std::vector<double> hits;
    tree->onHit.Add([&] { hits.push_back(Now()); });
    bool reached = false;
    w.m_ObjectCommand()->OrderToAction(tree, nullptr);
    auto* slots = tree->entity().GetComponent<Object_Resources_Action_Position>();
    ASSERT_TRUE(Until([&] { return w.m_ObjectState().m_State() == Object_State::State::Action; }, 10));
    reached = true;
    const double arrived = Now();
    EXPECT_FALSE(slots->IsAllPositionUnused());  // it holds a slot while it works
    EXPECT_EQ(w.m_ObjectCommand()->m_ActionPositions(), slots);
    ASSERT_GE(w.m_ObjectCommand()->m_HeldStandPoint(), 0);
    EXPECT_LT(eng::Vec3::Distance(w.transform().position(), slots->StandPointAt(w.m_ObjectCommand()->m_HeldStandPoint())), 0.15f);
    // The action clip is 1 s: the first strike lands halfway through the first cycle.
    ASSERT_TRUE(Until([&] { return !hits.empty(); }, 2));
    EXPECT_NEAR(hits[0] - arrived, 0.5, 2.0 / 60);
    ASSERT_TRUE(Until([&] { return hits.size() >= 2; }, 2));
    EXPECT_NEAR(hits[1] - hits[0], 1.0, 2.0 / 60);
    // The second strike passes a state: its pickup is claimed, collected and carried home.
    ASSERT_TRUE(Until([&] { return FloorWood() >= 1; }, 20));
    EXPECT_EQ(data().save_Piles.wood, 1);
    EXPECT_LT(eng::Vec3::Distance(w.transform().position(), kUnload), design->game_Settings->dropOffDistance + 0.2f);
    // Back to the tree until it is felled; every pickup ends on the floor, none is left lying.
    ASSERT_TRUE(Until([&] { return !tree->m_IsAlive() && w.IsOrderFinished(); }, 60));
    EXPECT_EQ(FloorWood(), 3);
    EXPECT_EQ(data().save_Piles.wood, 3);
    EXPECT_TRUE(data().resources_Drop_Inventory.datas.empty());
    EXPECT_TRUE(w.m_PickUpDatas().empty());
    EXPECT_EQ(w.m_ObjectInventory().currentResources, 0);
    EXPECT_TRUE(reached);
}

TEST_F(WorkerTest, APickupThatOvershootsTheCapacityIsTakenWhole) {
    Tuning().workerMaxInventoryMultiplierWoodcutter = 4.9f;  // capacity 4
    Worker& w = MakeWorker({0, 0, 0}, Worker_Group_Type::Woodcutter, &Group());
    EXPECT_EQ(w.m_ObjectInventory().maxInventory, 4);
    w.m_ObjectInventory().StoreResource(3, Currency_Type::Wood);
    w.m_ObjectInventory().StoreResource(5, Currency_Type::Wood);
    EXPECT_TRUE(w.m_ObjectInventory().IsInventoryFull());
    EXPECT_EQ(w.m_ObjectInventory().Delivery(), 8);
    EXPECT_EQ(w.m_ObjectInventory().Delivery(), 0);
}

TEST_F(WorkerTest, AFarWorkerUnloadsAtTheUnloadPlaceNeverAtTheOrigin) {
    Worker& w = MakeWorker({0, 0, 0}, Worker_Group_Type::Woodcutter, &Group());
    const float dropOff = design->game_Settings->dropOffDistance;
    struct Case {
        eng::Vec3 from;
        float dropOff;
        bool atPlace;  // the place itself, not a point on the way
    } cases[] = {
        {{0, 0, 6}, dropOff, false},          // near: just inside the drop-off distance
        {{0, 0, -6.5f}, dropOff, true},       // already inside: where it stands (checked below)
        {{0, 0, 1000}, dropOff, true},        // beyond about 100 drop-off distances
        {{0, 0, 6}, 0, true},                 // no drop-off distance at all
    };
    for (const Case& c : cases) {
        design->game_Settings->dropOffDistance = c.dropOff;
        w.transform().SetPosition(c.from);
        const eng::Vec3 p = w.GetUnloadTransform();
        if (eng::Vec3::Distance(c.from, kUnload) < c.dropOff) {
            EXPECT_EQ(p, c.from);
        } else if (c.atPlace) {
            EXPECT_EQ(p, kUnload);
        } else {
            EXPECT_LT(eng::Vec3::Distance(p, kUnload), c.dropOff);
            EXPECT_GT(eng::Vec3::Distance(p, kUnload), c.dropOff - 0.5f);
        }
    }
}

TEST_F(WorkerTest, APickupGoneBeforeItIsReachedIsSkipped) {
    Object_Resources* tree = SpawnTree({6, 0, 6});
    Worker& w = MakeWorker({0, 0, 0}, Worker_Group_Type::Woodcutter, &Group());
    tree->Gathering(2, &w);  // one state: one pickup, claimed by the striker
    ASSERT_EQ(w.m_PickUpDatas().size(), 1u);
    const auto record = w.m_PickUpDatas().front();
    ASSERT_TRUE(Drop_Resources_Containers::Of(world())->DeleteDropResource(record.GetDictName()));
    data().resources_Drop_Inventory.Picked(record);
    driver->Frames(2);
    EXPECT_TRUE(w.m_PickUpDatas().empty());
    EXPECT_EQ(w.m_ObjectInventory().currentResources, 0);
    EXPECT_FALSE(w.m_ObjectPlate()->m_IsPlateEnable());
}

TEST_F(WorkerTest, AHandedOverPickupMovesWithItsClaim) {
    Tuning().workerMaxInventoryMultiplierWoodcutter = 10;
    Object_Resources* tree = SpawnTree({6, 0, 6});
    Worker& a = MakeWorker({0, 0, 0}, Worker_Group_Type::Woodcutter, &Group());
    Worker& b = MakeWorker({1, 0, 0}, Worker_Group_Type::Woodcutter, &Group());
    tree->Gathering(6, &a);  // three states: three pickups for a, the nearest begun
    ASSERT_EQ(a.m_PickUpDatas().size(), 3u);
    EXPECT_TRUE(a.HandOverPickUp(b));
    EXPECT_EQ(a.m_PickUpDatas().size(), 2u);
    ASSERT_EQ(b.m_PickUpDatas().size(), 1u);
    int claimedByA = 0, claimedByB = 0;
    for (const auto& r : data().resources_Drop_Inventory.datas) {
        claimedByA += r.m_Worker.get() == &a;
        claimedByB += r.m_Worker.get() == &b;
    }
    EXPECT_EQ(claimedByA, 2);
    EXPECT_EQ(claimedByB, 1);
    EXPECT_FALSE(a.HandOverPickUp(b));  // one not begun is left: a mate is never robbed of its last
    ASSERT_TRUE(Until([&] { return a.m_PickUpDatas().empty() && b.m_PickUpDatas().empty(); }, 30));
    EXPECT_EQ(a.m_ObjectInventory().currentResources + b.m_ObjectInventory().currentResources, 3);
    EXPECT_TRUE(data().resources_Drop_Inventory.datas.empty());
}

// A claimed pickup lands about a second after the strike. A worker stopped, or knocked out, in
// that second must not set off for it once it lands: the stopped one walks where it was sent, the
// knocked-out one stays down, and the claim waits in its queue untouched.
TEST_F(WorkerTest, AStoppedOrKnockedOutWorkerDoesNotGoForAPickupThatLandsLater) {
    constexpr eng::Vec3 kElsewhere{-6, 0, 4};
    struct Case {
        const char* name;
        bool knockOut;
        eng::Vec3 tree;
    } cases[] = {{"stopped then sent elsewhere", false, {6, 0, 6}}, {"knocked out", true, {-6, 0, 10}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object_Resources* tree = SpawnTree(c.tree);
        Worker& w = MakeWorker(c.tree - eng::Vec3{2, 0, 2}, Worker_Group_Type::Woodcutter, &Group());
        tree->Gathering(2, &w);  // one state: one pickup, claimed by the striker, still falling
        ASSERT_EQ(w.m_PickUpDatas().size(), 1u);
        const auto record = w.m_PickUpDatas().front();
        if (c.knockOut) {
            w.m_WorkerHurt()->TakeDamage(nullptr, 9999);
        } else {
            w.StopAllWork();
            w.m_ObjectCommand()->OrderToMove(kElsewhere, nullptr, 0.1f);
        }
        const eng::Vec3 from = w.transform().position();
        driver->Seconds(6);
        EXPECT_EQ(w.m_ObjectInventory().currentResources, 0);
        EXPECT_FALSE(w.m_ObjectPlate()->m_IsPlateEnable());
        ASSERT_EQ(w.m_PickUpDatas().size(), 1u);
        EXPECT_NE(Resources_Drop::Of(record), nullptr);  // still lying where it fell
        if (c.knockOut) EXPECT_LT(eng::Vec3::Distance(w.transform().position(), from), 0.01f);
        else EXPECT_LT(eng::Vec3::Distance(w.transform().position(), kElsewhere), 0.2f);
        // Sent for it again, it collects it: the claim was kept, not lost.
        if (c.knockOut) continue;
        w.WalkToDropItems();
        ASSERT_TRUE(Until([&] { return w.m_PickUpDatas().empty(); }, 20));
        EXPECT_EQ(Resources_Drop::Of(record), nullptr);
        w.StopAllWork();
    }
}

TEST_F(WorkerTest, WithoutAnActionClipStrikesStillTakeTime) {
    Object_Resources* tree = SpawnTree({6, 0, 6});
    Worker& w = MakeWorker({0, 0, 0}, Worker_Group_Type::Woodcutter, &Group());
    w.m_ObjectAnimation()->actionClipLength = 0;
    int hits = 0;
    tree->onHit.Add([&] { ++hits; });
    w.m_ObjectCommand()->OrderToAction(tree, nullptr);
    ASSERT_TRUE(Until([&] { return hits > 0; }, 10));
    const int first = hits;
    driver->Frames(3);
    EXPECT_EQ(first, 1);
    EXPECT_LE(hits, 2);  // a cycle of at least 0.1 s, never one strike a frame
}

TEST_F(WorkerTest, AKnockedOutWorkerNeitherWalksNorStrikes) {
    Object_Resources* tree = SpawnTree({6, 0, 6});
    Worker& w = MakeWorker({0, 0, 0}, Worker_Group_Type::Woodcutter, &Group());
    w.m_WorkerHurt()->isHurt = true;
    w.m_ObjectCommand()->OrderToAction(tree, nullptr);
    EXPECT_EQ(w.m_ObjectCommand()->m_TargetResource(), tree);
    driver->Frames(120);
    EXPECT_EQ(w.transform().position(), eng::Vec3{});
    EXPECT_EQ(tree->m_Damage(), 0);
}

}  // namespace
