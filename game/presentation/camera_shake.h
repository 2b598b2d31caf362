#pragma once
// Shakes the camera's carrier for the intro: type 0 at random inside a sphere, type 1 left and
// right in cycles of three 0.04 s legs. Shakes count real time, whatever the engine's time scale
// and the game-speed factor are.
#include "engine/core/math.h"
#include "engine/core/static_registry.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_instance.h"

namespace game {

class Camera_Shake : public eng::Component, public eng::WorldInstance<Camera_Shake> {
public:
    static constexpr float kLegTime = 0.04f;

    // Of(world) (eng::WorldInstance): the last one created.

    eng::Vec3 _originalPos;
    double _timeAtCurrentFrame = 0;
    double _timeAtLastFrame = 0;
    float _fakeDelta = 0;

    // Types other than 0 and 1 only store the rest position and stop a running shake.
    static void Shake(const eng::World& world, float duration, float amount, int shakeType = 0, float delay = 0);

    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::Routine RandomShake(float duration, float amount, float delay);
    eng::Routine HorizontalShake(float duration, float amount, float delay);
};

}  // namespace game
