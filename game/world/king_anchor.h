#pragma once
// Where the King stands, for distances and queries measured from him. The King sets it when
// created; sites made before that measure from the world origin. A service of the world: a new
// world has no King until one is set.
#include "engine/core/math.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/scene/world_service.h"

namespace game {

struct King_Anchor : eng::WorldService {
    explicit King_Anchor(eng::World&) {}
    static King_Anchor& Of(eng::World& world) { return world.Service<King_Anchor>(); }

    eng::Ref<eng::Entity> king;
    eng::Vec3 Position() const {
        const eng::Entity* k = king.get();
        return k ? k->transform().position() : eng::Vec3{};
    }
};

}  // namespace game
