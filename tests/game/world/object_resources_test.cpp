/*
 * Takes nodes through their whole life on a test map: a marker spawns one under a key made from
 * its type and position, strikes pass its states and pay pickups, the last strike fells it to a
 * stump, and clearing the stump finishes it. Gathering and Cleaning drive this, and the results
 * are read from the node, from its events and from the save's damage records, stump list and drop
 * list. Listeners have to be attached before the work they count, and a stump has to exist before
 * it can be cleared. Builder, farmer and invisible-site rules are reached by changing the type or
 * adding components on a spawned tree.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/foundation/drop_keys.h"
#include "game/world/fog_of_war_object_set_active.h"
#include "tests/support/map_fixture.h"
#include "game/unit_framework/base_object.h"
#include "game/unit_framework/take_damage_animation.h"
#include "game/world/node_templates.h"
#include "game/world/object_resources_action_position.h"
#include "game/world/object_resources_enable_after_cleaned_up.h"
#include "game/world/object_resources_enable_when_targeted.h"
#include "game/world/object_resources_invisible_built.h"
#include "game/world/object_resources_obstacle.h"
#include "game/world/resources_drop.h"

using namespace game;
using map_test::Map_Fixture;

namespace {

class NodeTest : public Map_Fixture {
protected:
    // Each call makes another entity under the same name, so a test that wants one worker to
    // strike twice has to keep the reference.
    Base_Object& MakeWorker() { return world().CreateEntity("WORKER_1").AddComponent<Base_Object>(); }
    // A renderer without a sprite gives an empty name, so a comparison fails with a readable
    // message instead of reading through null. The renderer itself must be there.
    std::string SpriteName(Object_Resources& n) {
        auto& r = *n.spriteRenderer;
        return r.sprite ? r.sprite->name : "";
    }
};

// Coordinates lose their fraction towards zero in the key: 12.7 becomes 12, -7.9 becomes -7 and
// -0.9 becomes 0. Copper shares the Miner type with rock, so only the marble flag and the sprite
// tell them apart.
TEST_F(NodeTest, MarkerSpawnsTheNodeOfItsKindUnderItsKey) {
    struct Case {
        Marker_Kind kind;
        eng::Vec3 pos;
        const char* key;
        const char* look;  // first sprite of the large pack
        bool copper;
    } cases[] = {
        {Marker_Kind::Tree, {12.7f, 0, -7.9f}, "RES_Woodcutter_12_0_-7", "tree_large_full", false},
        {Marker_Kind::Rock, {-0.9f, 0, 5.99f}, "RES_Miner_0_0_5", "rock_large_full", false},
        {Marker_Kind::Bush, {3, 0, 3}, "RES_Harvester_3_0_3", "bush_large_full", false},
        {Marker_Kind::Copper, {-6.5f, 0, -2.2f}, "RES_Miner_-6_0_-2", "copper_large_full", true},
    };
    int synced = 0;
    Object_Resources::onResourceSync.Add([&](Object_Resources*) { ++synced; });
    for (const Case& c : cases) {
        Map_Marker& marker = AddMarker(c.kind, c.pos);
        EXPECT_EQ(marker.m_UID(), c.key);
        Object_Resources* node = marker.Spawn();
        ASSERT_NE(node, nullptr) << c.key;
        EXPECT_EQ(node->m_UID(), c.key);
        EXPECT_EQ(node->entity().name(), c.key);
        EXPECT_EQ(node->m_IsMarble(), c.copper);
        EXPECT_EQ(SpriteName(*node), c.look);
        EXPECT_EQ(node->entity().transform().parent(), &zone->transform());
        // Four stand slots a metre out on each side, held as points, and the obstacle on the node
        // itself: its only children are its picture and revealer.
        const Object_Resources_Action_Position* slots = node->action_Position.get();
        ASSERT_NE(slots, nullptr) << c.key;
        ASSERT_EQ(slots->standOffsets.size(), 4u);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(eng::Vec3::Distance(slots->StandPointAt(i), node->transform().position()), 1.0f, 1e-5f) << c.key;
        EXPECT_EQ(node->transform().childCount(), 2) << c.key;
        // It carves what the shipped tiles carved ahead for a node standing there.
        const eng::NavShape carve = node->object_Resources_Obstacle->navMeshObstacles.front()->WorldShape();
        const eng::NavShape shipped = NodeObstacleShape(node->transform().position());
        EXPECT_EQ(carve.kind, shipped.kind) << c.key;
        EXPECT_EQ(carve.center, shipped.center) << c.key;
        EXPECT_EQ(carve.size, shipped.size) << c.key;
        // Every cutter node has a record from its first spawn on.
        ASSERT_NE(data().save_Damaged_Resources.GetData(c.key), nullptr);
        node->Spawn();  // a second call changes nothing
    }
    // One sync for each of the four nodes, although Spawn was called twice on every one.
    EXPECT_EQ(synced, 4);
    driver->Frames(1);
    EXPECT_TRUE(world().FindAll<Map_Marker>().empty());  // markers remove themselves
}

TEST_F(NodeTest, HitsPassStatesPayTheStrikerAndLeaveAStump) {
    Object_Resources* tree = SpawnTree({5, 0, 5});
    ASSERT_NE(tree, nullptr);
    Base_Object& worker = MakeWorker();
    std::vector<Base_Object*> paid;
    // Raised once for each state paid, with the worker who struck, so the list shows both the
    // number of payments and who got them.
    Object_Resources::onResourceDropped.Add([&](Object_Resources* n, Base_Object* w) {
        EXPECT_EQ(n, tree);
        paid.push_back(w);
    });
    int dead = 0, stumps = 0, hits = 0;
    Object_Resources::onDead.Add([&](Object_Resources*) { ++dead; });
    Object_Resources::onAddStump.Add([&](Object_Resources*) { ++stumps; });
    tree->onHit.Add([&] { ++hits; });

    // Five of the six points pass the first two states at once, which leaves the node in sector 2
    // with two payments from a single hit.
    tree->Gathering(5, &worker);  // two states passed in one hit, paid in order
    EXPECT_EQ(tree->m_CurrentSpriteSector(), 2);
    EXPECT_EQ(SpriteName(*tree), "tree_large_depleted");
    EXPECT_EQ(paid, (std::vector<Base_Object*>{&worker, &worker}));
    auto claimable = data().resources_Drop_Inventory.GetDropDatas(tree);
    ASSERT_EQ(claimable.size(), 2u);
    // Pickups of the same node get spots at least 1 apart, so they do not lie on top of each
    // other.
    EXPECT_GE(eng::Vec3::Distance(claimable[0]->dropPos, claimable[1]->dropPos), 1.0f);
    // The number of paid states is saved next to the damage, so a restored node can tell what it
    // has paid from what it still owes.
    EXPECT_EQ(data().save_Damaged_Resources.GetData(tree->m_UID())->currentDropped, 2);
    EXPECT_TRUE(tree->m_IsAlive());

    tree->Gathering(1, &worker);  // 6 of 6: felled, the last state's pickup paid
    EXPECT_FALSE(tree->m_IsAlive());
    EXPECT_EQ(paid.size(), 3u);
    EXPECT_EQ(SpriteName(*tree), "stump_tree");
    EXPECT_EQ(tree->entity().name(), "(Dead)" + tree->m_UID());
    EXPECT_EQ(dead, 1);
    EXPECT_EQ(stumps, 1);
    // Hits count the calls to Gathering, two so far, while payments count the states passed, which
    // are three.
    EXPECT_EQ(hits, 2);
    EXPECT_TRUE(data().save_Damaged_Resources.GetData(tree->m_UID())->isDead);
    ASSERT_EQ(data().stump_Inventory.datas.size(), 1u);
    EXPECT_EQ(data().stump_Inventory.datas[0].worker_Group_Type, Worker_Group_Type::Woodcutter);
    EXPECT_FALSE(tree->entity().GetComponent<Object_Resources_Obstacle>()->IsOn());  // a stump blocks no path

    // The pickups fly to their spots and wait there, off the node and on the ground.
    driver->Seconds(1.5);
    for (auto& rec : data().resources_Drop_Inventory.datas) {
        ASSERT_TRUE(rec.m_ResourcesDrop);
        const Resources_Drop* drop = Resources_Drop::Of(rec);
        EXPECT_EQ(drop->m_ResourcesDropState(), Resources_Drop::Resources_Drop_State::Idle);
        EXPECT_LT(eng::Vec3::Distance(drop->transform().position(), rec.dropPos), 0.04f);
        EXPECT_EQ(drop->GetSpriteFromSpriteRenderer(), "icon_wood");
        // The record and the pickup lying on the ground are tied together by this name, so the
        // world's container must know it for as long as the pickup waits.
        EXPECT_TRUE(Drop_Resources_Containers::Of(world())->IsHadKey(rec.GetDictName()));
    }
}

TEST_F(NodeTest, ClearingTheStumpRemovesItForGood) {
    Object_Resources* tree = SpawnTree({5, 0, -5});
    Base_Object& worker = MakeWorker();
    // Uses up all six hit points, so that the clearing below works on a stump.
    tree->Gathering(6, &worker);
    int cleaned = 0, cleanedHere = 0;
    // The first event is static and hears of any node, the second belongs to this tree alone; one
    // clearing must raise each once.
    Object_Resources::onCleaned.Add([&](Object_Resources*) { ++cleaned; });
    tree->onClean.Add([&](Object_Resources*) { ++cleanedHere; });
    const std::size_t puffsBefore = PuffsPlaying();

    tree->Cleaning(2, &worker);
    // The stump takes 3 clearing points: 2 leave it standing and the next 1 finishes it.
    EXPECT_FALSE(tree->m_IsClean());
    tree->Cleaning(1, &worker);
    EXPECT_TRUE(tree->m_IsClean());
    EXPECT_EQ(cleaned, 1);
    EXPECT_EQ(cleanedHere, 1);
    EXPECT_EQ(PuffsPlaying(), puffsBefore + 1);
    // Clearing hides the picture but keeps the object, which is why the tree can still be asked
    // for its key, its fog part and its name below.
    EXPECT_FALSE(tree->spriteRenderer->enabled());
    EXPECT_TRUE(data().stump_Inventory.datas.empty());
    const auto* record = data().save_Damaged_Resources.GetData(tree->m_UID());
    EXPECT_TRUE(record->isDeadAndClean());
    EXPECT_TRUE(record->isGemStumpRandomize);  // the bonus is rolled once for good
    EXPECT_TRUE(tree->m_FogOfWarObjectSetActive()->isForceHide);
    // A search from the end that may only match at position 0 is a test for the prefix; the key
    // after it does not matter.
    EXPECT_EQ(tree->entity().name().rfind("(Cleaned)", 0), 0u);
}

TEST_F(NodeTest, EveryStrikePulsesTheNodesPictureUntilItsStumpIsCleared) {
    // Trees, rocks and bushes alike (the same template builder makes them all).
    for (Marker_Kind kind : {Marker_Kind::Tree, Marker_Kind::Rock, Marker_Kind::Bush}) {
        Object_Resources* node = AddMarker(kind, {3, 0, 3}, kind == Marker_Kind::Tree ? "Tree_Lv1"
                                                             : kind == Marker_Kind::Rock ? "Rock_Lv1" : "Bush_Lv1").Spawn();
        ASSERT_NE(node, nullptr);
        Take_Damage_Animation* pulse = node->take_Damage_Animation.get();
        ASSERT_NE(pulse, nullptr);
        eng::Transform& picture = node->spriteRenderer->transform();
        EXPECT_EQ(&pulse->transform(), &picture);  // the picture squashes, not the obstacle
        driver->Seconds(0.5);                      // a new node's picture grows in first
        EXPECT_FLOAT_EQ(picture.localScale().x, 1);
        // Far too little to pass a state, which shows that the pulse follows the strike and not a
        // change of state.
        node->Gathering(0.01f, &MakeWorker());
        // Half a length in, the squash is well visible. A further full length makes one and a
        // half, past the end, so the scale is back at exactly 1.
        driver->Seconds(pulse->animationLength * 0.5);
        EXPECT_LT(picture.localScale().x, 0.95f);
        driver->Seconds(pulse->animationLength);
        EXPECT_FLOAT_EQ(picture.localScale().x, 1);
        // A strike of the full hit points fells the node whatever its template's numbers and the
        // damage already done.
        node->Gathering(node->m_MaxHp(), nullptr);  // felled: the stump still pulses
        EXPECT_FALSE(pulse->isForceStop);
        node->Cleaning(node->m_MaxCleanHp(), nullptr);
        EXPECT_TRUE(pulse->isForceStop);
        // All three kinds use the same spot, so each node is taken away and a frame run before the
        // next one is spawned.
        world().Destroy(node->entity());
        driver->Frames(1);
    }
}

// Only a builder node hides what waited for its land, unless those parts are marked to stay or the
// site is invisible. A tree leaves them on, but the node's own switch turns them off for good and
// wins over the mark to stay, as the last case shows.
TEST_F(NodeTest, DeathSwitchesWhatWaitedForTheLandAndShowsTheTargetedParts) {
    struct Case {
        const char* what;
        Worker_Group_Type type;
        bool keepShown, turnOffInScript, invisible;
        bool shown, permanentOff;
    } cases[] = {
        {"a building covers them", Worker_Group_Type::Builder, false, false, false, false, true},
        {"a building that keeps them", Worker_Group_Type::Builder, true, false, false, true, false},
        {"an invisible site leaves them", Worker_Group_Type::Builder, false, false, true, true, false},
        {"a tree leaves them", Worker_Group_Type::Woodcutter, false, false, false, true, false},
        {"the node's own off for good", Worker_Group_Type::Woodcutter, true, true, false, false, true},
    };
    float x = -12;
    for (const Case& c : cases) {
        // Moves 5 along x each time, from -7 to 13, so every case has a key and a record of its
        // own.
        Object_Resources* node = SpawnTree({x += 5, 0, 9});
        node->worker_Group_Type = c.type;
        node->isTurnOffObjectInAfterCleanUpScript = c.turnOffInScript;
        // This and the components below are added before the strike, because it is the felling
        // that has to find them.
        if (c.invisible) node->entity().AddComponent<Object_Resources_Invisible_Built>();
        eng::Entity& sign = world().CreateEntity("sign", &node->transform());
        eng::Entity& flag = world().CreateEntity("flag", &node->transform());
        auto& after = node->entity().AddComponent<Object_Resources_Enable_After_Cleaned_Up>();
        after.objToEnable = {&sign};
        after.permanenentVisibleAfterBuilt = c.keepShown;
        after.SetUp();
        // The sign has to be on before the strike, or a case that leaves it alone would look the
        // same as one that turns it off.
        after.TurnOnOff(true, false);  // the land was cleared
        auto& targeted = node->entity().AddComponent<Object_Resources_Enable_When_Targeted>();
        targeted.objToEnable = {&flag};
        node->Gathering(node->m_MaxHp(), nullptr);
        EXPECT_EQ(sign.activeSelf(), c.shown) << c.what;
        EXPECT_EQ(after.isPermanentTurnOff, c.permanentOff) << c.what;
        EXPECT_TRUE(flag.activeSelf()) << c.what;
    }
}

// A plot can be finished more than once, but its uid goes into the list of built farms only the
// first time.
TEST_F(NodeTest, AFinishedPlotCountsItsFarmBuiltOnce) {
    Object_Resources* plot = SpawnTree({7, 0, 7});
    plot->worker_Group_Type = Worker_Group_Type::Farmer;
    plot->Gathering(plot->m_MaxHp(), nullptr);
    // Puts the plot back to no damage and without a record, so the next full strike finishes it a
    // second time.
    plot->Initialize(0, nullptr);
    plot->Gathering(plot->m_MaxHp(), nullptr);
    EXPECT_EQ(data().farm_Inventory.builtFarms, std::vector<std::string>{plot->m_UID()});
}

TEST_F(NodeTest, WorkWithoutAWorkerPaysNothingUntilTheNextStrike) {
    Object_Resources* tree = SpawnTree({-5, 0, 5});
    // Four points pass two states, but without a worker there is nobody to pay, so they stay owed.
    tree->Gathering(4, nullptr);
    EXPECT_TRUE(data().resources_Drop_Inventory.datas.empty());
    Base_Object& worker = MakeWorker();
    tree->Gathering(0, &worker);  // the two states passed are paid now
    EXPECT_EQ(data().resources_Drop_Inventory.datas.size(), 2u);
}

// The marker's flag is set before Spawn, since that is when it reaches the node. Such a node
// reports itself marked whatever is set, so the attempt to unmark it changes nothing and raises no
// event, and strikes above its hit points leave it alive.
TEST_F(NodeTest, CannotBeAttackedNodeIgnoresWorkAndCountsAsMarked) {
    Map_Marker& m = AddMarker(Marker_Kind::Tree, {8, 0, 8});
    m.marker.isCannotBeAttack = true;
    Object_Resources* tree = m.Spawn();
    // The node still gets a record, although no work on it will ever count.
    EXPECT_NE(data().save_Damaged_Resources.GetData(tree->m_UID()), nullptr);
    int changes = 0;
    tree->onMarkChange.Add([&](bool) { ++changes; });
    tree->m_IsMarked(false);
    EXPECT_TRUE(tree->m_IsMarked());
    EXPECT_EQ(changes, 0);
    tree->Gathering(10, nullptr);
    tree->Cleaning(10, nullptr);
    EXPECT_TRUE(tree->m_IsAlive());
}

// The answer to m_IsMarked is worked out at each call from the type and the build flag, while
// m_IsMarkedPlain leaves the flag out. Clearing the flag therefore unmarks the site at once, with
// nothing to undo.
TEST_F(NodeTest, ABuilderNodeSomeGroupIsToBuildCountsAsMarked) {
    Object_Resources* site = SpawnTree({6, 0, -6});
    Object_Resources* tree = SpawnTree({-6, 0, -6});
    site->worker_Group_Type = Worker_Group_Type::Builder;
    EXPECT_FALSE(site->m_IsMarked());
    site->isBuildTarget = true;  // as the group sets it
    EXPECT_TRUE(site->m_IsMarked());
    EXPECT_FALSE(site->m_IsMarkedPlain());
    site->isBuildTarget = false;
    tree->isBuildTarget = true;  // only builder nodes read the flag
    EXPECT_FALSE(tree->m_IsMarked());
    EXPECT_FALSE(site->m_IsMarked());
}

// The first Spawn still returns a node, but one already cleared, with a record that says dead and
// clean. After the reload that record makes the same spot return null.
TEST_F(NodeTest, RemoveOnAwakeMarkerLeavesNoNodeForTheNextLoad) {
    Map_Marker& m = AddMarker(Marker_Kind::Tree, {9, 0, -9});
    m.marker.removeOnAwake = true;
    Object_Resources* tree = m.Spawn();
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(tree->m_IsClean());
    // Copied out before the reload, because the tree belongs to the scene that ends there and must
    // not be read afterwards.
    const std::string key = tree->m_UID();
    Reload();
    EXPECT_EQ(SpawnTree({9, 0, -9}), nullptr);
    EXPECT_TRUE(data().save_Damaged_Resources.GetData(key)->isDeadAndClean());
}

}  // namespace
