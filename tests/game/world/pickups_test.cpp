/*
 * Checks the life of the pickups a gathered tree drops, from being offered, through a worker's
 * claim, to being collected. Two stores are involved: the inventory's list of records, which
 * answers what a node still has to offer, and the world's index from a spot key to the entity
 * lying there. Felling a tree fills both, and collecting takes the pickup out of each with its own
 * call. Further tests compare the per-node lookup with a plain scan of the list, hold a spot to
 * one owner, and follow the icon from world to world.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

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
        // This one call has to leave exactly three pickups, since the tests below count down from
        // three.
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
    // The returned pointers lead to the live records in the list, so setting m_Worker through one
    // is the whole claim: the next lookup skips it and free[1] becomes the first on offer.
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
    // Taken as a copy because Picked removes the record from the list, and the key and the entity
    // are still needed after that.
    Resources_Drop_Inventory::Data first = drops.datas.front();
    eng::Entity* obj = &first.m_ResourcesDrop->entity();
    ASSERT_TRUE(Index().DeleteDropResource(first.GetDictName()));
    drops.Picked(first);
    EXPECT_EQ(drops.datas.size(), 2u);
    EXPECT_FALSE(Index().IsHadKey(first.GetDictName()));
    // No frame has run since the deletion, so the entity is marked for destruction but can still
    // be asked.
    EXPECT_TRUE(obj->isDestroying());
    // A second collection of the same pickup finds nothing and changes nothing.
    EXPECT_FALSE(Index().DeleteDropResource(first.GetDictName()));
    drops.Picked(first);
    EXPECT_EQ(drops.datas.size(), 2u);
}

// The index of each node's rows, kept by the adds and Picked, must give what a scan of the list
// gives: the node's free records in list order, after picks ahead of them, around them and
// changes of the list from outside.
TEST_F(PickupTest, ANodesRecordsAreFoundAsAScanFindsThemWhateverIsPicked) {
    eng::Component& a = world().CreateEntity("a").AddComponent<Base_Object>();
    eng::Component& b = world().CreateEntity("b").AddComponent<Base_Object>();
    Resources_Drop_Inventory drops;
    // Picked receives a record built afresh here, not one from the list, so a row is recognised by
    // its contents: node a at x 2 matches the row added for i = 2, while x 9 matches none.
    const auto record = [](eng::Component& node, float x) {
        Resources_Drop_Inventory::Data d;
        d.m_ObjectResources = &node;
        d.dropPos = {x, 0, 0};
        return d;
    };
    // The yardstick: walks the whole list in order and keeps the node's unclaimed rows, with no
    // use of the index.
    const auto scanned = [&drops](const eng::Component& node) {
        std::vector<Resources_Drop_Inventory::Data*> out;
        for (auto& d : drops.datas)
            if (d.m_ObjectResources.get() == &node && !d.m_Worker) out.push_back(&d);
        return out;
    };
    const auto same = [&](const char* step) {
        EXPECT_EQ(drops.GetDropDatas(&a), scanned(a)) << step;
        EXPECT_EQ(drops.GetDropDatas(&b), scanned(b)) << step;
        EXPECT_EQ(drops.GetDropData(&b), scanned(b).empty() ? nullptr : scanned(b).front()) << step;
    };
    // Even i go to a and odd i to b, so the rows alternate a0, b1, a2, b3, a4, b5 and each node
    // has three.
    for (int i = 0; i < 6; ++i) drops.AddDropData(record(i % 2 ? b : a, static_cast<float>(i)));
    drops.AddDropData(Resources_Drop_Inventory::Data{});  // a beast's loot: no node
    same("added");
    ASSERT_EQ(drops.GetDropDatas(&a).size(), 3u);
    drops.Picked(record(a, 2));  // between the other two of a
    same("a middle one picked");
    drops.Picked(record(b, 1));  // the first row
    drops.Picked(record(a, 9));  // none such: nothing moves
    same("the first picked");
    // The claim is written straight into the row, with no call to the inventory, so the lookup has
    // to read m_Worker each time it is asked.
    drops.datas[2].m_Worker = &a;  // claimed
    same("one claimed");
    // Clearing the list directly leaves the inventory untold, so rows it had noted for a and b
    // must not be followed after the next add.
    drops.datas.clear();
    drops.AddDropData(record(b, 7));
    same("cleared from outside, then added");
    drops.datas.push_back(record(a, 8));
    same("pushed from outside");
    EXPECT_TRUE(drops.GetDropDatas(nullptr).empty());
}

TEST_F(PickupTest, ATakenSpotIsNeverHandedOutTwice) {
    testing_support::LogCapture log;
    eng::Entity& a = world().CreateEntity("a");
    eng::Entity& b = world().CreateEntity("b");
    ASSERT_TRUE(Index().AddDropResource(&a, DropKeyOf({1, 0, 1})));
    // The key leaves out the height: y 0 and y 5 over the same x and z make one spot, so the
    // second entity is refused and the first stays its owner.
    EXPECT_FALSE(Index().AddDropResource(&b, DropKeyOf({1, 5, 1})));
    EXPECT_TRUE(log.Contains("already taken"));
    EXPECT_EQ(Index().dictDropResources.at(DropKeyOf({1, 0, 1})).get(), &a);
}

TEST_F(PickupTest, IconFollowsTheWorldSkinAndFallsBackToTheBase) {
    Resources_Drop_Data& wood = *std::find_if(holder->m_GameDatabase()->resources_Drop_Datas.begin(),
                                              holder->m_GameDatabase()->resources_Drop_Datas.end(),
                                              [](auto& d) { return d.uid == "DROP_WOOD"; });
    // Skins are counted from world 1, so world 1 reads entry 0 and world 3 entry 2. World 0 has no
    // entry and world 5 lies past the three, and both show the base icon.
    wood.skinDatas = {{"", "", "", "icon_stone"}, {"", "", "", "icon_gem"}, {"", "", "", "icon_marble"}};
    testing_support::LogCapture log;
    struct Case {
        int world;
        const char* icon;
    } cases[] = {{0, "icon_wood"}, {1, "icon_stone"}, {3, "icon_marble"}, {5, "icon_wood"}};
    for (const Case& c : cases) {
        // The world has to be set before SetSprite, which picks the icon for the world current at
        // that moment.
        save->currentWorld = c.world;
        eng::Entity* obj = world().Instantiate("Drop_wood");
        auto* drop = obj->GetComponent<Resources_Drop>();
        drop->SetSprite();
        EXPECT_EQ(drop->GetSpriteFromSpriteRenderer(), c.icon) << "world " << c.world;
    }
    EXPECT_TRUE(log.Contains("no skin for world 5"));
}

}  // namespace
