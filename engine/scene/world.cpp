#include "engine/scene/world.h"

#include <algorithm>

namespace eng {

namespace {
World* g_current = nullptr;
}

World::World() : previousCurrent_(g_current) { g_current = this; }

World::~World() {
    // Tear down without running game code that might reach a half-dead world.
    for (auto& e : entities_) e->destroyPending_ = true;
    for (Component* c : components_)
        if (!c->destroyed_) {
            c->destroyPending_ = true;
            if (!c->destroyed_) {
                c->destroyed_ = true;
                c->OnDestroy();
            }
        }
    for (auto& r : routines_)
        if (r->handle) {
            r->handle.destroy();
            r->handle = nullptr;
            r->finished = true;
        }
    routines_.clear();
    calls_.clear();
    entities_.clear();
    // Services go newest first, and each leaves the index before it dies, so a service that
    // unhooks from an older one in its destructor still finds it, and never a dead one.
    while (!services_.empty()) {
        const size_t last = services_.size() - 1;
        std::erase_if(serviceIndex_, [last](const auto& kv) { return kv.second == last; });
        std::unique_ptr<WorldService> dying = std::move(services_.back());
        services_.pop_back();
        dying.reset();
    }
    if (g_current == this) g_current = previousCurrent_;
}

World& World::Current() { return *g_current; }
bool World::HasCurrent() { return g_current != nullptr; }

const Time& Time::Get() {
    static Time none;
    return g_current ? g_current->time() : none;
}
Time& Time::Mutable() {
    static Time none;
    return g_current ? g_current->time() : none;
}

// --- objects ---------------------------------------------------------------------

Entity& World::CreateEntity(std::string name, Transform* parent) {
    entities_.push_back(std::make_unique<Entity>(*this, std::move(name)));
    Entity& e = *entities_.back();
    if (parent) e.transform().SetParent(parent, false);
    return e;
}

void World::RegisterComponent(Component& c) {
    components_.push_back(&c);
    starts_.push_back(&c);
    updates_.push_back(&c);
    lateUpdates_.push_back(&c);
}

void World::RegisterTemplate(const std::string& name, Factory factory) { templates_[name] = std::move(factory); }

Entity* World::Instantiate(const std::string& name, Transform* parent) {
    auto it = templates_.find(name);
    if (it == templates_.end()) return nullptr;
    Entity& e = it->second(*this);
    if (parent) e.transform().SetParent(parent, false);
    return &e;
}

Entity* World::FindEntity(const std::string& name) const {
    for (auto& e : entities_)
        if (!e->destroyPending_ && e->activeInHierarchy() && e->name() == name) return e.get();
    return nullptr;
}

void World::Destroy(Entity& e, double delay) {
    if (delay > 0) {
        timedDestroys_.push_back({Ref<Entity>(e), time_.time + delay});
        return;
    }
    MarkDestroy(e);
}

void World::MarkDestroy(Entity& e) {
    if (e.destroyPending_) return;
    e.destroyPending_ = true;
    destroyQueue_.push_back(&e);
}

void World::Destroy(Component& c) {
    if (c.destroyPending_) return;
    c.destroyPending_ = true;
    componentDestroyQueue_.push_back(&c);
}

void World::KeepOnLoad(Entity& e) { e.transform().root().entity().keepOnLoad_ = true; }

void World::DestroyComponentNow(Component& c) {
    if (c.mayHaveRoutines_) StopRoutinesOf(c);
    if (c.mayHaveCalls_) CancelCallsOf(c);
    if (!c.destroyed_) {
        c.destroyed_ = true;
        if (c.wasActive_) {
            c.wasActive_ = false;
            c.OnDisable();
        }
        c.OnDestroy();
    }
    c.EndLifetime();
    anyDestroyed_ = true;
}

void World::DestroyNow(Entity& e) {
    // Children first, then this entity's components, then the entity itself.
    std::vector<Transform*> kids = e.transform().children();
    for (Transform* k : kids) {
        k->entity().destroyPending_ = true;
        DestroyNow(k->entity());
    }
    for (auto& c : e.components_) DestroyComponentNow(*c);
    e.transform().DetachFromParent();
    if (!e.dead_) {
        e.dead_ = true;
        e.EndLifetime();
        ++deadEntities_;
    }
}

void World::SweepDestroyed() {
    if (!anyDestroyed_ && !deadEntities_) return;
    anyDestroyed_ = false;
    auto dead = [](const Component* c) { return c->destroyed_; };
    std::erase_if(components_, dead);
    std::erase_if(starts_, dead);
    std::erase_if(updates_, dead);
    std::erase_if(lateUpdates_, dead);
    if (deadEntities_) std::erase_if(entities_, [](const auto& e) { return e->dead_; });
    deadEntities_ = 0;
    deadComponents_.clear();
}

void World::FlushDestroys() {
    for (auto& t : timedDestroys_)
        if (t.entity && t.due <= time_.time) MarkDestroy(*t.entity);
    std::erase_if(timedDestroys_, [&](const TimedDestroy& t) { return !t.entity || t.entity->destroyPending_; });

    // OnDestroy may destroy more; loop until nothing is queued.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (Component* c : comps) {
            if (c->destroyed_) continue;
            Entity& owner = c->entity();
            DestroyComponentNow(*c);
            auto it = std::find_if(owner.components_.begin(), owner.components_.end(),
                                   [c](auto& p) { return p.get() == c; });
            if (it == owner.components_.end()) continue;
            deadComponents_.push_back(std::move(*it));
            owner.components_.erase(it);
        }
        auto ents = std::move(destroyQueue_);
        destroyQueue_.clear();
        std::vector<Ref<Entity>> refs(ents.begin(), ents.end());
        for (auto& r : refs)
            if (r) DestroyNow(*r);
    }
    SweepDestroyed();
}

