#pragma once
// A random point inside a box collider, for walkers that wander inside an area.
#include "engine/core/random.h"
#include "engine/physics/collider.h"

namespace game {

struct Randomize_Pos_In_Collider {
    static eng::Vec3 GetRandomPointInsideBoxCollider(const eng::BoxCollider& box) {
        return box.RandomPoint(eng::Random::Global());
    }
};

}  // namespace game
