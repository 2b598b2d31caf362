/*
 * Checks the components that sit beside a node and show or hide objects as its land is cleared,
 * targeted, built or grown. Each fixture puts a fake node and its companions on one entity and
 * wires their pointers by hand. The tests then play the game's part: they call onCleaned,
 * spriteChange or World_Controller::onInit directly, write the node's damage or sector, and read
 * which objects are active. A companion's own SetUp has to run after its pointers and options are
 * in place and before the first signal.
 */
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "game/world/farm_visual_helper.h"
#include "game/world/fog_of_war_object_set_active.h"
#include "game/world/object_resources_action_position.h"
#include "game/world/map_feedback.h"
#include "game/world/object_resources_clean_detector.h"
#include "game/world/object_resources_enable_after_cleaned_up.h"
#include "game/world/object_resources_enable_when_targeted.h"
#include "game/world/object_resources_invisible_built.h"
#include "game/world/world_controller.h"
#include "tests/game/world/fake_site_node.h"
#include "tests/game/world/world_fixture.h"
#include "tests/support/log_capture.h"

namespace game::testing_world {
namespace {

// A site node with a clean-up switch over one object, its detector and a targeted switch.
class Switches : public WorldFixture {
protected:
    Fake_Site_Node* node = nullptr;
    Object_Resources_Clean_Detector* det = nullptr;
    Object_Resources_Enable_When_Targeted* targeted = nullptr;
    Object_Resources_Enable_After_Cleaned_Up* cleanUp = nullptr;
    eng::Entity* shown = nullptr;
    eng::Entity* flag = nullptr;

    // The clean-up switch is wired but its own SetUp is left to each test, so that a test can
    // first set options or add another companion.
    void SetUp() override {
        WorldFixture::SetUp();
        auto& e = d.world().CreateEntity("site");
        node = &e.AddComponent<Fake_Site_Node>();
        det = &e.AddComponent<Object_Resources_Clean_Detector>();
        shown = &d.world().CreateEntity("fence", &e.transform());
        flag = &d.world().CreateEntity("flag", &e.transform());
        targeted = &e.AddComponent<Object_Resources_Enable_When_Targeted>();
        targeted->objToEnable = {flag};
        cleanUp = &e.AddComponent<Object_Resources_Enable_After_Cleaned_Up>();
        cleanUp->objToEnable = {shown};
        cleanUp->cleanDetector = det;
        cleanUp->targetedDetector = targeted;
    }
};

TEST_F(Switches, PermanentOffOutlastsALaterLandCleared) {
    cleanUp->SetUp();
    EXPECT_FALSE(shown->activeSelf());
    det->onCleaned();
    EXPECT_TRUE(shown->activeSelf());
    // The second argument makes the off permanent: the next clearing is ignored until an off
    // without it lifts the lock.
    cleanUp->TurnOnOff(false, true);  // the building is finished
    det->onCleaned();
    EXPECT_FALSE(shown->activeSelf());
    cleanUp->TurnOnOff(false, false);  // an off is never ignored and lifts the lock
    det->onCleaned();
    EXPECT_TRUE(shown->activeSelf());
}

TEST_F(Switches, NeedTargetedFirstWaitsForTheTargetedSwitch) {
    // Set before SetUp, so the rule already holds when the first clearing arrives.
    cleanUp->isNeedTargetedFirst = true;
    cleanUp->SetUp();
    det->onCleaned();
    EXPECT_FALSE(shown->activeSelf());
    int fired = 0;
    targeted->onTargeted.Add([&] { ++fired; });
    targeted->TurnOnOff(true);
    targeted->TurnOnOff(true);
    targeted->TurnOnOff(false);
    EXPECT_EQ(fired, 2);  // every on, none for the off
    EXPECT_FALSE(flag->activeSelf());
    // The last call was an off, yet the clean-up switch still counts as targeted: one targeting is
    // enough and is not taken back.
    EXPECT_TRUE(cleanUp->m_IsTargeted());
    EXPECT_FALSE(shown->activeSelf());  // targeting alone shows nothing
    // The clearing that came before the targeting was not kept, so it takes a new one to show the
    // fence.
    det->onCleaned();
    EXPECT_TRUE(shown->activeSelf());
}

TEST_F(Switches, BuiltInvisibleSiteKeepsItsCleanUpObjectsHidden) {
    auto& site = node->entity().AddComponent<Object_Resources_Invisible_Built>();
    cleanUp->SetUp();
    // Damage counts up to hp as the site is built. It is written after SetUp, so the switch has to
    // notice the finished building when the clearing comes.
    node->damage = node->hp;
    ASSERT_TRUE(site.IsBuilt());
    det->onCleaned();
    EXPECT_FALSE(shown->activeSelf());
}

TEST_F(Switches, TargetingForcesTheFogSwitchVisibleOnce) {
    auto& fog = node->entity().AddComponent<Fog_Of_War_Object_SetActive>();
    auto& r = node->entity().AddComponent<eng::SpriteRenderer>();
    r.SetEnabled(false);
    fog.spriteRenderers = {&r};
    // The fog switch is linked only to the clean-up switch, so the targeting has to pass through
    // that one to turn the renderer on.
    cleanUp->fog_Of_War_Object_SetActive = &fog;
    cleanUp->SetUp();
    targeted->TurnOnOff(true);
    EXPECT_TRUE(r.enabled());
    EXPECT_TRUE(fog.m_IsOneTimeRevealed());
}

// Slot a is taken first, and the next request finds only the inactive b, so it gets null and a log
// line. Once a is back every slot counts as unused, b included: being inactive is not being in
// use.
TEST_F(Switches, StandSlotsAreHandedOutOnlyWhileFreeAndActive) {
    auto& slots = node->entity().AddComponent<Object_Resources_Action_Position>();
    eng::Entity* a = &d.world().CreateEntity("slot a", &node->transform());
    eng::Entity* b = &d.world().CreateEntity("slot b", &node->transform());
    b->SetActive(false);
    slots.actionPositions = {a, b};
    EXPECT_EQ(slots.GetActionPosition(), a);
    EXPECT_FALSE(slots.IsAllPositionUnused());
    testing_support::LogCapture log;
    EXPECT_EQ(slots.GetActionPosition(), nullptr);  // b is inactive
    EXPECT_TRUE(log.Contains(" >> Action_Positions >> GetUnusedActionPosition return null."));
    slots.ReturnActionPosition(a);
    EXPECT_TRUE(slots.IsAllPositionUnused());
    // Lookup by index ignores whether a slot is active, so b is found at 1; index 2 is one past
    // the end and gives null.
    EXPECT_EQ(slots.GetActionPositionIndex(1), b);
    EXPECT_EQ(slots.GetActionPositionIndex(2), nullptr);
}

// A farm plot with its field object; the field counts its puffs.
class FarmField : public WorldFixture {
protected:
    Fake_Site_Node* plot = nullptr;
    Farm_Visual_Helper* helper = nullptr;
    eng::Entity* field = nullptr;
    eng::Entity* dirt = nullptr;
    int puffs = 0;

