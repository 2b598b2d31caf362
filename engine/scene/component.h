#pragma once
// Behaviour attached to an Entity. Hooks, in the order the world calls them:
//   OnCreate   inside AddComponent
//   OnEnable   when it becomes active and enabled (also right after OnCreate)
//   OnStart    once, on the first frame after creation on which it is active and enabled
//   OnUpdate / OnLateUpdate   every frame while active and enabled, after OnStart
//   OnDisable  when it stops being active and enabled
//   OnDestroy  once, when the world destroys it at the end of a frame
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace eng {

class Entity;
class Transform;
class World;
class Collider;
class Component;
template <class T>
T* ComponentCast(Component* c);

// A delayed call, for cancelling it or asking whether it is still due. Empty: no call.
struct CallHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class Component : public Object {
public:
    // Bases that a per-frame walk looks for carry a family, told by number instead of a cast.
    enum class Family : std::uint8_t { Plain, UIPart };

    Component() = default;
    ~Component() override;
    Family family() const { return family_; }

    Entity& entity() const { return *entity_; }
    Transform& transform() const;
    World& world() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // isActiveAndEnabled as of the last OnEnable / OnDisable: the same outside those hooks, and
    // read without reaching the entity.
    bool activeAndEnabledState() const { return wasActive_; }

    // Routines. They stop when the entity is deactivated or the component destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // A component with nothing to do leaves the OnUpdate pass until it is given work. Woken
    // before its turn in a pass it runs in that pass, as if it had never left.
    void SleepUpdates() {
        asleep_ |= kUpdateHook;
        RefreshRuns();
    }
    void WakeUpdates();
    bool updatesAsleep() const { return asleep_ & kUpdateHook; }

    // Delayed calls on engine time; they keep running while the object is inactive and are
    // cancelled when it is destroyed. A delay of 0 runs on a later frame. Reach one by its
    // handle (no search by name), or by name, which cancels or finds every call of that name.
    CallHandle CallLater(double seconds, std::function<void()> fn);
    CallHandle CallRepeating(double delay, double interval, std::function<void()> fn);
    void CancelCall(CallHandle call);
    bool IsCallPending(CallHandle call) const;
    CallHandle CallLater(const std::string& name, double seconds, std::function<void()> fn);
    CallHandle CallRepeating(const std::string& name, double delay, double interval, std::function<void()> fn);
    void CancelCall(const std::string& name);
    void CancelAllCalls();
    bool IsCallPending(const std::string& name) const;

    // Subscribes for the life of this component: the listener is removed when it is destroyed.
    template <class... Args, class F>
    void Listen(Event<Args...>& event, F&& handler) {
        EventToken token = event.Add(std::forward<F>(handler));
        KeepSubscription({&event, token, event.lifetime(),
                          [](void* e, EventToken t) { static_cast<Event<Args...>*>(e)->Remove(t); }});
    }

    // Hooks. The base OnUpdate and OnLateUpdate only tell the world that this class leaves them
    // empty, so that it stops calling them; an override need not call them.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate();
    virtual void OnLateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnAppPause(bool paused) {}
    virtual void OnAppFocus(bool focused) {}
    virtual void OnAppQuit() {}
    // A named message sent to every component of an entity.
    virtual void OnMessage(const std::string& message) {}

    // Where the fields that its per-frame hooks read past its head lie: a hook pass fetches that
    // line with the head, ahead of its turn. The line after the head's unless a class says.
    virtual const void* hookFields() const { return reinterpret_cast<const char*>(this) + 64; }

protected:
    explicit Component(Family family) : family_(family) {}

private:
    friend class Entity;
    friend class World;
    template <class T>
    friend T* ComponentCast(Component* c);
    void RefreshActive();  // fires OnEnable / OnDisable on a change of isActiveAndEnabled
    // Hooks, and the world's lists a component is on (kStartList: not yet started).
    enum Hook : std::uint8_t { kUpdateHook = 1, kLateUpdateHook = 2, kStartList = 4, kTriggerHooks = 8, kAppHooks = 16 };
    // Due a per-frame hook: started, not being destroyed, active and enabled as last refreshed.
    bool Runs(Hook h) const { return runs_ & h; }
    // Called on every change of a flag that Runs depends on, so that a pass reads one byte.
    void RefreshRuns() {
        const bool live = started_ && !destroyPending_ && !destroyed_ && wasActive_;
        runs_ = live ? static_cast<std::uint8_t>((kUpdateHook | kLateUpdateHook) & ~(emptyHooks_ | asleep_)) : 0;
    }
    // Off a hook's list until it is active and enabled and awake again (for good, if the class
    // leaves it empty).
    bool LeavesHook(Hook h) const { return ((emptyHooks_ | asleep_) & h) || destroyed_ || !wasActive_; }
    // The hooks a class leaves as the base's, known from its type before any call (the trigger
    // pair counts as one: a class that leaves both hears no trigger; so do the app hooks).
    template <class T>
    static constexpr std::uint8_t EmptyHooksOf() {
        return (std::is_same_v<decltype(&T::OnUpdate), void (Component::*)()> ? kUpdateHook : 0) |
               (std::is_same_v<decltype(&T::OnLateUpdate), void (Component::*)()> ? kLateUpdateHook : 0) |
               (std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(Collider&)> &&
                        std::is_same_v<decltype(&T::OnTriggerExit), void (Component::*)(Collider&)>
                    ? kTriggerHooks
                    : 0) |
               (std::is_same_v<decltype(&T::OnAppPause), void (Component::*)(bool)> &&
                        std::is_same_v<decltype(&T::OnAppFocus), void (Component::*)(bool)> &&
                        std::is_same_v<decltype(&T::OnAppQuit), void (Component::*)()>
                    ? kAppHooks
                    : 0);
    }

    Entity* entity_ = nullptr;
    std::uint64_t order_ = 0;      // creation order in its world
    std::uint32_t index_ = 0;      // place in the world's list of all components
    std::uint8_t emptyHooks_ = 0;  // hooks this class leaves as the base's
    std::uint8_t listed_ = 0;      // the world's hook lists it is on
    std::uint8_t asleep_ = 0;      // hooks it has left until woken
    std::uint8_t runs_ = 0;        // per-frame hooks due now (Runs)
    Family family_ = Family::Plain;
    bool mayHaveCalls_ = false;
    bool enabled_ = true;
    bool started_ = false;
    bool wasActive_ = false;
    bool destroyed_ = false;  // OnDestroy has run
    bool destroyPending_ = false;
    std::uint16_t class_ = 0;  // its class's number for ComponentCast, set by AddComponent
    // Its routines on the world's list not yet finished: a deactivation stops none without
    // a search of the whole list, and a stop searches only until the last one is found.
    std::uint32_t liveRoutines_ = 0;
    std::uint32_t listens_ = 0;  // the subscriptions kept
    std::int64_t createdFrame_ = 0;
    // A Listen to undo at the end: the event may be a member of an object that dies first, so it
    // is reached only while its lifetime holds. Plain data, as thousands of nodes each listen.
    struct Subscription {
        void* event;
        EventToken token;
        std::weak_ptr<void> life;
        void (*remove)(void* event, EventToken token);
    };
    // Made on the first Listen: most components never listen, and of those that do, thousands
    // of map nodes' parts listen once or twice. Room for one, then two, then doubling.
    static std::uint32_t RoomFor(std::uint32_t listens) {
        return listens <= 2 ? listens : std::bit_ceil(listens);
    }
    void KeepSubscription(Subscription s);
    void FreeSubscriptions();
    Subscription* subscriptions_ = nullptr;
};

}  // namespace eng
