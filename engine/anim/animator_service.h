#pragma once
// Steps every animator of a world in the animation phase, in creation order. An animator that
// culls its unseen pose (Animator::cullUnseenPose) is told whether the main camera may show it
// (RenderService::ShownArea, with kPoseReach more for what its clips move); one left unposed is
// posed by PoseShown, at the start of the visibility pass, as soon as the view reaches it.
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/math.h"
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
    // Writes the poses left unwritten, switched on or off, of the animators whose entity stands
    // in the area (none: nothing can be seen).
    void PoseShown(const std::optional<Rect>& area);

    // How far from its entity's place a culling animator's clips may move what they show.
    static constexpr float kPoseReach = 2.0f;

private:
    // Each animator's switch is kept beside it, so a pass reads only the animators that run, and
    // so is whether its last pose went unwritten, so the visibility pass reads only those.
    struct Slot {
        Animator* animator;  // not owned; null where one left during a pass
        bool on;
        bool unposed;
    };
    void Renumber(std::size_t from);
    static bool Shows(const std::optional<Rect>& area, const Animator& a);

    std::vector<Slot> animators_;
    bool stepping_ = false;
    bool holes_ = false;
};

}  // namespace eng
