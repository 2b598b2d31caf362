#pragma once
// The pool of the puff an artifact pops in with when it is presented on its altar.
#include "engine/core/math.h"
#include "game/presentation/pooling.h"

namespace game {

class Artifact_Pop_Particle_Pooling : public Template_Pooling<Artifact_Pop_Particle_Pooling> {
public:
    // The state-change puff's spawn, with its sound.
    void SpawnAtPosition(eng::Vec3 pos, float scale = 1) override;
};

}  // namespace game
