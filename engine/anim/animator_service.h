#pragma once
// Steps every animator of a world in the animation phase, in creation order.
#include <vector>

#include "engine/scene/world_service.h"

namespace eng {

class Animator;

class AnimatorService : public WorldService {
public:
    explicit AnimatorService(World&) {}
    void Add(Animator& a) { animators_.push_back(&a); }
    void Remove(Animator& a);
    void OnAnimate(World& world) override;

private:
    std::vector<Animator*> animators_;  // not owned; null where one left during a pass
    bool stepping_ = false;
    bool holes_ = false;
};

}  // namespace eng
