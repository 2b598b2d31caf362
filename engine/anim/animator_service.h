#pragma once
// Steps every animator of a world in the animation phase, in creation order. An animator that
// culls its unseen pose (Animator::cullUnseenPose) is told whether the main camera may show it
// (RenderService::ShownArea, with kPoseReach more for what its clips move); one left unposed is
// posed by PoseShown, at the start of the visibility pass, as soon as the view reaches it.
// One that rests (Animator::CanRest) is passed over, with nothing drawn unread, and caught up from
// the frame times kept for the last kRestFrames passes.
#include <array>
#include <cstddef>
#include <cstdint>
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
    // The most passes an animator rests before it is stepped (and caught up) again.
    static constexpr std::uint32_t kRestFrames = 128;

    // Runs a resting animator's clock through the frames it would have stepped by now, and wakes it.
    void CatchUp(const Animator& a);

private:
    // Each animator's switch is kept beside it, so a pass reads only the animators that run, and
    // so is whether its last pose went unwritten, so the visibility pass reads only those.
    struct Slot {
        Animator* animator;  // not owned; null where one left during a pass
        std::uint32_t restsFrom;  // while it rests: the first pass it was not stepped in
        bool on;
        bool unposed;
        bool rests;
        bool restsUnposed;  // it rests with its pose unwritten, so only while nothing is drawn
    };
    struct Times {
        float scaled;
        float unscaled;
    };
    void Renumber(std::size_t from);
    static bool Shows(const std::optional<Rect>& area, const Animator& a);
    static void SetBit(std::vector<std::uint64_t>& bits, std::size_t slot, bool on);
    void Rest(std::size_t slot);
    void Wake(std::size_t slot);
    void Reindex();  // after slots were erased
    void MarkDue();  // the pass's due bits, from the slots that began to rest kRestFrames passes ago
    // The first slot at or after `from` a pass may step, or `end`; with nothing drawn, one that
    // rests only once it is due.
    std::size_t NextToStep(std::size_t from, std::size_t end, bool drawn) const;

    std::vector<Slot> animators_;
    // Bit i of each stands for slot i: switched on; resting (kept only while it rests, so a pass
    // passes it over unread); due to be stepped this pass though it rests. And by pass number,
    // the slots that began to rest in it, in slot order: a grown village rests most animators.
    std::vector<std::uint64_t> on_, resting_, due_;
    std::array<std::vector<std::size_t>, kRestFrames> restedIn_;
    std::vector<std::size_t> dueNow_;  // the slots due_ marks
    std::array<Times, kRestFrames> times_{};  // the frame times of the passes, by pass number
    std::uint32_t pass_ = 0;  // the pass under way, or the next
    std::size_t at_ = 0;      // the slot a pass steps
    bool stepping_ = false;
    bool holes_ = false;
};

}  // namespace eng
