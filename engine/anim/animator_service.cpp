#include "engine/anim/animator_service.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/scene/world.h"

namespace eng {

void AnimatorService::Remove(Animator& a) {
    if (!stepping_) {
        std::erase(animators_, &a);
        return;
    }
    std::replace(animators_.begin(), animators_.end(), &a, static_cast<Animator*>(nullptr));
    holes_ = true;
}

void AnimatorService::OnAnimate(World& world) {
    const Time& t = world.time();
    // Callbacks may create animators (stepped from the next frame) or remove them.
    stepping_ = true;
    const std::size_t count = animators_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Animator* a = animators_[i];
        // As last refreshed, which a switch mid-pass has already refreshed: no walk to the entity.
        if (a && a->activeAndEnabledState()) a->Step(a->unscaledTime ? t.unscaledDeltaTime : t.deltaTime);
    }
    stepping_ = false;
    if (holes_) std::erase(animators_, nullptr);
    holes_ = false;
}

}  // namespace eng
