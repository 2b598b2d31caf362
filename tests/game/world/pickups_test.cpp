#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/foundation/drop_keys.h"
#include "tests/support/map_fixture.h"
#include "game/unit_framework/base_object.h"
#include "game/units/worker.h"
#include "game/world/resources_drop.h"
#include "tests/support/log_capture.h"

using namespace game;
using map_test::Map_Fixture;

namespace {

class PickupTest : public Map_Fixture {
protected:
    // Three pickups of one tree for the worker.
    Object_Resources* FellTree(Base_Object& worker) {
        Object_Resources* tree = SpawnTree({2, 0, 2});
        tree->Gathering(6, &worker);
        return tree;
    }
    Drop_Resources_Containers& Index() { return *Drop_Resources_Containers::Of(world()); }
};

TEST_F(PickupTest, ClaimedPickupsAreNoLongerOffered) {
    Base_Object& worker = world().CreateEntity("WORKER_1").AddComponent<Base_Object>();
    Object_Resources* tree = FellTree(worker);
    auto& drops = data().resources_Drop_Inventory;
    auto free = drops.GetDropDatas(tree);
    ASSERT_EQ(free.size(), 3u);
    EXPECT_EQ(drops.GetDropData(tree), free[0]);
    Worker& claimer = world().CreateEntity("WORKER_2").AddComponent<Worker>();
    free[0]->m_Worker = &claimer;  // a worker claims it
    EXPECT_EQ(drops.GetDropDatas(tree).size(), 2u);
    EXPECT_EQ(drops.GetDropData(tree), free[1]);
    EXPECT_EQ(drops.GetDropData(nullptr), nullptr);
}

TEST_F(PickupTest, CollectingFreesTheSpotAndDropsTheRecord) {
    Base_Object& worker = world().CreateEntity("WORKER_1").AddComponent<Base_Object>();
    FellTree(worker);
    auto& drops = data().resources_Drop_Inventory;
    std::set<DropKey> spots;
    for (auto& rec : drops.datas) spots.insert(rec.GetDictName());
    EXPECT_EQ(spots.size(), 3u);  // no two pickups share a spot
    Resources_Drop_Inventory::Data first = drops.datas.front();
    eng::Entity* obj = &first.m_ResourcesDrop->entity();
    ASSERT_TRUE(Index().DeleteDropResource(first.GetDictName()));
    drops.Picked(first);
    EXPECT_EQ(drops.datas.size(), 2u);
    EXPECT_FALSE(Index().IsHadKey(first.GetDictName()));
    EXPECT_TRUE(obj->isDestroying());
    // A second collection of the same pickup finds nothing and changes nothing.
    EXPECT_FALSE(Index().DeleteDropResource(first.GetDictName()));
    drops.Picked(first);
    EXPECT_EQ(drops.datas.size(), 2u);
}

TEST_F(PickupTest, ATakenSpotIsNeverHandedOutTwice) {
    testing_support::LogCapture log;
    eng::Entity& a = world().CreateEntity("a");
    eng::Entity& b = world().CreateEntity("b");
    ASSERT_TRUE(Index().AddDropResource(&a, DropKeyOf({1, 0, 1})));
    EXPECT_FALSE(Index().AddDropResource(&b, DropKeyOf({1, 5, 1})));
    EXPECT_TRUE(log.Contains("already taken"));
    EXPECT_EQ(Index().dictDropResources.at(DropKeyOf({1, 0, 1})).get(), &a);
}

TEST_F(PickupTest, IconFollowsTheWorldSkinAndFallsBackToTheBase) {
    Resources_Drop_Data& wood = *std::find_if(holder->m_GameDatabase()->resources_Drop_Datas.begin(),
                                              holder->m_GameDatabase()->resources_Drop_Datas.end(),
                                              [](auto& d) { return d.uid == "DROP_WOOD"; });
    wood.skinDatas = {{"", "", "", "icon_stone"}, {"", "", "", "icon_gem"}, {"", "", "", "icon_marble"}};
    testing_support::LogCapture log;
    struct Case {
        int world;
        const char* icon;
    } cases[] = {{0, "icon_wood"}, {1, "icon_stone"}, {3, "icon_marble"}, {5, "icon_wood"}};
    for (const Case& c : cases) {
        save->currentWorld = c.world;
        eng::Entity* obj = world().Instantiate("Drop_wood");
        auto* drop = obj->GetComponent<Resources_Drop>();
        drop->SetSprite();
        EXPECT_EQ(drop->GetSpriteFromSpriteRenderer(), c.icon) << "world " << c.world;
    }
    EXPECT_TRUE(log.Contains("no skin for world 5"));
}

}  // namespace
