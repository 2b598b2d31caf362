#pragma once
// Where the King stands, for distances and queries measured from him. The King sets it when
// created; sites made before that measure from the world origin.
#include "engine/core/math.h"
#include "engine/core/static_registry.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace game {

struct King_Anchor {
    static eng::Static<eng::Ref<eng::Entity>> king;
    static eng::Vec3 Position() {
        eng::Entity* k = king.get().get();
        return k ? k->transform().position() : eng::Vec3{};
    }
};

}  // namespace game
