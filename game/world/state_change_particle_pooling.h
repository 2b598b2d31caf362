#pragma once
// The pool of the state-change puff, which plays with its sound: every node state change,
// felling and clearing plays one.
#include "engine/core/math.h"
#include "game/presentation/pooling.h"

namespace game {

class State_Change_Particle_Pooling : public Template_Pooling<State_Change_Particle_Pooling> {
public:
    static constexpr const char* kPuffTemplate = "State_Change_Particle";

    // The base spawn, then the sound, unless the debug fast-kill cheat runs or the loading
    // overlay is still up.
    void SpawnAtPosition(eng::Vec3 pos, float scale = 1) override;
};

// A puff of pool placed at pos, played, and the state-change sound there; the sound is skipped
// while the debug fast-kill cheat runs or the loading overlay is still up.
void SpawnPuffWithSound(Pooling& pool, eng::Vec3 pos, float scale);

}  // namespace game
