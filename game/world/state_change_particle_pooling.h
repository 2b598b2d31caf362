#pragma once
// The state-change puff with its sound: every node state change, felling and clearing plays one.
#include "engine/core/math.h"
#include "engine/core/static_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class State_Change_Particle_Pooling : public eng::Component {
public:
    static eng::Static<eng::Ref<State_Change_Particle_Pooling>> Instance;  // set when created

    int playedCount = 0;  // puffs played in this scene

    void OnCreate() override { Instance = eng::Ref<State_Change_Particle_Pooling>(this); }
    virtual void SpawnAtPosition(eng::Vec3 pos, float scale = 1);
};

}  // namespace game
