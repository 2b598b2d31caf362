/*
 * Turns changes of a component's state into hook calls and keeps the byte that per-frame passes
 * read in step. SetEnabled and the entity both end in RefreshActive, which compares the state now
 * with wasActive_ and fires a hook only on a difference. Routines and delayed calls are forwarded
 * to the world, so they need a component already attached to an entity.
 */
#include "engine/scene/component.h"

#include <memory>

#include "engine/scene/entity.h"
#include "engine/scene/world.h"

namespace eng {

Component::~Component() {
    for (std::uint32_t i = 0; i < listens_; ++i) {
        // An event that died first has expired its lifetime, and its pointer must not be touched.
        const Subscription& s = subscriptions_[i];
        if (!s.life.expired()) s.remove(s.event, s.token);
    }
    FreeSubscriptions();
}

void Component::KeepSubscription(Subscription s) {
    // Capacity is never stored but worked out from the count: growth comes at 0, 1, 2 and 4
    // subscriptions, to room for 1, 2, 4 and 8.
    if (listens_ == RoomFor(listens_)) {
        Subscription* grown = std::allocator<Subscription>().allocate(RoomFor(listens_ + 1));
        std::uninitialized_move_n(subscriptions_, listens_, grown);
        FreeSubscriptions();
        subscriptions_ = grown;
    }
    std::construct_at(subscriptions_ + listens_, std::move(s));
    ++listens_;
}

void Component::FreeSubscriptions() {
    if (!subscriptions_) return;
    std::destroy_n(subscriptions_, listens_);
    // The size must match the allocation, so listens_ may only go up after the old block is freed.
    std::allocator<Subscription>().deallocate(subscriptions_, RoomFor(listens_));
}

Transform& Component::transform() const { return entity_->transform(); }
World& Component::world() const { return entity_->world(); }
const std::string& Component::name() const { return entity_->name(); }

void Component::OnUpdate() {
    // An override that called this would clear its own update bit in runs_.
    emptyHooks_ |= kUpdateHook;
    RefreshRuns();
}
void Component::OnLateUpdate() {
    emptyHooks_ |= kLateUpdateHook;
    RefreshRuns();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && entity_ && entity_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    RefreshActive();
}

void Component::RefreshActive() {
    bool now = isActiveAndEnabled();
    if (now == wasActive_) return;
    // Set before the hooks run, so that a hook calling SetEnabled is compared with the new state.
    wasActive_ = now;
    RefreshRuns();
    if (now) {
        world().Relist(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

void Component::WakeUpdates() {
    if (!(asleep_ & kUpdateHook)) return;
    asleep_ &= static_cast<std::uint8_t>(~kUpdateHook);
    RefreshRuns();
    // An inactive component is not relisted here; RefreshActive does that when it becomes active.
    if (wasActive_ && !destroyed_) world().Relist(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) { return world().StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(const RoutineHandle& handle) { world().StopRoutine(handle); }
void Component::StopAllRoutines() { world().StopRoutinesOf(*this); }

CallHandle Component::CallLater(double seconds, std::function<void()> fn) {
    // The -1 stands where CallRepeating passes its interval, and the {} where the named overloads
    // pass a name.
    return world().AddCall(*this, {}, seconds, -1, std::move(fn));
}
CallHandle Component::CallRepeating(double delay, double interval, std::function<void()> fn) {
    return world().AddCall(*this, {}, delay, interval, std::move(fn));
}
void Component::CancelCall(CallHandle call) { world().CancelCall(*this, call); }
bool Component::IsCallPending(CallHandle call) const { return world().IsCallPending(*this, call); }
CallHandle Component::CallLater(const std::string& name, double seconds, std::function<void()> fn) {
    return world().AddCall(*this, name, seconds, -1, std::move(fn));
}
CallHandle Component::CallRepeating(const std::string& name, double delay, double interval, std::function<void()> fn) {
    return world().AddCall(*this, name, delay, interval, std::move(fn));
}
void Component::CancelCall(const std::string& name) { world().CancelCall(*this, name); }
void Component::CancelAllCalls() { world().CancelCallsOf(*this); }
bool Component::IsCallPending(const std::string& name) const { return world().IsCallPending(*this, name); }

}  // namespace eng
