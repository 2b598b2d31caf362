#include "engine/anim/animator_service.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/prefetch.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_placement.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"

namespace eng {

namespace {
// The lines a step reads first: the animator's head, where its state lies beside speed.
void PrefetchHead(const Animator* a) { FetchLines(a, 3); }
}  // namespace

void AnimatorService::Add(Animator& a) {
    a.slot_ = animators_.size();
    animators_.push_back({&a, 0, false, false, false, false});
}

void AnimatorService::Remove(Animator& a) {
    const std::size_t at = a.slot_;
    a.resting_ = false;  // its clock is read no more
    if (!stepping_) {
        animators_.erase(animators_.begin() + static_cast<std::ptrdiff_t>(at));
        Renumber(at);
        return;
    }
    animators_[at] = {nullptr, 0, false, false, false, false};
    holes_ = true;
}

void AnimatorService::Switch(Animator& a, bool on) { animators_[a.slot_].on = on; }

void AnimatorService::Renumber(std::size_t from) {
    for (std::size_t i = from; i < animators_.size(); ++i) animators_[i].animator->slot_ = i;
}

bool AnimatorService::Shows(const std::optional<Rect>& area, const Animator& a) {
    if (!area) return false;
    const Vec2 at = ViewPoint(a.transform().position());
    return at.x >= area->x - kPoseReach && at.x <= area->xMax() + kPoseReach && at.y >= area->y - kPoseReach &&
           at.y <= area->yMax() + kPoseReach;
}

void AnimatorService::CatchUp(const Animator& a) {
    Slot& s = animators_[a.slot_];
    if (!s.rests) return;
    // Stepped in this pass already, had it not rested: the pass's own frame too.
    const std::uint32_t to = stepping_ && a.slot_ < at_ ? pass_ + 1 : pass_;
    float progress = a.progress_, phase = a.phase_;
    const float rate = a.Rate(), loop = a.loopLength_;
    const bool unscaled = a.unscaledTime;
    for (std::uint32_t p = s.restsFrom; p != to; ++p) {
        const Times& f = times_[p % kRestFrames];
        Animator::Tick(progress, phase, (unscaled ? f.unscaled : f.scaled) * rate, loop);
    }
    a.progress_ = progress;
    a.phase_ = phase;
    s.rests = false;
    a.resting_ = false;
}

void AnimatorService::OnAnimate(World& world) {
    const Time& t = world.time();
    const RenderService* render = world.FindService<RenderService>();
    const std::optional<Rect> area = render ? render->ShownArea() : std::nullopt;
    times_[pass_ % kRestFrames] = {t.deltaTime, t.unscaledDeltaTime};
    // Callbacks may create animators (stepped from the next frame), switch them or remove them.
    stepping_ = true;
    const std::size_t count = animators_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Slot& slot = animators_[i];
        if (!slot.on) continue;
        // Woken when its pose may be seen, or before the kept frame times run out.
        if (slot.rests && !(area && slot.restsUnposed) && pass_ - slot.restsFrom + 1 < kRestFrames) continue;
        Animator* a = slot.animator;
        // The animators lie apart in memory: the next one is fetched while this one steps.
        if (i + 1 < count && animators_[i + 1].on && !animators_[i + 1].rests) PrefetchHead(animators_[i + 1].animator);
        at_ = i;
        CatchUp(*a);
        a->shown_ = !a->cullUnseenPose || Shows(area, *a);
        a->Step(a->unscaledTime ? t.unscaledDeltaTime : t.deltaTime);
        Slot& after = animators_[i];
        if (after.animator != a) continue;
        after.unposed = a->unposed_;
        if (!a->CanRest() || (area && a->posesNow_)) continue;
        after.rests = a->resting_ = true;
        after.restsFrom = pass_ + 1;
        after.restsUnposed = a->posesNow_;
    }
    stepping_ = false;
    ++pass_;
    if (holes_) {
        std::erase_if(animators_, [](const Slot& s) { return !s.animator; });
        Renumber(0);
    }
    holes_ = false;
}

void AnimatorService::PoseShown(const std::optional<Rect>& area) {
    if (!area) return;
    for (Slot& s : animators_) {
        if (!s.unposed || !Shows(area, *s.animator)) continue;
        s.unposed = false;
        s.animator->PoseNow();
    }
}

}  // namespace eng
