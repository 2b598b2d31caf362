/*
 * Grows the object from zero scale to its target in a per-frame routine, with isPlaying keeping a
 * second start from interrupting the first.
 */
#include "game/world/resource_scale_animation.h"

#include <algorithm>

#include "engine/scene/entity.h"
#include "game/foundation/debugger.h"

namespace game {

void Resource_Scale_Animation::PlaySpawn() {
    if (isPlaying) return;
    if (!entity().activeInHierarchy()) {
        transform().SetLocalScale(targetScale);
        return;
    }
    transform().SetLocalScale(0.0f);
    StopRoutine(spawnCoroutine);
    spawnCoroutine = StartRoutine(Grow());
}

void Resource_Scale_Animation::ResetVariable() {
    // A stopped routine never reaches the line that clears isPlaying, so the flag is cleared by
    // hand below; otherwise later PlaySpawn calls would be ignored.
    StopRoutine(spawnCoroutine);
    transform().SetLocalScale(targetScale);
    isPlaying = false;
}

eng::Routine Resource_Scale_Animation::Grow() {
    isPlaying = true;
    float t = 0;
    while (t < animationLength) {
        co_await eng::NextFrame{};
        t += Debugger::GameDeltaTime();
        transform().SetLocalScale(targetScale * std::clamp(t / animationLength, 0.0f, targetScale));
    }
    transform().SetLocalScale(targetScale);
    isPlaying = false;
}

}  // namespace game
