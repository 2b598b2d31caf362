/*
 * Checks small helpers used around the nodes: the list of stumps still to clear, the centre of a
 * group and the ring of places round a point, the grow-in scale animation, and building parts that
 * appear as a node passes its states. The stump tests need only a plain object, while the others
 * run in a driver's world that is moved on by frames or seconds. The stump event and the game
 * speed are shared between tests, so a test that depends on them sets or clears them itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/foundation/debugger.h"
#include "game/foundation/world_map_records.h"
#include "game/world/center_point_group.h"
#include "game/unit_framework/base_object.h"
#include "game/world/resource_scale_animation.h"
#include "game/world/seperated_object_building.h"
#include "tests/support/map_fixture.h"
#include "tests/support/driver.h"

using namespace game;

namespace {

// AddData ignores a uid it already holds, so the first type stands. Clean takes out every entry
// with the uid and raises onCleaned once for each, which gives 2 here.
TEST(StumpInventory, KeepsTheFirstRecordAndCleansEveryCopy) {
    Stump_Inventory stumps;
    int cleaned = 0;
    Stump_Inventory::onCleaned.Add([&] { ++cleaned; });
    stumps.AddData("RES_Woodcutter_1_0_1", Worker_Group_Type::Woodcutter);
    stumps.AddData("RES_Woodcutter_1_0_1", Worker_Group_Type::Builder);
    ASSERT_EQ(stumps.datas.size(), 1u);
    EXPECT_EQ(stumps.datas[0].worker_Group_Type, Worker_Group_Type::Woodcutter);
    stumps.Clean("RES_Miner_0_0_0");
    EXPECT_EQ(cleaned, 0);
    // Pushed straight into the list, since AddData would refuse the second copy.
    stumps.datas.push_back({"RES_Woodcutter_1_0_1", Worker_Group_Type::Builder});  // an older save's copy
    stumps.Clean("RES_Woodcutter_1_0_1");
    EXPECT_EQ(cleaned, 2);
    EXPECT_FALSE(stumps.IsHadUncleanStump());
    // The event is static and its listener refers to a local of this test, so it has to go before
    // the test returns.
    Stump_Inventory::onCleaned.Clear();
}

TEST(StumpInventory, FindsStumpsByTypeAndByUidAndType) {
    Stump_Inventory stumps;
    stumps.AddData("RES_Miner_3_0_1", Worker_Group_Type::Miner);
    stumps.AddData("RES_Woodcutter_1_0_1", Worker_Group_Type::Builder);  // filed by a site
    stumps.datas.push_back({"RES_Woodcutter_1_0_1", Worker_Group_Type::Woodcutter});  // an older save's copy
    EXPECT_TRUE(stumps.IsHadUncleanStumpSpecificType(Worker_Group_Type::Miner));
    EXPECT_TRUE(stumps.IsHadUncleanStumpSpecificType(Worker_Group_Type::Builder));
    EXPECT_FALSE(stumps.IsHadUncleanStumpSpecificType(Worker_Group_Type::Harvester));
    // GetData hands out the entry inside the list, not a copy, and tells the two entries of one
    // uid apart by their type.
    EXPECT_EQ(stumps.GetData("RES_Woodcutter_1_0_1", Worker_Group_Type::Builder), &stumps.datas[1]);
    EXPECT_EQ(stumps.GetData("RES_Woodcutter_1_0_1", Worker_Group_Type::Woodcutter), &stumps.datas[2]);
    EXPECT_EQ(stumps.GetData("RES_Miner_3_0_1", Worker_Group_Type::Woodcutter), nullptr);  // the type counts
    EXPECT_EQ(stumps.GetData("RES_Miner_9_0_9", Worker_Group_Type::Miner), nullptr);
    stumps.Clean("RES_Miner_3_0_1");
    EXPECT_FALSE(stumps.IsHadUncleanStumpSpecificType(Worker_Group_Type::Miner));
}

// The sum runs over the living workers but is divided by the length of the list: 0 + 4 + 8 over 4
// gives x = 3. An empty or null list gives the zero vector instead of a division by zero.
TEST(CenterPointGroup, MissingEntriesCountInTheDivisor) {
    testing_support::Driver d;
    std::vector<eng::Ref<Base_Object>> workers;
    for (int i = 0; i < 4; ++i) {
        eng::Entity& e = d.world().CreateEntity("WORKER_" + std::to_string(i));
        e.transform().SetPosition({4.0f * static_cast<float>(i), 0, 4});
        workers.emplace_back(&e.AddComponent<Base_Object>());
    }
    d.world().Destroy(workers[3]->entity());
    d.Frames(1);
    const eng::Vec3 c = Center_Point_Group::GetCenterPoint(&workers);
    EXPECT_FLOAT_EQ(c.x, (0 + 4 + 8) / 4.0f);
    EXPECT_FLOAT_EQ(c.z, 12 / 4.0f);
    const std::vector<eng::Ref<Base_Object>> none;
    EXPECT_EQ(Center_Point_Group::GetCenterPoint(&none), eng::Vec3{});
    EXPECT_EQ(Center_Point_Group::GetCenterPoint<Base_Object>(nullptr), eng::Vec3{});

    // The ring has radius 2 round (1, 1), so the first worker stands at x = 3. The second is a
    // quarter turn on, at z = 3, because the missing fourth worker still keeps its share of the
    // circle.
    Set_Point_Around_Center_Point::SetPoint({1, 0, 1}, workers, 2, 0.5f);
    EXPECT_NEAR(workers[0]->transform().position().x, 3, 1e-5);
    EXPECT_NEAR(workers[1]->transform().position().z, 3, 1e-5);
    EXPECT_FLOAT_EQ(workers[2]->transform().position().y, 0.5f);
}

TEST(ResourceScaleAnimation, GrowsOverGameTimeOnceAtATime) {
    testing_support::Driver d;
    eng::Entity& e = d.world().CreateEntity("node");
    auto& grow = e.AddComponent<Resource_Scale_Animation>();
    grow.animationLength = 1;
    Debugger::speedChange(2);  // twice as fast
    grow.PlaySpawn();
    EXPECT_FLOAT_EQ(e.transform().localScale().x, 0);
    // A quarter second at double speed is half of the animation length, hence a scale near 0.5;
    // the tolerance leaves room for frame steps.
    d.Seconds(0.25);
    EXPECT_NEAR(e.transform().localScale().x, 0.5f, 0.05f);
    grow.PlaySpawn();  // ignored while it grows
    EXPECT_GT(e.transform().localScale().x, 0.4f);
    // Together 0.55 seconds at double speed, or 1.1 lengths, so the growth has ended and the scale
    // stops at exactly 1.
    d.Seconds(0.3);
    EXPECT_FLOAT_EQ(e.transform().localScale().x, 1);
    EXPECT_FALSE(grow.isPlaying);
    e.SetActive(false);
    grow.PlaySpawn();  // an inactive object takes its full size at once
    EXPECT_FLOAT_EQ(e.transform().localScale().x, 1);
}

// A new grow-in object starts from nothing on its first frame, unasked.
TEST(ResourceScaleAnimation, GrowsInOnItsFirstFrame) {
    testing_support::Driver d;
    // Set explicitly, because the test above changes the shared speed to 2 and the times below
    // count on normal speed.
    Debugger::speedChange(1);
    eng::Entity& e = d.world().CreateEntity("visitor");
    auto& grow = e.AddComponent<Resource_Scale_Animation>();
    grow.animationLength = 1;
    d.Frames(2);
    EXPECT_TRUE(grow.isPlaying);
    EXPECT_LT(e.transform().localScale().x, 0.2f);
    d.Seconds(1.1);
    EXPECT_FLOAT_EQ(e.transform().localScale().x, 1);
}

class StagesTest : public map_test::Map_Fixture {};

TEST_F(StagesTest, BuildingStagesAppearWithTheSectors) {
    Object_Resources* tree = SpawnTree({3, 0, 3});
    auto& parts = world().CreateEntity("parts").AddComponent<Seperated_Object_Building>();
    parts.object_Resources = tree;
    for (int i = 0; i < 3; ++i) parts.objs.emplace_back(&world().CreateEntity("stage_" + std::to_string(i)));
    driver->Frames(1);
    // Two points pass the first state, so the node is in sector 1 and the parts up to that index
    // show: 0 and 1, but not 2.
    tree->Gathering(2, nullptr);
    EXPECT_TRUE(parts.objs[0]->activeSelf());
    EXPECT_TRUE(parts.objs[1]->activeSelf());
    EXPECT_FALSE(parts.objs[2]->activeSelf());
}

}  // namespace
