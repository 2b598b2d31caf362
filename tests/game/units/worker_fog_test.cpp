// Workers open the fog as they go, with the real map nodes and worker bodies the game builds: a
// node within reach of a standing worker shows at its next one-second step, a node a worker
// walks into shows at once; either way its uid is recorded and the farthest revealed distance
// follows it. Nodes out of reach stay hidden.
#include <gtest/gtest.h>

#include "game/foundation/game_settings.h"
#include "game/units/worker.h"
#include "game/world/fog_of_war_object_set_active.h"
#include "game/world/fog_of_war_revealer.h"
#include "game/world/fog_of_war_shade.h"
#include "game/world/node_templates.h"
#include "game/unit_framework/object_movement.h"
#include "game/units/object_command.h"
#include "tests/support/unit_fixture.h"

using namespace game;
using testing_support::Unit_Fixture;

namespace {

// Far out, so that a reveal lifts the farthest distance of a new world (10).
constexpr eng::Vec3 kFarTree{30, 0, 0};

class WorkerFogTest : public Unit_Fixture {
protected:
    void OnSceneBuilt() override {
        design->game_Settings->isUseFogOfWar = true;
        Unit_Fixture::OnSceneBuilt();
        far = AddMarker(Marker_Kind::Tree, kFarTree, "Tree_Lv1").Spawn();
        other = AddMarker(Marker_Kind::Tree, kFarTree + eng::Vec3{0, 0, 6}, "Tree_Lv1").Spawn();
    }
    static bool Shown(Object_Resources* n) { return n->m_FogOfWarObjectSetActive()->m_IsActive(); }
    bool Recorded(Object_Resources* n) { return data().fog_Of_War_Inventory.IsHadData(n->m_UID()); }

    Object_Resources* far = nullptr;
    Object_Resources* other = nullptr;
};

TEST_F(WorkerFogTest, NodesAWorkerComesNearShowAndAreRecorded) {
    struct Case {
        const char* name;
        eng::Vec3 standAt;    // where the worker is put
        double shownWithin;   // game seconds
    };
    const Case cases[] = {
        // Out of touch (bodies 0.8 apart at most) but inside the two-unit step.
        {"standing near it", kFarTree + eng::Vec3{1.6f, 0, 0}, 1.2},
        // Walking into it: the contact shows it before the first step comes.
        {"walking into it", kFarTree + eng::Vec3{0.5f, 0, 0}, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *save = Save::Shipped();  // a new game each time
        save->InitializeWorldData(0, 0);
        Reload();
        driver->Frames(2);
        ASSERT_FALSE(Shown(far)) << "under the fog from the start";
        const float before = data().farestDistance;
        ASSERT_LT(before, kFarTree.Length());
        MakeWorker(c.standAt, Worker_Group_Type::Woodcutter, &Group());
        EXPECT_TRUE(Until([&] { return Shown(far); }, c.shownWithin));
        EXPECT_TRUE(Recorded(far));
        EXPECT_FLOAT_EQ(data().farestDistance, kFarTree.Length());
        driver->Seconds(2);
        EXPECT_FALSE(Shown(other)) << "six units off stays hidden";
        EXPECT_FALSE(Recorded(other));
    }
}

// A hired worker carries a permanent revealer, and the fog's shade clears along its way; a
// newcomer's is off (it walks with a temporary one), so where it alone went stays dark.
TEST_F(WorkerFogTest, AHiredWorkerClearsTheShadeAlongItsWayANewcomerDoesNot) {
    auto& shade = world().CreateEntity("Shade").AddComponent<Fog_Of_War_Shade>();
    shade.Setup(40, kFogSortingLayer);
    const eng::Vec3 hiredGoes{15, 0, 25}, newcomerGoes{-15, 0, -25};
    Worker& hired = MakeWorker({15, 0, 15}, Worker_Group_Type::Woodcutter, &Group());
    Worker& newcomer = MakeWorker({-15, 0, -15}, Worker_Group_Type::Woodcutter);
    ASSERT_NE(hired.fog_Of_War_Revealer.get(), nullptr) << "the template gives every worker one";
    hired.fog_Of_War_Revealer->m_IsRevealable(true);  // as the King does at a hire
    driver->Frames(2);
    ASSERT_GT(shade.AlphaAt(hiredGoes), 0.5f);
    hired.m_ObjectCommand()->OrderToMove(hiredGoes, nullptr, 0.1f);
    newcomer.m_ObjectCommand()->OrderToMove(newcomerGoes, nullptr, 0.1f);
    ASSERT_TRUE(Until([&] { return !hired.m_ObjectMovement()->m_IsMoving() && !newcomer.m_ObjectMovement()->m_IsMoving(); }, 30));
    driver->Seconds(1.5);
    EXPECT_LT(shade.AlphaAt(hiredGoes), 0.01f) << "cleared where it went";
    EXPECT_LT(shade.AlphaAt({15, 0, 20}), 0.01f) << "and on the way";
    EXPECT_GT(shade.AlphaAt(newcomerGoes), 0.5f) << "a newcomer clears nothing for good";
}

}  // namespace
