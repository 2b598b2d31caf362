/*
 * Plays a first session on three trees, sends the save through JSON, reloads and checks what each
 * spot brings back: no node, a stump or a half-cut tree. The saved damage record under a node's
 * key decides this, so the work has to come before the reload and the spawning after it. Other
 * tests write into a record directly, as if work had gone on while the player was away, and then
 * ask a live node to catch up or initialize from it.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/platform/json.h"
#include "tests/support/map_fixture.h"
#include "game/unit_framework/base_object.h"
#include "game/world/building_built.h"
#include "game/world/node_key.h"
#include "game/world/object_resources_enable_after_cleaned_up.h"
#include "game/world/object_resources_invisible_built.h"

using namespace game;
using map_test::Map_Fixture;

namespace {

// A first session works three trees; the next start restores each from its record.
class NodeRestoreTest : public Map_Fixture {
protected:
    // The key of a node is made from its type and its position, so spawning at the same spot after
    // a reload leads back to the same record.
    const eng::Vec3 goneSpot{4, 0, 4}, stumpSpot{-4, 0, 4}, halfSpot{4, 0, -4};

    // Leaves one cleared tree, one stump and one half-cut tree in the save. It has to stay void,
    // because ASSERT_TRUE returns from the function it stands in.
    void PlayFirstSession() {
        Base_Object& worker = world().CreateEntity("WORKER_1").AddComponent<Base_Object>();
        Object_Resources* gone = SpawnTree(goneSpot);
        // Six points use up the tree's hit points and three more its clearing points, so this
        // record ends both dead and clean.
        gone->Gathering(6, &worker);
        gone->Cleaning(3, &worker);
        SpawnTree(stumpSpot)->Gathering(6, &worker);
        SpawnTree(halfSpot)->Gathering(3, nullptr);  // one state passed, not yet paid
        keys = {gone->m_UID(), NodeKey("Woodcutter", false, stumpSpot), NodeKey("Woodcutter", false, halfSpot)};
        driver->Frames(1);
        // What a restart reads back.
        Save reread;
        // The save goes out as text and comes back into a fresh object, so a field that is not
        // written or not read falls back to its default and fails the tests below.
        ASSERT_TRUE(eng::json::ReadOverwrite(eng::json::Write(*save), reread));
        *save = reread;
    }
    // In the order gone, stump, half; empty until PlayFirstSession has run.
    std::array<std::string, 3> keys;
};

TEST_F(NodeRestoreTest, RecordsDecideWhatEachMarkerMakes) {
    PlayFirstSession();
    Reload();
    int dead = 0, stumps = 0;
    // Attached after the reload, so the fellings of the first session are not in these counts,
    // only what the restore itself raises.
    Object_Resources::onDead.Add([&](Object_Resources*) { ++dead; });
    Object_Resources::onAddStump.Add([&](Object_Resources*) { ++stumps; });

    EXPECT_EQ(SpawnTree(goneSpot), nullptr);  // dead and clean: no node

    Object_Resources* stump = SpawnTree(stumpSpot);  // dead, not clean: the stump is back
    ASSERT_NE(stump, nullptr);
    EXPECT_FALSE(stump->m_IsAlive());
    EXPECT_EQ(stump->spriteRenderer->sprite->name, "stump_tree");
    EXPECT_EQ(stump->entity().name(), "(Dead)" + keys[1]);
    // Its felling is replayed, and the listeners take the repeat as no change.
    EXPECT_EQ(dead, 1);
    EXPECT_EQ(stumps, 1);
    ASSERT_EQ(data().stump_Inventory.datas.size(), 1u);
    EXPECT_EQ(data().stump_Inventory.datas[0].uid, keys[1]);

    Object_Resources* half = SpawnTree(halfSpot);
    ASSERT_NE(half, nullptr);
    EXPECT_FLOAT_EQ(half->m_Damage(), 3);
    // Damage 3 lies past the first state and short of the second, so the sector is 1 while the
    // count of paid states is still 0.
    EXPECT_EQ(half->m_CurrentSpriteSector(), 1);
    EXPECT_EQ(half->m_CurrentDropped(), 0);
    // The state passed without a worker is paid at the next strike by one.
    Base_Object& worker = world().CreateEntity("WORKER_2").AddComponent<Base_Object>();
    half->Gathering(0, &worker);
    EXPECT_EQ(data().resources_Drop_Inventory.GetDropDatas(half).size(), 1u);
}

TEST_F(NodeRestoreTest, ClearedNodeReplaysItsClearingAtEveryStart) {
    // A node placed in the scene (not from a marker) restores itself on the restore signal.
    PlayFirstSession();
    Reload();
    eng::Entity* obj = world().Instantiate("Tree", &zone->transform());
    obj->transform().SetPosition(goneSpot);
    auto* node = obj->GetComponent<Object_Resources>();
    // No marker does the set-up here, so position and template are given by hand before the
    // signal. The position is what ties this node to the cleared tree's record.
    node->m_ObjectResourcesData(world().Service<Object_Resources_Data_Library>().Find("Test_Tree"));
    int cleaned = 0, cleanedHere = 0, synced = 0;
    Object_Resources::onCleaned.Add([&](Object_Resources*) { ++cleaned; });
    node->onClean.Add([&](Object_Resources*) { ++cleanedHere; });
    Object_Resources::onResourceSync.Add([&](Object_Resources*) { ++synced; });
    const std::size_t puffsBefore = PuffsPlaying();
    // The signal goes out twice while every count below stays at 1, so a second announcement must
    // not replay the clearing.
    World_Controller::onResourcesInit.Invoke();
    World_Controller::onResourcesInit.Invoke();  // announced once per scene
    EXPECT_TRUE(node->m_IsClean());
    EXPECT_EQ(cleaned, 1);
    EXPECT_EQ(cleanedHere, 1);
    EXPECT_EQ(synced, 1);
    EXPECT_EQ(PuffsPlaying(), puffsBefore + 1);
    EXPECT_FALSE(node->spriteRenderer->enabled());
    EXPECT_TRUE(data().stump_Inventory.datas.size() == 1u);  // only the other tree's stump
}

// The catch-up takes the record's damage only when it is ahead of the node's own. With 2 on the
// node and 5 in the record the node moves to 5 and sector 2; a record set back to 1 then leaves it
// at 5.
TEST_F(NodeRestoreTest, FocusCatchUpOnlyMovesForward) {
    Object_Resources* tree = SpawnTree(halfSpot);
    tree->Gathering(2, nullptr);
    auto* record = data().save_Damaged_Resources.GetData(tree->m_UID());
    record->damage = 5;  // recorded work done while away
    tree->OfflineFocusTimerCalculation();
    EXPECT_FLOAT_EQ(tree->m_Damage(), 5);
    EXPECT_EQ(tree->m_CurrentSpriteSector(), 2);
    record->damage = 1;
    tree->OfflineFocusTimerCalculation();
    EXPECT_FLOAT_EQ(tree->m_Damage(), 5);
}

TEST_F(NodeRestoreTest, FocusCatchUpLeavesBuildingsAndBuiltInvisibleSitesAlone) {
    struct Case {
        const char* what;
        bool building, invisible, finished, caughtUp;
    } cases[] = {
        {"a plain tree", false, false, false, true},
        {"a building", true, false, false, false},
        {"an invisible site still to build", false, true, false, true},
        {"an invisible site built", false, true, true, false},
    };
    float x = -12;
    for (const Case& c : cases) {
        Object_Resources* node = SpawnTree({x += 6, 0, 8});
        // Unfinished nodes stop 3 points short of their hit points and the finished one reaches
        // them: with 6 points and no damage yet, a strike of 3 or 6.
        node->Gathering(node->m_MaxHp() - (c.finished ? 0 : 3) - node->m_Damage(), nullptr);
        // Added after the strike, so in all four cases the strike itself lands on a plain tree and
        // only the catch-up sees the component.
        if (c.building) node->entity().AddComponent<Building_Built>();
        if (c.invisible) node->entity().AddComponent<Object_Resources_Invisible_Built>();
        auto* record = data().save_Damaged_Resources.GetData(node->m_UID());
        ASSERT_NE(record, nullptr) << c.what;
        const float before = node->m_DamageCleaning();
        record->damage = node->m_MaxHp() + 1;
        record->damageCleaning = 1;  // recorded while away
        node->OfflineFocusTimerCalculation();
        // Clearing damage is the sign read here: it rises only if the node took over the record.
        EXPECT_EQ(node->m_DamageCleaning() > before, c.caughtUp) << c.what;
    }
}

TEST_F(NodeRestoreTest, ARestoredNodeStillStandingShowsWhatWaitsForItsLand) {
    struct Case {
        Worker_Group_Type type;
        bool finished, shown;
    } cases[] = {
        {Worker_Group_Type::Woodcutter, false, true},
        {Worker_Group_Type::Woodcutter, true, false},  // a stump: nothing to wait for
        {Worker_Group_Type::Builder, false, false},    // a site shows them once its land is cleared
    };
    float x = -12;
    for (const Case& c : cases) {
        Object_Resources* node = SpawnTree({x += 6, 0, -8});
        node->worker_Group_Type = c.type;
        eng::Entity& sign = world().CreateEntity("sign", &node->transform());
        auto& after = node->entity().AddComponent<Object_Resources_Enable_After_Cleaned_Up>();
        after.objToEnable = {&sign};
        after.SetUp();
        // Damage 1 leaves the node standing, while the full hit points bring it back finished.
        data().save_Damaged_Resources.StoreDamagedResources(node->m_UID(), c.finished ? node->m_MaxHp() : 1, 0);
        auto* record = data().save_Damaged_Resources.GetData(node->m_UID());
        node->Initialize(record->damage, record, false, true);
        EXPECT_EQ(sign.activeSelf(), c.shown) << static_cast<int>(c.type) << c.finished;
    }
}

}  // namespace
