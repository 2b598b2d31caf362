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
//   9. services' OnVisibility, then OnDraw (only in a world that draws: one with a draw list)
//  10. end-of-frame waits, deferred destroys, scene changes, services' OnEndFrame
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/scene/entity.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world_service.h"

namespace eng {

enum class AppEvent { Pause, Resume, FocusLost, FocusGained, Quit };

namespace detail {
std::size_t NextServiceSlot();
// One number per service type for the whole program.
template <class T>
std::size_t ServiceSlot() {
    static const std::size_t slot = NextServiceSlot();
    return slot;
}
}  // namespace detail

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

    // A scan of every component: for set-up and tools, not for frames.
    template <class T>
    T* FindFirst(bool includeInactive = false) const {
        for (Component* c : components_)
            if (c && !c->destroyPending_ && !c->destroyed_ && (includeInactive || c->entity().activeInHierarchy()))
                if (auto* t = ComponentCast<T>(c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (c && !c->destroyPending_ && !c->destroyed_ && (includeInactive || c->entity().activeInHierarchy()))
                if (auto* t = ComponentCast<T>(c)) out.push_back(t);
        return out;
    }
    Entity* FindEntity(const std::string& name) const;
    // Every entity not being destroyed, in creation order: for tools, not for frames.
    std::vector<Entity*> FindAllEntities(bool includeInactive = false) const;
    std::size_t entityCount() const { return liveEntities_; }

    // --- services ---
    // Found by a slot number per service type, so a lookup costs an index, not a type compare.
    template <class T>
    T& Service() {
        if (T* s = FindService<T>()) return *s;
        const std::size_t slot = detail::ServiceSlot<T>();
        // The constructor may create the services it needs first.
        std::unique_ptr<WorldService> made = std::make_unique<T>(*this);
        services_.push_back(std::move(made));
        serviceSlots_.push_back(slot);
        if (bySlot_.size() <= slot) bySlot_.resize(slot + 1, nullptr);
        bySlot_[slot] = services_.back().get();
        for (auto& phase : phases_) phase.push_back(services_.back().get());
        return static_cast<T&>(*services_.back());
    }
    template <class T>
    T* FindService() const {
        const std::size_t slot = detail::ServiceSlot<T>();
        return slot < bySlot_.size() ? static_cast<T*>(bySlot_[slot]) : nullptr;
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

    // Whether frames are drawn. A world with no one to show its pictures to skips the draw
    // phase; asking for its draw list (the window, a test) turns it on.
    bool drawing() const { return drawing_; }
    void SetDrawing(bool drawing) { drawing_ = drawing; }

    // --- routines and delayed calls (used through Component) ---
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(const RoutineHandle& h);
    void StopRoutinesOf(const Component& owner);
    // The condition of its wait may have changed: a wait that asks it only when woken asks it at
    // the routine's next turn (this frame's, if still to come). Nothing for one that has ended.
    void WakeRoutine(const RoutineHandle& h);
    CallHandle AddCall(Component& owner, std::string name, double delay, double interval, std::function<void()> fn);
    void CancelCall(const Component& owner, const std::string& name);
    void CancelCall(const Component& owner, CallHandle call);
    void CancelCallsOf(const Component& owner);
    bool IsCallPending(const Component& owner, const std::string& name) const;
    bool IsCallPending(const Component& owner, CallHandle call) const;
    std::uint64_t NextWaitSerial() { return ++waitSerial_; }
    // The frame a wait or call asked now belongs to: app events and input come before the
    // frame's time advances, yet are part of that frame.
    std::int64_t frameStamp() const { return time_.frameCount + (beforeTime_ ? 1 : 0); }
    Component* runningRoutineOwner() const { return runningOwner_; }

private:
    friend class Entity;
    friend class Component;
    friend class SceneManager;
    // The world Current() answers, and whose time Time::Get() reads.
    static void MakeCurrent(World* w);
    struct Call {
        std::uint64_t id;  // rising: the list stays sorted by it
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

    // A per-frame hook's components in creation order. Only active ones stay: one that is
    // switched off leaves at the next pass and comes back, in its place, when switched on.
    // cursor is the index being run during a pass, so that one coming back mid-pass is run
    // this pass only if creation order puts it after the running one. Each item keeps where
    // its hook's fields lie (Component::hookFields), so a pass fetches them without the head.
    struct HookList {
        static constexpr std::size_t kNoPass = static_cast<std::size_t>(-1);
        struct Item {
            Component* component;
            const void* fields;
        };
        std::vector<Item> items;
        std::size_t cursor = kNoPass;
    };

    void RegisterComponent(Component& c);
    void Relist(Component& c);  // back on the hook lists it is due, as it becomes active
    static void Join(HookList& list, Component& c, std::uint8_t bit);
    static void Leave(HookList& list, std::uint8_t bit, bool (*leaves)(const Component&));
    void DeliverAppEvents();
    void RunStarts();
    template <Component::Hook hook>
    void RunHook(HookList& list);
    void RunPhase(WorldService::Phase phase, void (WorldService::*hook)(World&));
    void SweepDestroyed();
    void RunCalls();
    Call* FindCall(const Component& owner, CallHandle call);
    void RunRoutines(bool endOfFrame);
    void ResumeRoutine(std::size_t index);
    bool StepCountDown(std::size_t index);  // true: the routine is due
    void RunSteps(std::size_t index);
    void FlushDestroys();
    void DestroyNow(Entity& e);
    void DestroyComponentNow(Component& c);
    void MarkDestroy(Entity& e);
    void ClearScene();  // destroys every entity not kept on load

    Time time_;
    // Creation order, with null holes where destroyed ones were freed; the holes are closed
    // once they are a quarter of the list, so a destroy costs nothing in proportion to the world.
    std::vector<std::unique_ptr<Entity>> entities_;
    std::vector<Component*> components_;
    std::size_t liveEntities_ = 0;
    std::size_t entityHoles_ = 0;
    std::size_t componentHoles_ = 0;
    std::uint64_t componentOrder_ = 0;
    HookList starts_;  // not yet started
    HookList updates_;
    HookList lateUpdates_;
    // Destroyed in this destroy pass, freed (entities with their components) at its end.
    std::vector<Component*> dying_;
    std::vector<Entity*> deadEntities_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    std::vector<Entity*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<TimedDestroy> timedDestroys_;
    // A started routine as the frame's passes read and resume it: its coroutine, owner and the
    // wait it last stopped at, in one line beside the shared state, so neither a pass over waits
    // not yet due nor a resume reads the state (a predicate stays in the coroutine frame).
    // `finished` follows the state's; the handle is the state's until the routine ends.
    // The start order is here too, so a stop finds a slot the sweep moved without reading states.
    struct RoutineSlot {
        std::shared_ptr<RoutineState> state;
        Routine::Handle handle;
        Component* owner = nullptr;
        std::uint64_t order = 0;
        union {
            double waitUntil = 0;      // Seconds, RealSeconds
            std::uint64_t waitSerial;  // EndOfFrame
            bool (*steps)(Component&);  // Steps
            float* count;              // CountDown: fetched ahead, apart from the frame
        };
        // What a turn reads besides the wait, kept here so that the pass reaches it without
        // reading the owner's head or the coroutine frame first.
        union {
            Transform* place = nullptr;  // NextFrame, Steps: the owner's, fetched ahead
            float (*step)();             // CountDown
        };
        std::int64_t waitFrame = 0;
        WaitState::Kind waitKind = WaitState::Kind::None;
        bool holds = false;  // CountDown: a condition in the frame is asked each turn
        bool asksWhenWoken = false;  // Until, CountDown: Ask::WhenWoken
        bool dozing = false;  // asked and unchanged since: not asked till woken
        bool finished = false;
        bool running = false;
    };
    RoutineSlot* SlotOf(const RoutineState& st);  // null once it has left the list
    void EndRoutine(RoutineSlot& slot);  // finished, its coroutine destroyed
    void MarkFinished(RoutineState& st, RoutineSlot* slot);  // slot: null once it has left the list
    std::vector<RoutineSlot> routines_;  // start order
    bool routineFinished_ = false;       // since the last sweep
    // The slots whose last wait is the frame's end, finished ones too till the sweep: with none,
    // the end-of-frame pass reads no slot.
    std::size_t endOfFrameWaits_ = 0;
    // A deque: a repeating call runs in place while the calls it adds join the end.
    std::deque<Call> calls_;
    std::uint64_t callId_ = 0;
    std::vector<AppEvent> appEvents_;
    std::map<std::string, Factory> templates_;
    std::vector<std::unique_ptr<WorldService>> services_;  // creation order
    std::vector<std::size_t> serviceSlots_;                 // the slot of each, in the same order
    std::vector<WorldService*> bySlot_;                     // by slot; null: none yet
    // Per phase, in creation order, the services whose hook for it has not proved empty.
    std::array<std::vector<WorldService*>, WorldService::kPhases> phases_;
    SceneManager scenes_;
    std::uint64_t routineOrder_ = 0;
    std::uint64_t waitSerial_ = 0;
    Component* runningOwner_ = nullptr;
    bool quitRequested_ = false;
    bool drawing_ = false;
    bool inTick_ = false;
    bool beforeTime_ = false;
    World* previousCurrent_ = nullptr;
};

}  // namespace eng
