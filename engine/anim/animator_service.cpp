/*
 * Steps the switched-on animators once a pass and skips those at rest, replaying their missed
 * frames later. OnAnimate finds slots through bit sets, steps each animator and then decides
 * whether it may rest; CatchUp runs a rested clock over the kept frame times. Slot flags are the
 * record, from which Reindex rebuilds the bits and lists after slots move. PoseShown later writes
 * the poses that steps left unwritten.
 */
#include "engine/anim/animator_service.h"

#include <algorithm>
#include <bit>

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
    // The sets grow by a word of 64 bits: the 65th animator adds the second.
    if (on_.size() * 64 < animators_.size())
        for (auto* bits : {&on_, &resting_, &due_}) bits->push_back(0);
}

void AnimatorService::Remove(Animator& a) {
    const std::size_t at = a.slot_;
    a.resting_ = false;  // its clock is read no more
    if (!stepping_) {
        animators_.erase(animators_.begin() + static_cast<std::ptrdiff_t>(at));
        Renumber(at);
        Reindex();
        return;
    }
    // Erasing during a pass would shift the slots under its loop, so an empty one stays until the
    // pass ends.
    animators_[at] = {nullptr, 0, false, false, false, false};
    SetBit(on_, at, false);
    Wake(at);
    holes_ = true;
}

void AnimatorService::Switch(Animator& a, bool on) {
    animators_[a.slot_].on = on;
    SetBit(on_, a.slot_, on);
    // Switched off while resting, it may outlast its due pass: switched on, it is read again.
    if (on) Wake(a.slot_);
}

void AnimatorService::SetBit(std::vector<std::uint64_t>& bits, std::size_t slot, bool on) {
    const std::uint64_t bit = std::uint64_t{1} << (slot % 64);
    bits[slot / 64] = on ? bits[slot / 64] | bit : bits[slot / 64] & ~bit;
}

void AnimatorService::Rest(std::size_t slot) {
    SetBit(resting_, slot, true);
    restedIn_[pass_ % kRestFrames].push_back(slot);
}

void AnimatorService::Wake(std::size_t slot) { SetBit(resting_, slot, false); }

void AnimatorService::Reindex() {
    const std::size_t words = (animators_.size() + 63) / 64;
    on_.assign(words, 0);
    resting_.assign(words, 0);
    due_.assign(words, 0);
    dueNow_.clear();
    for (auto& list : restedIn_) list.clear();
    for (std::size_t i = 0; i < animators_.size(); ++i) {
        const Slot& s = animators_[i];
        SetBit(on_, i, s.on);
        if (!s.rests) continue;
        SetBit(resting_, i, true);
        // restsFrom is the pass after the one it began to rest in, hence the minus one: 11 goes
        // back to list 10.
        restedIn_[(s.restsFrom - 1) % kRestFrames].push_back(i);
    }
}

// An animator that began to rest in pass 10 has restsFrom 11 and is due in pass 138, which shares
// list 10: 138 - 11 + 1 = 128. Waking leaves the list entry behind, so one that woke and rested
// again in pass 50 counts only 88 and is dropped here.
void AnimatorService::MarkDue() {
    for (std::size_t i : dueNow_) SetBit(due_, i, false);
    dueNow_.clear();
    std::vector<std::size_t>& rested = restedIn_[pass_ % kRestFrames];
    for (std::size_t i : rested) {
        const Slot& s = animators_[i];
        if (!s.rests || pass_ - s.restsFrom + 1 < kRestFrames) continue;
        SetBit(due_, i, true);
        dueNow_.push_back(i);
    }
    rested.clear();
}

std::size_t AnimatorService::NextToStep(std::size_t from, std::size_t end, bool drawn) const {
    while (from < end) {
        const std::size_t w = from / 64;
        const std::uint64_t steps = drawn ? on_[w] : on_[w] & (~resting_[w] | due_[w]);
        // The shift drops the slots before from: at 5, with bits 3 and 9 set, the lowest bit left
        // is 4, giving slot 9.
        if (const std::uint64_t above = steps >> (from % 64))
            return std::min(end, from + static_cast<std::size_t>(std::countr_zero(above)));
        from = (w + 1) * 64;
    }
    return end;
}

