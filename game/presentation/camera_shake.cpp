/*
 * Shakes the camera by moving its local position around a resting place. OnUpdate measures the
 * real time between frames, and both shake routines take it off their duration, so a shake does
 * not depend on the engine's time scale. Shake ends what runs before it starts a new routine.
 */
#include "game/presentation/camera_shake.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/transform.h"

namespace game {

void Camera_Shake::OnCreate() {
    SetInstance();
    // Without this start value the first frame's delta would cover all the time since startup.
    _timeAtCurrentFrame = _timeAtLastFrame = eng::Time::Get().realtimeSinceStartup;
}

void Camera_Shake::OnUpdate() {
    const double now = eng::Time::Get().realtimeSinceStartup;
    _fakeDelta = static_cast<float>(now - _timeAtLastFrame);
    _timeAtCurrentFrame = _timeAtLastFrame = now;
}

void Camera_Shake::Shake(const eng::World& world, float duration, float amount, int shakeType, float delay) {
    Camera_Shake* self = Of(world);
    if (!self) return;
    // A shake during a shake rests where the running one has moved the camera to.
    self->_originalPos = self->transform().localPosition();
    self->StopAllRoutines();
    if (shakeType == 0) self->StartRoutine(self->RandomShake(duration, amount, delay));
    else if (shakeType == 1) self->StartRoutine(self->HorizontalShake(duration, amount, delay));
}

eng::Routine Camera_Shake::RandomShake(float duration, float amount, float delay) {
    co_await eng::WaitRealSeconds(delay);
    while (duration > 0) {
        // Each offset is taken from the resting place, not from the last position, so the offsets
        // do not add up to a drift.
        transform().SetLocalPosition(_originalPos + eng::Random::Global().InsideUnitSphere() * amount);
        duration -= _fakeDelta;
        co_await eng::NextFrame{};
    }
    transform().SetLocalPosition(_originalPos);
}

eng::Routine Camera_Shake::HorizontalShake(float duration, float amount, float delay) {
    co_await eng::WaitRealSeconds(delay);
    const eng::Vec3 rest = _originalPos;
    const eng::Vec3 left = rest + eng::Vec3{-amount, 0, 0};
    const eng::Vec3 right = rest + eng::Vec3{amount, 0, 0};
    // For an amount of 0.2 the x offset runs from 0 to -0.2, then from 0 to 0.2, then from 0.2 to
    // 0.
    const eng::Vec3 legs[3][2] = {{rest, left}, {rest, right}, {right, rest}};
    // The duration is tested between cycles only, so the last cycle always completes.
    while (duration > 0) {
        for (const auto& leg : legs) {
            float legTime = 0;
            // The test comes last, so each leg shows at least one frame, even when a frame is
            // longer than kLegTime.
            do {
                transform().SetLocalPosition(eng::Vec3::Lerp(leg[0], leg[1], legTime / kLegTime));
                legTime += _fakeDelta;
                duration -= _fakeDelta;
                co_await eng::NextFrame{};
            } while (legTime < kLegTime);
        }
    }
    // The last step of a leg stops short of its end, so the resting place is set exactly here.
    transform().SetLocalPosition(rest);
}

}  // namespace game
