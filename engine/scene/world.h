#pragma once
// The scene graph and the frame loop. Tick() runs one frame in this fixed order:
//   1. app events (pause, focus, quit), then services' OnInput (pointer, touches, taps)
//   2. time advances
//   3. services' OnPhysics (trigger contacts)
//   4. OnStart of components created on an earlier frame
//   5. OnUpdate in component creation order
//   6. due delayed calls, then routines in start order
//   7. services' OnAnimate (animators, particles, navigation obstacles)
//   8. OnLateUpdate in component creation order
//   9. services' OnVisibility, then OnDraw
//  10. end-of-frame waits, deferred destroys, scene changes, services' OnEndFrame
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/time.h"
#include "engine/scene/entity.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world_service.h"

namespace eng {

enum class AppEvent { Pause, Resume, FocusLost, FocusGained, Quit };

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world being ticked, or the last one created. Game code reaches time through it.
    static World& Current();
    static bool HasCurrent();

    // --- objects ---
    Entity& CreateEntity(std::string name, Transform* parent = nullptr);
    using Factory = std::function<Entity&(World&)>;
    void RegisterTemplate(const std::string& name, Factory factory);
    bool HasTemplate(const std::string& name) const { return templates_.count(name) != 0; }
    // Builds the template and puts it under parent (keeping its local placement); null if unknown.
    Entity* Instantiate(const std::string& name, Transform* parent = nullptr);

    // Destroy at the end of this frame, or after delay seconds of engine time.
    void Destroy(Entity& e, double delay = 0);
    void Destroy(Component& c);
    void KeepOnLoad(Entity& e);  // survives scene changes

    template <class T>
    T* FindFirst(bool includeInactive = false) const {
        for (Component* c : components_)
            if (!c->destroyPending_ && !c->destroyed_ && (includeInactive || c->entity().activeInHierarchy()))
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (!c->destroyPending_ && !c->destroyed_ && (includeInactive || c->entity().activeInHierarchy()))
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
    Entity* FindEntity(const std::string& name) const;
    std::size_t entityCount() const { return entities_.size() - deadEntities_; }

    // --- services ---
    template <class T>
    T& Service() {
        auto it = serviceIndex_.find(typeid(T));
        if (it != serviceIndex_.end()) return static_cast<T&>(*services_[it->second]);
        services_.push_back(std::make_unique<T>(*this));
        serviceIndex_[typeid(T)] = services_.size() - 1;
        return static_cast<T&>(*services_.back());
    }
    template <class T>
    T* FindService() const {
        auto it = serviceIndex_.find(typeid(T));
        return it == serviceIndex_.end() ? nullptr : static_cast<T*>(services_[it->second].get());
    }

    // --- frames ---
    // Runs one frame. unscaledDt is the frame's length; realDt the real time that passed
    // (headless: the same as unscaledDt).
    void Tick(float unscaledDt, double realDt);
    void Tick(float dt) { Tick(dt, dt); }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    // Queued and delivered at the start of the next frame, in the order sent; Quit is
    // delivered at once (there may be no next frame).
    void SendAppEvent(AppEvent e);
    bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }

    SceneManager& scenes() { return scenes_; }

    // --- routines and delayed calls (used through Component) ---
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(const RoutineHandle& h);
    void StopRoutinesOf(const Component& owner);
    void AddCall(Component& owner, const std::string& name, double delay, double interval, std::function<void()> fn);
    void CancelCall(const Component& owner, const std::string& name);
    void CancelCallsOf(const Component& owner);
    bool IsCallPending(const Component& owner, const std::string& name) const;
    std::uint64_t NextWaitSerial() { return ++waitSerial_; }
    // The frame a wait or call asked now belongs to: app events and input come before the
    // frame's time advances, yet are part of that frame.
    std::int64_t frameStamp() const { return time_.frameCount + (beforeTime_ ? 1 : 0); }
    Component* runningRoutineOwner() const { return runningOwner_; }

private:
    friend class Entity;
    friend class Component;
    friend class SceneManager;
    struct Call {
        Component* owner;
        std::string name;
        double due;
        double interval;  // < 0: once
        std::int64_t frame;
        std::function<void()> fn;
        bool cancelled = false;
    };
    struct TimedDestroy {
        Ref<Entity> entity;
        double due;
    };

    void RegisterComponent(Component& c);
    void DeliverAppEvents();
    void RunStarts();
    void RunHook(std::vector<Component*>& list, Component::Hook hook);
    void SweepDestroyed();
    void RunCalls();
    void RunRoutines(bool endOfFrame);
    void ResumeRoutine(RoutineState& st);
    void FlushDestroys();
    void DestroyNow(Entity& e);
    void DestroyComponentNow(Component& c);
    void MarkDestroy(Entity& e);
    void ClearScene();  // destroys every entity not kept on load

    Time time_;
    std::vector<std::unique_ptr<Entity>> entities_;
    // Creation order. Destroyed components stay listed (flagged) until the end of the destroy
    // pass, which frees them and their entities only after sweeping every list.
    std::vector<Component*> components_;
    // The per-frame hooks' own lists, in creation order: a class that leaves a hook empty
    // leaves its list after the first call, a component leaves the start list once started.
    std::vector<Component*> starts_;
    std::vector<Component*> updates_;
    std::vector<Component*> lateUpdates_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    std::size_t deadEntities_ = 0;
    bool anyDestroyed_ = false;  // a component was destroyed since the last sweep
    std::vector<Entity*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<Call> calls_;
    std::vector<AppEvent> appEvents_;
    std::map<std::string, Factory> templates_;
    std::vector<std::unique_ptr<WorldService>> services_;
    std::map<std::type_index, std::size_t> serviceIndex_;
    SceneManager scenes_;
    std::uint64_t routineOrder_ = 0;
    std::uint64_t waitSerial_ = 0;
    Component* runningOwner_ = nullptr;
    bool quitRequested_ = false;
    bool inTick_ = false;
    bool beforeTime_ = false;
    World* previousCurrent_ = nullptr;
};

}  // namespace eng
