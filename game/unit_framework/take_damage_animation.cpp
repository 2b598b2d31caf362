/*
 * Runs a hit pulse as a per-frame routine of which at most one is active. A new hit stops the old
 * pulse and starts again from scale 1, and a force stop ends it and refuses new ones until the
 * flag is reset.
 */
#include "game/unit_framework/take_damage_animation.h"

#include <algorithm>

#include "engine/scene/entity.h"
#include "game/foundation/debugger.h"

namespace game {

void Take_Damage_Animation::PlayTakeDamage() {
    if (isForceStop || entity().isDestroying()) return;
    transform().SetLocalScale(1);
    if (!entity().activeInHierarchy()) return;
    StopRoutine(pulse_);
    pulse_ = StartRoutine(Pulse());
}

void Take_Damage_Animation::ForceStop() {
    isForceStop = true;
    StopRoutine(pulse_);
    transform().SetLocalScale(1);
}

eng::Routine Take_Damage_Animation::Pulse() {
    const float half = animationLength * 0.5f;
    // Without this exit a zero length would divide by zero below.
    if (half <= 0) {
        transform().SetLocalScale(1);
        co_return;
    }
    bool shrinking = true;
    float t = 0;
    for (;;) {
        t += Debugger::GameDeltaTime();
        const float k = std::clamp(t / half, 0.0f, 1.0f);
        // With the default 0.2 seconds a half lasts 0.1: at 0.05 the shrink has k = 0.5 and scale
        // 0.9.
        if (shrinking) {
            transform().SetLocalScale(1 - 0.2f * k);
            if (t >= half) {
                t = 0;
                shrinking = false;
            }
        } else if (t >= half) {
            break;
        } else {
            transform().SetLocalScale(0.8f + 0.2f * k);
        }
        co_await eng::NextFrame{};
        if (isForceStop) co_return;
    }
    transform().SetLocalScale(1);
}

}  // namespace game
