#pragma once
// Behaviour attached to an Entity. Hooks, in the order the world calls them:
//   OnCreate   inside AddComponent
//   OnEnable   when it becomes active and enabled (also right after OnCreate)
//   OnStart    once, on the first frame after creation on which it is active and enabled
//   OnUpdate / OnLateUpdate   every frame while active and enabled, after OnStart
//   OnDisable  when it stops being active and enabled
//   OnDestroy  once, when the world destroys it at the end of a frame
#include <functional>
#include <string>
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

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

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

    // Delayed calls by name on engine time; they keep running while the object is inactive and
    // are cancelled when it is destroyed. A delay of 0 runs on a later frame.
    void CallLater(const std::string& name, double seconds, std::function<void()> fn);
    void CallRepeating(const std::string& name, double delay, double interval, std::function<void()> fn);
    void CancelCall(const std::string& name);
    void CancelAllCalls();
    bool IsCallPending(const std::string& name) const;

    // Subscribes for the life of this component: the listener is removed when it is destroyed.
    template <class... Args, class F>
    void Listen(Event<Args...>& event, F&& handler) {
        EventToken token = event.Add(std::forward<F>(handler));
        // The event may be a member of an object that dies first.
        unsubscribers_.push_back([&event, token, life = event.lifetime()] {
            if (!life.expired()) event.Remove(token);
        });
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

private:
    friend class Entity;
    friend class World;
    void RefreshActive();  // fires OnEnable / OnDisable on a change of isActiveAndEnabled
    enum Hook : std::uint8_t { kUpdateHook = 1, kLateUpdateHook = 2 };
    // Due a per-frame hook: started, not being destroyed, active and enabled as last refreshed.
    bool Runs(Hook h) const {
        return started_ && !(emptyHooks_ & h) && !destroyPending_ && !destroyed_ && wasActive_;
    }

    Entity* entity_ = nullptr;
    std::uint8_t emptyHooks_ = 0;  // hooks this class leaves as the base's
    bool mayHaveRoutines_ = false;
    bool mayHaveCalls_ = false;
    bool enabled_ = true;
    bool started_ = false;
    bool wasActive_ = false;
    bool destroyed_ = false;  // OnDestroy has run
    bool destroyPending_ = false;
    std::int64_t createdFrame_ = 0;
    std::vector<std::function<void()>> unsubscribers_;
};

}  // namespace eng
