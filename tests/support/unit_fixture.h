#pragma once
// The small world the unit tests start from: everything of Map_Fixture (the shipped design data
// and art, a save with world 0 behind the holder, flat navigation over 80 x 80 units around the
// origin, the pickup index, the puff pool, the node templates, one zone folder) plus the King's
// place and a few shipped nodes around it. Reload() rebuilds all of it on the same save.
//
//   class WorkerTest : public testing_support::Unit_Fixture {};
//   TEST_F(WorkerTest, CutsTheNearestTree) {
//       game::Object_Resources* tree = nodes[0];  // Tree_Lv1, 4 units east of the King
//       ... driver->Frames(60); ... driver->ReadSave<game::Save>() ...
//   }
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/entity.h"
#include "game/world/king_anchor.h"
#include "game/world/object_resources.h"
#include "game/world/world_layout.h"
#include "tests/support/map_fixture.h"

namespace testing_support {

class Unit_Fixture : public map_test::Map_Fixture {
protected:
    // Where the King stands: the origin, as in every shipped layout.
    static constexpr eng::Vec3 kKingPlace{0, 0, 0};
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
        game::King_Anchor::king = king;
        nodes.clear();
        for (const Node_Place& n : kNodes) nodes.push_back(AddMarker(n.kind, n.position, n.nodeTemplate).Spawn());
    }

    eng::Entity* king = nullptr;
    std::vector<game::Object_Resources*> nodes;  // spawned from kNodes, in order
};

}  // namespace testing_support
