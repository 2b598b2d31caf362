/*
 * Checks parts of the world map in a running scene: the gate that opens copper, the chain of
 * bosses, the sprite lists that nodes share and the skin a world puts on its nodes. The gate and
 * boss tests place their objects first and then fire World_Controller::onInit, the signal on which
 * both work out their starting state. Reload starts a fresh scene but keeps saved progress, so
 * what is remembered can be told from what is rebuilt. Whether copper is open is one static flag,
 * read through the class and not through a gate.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <vector>

#include "game/world/fog_of_war_object_set_active.h"
#include "game/world/map_boss.h"
#include "game/world/map_copper_gatherable.h"
#include "tests/support/map_fixture.h"
#include "game/world/beast_base.h"
#include "game/world/object_resources_sprite_changer.h"
#include "game/world/world_layout.h"
#include "game/world/world_map_objects.h"
#include "tests/support/log_capture.h"

using namespace game;
using map_test::Map_Fixture;

namespace {

class MapPartsTest : public Map_Fixture {
protected:
    // The range is set after the component is added, which is early enough because the gate is
    // evaluated at onInit; call this before firing that signal.
    Map_Copper_Gatherable& Gate(eng::Vec3 at, float range) {
        eng::Entity& e = world().CreateEntity("gate");
        e.transform().SetPosition(at);
        auto& gate = e.AddComponent<Map_Copper_Gatherable>();
        gate.detectRange = range;
        return gate;
    }
};

// The gate at (21, 21) reaches 6: two trees stand about 1.4 and 1 away and count, the third is
// some 58 away and does not. The copper in range is not waited for, since the flag turns true
// while it still stands.
TEST_F(MapPartsTest, CopperOpensOnceTheGatesTreesAreFelled) {
    Object_Resources* a = SpawnTree({20, 0, 20});
    Object_Resources* b = SpawnTree({21, 0, 22});
    AddMarker(Marker_Kind::Copper, {22, 0, 20}).Spawn();
    SpawnTree({-20, 0, -20});  // outside the gate
    Gate({21, 0, 21}, 6);
    World_Controller::onInit.Invoke();
    EXPECT_FALSE(Map_Copper_Gatherable::isMarbleGatherable);
    // Six is enough to fell a tree in one go; b still stands, so one death must not open the gate.
    a->Gathering(6, nullptr);
    EXPECT_FALSE(Map_Copper_Gatherable::isMarbleGatherable);
    b->Gathering(6, nullptr);
    EXPECT_TRUE(Map_Copper_Gatherable::isMarbleGatherable);
}

TEST_F(MapPartsTest, GateOverOnlyCopperOpensAtOnceAndReplayedDeathsChangeNothing) {
    AddMarker(Marker_Kind::Copper, {10, 0, -10}).Spawn();
    Gate({10, 0, -10}, 4);
    World_Controller::onInit.Invoke();
    EXPECT_TRUE(Map_Copper_Gatherable::isMarbleGatherable);

    // A felled tree restored at start-up replays its death before the gate evaluates.
    SpawnTree({-10, 0, 10})->Gathering(6, nullptr);
    // The felled tree is in the save, so spawning one at the same place brings it back dead. The
    // flag was true before this reload, so the false at the end also shows that an open gate does
    // not carry over.
    Reload();
    auto& gate = Gate({-10, 0, 10}, 4);
    SpawnTree({-10, 0, 10});  // onDead replayed
    SpawnTree({-11, 0, 11});
    World_Controller::onInit.Invoke();
    // The dead tree is listed beside the living one, and the living one, about 1.4 from the
    // centre, keeps the gate shut.
    EXPECT_EQ(gate.objResources.size(), 2u);
    EXPECT_FALSE(Map_Copper_Gatherable::isMarbleGatherable);
}

TEST_F(MapPartsTest, TheLayoutsGateIsBuiltWithTheMapAndOpensCopper) {
    World_Layout layout;
    layout.copperGate = {{21, 0, 21}, 6};
    eng::Entity& root = world().CreateEntity("World_0");
    // Built before the tree and the copper exist, so the gate has to take in nodes spawned after
    // it.
    BuildWorldMapOfLayout(world(), root, layout);
    Object_Resources* tree = SpawnTree({20, 0, 20});
    AddMarker(Marker_Kind::Copper, {22, 0, 22}).Spawn();
    World_Controller::onInit.Invoke();
    EXPECT_FALSE(Map_Copper_Gatherable::isMarbleGatherable);
    tree->Gathering(tree->m_MaxHp(), nullptr);
    EXPECT_TRUE(Map_Copper_Gatherable::isMarbleGatherable);

    // A layout without a gate has none: copper stays shut.
    Reload();
    eng::Entity& bare = world().CreateEntity("World_0");
    BuildWorldMapOfLayout(world(), bare, World_Layout{});
    World_Controller::onInit.Invoke();
    EXPECT_EQ(world().FindFirst<Map_Copper_Gatherable>(true), nullptr);
    EXPECT_FALSE(Map_Copper_Gatherable::isMarbleGatherable);
}

// A kill moves the saved index on at once, but the next boss appears only after about 4 seconds:
// still hidden at 3.9, shown by 4.1.
TEST_F(MapPartsTest, BossChainShowsOneBossAtATimeAndRemembersKills) {
    // Called once per scene, as a reload needs new entities. The chain gets its list before
    // onInit, which decides who is shown.
    auto makeBosses = [&] {
        std::vector<eng::Ref<Beast_Base>> bosses;
        for (int i = 0; i < 3; ++i) {
            eng::Entity& e = world().CreateEntity("boss_" + std::to_string(i));
            bosses.emplace_back(&e.AddComponent<Beast_Base>());
        }
        auto& chain = world().CreateEntity("Map_Boss").AddComponent<Map_Boss>();
        chain.boss = bosses;
        return bosses;
    };
    auto shown = [](const std::vector<eng::Ref<Beast_Base>>& bosses) {
        std::vector<bool> out;
        for (auto& b : bosses) out.push_back(b->entity().activeSelf());
        return out;
    };
    auto bosses = makeBosses();
    World_Controller::onInit.Invoke();
    EXPECT_EQ(shown(bosses), (std::vector<bool>{true, false, false}));
    Beast_Base::onDead.Invoke(bosses[0].get());
    EXPECT_EQ(data().map_Boss_Inventory.GetData(0)->bossIndex, 1);
    driver->Seconds(3.9);
    EXPECT_EQ(shown(bosses), (std::vector<bool>{true, false, false}));
    driver->Seconds(0.2);
    EXPECT_TRUE(bosses[1]->entity().activeSelf());

    Beast_Base::onDead.Invoke(bosses[1].get());
    Beast_Base::onDead.Invoke(bosses[2].get());  // a kill during the wait restarts it for the next index
    EXPECT_EQ(data().map_Boss_Inventory.GetData(0)->bossIndex, 3);
    driver->Seconds(5);
    Reload();
    bosses = makeBosses();
    // The saved index is now 3, past the last boss (0 to 2), so the new chain shows nobody.
    World_Controller::onInit.Invoke();
    EXPECT_EQ(shown(bosses), (std::vector<bool>{false, false, false}));  // the chain is done
}

// Nodes showing the same sprites in the same order hold one list, whoever gave it; a node given
// other sprites takes another list and leaves the shared one as it was.
TEST_F(MapPartsTest, NodesShowingTheSameSpritesShareOneListThatNoneChanges) {
    Object_Resources* a = SpawnTree({1, 0, -1});
    Object_Resources* b = SpawnTree({3, 0, -1});
    Object_Resources* rockA = AddMarker(Marker_Kind::Rock, {5, 0, -1}).Spawn();
    Object_Resources* rockB = AddMarker(Marker_Kind::Rock, {7, 0, -1}).Spawn();
    ASSERT_TRUE(a && b && rockA && rockB);
    // A copy, not a reference: the list is shared, and the checks below need the original sprites
    // after node a has moved to another list.
    const std::vector<eng::SpritePtr> pack = a->m_Sprites();
    ASSERT_EQ(pack.size(), 4u);
    // Comparing addresses tells one shared list from two equal ones.
    EXPECT_EQ(&a->m_Sprites(), &b->m_Sprites());
    EXPECT_EQ(&rockA->m_Sprites(), &rockB->m_Sprites());  // states built from one pack

    const std::vector<eng::SpritePtr> turned = {pack[1], pack[0]};
    struct Case {
        const char* name;
        std::vector<eng::SpritePtr> given;
        bool sharedWithB;
    };
    // The cases run in order on the same node. The third gives the pack back after two other
    // lists, so sharing must follow from the sprites given, not from the node's past; the prefix
    // and the gap show that length and null entries count too.
    const Case cases[] = {{"other sprites", {pack[0], pack[1]}, false},
                          {"a prefix of the pack", {pack[0], pack[1], pack[2]}, false},
                          {"the pack again", pack, true},
                          {"the pack with a gap", {pack[0], nullptr, pack[2], pack[3]}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        a->m_Sprites(c.given);
        EXPECT_EQ(a->m_Sprites(), c.given);
        EXPECT_EQ(b->m_Sprites(), pack);
        EXPECT_EQ(&a->m_Sprites() == &b->m_Sprites(), c.sharedWithB);
    }
    a->m_Sprites({pack[0], pack[1]});
    rockA->m_Sprites(turned);
    EXPECT_NE(&a->m_Sprites(), &rockA->m_Sprites());  // the same sprites in another order
    rockB->m_Sprites(turned);
    EXPECT_EQ(&rockA->m_Sprites(), &rockB->m_Sprites());
}

TEST_F(MapPartsTest, SpritePackOfAWorldWithoutItsSkinFallsBackToTheBase) {
    testing_support::LogCapture log;
    // Worlds count from 0, so 2 is the third. It is set before the tree spawns, because the node
    // takes its skin from the current world.
    save->currentWorld = 2;
    save->InitializeWorldData(2, 0);
    Object_Resources* tree = SpawnTree({1, 0, -1});
    EXPECT_EQ(tree->spriteRenderer->sprite->name, "tree_large_full_w3");  // the third world's own foliage
    // A kind without that world's skin shows the base art; the gap is logged once for the kind,
    // not once for every node of it.
    Object_Resources* other = SpawnTree({3, 0, -1});
    for (Object_Resources* node : {tree, other}) {
        auto* skins = node->entity().GetComponent<Object_Resources_Sprite_Changer>();
        // The change is made on a copy, so packs held by other nodes stay whole. One skin entry is
        // left, and world 2 needs the second, as the two-entry list further down shows.
        auto own = std::make_shared<Object_Resources_Sprite_Changer::Packs>(*skins->packs);
        own->skinDatas.resize(1);
        skins->packs = own;
        skins->UseSpritePack();
    }
    EXPECT_EQ(tree->spriteRenderer->sprite->name, "tree_large_full");
    // Each node holds its own copy of the packs, so logging once cannot depend on the two sharing
    // one object.
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const std::string& l) { return l.find("has no entry for world 2") != std::string::npos; }),
              1);

    auto* changer = tree->entity().GetComponent<Object_Resources_Sprite_Changer>();
    auto lacking = std::make_shared<Object_Resources_Sprite_Changer::Packs>(*changer->packs);
    // The skin entry exists this time but holds only pack 0, so the lookup fails one step later;
    // the node still ends up with four sprites.
    lacking->skinDatas = {{}, {{{"0", {}}}}};  // world 2's skin lacks pack 1
    changer->packs = lacking;
    changer->UseSpritePack();
    EXPECT_TRUE(log.Contains("lacks pack 1"));
    EXPECT_EQ(tree->m_Sprites().size(), 4u);
    // Pack 3 is missing altogether: the call still returns, and the log names the number.
    changer->SetPack(3);
    changer->UseSpritePack();
    EXPECT_TRUE(log.Contains("Not have pack: 3"));
}

}  // namespace
