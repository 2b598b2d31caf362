#pragma once
// The small world the unit tests start from: everything of Map_Fixture (the shipped design data
// and art, a save with world 0 behind the holder, flat navigation over 80 x 80 units around the
// origin, the pickup index, the puff pool, the node templates, one zone folder) plus the King's
// place, his unload places, a few shipped nodes around him and a worker factory. Reload()
// rebuilds the scene on the same save.
//
//   class WorkerTest : public testing_support::Unit_Fixture {};
//   TEST_F(WorkerTest, CutsTheNearestTree) {
//       game::Object_Resources* tree = nodes[0];  // Tree_Lv1, 4 units east of the King
//       game::Worker& w = MakeWorker({0, 0, 0}, game::Worker_Group_Type::Woodcutter, &Group());
//       w.m_ObjectCommand()->OrderToAction(tree, nullptr);
//       ASSERT_TRUE(Until([&] { return FloorWood() > 0; }, 30));
//   }
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/entity.h"
#include "game/requests/build_requests.h"
#include "game/units/groups/worker_group.h"
#include "game/unit_framework/object_animation.h"
#include "game/unit_framework/object_movement.h"
#include "game/unit_framework/object_plate.h"
#include "game/units/beasts/beast.h"
#include "game/units/beasts/hunter.h"
#include "game/units/king_unload_positions.h"
#include "game/units/unit_templates.h"
#include "game/units/worker.h"
#include "game/units/worker_command.h"
#include "game/world/king_anchor.h"
#include "game/world/object_resources.h"
#include "game/world/world_layout.h"
#include "tests/support/map_fixture.h"

namespace testing_support {

class Unit_Fixture : public map_test::Map_Fixture {
protected:
    // Where the King stands: the origin, as in every shipped layout.
    static constexpr eng::Vec3 kKingPlace{0, 0, 0};
    // Where the woodcutters and the hunters put their loads down (every other class uses the
    // hunters' point).
    static constexpr eng::Vec3 kUnload{0, 0, -6};
    struct Node_Place {
        game::Marker_Kind kind;
        const char* nodeTemplate;
        eng::Vec3 position;
    };
    // Two trees, a bush and a rock, each a few units from the King, in this order in `nodes`.
    static constexpr Node_Place kNodes[] = {
        {game::Marker_Kind::Tree, "Tree_Lv1", {4, 0, 0}},
        {game::Marker_Kind::Tree, "Tree_Lv1", {-4, 0, 2}},
        {game::Marker_Kind::Bush, "Bush_Lv1", {0, 0, 5}},
        {game::Marker_Kind::Rock, "Rock_Lv1", {3, 0, -5}},
    };
    void OnSceneBuilt() override {
        king = &world().CreateEntity("King");
        king->transform().SetPosition(kKingPlace);
        game::King_Anchor::Of(world()).king = king;
        eng::Entity& unloads = world().CreateEntity("King_Unload_Positions", &king->transform());
        auto& places = unloads.AddComponent<game::King_Unload_Positions>();
        eng::Entity& wood = world().CreateEntity("wood unload", &unloads.transform());
        wood.transform().SetPosition(kUnload);
        places.woodUnloadPosition = &wood;
        places.hunterUnloadPosition = &wood;
        group = nullptr;
        nodes.clear();
        for (const Node_Place& n : kNodes) nodes.push_back(AddMarker(n.kind, n.position, n.nodeTemplate).Spawn());
    }

    game::GameSettingData& Tuning() { return design->game_Settings->gameSettingData; }

    game::Worker& MakeWorker(eng::Vec3 at, game::Worker_Group_Type type = game::Worker_Group_Type::Woodcutter,
                             game::Worker_Group* workFor = nullptr) {
        game::Worker& w = game::CreateWorkerObject(world());
        w.transform().SetPosition(at);
        const game::Worker_Data* data = design->game_Database->GetWorkerByType(type);
        w.Initialize(data, type, Tuning().workerBaseSpeed, workFor, false);
        return w;
    }
    // A real group of the class with members workers at the King's place, uids "WORKER_0"...
    // (a Hunter group's members are hunters, each with its fighting part).
    game::Worker_Group& MakeGroup(game::Worker_Group_Type type, int members = 1) {
        game::Worker_Group& g = game::CreateWorkerGroupObject(world());
        g.worker_Group_Type = type;
        for (int i = 0; i < members; ++i) {
            game::Worker& w = type == game::Worker_Group_Type::Hunter ? *MakeHunter({0, 0, 0}, &g).worker
                                                                      : MakeWorker({0, 0, 0}, type, &g);
            w.m_SaveData().uid = "WORKER_" + std::to_string(i);
            g.AddWorkerToGroup(w);
        }
        return g;
    }
    // A shipped beast of that kind at a place, alive from now on (it sets itself up again on
    // its first frame).
    game::Beast& MakeBeast(eng::Vec3 at, const std::string& uid = "BEAST_BOAR") {
        game::Beast& b = game::CreateBeastObject(world(), design->game_Database->GetBeastData(uid));
        b.transform().SetPosition(at);
        b.hp = b.maxHp = b.m_BeastData() ? b.m_BeastData()->hp : 1;
        return b;
    }
    // A hunter's body (worker and hunter part) set up for its group, as the King hires one.
    game::Hunter& MakeHunter(eng::Vec3 at, game::Worker_Group* workFor = nullptr) {
        game::Hunter& h = game::CreateHunterObject(world());
        h.transform().SetPosition(at);
        const auto type = game::Worker_Group_Type::Hunter;
        h.worker->Initialize(design->game_Database->GetWorkerByType(type), type, Tuning().workerBaseSpeed, workFor, false);
        h.Initialize(nullptr);
        return h;
    }
    // The stand-in group the workers work for; it decides nothing.
    game::Worker_Group& Group() {
        if (!group) group = &world().CreateEntity("Group").AddComponent<game::Worker_Group>();
        return *group;
    }
    double Now() { return world().time().time; }
    // Steps until pred holds, at most seconds; whether it held.
    template <class P>
    bool Until(P pred, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !pred(); ++i) driver->Frames(1);
        return pred();
    }

    eng::Entity* king = nullptr;
    std::vector<game::Object_Resources*> nodes;  // spawned from kNodes, in order
    game::Worker_Group* group = nullptr;
};

}  // namespace testing_support
