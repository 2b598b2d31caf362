#pragma once
// A small world for unit tests: the map fixture (holder, save, flat walkable ground, pickups,
// node templates) plus the King's unload places and a worker factory.
#include "game/units/framework/object_animation.h"
#include "game/units/framework/object_movement.h"
#include "game/units/framework/object_plate.h"
#include "game/units/king_unload_positions.h"
#include "game/units/unit_templates.h"
#include "game/units/worker.h"
#include "game/units/worker_command.h"
#include "tests/support/map_fixture.h"

namespace units_test {

class Unit_Fixture : public map_test::Map_Fixture {
protected:
    static constexpr eng::Vec3 kUnload{0, 0, -6};

    void SetUp() override {
        Map_Fixture::SetUp();
        eng::Entity& king = world().CreateEntity("King_Unload_Positions");
        auto& places = king.AddComponent<game::King_Unload_Positions>();
        eng::Entity& wood = world().CreateEntity("wood unload", &king.transform());
        wood.transform().SetPosition(kUnload);
        places.woodUnloadPosition = &wood;
        places.hunterUnloadPosition = &wood;
    }

    game::GameSettingData& Tuning() { return design->game_Settings->gameSettingData; }

    game::Worker& MakeWorker(eng::Vec3 at, game::Worker_Group_Type type = game::Worker_Group_Type::Woodcutter,
                             game::Worker_Group_Base* group = nullptr) {
        game::Worker& w = game::CreateWorkerObject(world());
        w.transform().SetPosition(at);
        const game::Worker_Data* data = design->game_Database->GetWorkerByType(type);
        w.Initialize(data, type, Tuning().workerBaseSpeed, group, false);
        return w;
    }
    // The stand-in group the workers work for; it decides nothing.
    game::Worker_Group_Base& Group() {
        if (!group) group = &world().CreateEntity("Group").AddComponent<game::Worker_Group_Base>();
        return *group;
    }
    game::Worker_Group_Base* group = nullptr;
    double Now() { return world().time().time; }
    // Steps until pred holds, at most seconds; whether it held.
    template <class P>
    bool Until(P pred, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !pred(); ++i) driver->Frames(1);
        return pred();
    }
};

}  // namespace units_test
