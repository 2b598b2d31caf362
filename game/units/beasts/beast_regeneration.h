#pragma once
// A slow self-heal: the beast's bar shows while it heals frame by frame up to full, then the
// callback runs.
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace game {

class Beast;

class Beast_Regeneration : public eng::Component {
public:
    eng::Ref<Beast> beast;
    float regenSpeedMultiplier = 1;  // hit points per second of game time
    std::function<void()> regenCallback;
    eng::RoutineHandle regenCoroutine;

    void StartRegen(std::function<void()> callback, float multiplier);

private:
    eng::Routine Regen();
};

}  // namespace game
