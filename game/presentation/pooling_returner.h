#pragma once
// On a pooled object: gives it back to its pool after returnTimer seconds of game time
// (frame time x the game-speed factor). 0 or less: it never goes back by itself.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class Pooling;

class Pooling_Returner : public eng::Component {
public:
    eng::Ref<Pooling> pooling;
    float returnTimer = 0;
    eng::RoutineHandle returnCoroutine;

    // Binds the object to pool and (re)starts the countdown; a positive time replaces the stored one.
    void Initialize(Pooling* pool, float time = 0);
    // Stores the time; a positive one restarts a countdown of an active object.
    void SetReturningTimer(float time = 0);

private:
    void Restart();
    eng::Routine ReturnCountdown();
};

}  // namespace game
