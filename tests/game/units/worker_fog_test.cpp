// Workers open the fog as they go, with the real map nodes and worker bodies the game builds: a
// node within reach of a standing worker shows at its next one-second step, a node a worker
// walks into shows at once; either way its uid is recorded and the farthest revealed distance
// follows it. Nodes out of reach stay hidden.
#include <gtest/gtest.h>

#include "game/foundation/game_settings.h"
#include "game/units/worker.h"
#include "game/world/fog_of_war_object_set_active.h"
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

}  // namespace