void World::ClearScene() {
    for (auto& e : entities_)
        if (!e->transform().parent() && !e->keepOnLoad_) MarkDestroy(*e);
    FlushDestroys();
}

// --- app events ------------------------------------------------------------------

void World::SendAppEvent(AppEvent e) {
    appEvents_.push_back(e);
    if (e == AppEvent::Quit) DeliverAppEvents();
}

void World::DeliverAppEvents() {
    auto events = std::move(appEvents_);
    appEvents_.clear();
    for (AppEvent e : events) {
        std::vector<Component*> comps = components_;
        std::vector<Ref<Component>> refs(comps.begin(), comps.end());
        for (auto& r : refs) {
            Component* c = r.get();
            if (!c || !c->isActiveAndEnabled()) continue;
            switch (e) {
                case AppEvent::Pause: c->OnAppPause(true); break;
                case AppEvent::Resume: c->OnAppPause(false); break;
                case AppEvent::FocusLost: c->OnAppFocus(false); break;
                case AppEvent::FocusGained: c->OnAppFocus(true); break;
                case AppEvent::Quit: c->OnAppQuit(); break;
            }
        }
        if (e == AppEvent::Quit) quitRequested_ = true;
    }
}

// --- the frame -------------------------------------------------------------------

void World::RunStarts() {
    bool any = false;
    for (size_t i = 0; i < starts_.size(); ++i) {
        Component* c = starts_[i];
        if (c->started_ || c->destroyPending_ || c->destroyed_ || c->createdFrame_ >= time_.frameCount)
            continue;
        if (!c->wasActive_) continue;
        c->started_ = true;
        any = true;
        c->OnStart();
    }
    if (any) std::erase_if(starts_, [](const Component* c) { return c->started_; });
}

void World::RunHook(std::vector<Component*>& list, Component::Hook hook) {
    bool empties = false;
    // By index: a hook may create components, which join the list's end.
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (!c->Runs(hook)) continue;
        if (hook == Component::kUpdateHook)
            c->OnUpdate();
        else
            c->OnLateUpdate();
        empties = empties || (c->emptyHooks_ & hook);
    }
    if (empties) std::erase_if(list, [hook](const Component* c) { return (c->emptyHooks_ & hook) != 0; });
}

void World::Tick(float unscaledDt, double realDt) {
    World* outer = g_current;
    g_current = this;
    inTick_ = true;

    beforeTime_ = true;
    DeliverAppEvents();
    // By index: an input handler may create a service.
    for (size_t i = 0; i < services_.size(); ++i) services_[i]->OnInput(*this);

    time_.frameCount += 1;
    beforeTime_ = false;
    time_.unscaledDeltaTime = unscaledDt;
    time_.deltaTime = unscaledDt * time_.timeScale;
    time_.unscaledTime += unscaledDt;
    time_.time += time_.deltaTime;
    time_.realtimeSinceStartup += realDt;

    for (size_t i = 0; i < services_.size(); ++i) services_[i]->OnPhysics(*this);
    RunStarts();
    RunHook(updates_, Component::kUpdateHook);
    RunCalls();
    RunRoutines(false);
    for (size_t i = 0; i < services_.size(); ++i) services_[i]->OnAnimate(*this);
    RunHook(lateUpdates_, Component::kLateUpdateHook);
    for (size_t i = 0; i < services_.size(); ++i) services_[i]->OnVisibility(*this);
    for (size_t i = 0; i < services_.size(); ++i) services_[i]->OnDraw(*this);

    RunRoutines(true);
    FlushDestroys();
    scenes_.Advance(*this);
    for (size_t i = 0; i < services_.size(); ++i) services_[i]->OnEndFrame(*this);

    inTick_ = false;
    g_current = outer ? outer : this;
}

// --- delayed calls ------------------------------------------------------------------

void World::AddCall(Component& owner, const std::string& name, double delay, double interval,
                    std::function<void()> fn) {
    owner.mayHaveCalls_ = true;
    calls_.push_back(
        {&owner, name, time_.time + std::max(0.0, delay), interval, frameStamp(), std::move(fn)});
}

