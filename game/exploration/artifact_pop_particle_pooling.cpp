/*
 * Hands each spawn to the puff-with-sound helper, passing itself as the pool to use.
 */
#include "game/exploration/artifact_pop_particle_pooling.h"

#include "game/world/state_change_particle_pooling.h"

namespace game {

void Artifact_Pop_Particle_Pooling::SpawnAtPosition(eng::Vec3 pos, float scale) { SpawnPuffWithSound(*this, pos, scale); }

}  // namespace game
