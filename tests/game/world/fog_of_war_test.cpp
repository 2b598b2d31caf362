/*
 * Plays fog over a small map: nodes start hidden, a walker's arrival or a direct RevealIfNeed
 * shows them, and the outcome is read from the node's renderer, the saved uids and the shade's
 * alpha. FogTest makes its own controller and shade, so a test that restarts must call AddFog
 * after Reload. World-ready is raised by hand through World_Controller::onInit, and frames are run
 * between steps because starts, triggers and some events take effect only as frames pass. The last
 * test takes its fog from a built layout instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/input/touch_camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/json.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/tags.h"
#include "game/presentation/touch_camera_control.h"
#include "game/world/fog_of_war_controller.h"
#include "game/world/fog_of_war_object_set_active.h"
#include "game/world/fog_of_war_revealer.h"
#include "game/world/fog_of_war_shade.h"
#include "tests/support/map_fixture.h"
#include "game/world/fog_of_war_start_area.h"
#include "game/world/resource_scale_animation.h"
#include "game/unit_framework/base_object.h"

using namespace game;
using map_test::Map_Fixture;

namespace {

// The controller and shade pointers belong to the current world and are replaced by each AddFog.
class FogTest : public Map_Fixture {
protected:
    void SetUp() override {
        Map_Fixture::SetUp();
        AddFog();
    }
    void AddFog() {
        eng::Entity& fog = world().CreateEntity("Fog");
        controller = &fog.AddComponent<Fog_Of_War_Controller>();
        eng::Entity& layer = world().CreateEntity("FogShade");
        shade = &layer.AddComponent<Fog_Of_War_Shade>();
        shade->Setup(50, kFogSortingLayer);
        // The controller switches the layers in this list, which is how a test can see the shade's
        // entity go inactive at world-ready.
        controller->objsFogOfWar = {&layer};
    }
    // A walker tagged as a worker, standing at p.
    eng::Entity& Walker(eng::Vec3 p) {
        // The name is what Enter_Count records, and the returned reference lets a test walk the
        // worker elsewhere later.
        eng::Entity& e = world().CreateEntity("WORKER_1");
        e.SetTag(Tags::Worker);
        e.AddComponent<eng::SphereCollider>().SetRadius(0.3f);
        e.transform().SetPosition(p);
        return e;
    }
    static bool Shown(Object_Resources* n) { return n->spriteRenderer->enabled(); }

    Fog_Of_War_Controller* controller = nullptr;
    Fog_Of_War_Shade* shade = nullptr;
};

TEST_F(FogTest, NodesStayHiddenUntilAWorkerReachesThem) {
    Object_Resources* near = SpawnTree({30, 0, 20});
    Object_Resources* far = SpawnTree({-30, 0, -20});
    World_Controller::onInit.Invoke();
    driver->Frames(2);
    EXPECT_FALSE(Shown(near));
    EXPECT_FALSE(Shown(far));
    EXPECT_GT(shade->AlphaAt({30, 0, 20}), 0.5f);

    // Only 0.2 from the node, within the walker's own radius of 0.3, so the two surely overlap.
    Walker({30, 0, 20.2f});
    driver->Frames(2);
    EXPECT_TRUE(Shown(near));
    EXPECT_FALSE(Shown(far));
    EXPECT_TRUE(data().fog_Of_War_Inventory.IsHadData(near->m_UID()));
    EXPECT_FALSE(data().fog_Of_War_Inventory.IsHadData(far->m_UID()));
    // The distance is measured from the world's origin, about 36.06 here. The far node lies
    // equally far out, so it is the uid checks that tell the two apart, not this one.
    EXPECT_FLOAT_EQ(data().farestDistance, eng::Vec3(30, 0, 20).Length());
    EXPECT_LT(shade->AlphaAt({30, 0, 20}), 0.01f);  // its revealer cleared the shade
    EXPECT_GT(shade->AlphaAt({-30, 0, -20}), 0.5f);
}

TEST_F(FogTest, RevealedUidsAreSavedAndClearTheirAreaAfterARestart) {
    Object_Resources* tree = SpawnTree({12, 0, 0});
    World_Controller::onInit.Invoke();
    driver->Frames(1);
    tree->m_FogOfWarObjectSetActive()->RevealIfNeed();
    const std::string key = tree->m_UID();

    // The save goes through its JSON text and back before the restart, so the reveal must survive
    // being written, not just stay in memory.
    Save reread;
    ASSERT_TRUE(eng::json::ReadOverwrite(eng::json::Write(*save), reread));
    *save = reread;
    ASSERT_TRUE(data().fog_Of_War_Inventory.IsHadData(key));
    Reload();
    AddFog();
    Object_Resources* again = SpawnTree({12, 0, 0});
    driver->Frames(2);
    EXPECT_TRUE(Shown(again));  // shown by its own revealer, no worker near
    World_Controller::onInit.Invoke();
    EXPECT_TRUE(Shown(again));
    EXPECT_LT(shade->AlphaAt({12, 0, 0}), 0.01f);
    // The node was revealed again at its start and asked once more at world-ready, yet its uid is
    // still held once.
    EXPECT_EQ(data().fog_Of_War_Inventory.datas.size(), 1u);
}

// A recorded revealer clears its disc at its start and is asked again at world-ready: the fog
// after both is what the discs it stood for make, whether it stayed, moved or widened between.
TEST_F(FogTest, ARecordedRevealerAskedAgainAtWorldReadyLeavesTheFogItsDiscsMake) {
    const eng::Vec3 at{12, 0, 4};
    Object_Resources* first = SpawnTree(at);
    driver->Frames(1);
    first->m_FogOfWarObjectSetActive()->RevealIfNeed();
    const float radius = first->fog_Of_War_Revealer->revealRadius;
    // Taken after the single reveal and put back for each case, so no case inherits what the one
    // before it recorded.
    const Save kept = *save;
    struct Case {
        const char* name;
        eng::Vec3 moveBy;
        float widenBy;
    };
    // Moved goes from (12, 0, 4) to (15, 0, 2) with the same radius; widened stays in place with
    // 1.5 more. Both happen after the first disc is cleared and before world-ready.
    for (const Case& c : {Case{"stays", {}, 0}, Case{"moved", {3, 0, -2}, 0}, Case{"widened", {}, 1.5f}}) {
        SCOPED_TRACE(c.name);
        *save = kept;
        Reload();
        eng::Entity& expectedLayer = world().CreateEntity("ExpectedShade");
        Fog_Of_War_Shade& expected = expectedLayer.AddComponent<Fog_Of_War_Shade>();
        expected.Setup(50, kFogSortingLayer);
        AddFog();  // the shade revealers reach: the last one made
        Object_Resources* tree = SpawnTree(at);
        driver->Frames(2);
        ASSERT_TRUE(Shown(tree));
        tree->transform().SetPosition(at + c.moveBy);
        tree->fog_Of_War_Revealer->revealRadius = radius + c.widenBy;
        World_Controller::onInit.Invoke();
        expected.Reveal(at, radius);
        // Clearing is never undone, so the old disc stays beside the new one. For the case that
        // stays, this repeats the same disc and changes nothing.
        expected.Reveal(at + c.moveBy, radius + c.widenBy);
        // Compared byte for byte over all tiles, so even a rounding difference between one
        // clearing and two would show.
        for (int tz = 0; tz < shade->tilesPerSide(); ++tz)
            for (int tx = 0; tx < shade->tilesPerSide(); ++tx)
                ASSERT_EQ(shade->TileImage(tx, tz).pixels(), expected.TileImage(tx, tz).pixels()) << tx << ", " << tz;
        EXPECT_EQ(shade->revealedArea(), expected.revealedArea());
    }
}

TEST_F(FogTest, FarthestDistanceOnlyGrows) {
    int zoomInits = 0;
    eng::Entity& rig = world().CreateEntity("camera");
    // The limit callback counts how often the camera asks for it, and its growing result makes
    // each answer differ from the last.
    rig.AddComponent<eng::TouchCamera>().zoomOutLimit = [&] { return static_cast<float>(++zoomInits); };
    rig.AddComponent<Touch_Camera_Control>();
    data().farestDistance = 35;
    Object_Resources* far = SpawnTree({40, 0, 0});
    Object_Resources* near = SpawnTree({10, 0, 0});
    driver->Frames(1);
    // Calls made while the world was starting are dropped, so the counts below belong to the
    // reveals alone.
    zoomInits = 0;
    far->m_FogOfWarObjectSetActive()->RevealIfNeed();
    EXPECT_FLOAT_EQ(data().farestDistance, 40);
    EXPECT_EQ(zoomInits, 2);  // the revealer's activation and the new farthest distance
    zoomInits = 0;
    // The near node at 10 is below the 40 already reached, and the far one is already revealed, so
    // neither raises the distance and the second adds no zoom call.
    near->m_FogOfWarObjectSetActive()->RevealIfNeed();
    far->m_FogOfWarObjectSetActive()->RevealIfNeed();
    EXPECT_FLOAT_EQ(data().farestDistance, 40);
    EXPECT_EQ(zoomInits, 1);  // only the near revealer's activation
    EXPECT_EQ(data().fog_Of_War_Inventory.datas.size(), 2u);
}

// Workers pass a revealer every second; whatever replaced the records since its last pass (a
// save read over them, a reset), it is recorded again.
TEST_F(FogTest, ARevealerPassedAgainIsRecordedInWhateverRecordsStandNow) {
    Object_Resources* tree = SpawnTree({20, 0, 0});
    driver->Frames(1);
    Fog_Of_War_Object_SetActive* fog = tree->m_FogOfWarObjectSetActive();
    Fog_Of_War_Inventory& records = data().fog_Of_War_Inventory;
    const std::string key = tree->m_UID();
    fog->RevealIfNeed();
    fog->RevealIfNeed();
    EXPECT_EQ(records.datas.keys(), std::vector<std::string>{key});

    const Fog_Of_War_Inventory before = records;
    // The distance is reset along with the records, so reading 20 afterwards shows that a repeated
    // pass renews both.
    records = Fog_Of_War_Inventory{};  // read over by records without it
    data().farestDistance = 0;
    fog->RevealIfNeed();
    EXPECT_TRUE(records.IsHadData(key));
    EXPECT_FLOAT_EQ(data().farestDistance, 20);

    records = before;  // the very set it was found in
    // The set again holds one uid, as it did when the revealer was last found in it, but a
    // different one. A check by the set's identity or size alone would miss the loss; the key
    // itself must be looked up.
    records.datas.Erase(key);
    records.AddData("RES_Elsewhere");
    fog->RevealIfNeed();
    EXPECT_EQ(records.datas.keys(), (std::vector<std::string>{"RES_Elsewhere", key}));
}

// Counts the trigger enters its entity hears, by the other's entity name.
struct Enter_Count : eng::Component {
    std::map<std::string, int> enters;
    void OnTriggerEnter(eng::Collider& other) override { ++enters[other.entity().name()]; }
};

TEST_F(FogTest, ARevealersReachIsFoundByQueriesAndTouchesNoNodeButAWorkerDoes) {
    Object_Resources* shown = SpawnTree({30, 0, 20});
    // Its body within the shown one's reach, clear of the shown one's body.
    Object_Resources* beside = SpawnTree({31.6f, 0, 20});
    auto& heard = beside->entity().AddComponent<Enter_Count>();
    World_Controller::onInit.Invoke();
    // The worker stands on the far side of the shown node, about 1.65 from the one beside it, so
    // that one hears no enter from it.
    eng::Entity& walker = Walker({30, 0, 19.6f});
    driver->Frames(3);  // shown, and its reach switched on the frame after
    ASSERT_TRUE(Shown(shown));
    // Moved away before the checks, so that no worker contact is left in the physics count.
    walker.transform().SetPosition({-30, 0, -20});
    driver->Frames(2);

    eng::Collider* reach = shown->m_FogOfWarObjectSetActive()->fog_Of_War_Revealer->m_collider.get();
    // Without this the silence checked below could come from a reach that was never switched on.
    ASSERT_TRUE(reach && reach->isActiveAndEnabled());
    eng::Physics& physics = world().Service<eng::Physics>();
    // The probe is 1.2 from the shown node and 0.4 from the one beside, so it finds the reach out
    // past the shown node's middle.
    const auto found = physics.OverlapSphere({31.2f, 0, 20}, 0.1f);
    EXPECT_NE(std::find(found.begin(), found.end(), reach), found.end());
    EXPECT_TRUE(heard.enters.empty()) << "the reach over its body told the node beside";
    EXPECT_EQ(physics.contactCount(), 0u);
    EXPECT_FALSE(Shown(beside));

    walker.transform().SetPosition({31.6f, 0, 20.2f});
    driver->Frames(2);
    // Shows that the counter does hear: the same node that ignored the reach gets exactly one
    // enter from a worker.
    EXPECT_EQ(heard.enters, (std::map<std::string, int>{{"WORKER_1", 1}}));
    EXPECT_TRUE(Shown(beside));
}

TEST_F(FogTest, TargetedOnlyObjectsIgnorePassersAndRevealOnce) {
    Object_Resources* tree = SpawnTree({6, 0, 6});
    auto* fog = tree->m_FogOfWarObjectSetActive();
    fog->isTurnRevealFoWOnlyWhenTargeted = true;
    driver->Frames(1);
    Walker({6, 0, 6});
    driver->Frames(2);
    // Neither the worker standing on it nor this direct call counts as targeting, so the node must
    // stay hidden.
    fog->RevealIfNeed();
    EXPECT_FALSE(Shown(tree));
    fog->SetRendererActive(true, true);  // targeted
    EXPECT_TRUE(Shown(tree));
    // Both ways of hiding are tried after the targeting; neither may undo the reveal.
    fog->SetRendererActive(false, false);
    fog->TemporaryReveal(false);
    EXPECT_TRUE(Shown(tree));  // revealed for good
}

TEST_F(FogTest, AShownNodeGrowsInOnceHoweverOftenWorkersRevealIt) {
    Object_Resources* tree = SpawnTree({-6, 0, -6});
    driver->Seconds(3);  // past the grow-in of its first frame
    auto* fog = tree->m_FogOfWarObjectSetActive();
    eng::Transform& figure = fog->resource_Scale_Animation->transform();
    ASSERT_FALSE(Shown(tree));
    fog->RevealIfNeed();
    // A scale of zero right after the call is the first moment of the grow-in. It is what a
    // restarted animation would show in the loop below.
    EXPECT_FLOAT_EQ(figure.localScale().x, 0);  // the show of a hidden node grows in
    driver->Seconds(3);
    // Read once the animation has run out, so any later pass that restarts it would differ from
    // this value.
    const float grown = figure.localScale().x;
    ASSERT_GT(grown, 0);
    for (int second = 0; second < 3; ++second) {
        fog->RevealIfNeed();  // a worker's once-a-second pass
        EXPECT_FLOAT_EQ(figure.localScale().x, grown);
        driver->Seconds(1);
    }
    EXPECT_TRUE(Shown(tree));
}

TEST_F(FogTest, ClearedStumpIsNeverShownAgain) {
    Object_Resources* tree = SpawnTree({-6, 0, 6});
    driver->Frames(1);
    // The first call fells the tree and the second clears the stump. After that both routes to
    // showing it, a passing worker's and a targeting one, must do nothing and record nothing.
    tree->Gathering(6, nullptr);
    tree->Cleaning(3, nullptr);
    auto* fog = tree->m_FogOfWarObjectSetActive();
    fog->RevealIfNeed();
    fog->SetRendererActive(true, true);
    EXPECT_FALSE(Shown(tree));
    EXPECT_FALSE(data().fog_Of_War_Inventory.IsHadData(tree->m_UID()));
}

TEST_F(FogTest, WorldReadyTurnsTheFogOnAndShowsItsLayers) {
    // Switched off before the node exists, so its start sees no fog and leaves it shown.
    holder->m_GameSettings()->isUseFogOfWar = false;
    Object_Resources* tree = SpawnTree({3, 0, -8});
    driver->Frames(1);
    EXPECT_TRUE(Shown(tree));  // no fog: nothing is hidden
    // This hides only the picture: world-ready still turns the fog setting on, while the layer
    // goes inactive.
    controller->isNotUseFoW = true;
    World_Controller::onInit.Invoke();
    EXPECT_TRUE(holder->m_GameSettings()->isUseFogOfWar);
    EXPECT_FALSE(shade->entity().activeSelf());  // the scene runs without visible fog
    int init = 0, phase2 = 0;
    // Listeners may be added after world-ready because the two events follow on later frames: the
    // first on the next frame, the second one frame after it.
    Fog_Of_War_Controller::onFoWControllerInit.Add([&] { ++init; });
    Fog_Of_War_Controller::onFoWControllerInitPhase2.Add([&] { ++phase2; });
    driver->Frames(1);
    EXPECT_EQ(init, 1);
    EXPECT_EQ(phase2, 0);
    driver->Frames(1);
    EXPECT_EQ(phase2, 1);
}

}  // namespace

namespace {

// Built on the plain map fixture, since the layout brings its own shade; the tests reach it
// through Fog_Of_War_Shade::Of.
class StartAreaTest : public Map_Fixture {};

TEST_F(StartAreaTest, AroundTheKingIsRevealedAtWorldReady) {
    World_Layout layout;
    layout.ground.radius = 30;
    layout.king = {2, 0, 0};
    eng::Entity& root = world().CreateEntity("World_0");
    BuildWorldMapOfLayout(world(), root, layout);
    // About 6.7 from the king at (2, 0, 0), against 14 for the outside node, so the start area's
    // edge must fall between them.
    Object_Resources* inside = SpawnTree({8, 0, 3});
    Object_Resources* outside = SpawnTree({-12, 0, 0});
    driver->Frames(1);
    World_Controller::onInit.Invoke();
    EXPECT_TRUE(inside->spriteRenderer->enabled());
    EXPECT_FALSE(outside->spriteRenderer->enabled());
    // The start area is recorded under a uid of its own, beside those of the nodes it reveals.
    EXPECT_TRUE(data().fog_Of_War_Inventory.IsHadData(Fog_Of_War_Start_Area::kUid));
    EXPECT_TRUE(data().fog_Of_War_Inventory.IsHadData(inside->m_UID()));
    EXPECT_LT(Fog_Of_War_Shade::Of(world())->AlphaAt(layout.king), 0.01f);
    EXPECT_GT(Fog_Of_War_Shade::Of(world())->AlphaAt({-12, 0, 0}), 0.5f);
    // The layout's ground is walkable: pickups of a felled tree land on it.
    inside->Gathering(6, &world().CreateEntity("WORKER_1").AddComponent<Base_Object>());
    for (auto& rec : data().resources_Drop_Inventory.datas) EXPECT_TRUE(world().Service<eng::NavMesh>().IsOnMesh(rec.dropPos));
}

}  // namespace