void World::CancelCall(const Component& owner, const std::string& name) {
    for (auto& c : calls_)
        if (c.owner == &owner && c.name == name) c.cancelled = true;
}

void World::CancelCallsOf(const Component& owner) {
    for (auto& c : calls_)
        if (c.owner == &owner) c.cancelled = true;
}

bool World::IsCallPending(const Component& owner, const std::string& name) const {
    for (auto& c : calls_)
        if (c.owner == &owner && c.name == name && !c.cancelled) return true;
    return false;
}

void World::RunCalls() {
    // Calls added while running wait for a later frame (their frame is this one).
    size_t count = calls_.size();
    for (size_t i = 0; i < count; ++i) {
        if (calls_[i].cancelled || calls_[i].frame >= time_.frameCount || calls_[i].due > time_.time) continue;
        if (calls_[i].owner->destroyPending_) continue;
        // Run from a local: the call may add calls and so move the list. A one-shot call gives
        // its function up; a repeating one keeps it for next time.
        std::function<void()> fn;
        if (calls_[i].interval >= 0) {
            fn = calls_[i].fn;
            calls_[i].due += std::max(calls_[i].interval, 1e-6);
            calls_[i].frame = time_.frameCount;
        } else {
            fn = std::move(calls_[i].fn);
            calls_[i].cancelled = true;
        }
        fn();
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

// --- routines --------------------------------------------------------------------------

namespace detail {
void SetWait(WaitState& w, WaitState::Kind kind, double seconds, std::function<bool()> predicate) {
    World& world = World::Current();
    const Time& t = world.time();
    w.kind = kind;
    w.frame = world.frameStamp();
    w.serial = world.NextWaitSerial();
    w.predicate = std::move(predicate);
    if (kind == WaitState::Kind::Seconds) w.until = t.time + seconds;
    if (kind == WaitState::Kind::RealSeconds) w.until = t.realtimeSinceStartup + seconds;
}

RoutineHandle StartChildRoutine(Routine r) {
    World& world = World::Current();
    Component* owner = world.runningRoutineOwner();
    if (!owner) return {};
    return world.StartRoutine(*owner, std::move(r));
}
}  // namespace detail

RoutineHandle World::StartRoutine(Component& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto st = std::make_shared<RoutineState>();
    st->handle = h;
    st->owner = &owner;
    st->order = ++routineOrder_;
    if (!owner.entity().activeInHierarchy() || owner.destroyPending_) {
        // Like the engines this mirrors: an inactive object cannot start routines.
        h.destroy();
        st->handle = nullptr;
        st->finished = true;
        return RoutineHandle(st);
    }
    owner.mayHaveRoutines_ = true;
    routines_.push_back(st);
    ResumeRoutine(*st);
    return RoutineHandle(st);
}

void World::ResumeRoutine(RoutineState& st) {
    Component* outerOwner = runningOwner_;
    runningOwner_ = st.owner;
    st.running = true;
    st.handle.resume();
    st.running = false;
    runningOwner_ = outerOwner;
    if (st.handle.done() || st.finished) {
        st.finished = true;
        st.handle.destroy();
        st.handle = nullptr;
    }
}

void World::StopRoutine(const RoutineHandle& h) {
    auto& st = h.state();
    if (!st || st->finished) return;
    st->finished = true;
    if (!st->running && st->handle) {
        st->handle.destroy();
        st->handle = nullptr;
    }
}

void World::StopRoutinesOf(const Component& owner) {
    for (auto& r : routines_)
        if (r->owner == &owner && !r->finished) StopRoutine(RoutineHandle(r));
}

void World::RunRoutines(bool endOfFrame) {
    const std::uint64_t serialLimit = waitSerial_;
    const size_t count = routines_.size();
    for (size_t i = 0; i < count && i < routines_.size(); ++i) {
        // The vector owns the state until the sweep below; a routine started while this loop
        // runs may grow it, but not move the state.
        RoutineState* st = routines_[i].get();
        if (st->finished || !st->handle) continue;
        WaitState& w = st->handle.promise().wait;
        bool isEnd = w.kind == WaitState::Kind::EndOfFrame;
        if (isEnd != endOfFrame) continue;
        bool due = false;
        if (endOfFrame) {
            due = w.serial <= serialLimit;
        } else if (w.frame < time_.frameCount) {
            switch (w.kind) {
                case WaitState::Kind::None:
                case WaitState::Kind::NextFrame: due = true; break;
                case WaitState::Kind::Seconds: due = time_.time >= w.until; break;
                case WaitState::Kind::RealSeconds: due = time_.realtimeSinceStartup >= w.until; break;
                case WaitState::Kind::Until: due = !w.predicate || w.predicate(); break;
                case WaitState::Kind::EndOfFrame: break;
            }
        }
        if (due && !st->finished) ResumeRoutine(*st);
    }
    // Finished routines are skipped until then; one sweep a frame, after the last pass.
    if (endOfFrame) std::erase_if(routines_, [](auto& r) { return r->finished && !r->running; });
}

}  // namespace eng
