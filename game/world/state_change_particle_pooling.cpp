#include "game/world/state_change_particle_pooling.h"

namespace game {

eng::Static<eng::Ref<State_Change_Particle_Pooling>> State_Change_Particle_Pooling::Instance;

void State_Change_Particle_Pooling::SpawnAtPosition(eng::Vec3 pos, float scale) { ++playedCount; }

}  // namespace game