    // The puff hook is replaced by a counter. The field is switched off by hand, so only the
    // helper can turn it on, and the helper's SetUp comes last because it needs both objects; it
    // also hides the dirt.
    void SetUp() override {
        WorldFixture::SetUp();
        Map_Feedback::playPuff = [this](const eng::World&, eng::Vec3, float) { ++puffs; };
        auto& e = d.world().CreateEntity("plot");
        plot = &e.AddComponent<Fake_Site_Node>();
        plot->type = Worker_Group_Type::Farmer;
        field = &d.world().CreateEntity("field", &e.transform());
        field->SetActive(false);
        dirt = &d.world().CreateEntity("dirt", &e.transform());
        helper = &e.AddComponent<Farm_Visual_Helper>();
        helper->objFarm = field;
        helper->objDirt = dirt;
        helper->SetUp();
    }
    // Saves a damage record under the plot's uid. The tests rely on the record being there; it
    // shows nothing until a signal or Refresh makes the helper look.
    void Record() { World().save_Damaged_Resources.StoreDamagedResources(plot->uid, 0, 0); }
};

TEST_F(FarmField, FieldShowsOnceTheLandIsReadyAndBeforeGrowth) {
    EXPECT_FALSE(dirt->activeSelf());
    World_Controller::onInit();
    EXPECT_FALSE(field->activeSelf());  // no record, not targeted
    Record();
    World_Controller::onInit();
    EXPECT_TRUE(field->activeSelf());
    EXPECT_EQ(puffs, 1);
    // Leaving sector 0 counts as growth and marks the helper done.
    plot->sector = 1;
    plot->spriteChange();
    EXPECT_TRUE(helper->isDone);
    // Hidden by hand so that a second showing would be noticed when the plot returns to sector 0.
    field->SetActive(false);
    plot->sector = 0;
    plot->spriteChange();
    EXPECT_FALSE(field->activeSelf());  // done for good
}

// The record alone would allow the field, but the first sprite change already finds the plot in
// sector 1. That ends the helper's work before any puff, and going back to sector 0 does not
// revive it.
TEST_F(FarmField, PlotThatGrowsBeforeItsFieldShowedNeverShowsIt) {
    Record();
    plot->sector = 1;
    plot->spriteChange();
    plot->sector = 0;
    plot->spriteChange();
    EXPECT_FALSE(field->activeSelf());
    EXPECT_EQ(puffs, 0);
}

TEST_F(FarmField, UnbuiltFarmSiteHoldsTheFieldBackEvenWithARecord) {
    auto& site = plot->entity().AddComponent<Object_Resources_Invisible_Built>();
    Record();
    // Being held back does not mark the helper done, or the second Refresh could not show the
    // field once damage reaches hp.
    helper->Refresh();
    EXPECT_FALSE(field->activeSelf());
    plot->damage = plot->hp;  // the farm building is finished
    ASSERT_TRUE(site.IsBuilt());
    // The field belongs to the time before growth, so the plot must be in sector 0 for the Refresh
    // to show it.
    plot->sector = 0;
    helper->Refresh();
    EXPECT_TRUE(field->activeSelf());
}

}  // namespace
}  // namespace game::testing_world
