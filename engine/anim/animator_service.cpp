#include "engine/anim/animator_service.h"

#include "engine/anim/animator.h"
#include "engine/scene/world.h"

namespace eng {

void AnimatorService::OnAnimate(World& world) {
    const Time& t = world.time();
    // Callbacks may create or destroy animators; step a snapshot.
    std::vector<Ref<Animator>> live(animators_.begin(), animators_.end());
    for (auto& a : live)
        if (a && a->isActiveAndEnabled()) a->Step(a->unscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

}  // namespace eng
