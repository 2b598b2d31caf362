#pragma once
// Steps every animator of a world in the animation phase, in creation order.
#include <cstddef>
#include <vector>

#include "engine/scene/world_service.h"

namespace eng {

class Animator;

class AnimatorService : public WorldService {
public:
    explicit AnimatorService(World&) {}
    // Off until switched on: an animator tells its switches from OnEnable and OnDisable.
    void Add(Animator& a);
    void Remove(Animator& a);
    void Switch(Animator& a, bool on);
    void OnAnimate(World& world) override;

private:
    // Each animator's switch is kept beside it, so a pass reads only the animators that run.
    struct Slot {
        Animator* animator;  // not owned; null where one left during a pass
        bool on;
    };
    void Renumber(std::size_t from);

    std::vector<Slot> animators_;
    bool stepping_ = false;
    bool holes_ = false;
};

}  // namespace eng
