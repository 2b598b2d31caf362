/*
 * Scales frame time by a shared factor: 0.02 s at 2 gives 0.04 s.
 */
#include "game/presentation/play_clock.h"

#include "engine/core/time.h"

namespace game {

eng::Static<float> Play_Clock::speedFactor{1.0f};

float Play_Clock::DeltaTime() { return eng::Time::Get().deltaTime * speedFactor.get(); }

}  // namespace game
