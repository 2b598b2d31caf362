#pragma once
// A grow-in from nothing to full size over game time, played on its first frame and on demand.
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace game {

class Resource_Scale_Animation : public eng::Component {
public:
    float animationLength = 0.3f;  // seconds of game time
    bool isPlaying = false;
    eng::RoutineHandle spawnCoroutine;
    float targetScale = 1;

    // Ignored while a grow-in runs; an inactive object takes its full size at once.
    void PlaySpawn();
    void ResetVariable();

    void OnStart() override { PlaySpawn(); }

  private:
    eng::Routine Grow();
};

}  // namespace game
