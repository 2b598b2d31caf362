/*
 * Checks how house sites are matched to steps of the build order, what they cost, and how a free
 * building completes itself once the world is ready. Order rows and the saved steps are parallel
 * lists joined by index, while a building's saved row keeps the order row's id, so index 1 goes
 * with id 2. Tests either let Free_Building do the whole booking or make the calls of a paid
 * request by hand, then look at the steps, the saved row and the house count.
 */
#include "engine/physics/collider.h"
#include "game/world/free_building.h"
#include "game/world/object_resources_clean_detector.h"
#include "game/world/site_order.h"
#include "tests/game/world/fake_site_node.h"
#include "tests/game/world/world_fixture.h"

namespace game::testing_world {
namespace {

class BuildOrder : public WorldFixture {
protected:
    // Three order rows need three saved steps, hence the resize. Costs are listed per kind: the
    // first house stands at order index 1 but takes the first house entry, cost 10 and time 30.
    void SetUp() override {
        WorldFixture::SetUp();
        Order().datas = {{.id = 1, .isFarm = true}, {.id = 2, .isHouse = true}, {.id = 3, .isHouse = true}};
        Order().houseData = {{.cost = 10, .timeCost = 30}, {.cost = 20, .timeCost = 60}};
        Order().farmData = {{.cost = 5, .timeCost = 15}};
        World().build_Order_Inventory.datas.resize(3);
    }
    Scriptable_Object_Holder& Holder() { return *Scriptable_Object_Holder::Get(); }
    Fake_Site_Node& House(const std::string& uid, eng::Vec3 pos = {}) {
        auto& e = d.world().CreateEntity(uid);
        e.transform().SetPosition(pos);
        auto& n = e.AddComponent<Fake_Site_Node>();
        n.uid = uid;
        n.data.buildingsType = Object_Resources_Data::BuildingsType::Building;
        return n;
    }
};

// The farm at index 0 is still unbuilt, yet a house site passes over it and takes index 1, the
// first house row.
TEST_F(BuildOrder, FreeHouseSkipsTheFarmRowAndBooksTheFirstHouseStep) {
    Fake_Site_Node& house = House("RES_H");
    auto& free = house.entity().AddComponent<Free_Building>();
    free.World_Controller_onInit();
    EXPECT_FALSE(house.m_IsAlive());
    const Build_Order_Inventory& steps = World().build_Order_Inventory;
    EXPECT_FALSE(steps.IsBuilt(0));
    EXPECT_TRUE(steps.IsBuilt(1));
    EXPECT_EQ(steps.houseBuiltCount, 1);
    const Building_Inventory::Data* row = World().building_Inventory.GetData("RES_H");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->buildingId, 2);
    EXPECT_FLOAT_EQ(row->cost, 10);
    EXPECT_FLOAT_EQ(row->timeCost, 30);
    EXPECT_EQ(save->m_FirstHouseBuiltUID(), "RES_H");
    free.World_Controller_onInit();  // a later world-ready books nothing again
    EXPECT_EQ(steps.houseBuiltCount, 1);
}

TEST_F(BuildOrder, FreeBuildingFellsAndCleansTheCutterStumpsOnItsLand) {
    Fake_Site_Node& house = House("RES_H", {4, 0, 0});
    auto& det = house.entity().AddComponent<Object_Resources_Clean_Detector>();
    det.detector = &house.entity();
    auto& treeEntity = d.world().CreateEntity("tree");
    treeEntity.transform().SetPosition({4.5f, 0, 0});
    auto& tree = treeEntity.AddComponent<Fake_Site_Node>();
    tree.type = Worker_Group_Type::Woodcutter;
    treeEntity.AddComponent<eng::SphereCollider>();
    d.Frames(1);
    // This phase fills the detector's stumps, so it runs before the free building completes. The
    // assert makes sure the tree, half a unit from the house, was picked up; otherwise the checks
    // on it would mean little.
    det.World_onInitPhase2();
    ASSERT_EQ(det.stumps.size(), 1u);
    house.entity().AddComponent<Free_Building>().World_Controller_onInit();
    EXPECT_FALSE(tree.m_IsAlive());
    EXPECT_TRUE(tree.m_IsClean());
}

TEST_F(BuildOrder, RestartedUnfinishedHouseIsNeverPaidTwice) {
    Fake_Site_Node& paid = House("RES_PAID");
    Scriptable_Object_Holder& h = Holder();
    // First run: the request for the house is accepted and paid on step 1.
    const int index = Site_Order::BuildIndex(h, paid);
    ASSERT_EQ(index, 1);
    EXPECT_EQ(Site_Order::Cost(h, index, paid), 10);
    World().build_Order_Inventory.Built(index);
    // This saved row ties the uid to the step's id, 2, and is what tells the paid site from a new
    // one later on.
    World().building_Inventory.StoreBuildingCost(paid.uid, "wood", 10, 30, Order().datas[1].id);
    ++World().build_Order_Inventory.houseBuiltCount;
    // Restart: the unfinished house hands its step out again and asks to be ordered.
    World().build_Order_Inventory.UnmarkAsBuilt(1);
    EXPECT_EQ(Site_Order::BuildIndex(h, paid), 1);
    // The price of 0 belongs to the site, not to the step: the same step is open again, but a site
    // without a saved row still has to pay.
    EXPECT_EQ(Site_Order::Cost(h, 1, paid), 0);
    Fake_Site_Node& fresh = House("RES_NEW");
    EXPECT_GT(Site_Order::Cost(h, Site_Order::BuildIndex(h, fresh), fresh), 0);
}

// With no rows the last index is 0 - 1 = -1. Marking and building that index must be harmless, an
// empty order counts as fully built, and a free building then adds no house to the count.
TEST_F(BuildOrder, EmptyOrderGivesTheLastIndexWithoutTouchingSteps) {
    Order().datas.clear();
    World().build_Order_Inventory.datas.clear();
    Fake_Site_Node& house = House("RES_H");
    const int index = Site_Order::BuildIndex(Holder(), house);
    EXPECT_EQ(index, -1);
    World().build_Order_Inventory.Mark(index);
    World().build_Order_Inventory.Built(index);
    EXPECT_TRUE(World().build_Order_Inventory.IsAllOrderBuilt());
    house.entity().AddComponent<Free_Building>().World_Controller_onInit();
    EXPECT_EQ(World().build_Order_Inventory.houseBuiltCount, 0);
}

}  // namespace
}  // namespace game::testing_world