void AnimatorService::Renumber(std::size_t from) {
    for (std::size_t i = from; i < animators_.size(); ++i) animators_[i].animator->slot_ = i;
}

bool AnimatorService::Shows(const std::optional<Rect>& area, const Animator& a) {
    if (!area) return false;
    // Only the entity's position is tested, against the area widened by kPoseReach on each side: x
    // from 0 to 10 accepts -2 to 12.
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
    // One rate serves all the missed frames, so a new speed may be set only after catching up.
    const float rate = a.Rate(), loop = a.loopLength_;
    const bool unscaled = a.unscaledTime;
    // Testing for inequality lets pass numbers wrap. One that began to rest in this very pass has
    // restsFrom equal to to, so no frame runs.
    for (std::uint32_t p = s.restsFrom; p != to; ++p) {
        const Times& f = times_[p % kRestFrames];
        Animator::Tick(progress, phase, (unscaled ? f.unscaled : f.scaled) * rate, loop);
    }
    a.progress_ = progress;
    a.phase_ = phase;
    s.rests = false;
    a.resting_ = false;
    Wake(a.slot_);
}

void AnimatorService::OnAnimate(World& world) {
    const Time& t = world.time();
    const RenderService* render = world.FindService<RenderService>();
    const std::optional<Rect> area = render ? render->ShownArea() : std::nullopt;
    // Stored before any step, as a callback may catch up an animator already passed over, which
    // needs this frame too.
    times_[pass_ % kRestFrames] = {t.deltaTime, t.unscaledDeltaTime};
    // Callbacks may create animators (stepped from the next frame), switch them or remove them.
    stepping_ = true;
    MarkDue();
    const std::size_t count = animators_.size();
    const bool drawn = area.has_value();
    // Each next one is looked for after the step: a callback may switch or wake the ones after it.
    for (std::size_t i = NextToStep(0, count, drawn); i < count; i = NextToStep(i + 1, count, drawn)) {
        Slot& slot = animators_[i];
        // Woken when its pose may be seen, or before the kept frame times run out.
        if (slot.rests && !(area && slot.restsUnposed) && pass_ - slot.restsFrom + 1 < kRestFrames) continue;
        // Not null: Remove clears the on bit of a slot it empties, so NextToStep skips it.
        Animator* a = slot.animator;
        // The animators lie apart in memory: the next one is fetched while this one steps.
        if (i + 1 < count && animators_[i + 1].on && !animators_[i + 1].rests) PrefetchHead(animators_[i + 1].animator);
        // Set before CatchUp: a higher value left from the last pass would make it count this
        // frame, which Step then adds again.
        at_ = i;
        if (slot.rests) CatchUp(*a);
        a->shown_ = !a->cullUnseenPose || Shows(area, *a);
        a->Step(a->unscaledTime ? t.unscaledDeltaTime : t.deltaTime);
        // Looked up again, since an animator added by a callback may have moved the vector's
        // storage; a removed one leaves null here.
        Slot& after = animators_[i];
        if (after.animator != a) continue;
        after.unposed = a->unposed_;
        // While something is drawn, an animator whose state has a clip does not rest.
        if (!a->CanRest() || (area && a->posesNow_)) continue;
        after.rests = a->resting_ = true;
        after.restsFrom = pass_ + 1;
        after.restsUnposed = a->posesNow_;
        Rest(i);
    }
    stepping_ = false;
    ++pass_;
    if (holes_) {
        // Empty slots go before Renumber, which follows every slot's pointer.
        std::erase_if(animators_, [](const Slot& s) { return !s.animator; });
        Renumber(0);
        Reindex();
    }
    holes_ = false;
}

void AnimatorService::PoseShown(const std::optional<Rect>& area) {
    if (!area) return;
    for (Slot& s : animators_) {
        // Emptied slots have unposed false, so their null pointer is not followed.
        if (!s.unposed || !Shows(area, *s.animator)) continue;
        s.unposed = false;
        s.animator->PoseNow();
    }
}

}  // namespace eng
