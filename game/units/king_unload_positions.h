#pragma once
// Where each worker class puts its load down at the King: six points, set from the layout's
// unload places when the world is built.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"
#include "game/foundation/shared_types.h"

namespace game {

class King_Unload_Positions : public eng::Component, public eng::WorldInstance<King_Unload_Positions> {
public:
    // Of(world) (eng::WorldInstance): the last one created.

    eng::Ref<eng::Entity> woodUnloadPosition, stoneUnloadPosition, fruitUnloadPosition, builderUnloadPosition,
        farmerUnloadPosition, hunterUnloadPosition;

    void OnCreate() override { SetInstance(); }
    // The class's point; every other class (and a point not set) the hunters'. Without the
    // King's points at all, the King's place.
    static eng::Vec3 GetUnloadPosition(eng::World& world, Worker_Group_Type type);
};

}  // namespace game
