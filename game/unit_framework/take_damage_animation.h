#pragma once
// The squash pulse of a unit or node that is hit: shrink to 0.8 and back over animationLength
// seconds of game time. A knocked-out unit blocks it until it is reset.
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace game {

class Take_Damage_Animation : public eng::Component {
public:
    float animationLength = 0.2f;
    bool isForceStop = false;

    void PlayTakeDamage();
    void ForceStop();
    void ResetForceStop() { isForceStop = false; }

private:
    eng::Routine Pulse();
    eng::RoutineHandle pulse_;
};

}  // namespace game
