#include "engine/scene/world.h"

#include <algorithm>
#include <atomic>

#include "engine/core/prefetch.h"

namespace eng {

namespace {
World* g_current = nullptr;
std::atomic<std::size_t> g_serviceSlots{0};

// Holes in a creation-order list are closed once they are this share of it (and past a floor).
bool ManyHoles(std::size_t holes, std::size_t size) { return holes >= 64 && holes * 4 >= size; }

// How far ahead the routine pass fetches the lines of those due: many walkers' frames, heads and
// transforms lie apart and have left the cache since the last frame.
constexpr std::size_t kRoutinesAhead = 8;

// How far ahead a hook pass fetches its components' heads: the hundreds of workers' bodies lie
// apart and have left the cache since the last frame.
constexpr std::size_t kHooksAhead = 8;

// A hook's component: its head and the line of the fields its hook reads past it.
template <class Item>
[[gnu::always_inline]] inline void FetchHook(const Item& item) {
    FetchLines(item.component, 1);
    FetchLines(item.fields, 1);
}

// In two stages, the second once the first one's lines are in: a routine's frame and its owner's
// head, or for one the world steps its own fields past the component's, and with either the
// owner's transform, whose place the slot keeps so that no fetch waits on the head (a walker's
// step reads all three); then the line of the transform's first listener, which a step's move tells.
// A wait on a predicate, or a countdown with a condition, reads its wait from the frame every frame;
// a countdown, its count, which lies past the frame's first lines or outside it.
// Each stage reads its slot once: these tests run for every routine every frame (a stage of its own
// for the transforms, and a test of the slot for each kind asked about, were a ninth of the pass).
template <class Slot>
[[gnu::always_inline]] inline WaitState::Kind KindOf(const Slot& slot) {
    return slot.finished ? WaitState::Kind::None : slot.waitKind;
}

template <class Slot>
[[gnu::always_inline]] inline void FetchRoutineHeads(const Slot& slot) {
    switch (KindOf(slot)) {
        case WaitState::Kind::NextFrame:
            FetchLines(slot.handle.address(), 2);
            FetchLines(slot.owner, 3);
            FetchLines(slot.place, 2);
            break;
        case WaitState::Kind::Steps:
            FetchLines(reinterpret_cast<const char*>(slot.owner) + sizeof(Component), 2);
            FetchLines(slot.place, 2);
            break;
        case WaitState::Kind::CountDown:
            if (slot.holds && !slot.dozing) FetchLines(slot.handle.address(), 2);
            FetchLines(slot.count, 1);
            break;
        case WaitState::Kind::Until:
            if (!slot.dozing) FetchLines(slot.handle.address(), 2);
            break;
        default: break;
    }
}

template <class Slots>
[[gnu::always_inline]] inline void FetchRoutinesAhead(const Slots& slots, std::size_t i) {
    const std::size_t size = slots.size();
    if (i + kRoutinesAhead < size) FetchRoutineHeads(slots[i + kRoutinesAhead]);
    // An owner with a routine not finished is alive, and so is its transform.
    if (const std::size_t next = i + kRoutinesAhead / 4; next < size && KindOf(slots[next]) == WaitState::Kind::Steps)
        if (const TransformListener* l = slots[next].place->firstListener()) FetchLines(l, 1);
}
}  // namespace

namespace detail {
std::size_t NextServiceSlot() { return g_serviceSlots++; }
}  // namespace detail

void World::MakeCurrent(World* w) {
    g_current = w;
    Time::current_ = w ? &w->time_ : nullptr;
}

World::World() : previousCurrent_(g_current) { MakeCurrent(this); }

World::~World() {
    // Tear down without running game code that might reach a half-dead world.
    for (auto& e : entities_)
        if (e) e->destroyPending_ = true;
    for (Component* c : components_)
        if (c && !c->destroyed_) {
            c->destroyPending_ = true;
            c->RefreshRuns();
            c->entity().lookups_.clear();
            if (!c->destroyed_) {
                c->destroyed_ = true;
                c->OnDestroy();
            }
        }
    for (RoutineSlot& r : routines_)
        if (r.state->handle) {
            r.handle = nullptr;
            r.state->handle.destroy();
            r.state->handle = nullptr;
            r.state->finished = true;
        }
    routines_.clear();
    endOfFrameWaits_ = 0;
    calls_.clear();
    entities_.clear();
    for (auto& phase : phases_) phase.clear();
    // Services go newest first, and each leaves the index before it dies, so a service that
    // unhooks from an older one in its destructor still finds it, and never a dead one.
    while (!services_.empty()) {
        bySlot_[serviceSlots_.back()] = nullptr;
        serviceSlots_.pop_back();
        std::unique_ptr<WorldService> dying = std::move(services_.back());
        services_.pop_back();
        dying.reset();
    }
    if (g_current == this) MakeCurrent(previousCurrent_);
}

World& World::Current() { return *g_current; }
bool World::HasCurrent() { return g_current != nullptr; }

Time& Time::Mutable() {
    static Time none;
    return g_current ? g_current->time() : none;
}

// --- objects ---------------------------------------------------------------------

Entity& World::CreateEntity(std::string name, Transform* parent) {
    entities_.push_back(std::make_unique<Entity>(*this, std::move(name)));
    Entity& e = *entities_.back();
    e.index_ = static_cast<std::uint32_t>(entities_.size() - 1);
    ++liveEntities_;
    if (parent) e.transform().SetParent(parent, false);
    return e;
}

void World::RegisterComponent(Component& c) {
    c.order_ = ++componentOrder_;
    c.index_ = static_cast<std::uint32_t>(components_.size());
    components_.push_back(&c);
    Relist(c);
}

void World::Relist(Component& c) {
    if (!c.started_) Join(starts_, c, Component::kStartList);
    if (!((c.emptyHooks_ | c.asleep_) & Component::kUpdateHook)) Join(updates_, c, Component::kUpdateHook);
    if (!(c.emptyHooks_ & Component::kLateUpdateHook)) Join(lateUpdates_, c, Component::kLateUpdateHook);
}

void World::Join(HookList& list, Component& c, std::uint8_t bit) {
    if (c.listed_ & bit) return;
    c.listed_ |= bit;
    auto& v = list.items;
    // A new component is the newest; one coming back goes to its creation-order place.
    auto at = v.empty() || v.back().component->order_ < c.order_
                  ? v.end()
                  : std::lower_bound(v.begin(), v.end(), c.order_, [](const HookList::Item& x, std::uint64_t order) {
                        return x.component->order_ < order;
                    });
    const std::size_t index = static_cast<std::size_t>(at - v.begin());
    v.insert(at, {&c, c.hookFields()});
    if (list.cursor != HookList::kNoPass && index <= list.cursor) ++list.cursor;
}

void World::Leave(HookList& list, std::uint8_t bit, bool (*leaves)(const Component&)) {
    std::erase_if(list.items, [&](const HookList::Item& item) {
        if (!leaves(*item.component)) return false;
        item.component->listed_ &= static_cast<std::uint8_t>(~bit);
        return true;
    });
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
        if (e && !e->destroyPending_ && e->activeInHierarchy() && e->name() == name) return e.get();
    return nullptr;
}

std::vector<Entity*> World::FindAllEntities(bool includeInactive) const {
    std::vector<Entity*> out;
    for (auto& e : entities_)
        if (e && !e->destroyPending_ && (includeInactive || e->activeInHierarchy())) out.push_back(e.get());
    return out;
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
    c.RefreshRuns();
    c.entity().ComponentsChanged();
    c.entity().CountHearer(c, -1);  // it is told nothing from now on
    componentDestroyQueue_.push_back(&c);
}

void World::KeepOnLoad(Entity& e) { e.transform().root().entity().keepOnLoad_ = true; }

void World::DestroyComponentNow(Component& c) {
    if (c.liveRoutines_) StopRoutinesOf(c);
    if (c.mayHaveCalls_) CancelCallsOf(c);
    if (!c.destroyed_) {
        c.destroyed_ = true;
        c.RefreshRuns();
        if (c.wasActive_) {
            c.wasActive_ = false;
            c.OnDisable();
        }
        c.OnDestroy();
        dying_.push_back(&c);
    }
    c.EndLifetime();
}

void World::DestroyNow(Entity& e) {
    // Children first, then this entity's components, then the entity itself.
    const std::span<Transform* const> now = e.transform().children();
    const std::vector<Transform*> kids(now.begin(), now.end());
    for (Transform* k : kids) {
        k->entity().destroyPending_ = true;
        DestroyNow(k->entity());
    }
    for (auto& c : e.components_) DestroyComponentNow(*c);
    e.transform().DetachFromParent();
    if (!e.dead_) {
        e.dead_ = true;
        e.EndLifetime();
        deadEntities_.push_back(&e);
        --liveEntities_;
    }
}

void World::SweepDestroyed() {
    if (dying_.empty() && deadEntities_.empty()) return;
    std::uint8_t listed = 0;
    for (Component* c : dying_) {
        listed |= c->listed_;
        components_[c->index_] = nullptr;
    }
    componentHoles_ += dying_.size();
    dying_.clear();
    auto dead = [](const Component& c) { return c.destroyed_; };
    if (listed & Component::kStartList) Leave(starts_, Component::kStartList, dead);
    if (listed & Component::kUpdateHook) Leave(updates_, Component::kUpdateHook, dead);
    if (listed & Component::kLateUpdateHook) Leave(lateUpdates_, Component::kLateUpdateHook, dead);
    // Freed in creation order, then the components destroyed on their own.
    std::sort(deadEntities_.begin(), deadEntities_.end(), [](const Entity* a, const Entity* b) { return a->index_ < b->index_; });
    std::vector<Entity*> freeing = std::move(deadEntities_);
    deadEntities_.clear();
    for (Entity* e : freeing) entities_[e->index_].reset();
    entityHoles_ += freeing.size();
    deadComponents_.clear();
    if (ManyHoles(componentHoles_, components_.size())) {
        std::erase(components_, nullptr);
        for (std::uint32_t i = 0; i < components_.size(); ++i) components_[i]->index_ = i;
        componentHoles_ = 0;
    }
    if (ManyHoles(entityHoles_, entities_.size())) {
        std::erase(entities_, nullptr);
        for (std::uint32_t i = 0; i < entities_.size(); ++i) entities_[i]->index_ = i;
        entityHoles_ = 0;
    }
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
            owner.ComponentsChanged();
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
        if (e && !e->transform().parent() && !e->keepOnLoad_) MarkDestroy(*e);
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
        // Only the few classes with an app hook: a handle for each of the village's tens of
        // thousands of components made the heap's peak at every pause and quit.
        std::vector<Ref<Component>> refs;
        for (Component* c : components_)
            if (c && !(c->emptyHooks_ & Component::kAppHooks)) refs.emplace_back(c);  // null: a freed slot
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
    auto leaves = [](const Component& c) { return c.started_ || c.destroyed_ || !c.wasActive_; };
    bool leaving = false;
    // By cursor: a start may create components (they join the end) or switch older ones on.
    auto& v = starts_.items;
    for (starts_.cursor = 0; starts_.cursor < v.size(); ++starts_.cursor) {
        Component* c = v[starts_.cursor].component;
        if (leaves(*c)) {
            leaving = true;
            continue;
        }
        if (c->destroyPending_ || c->createdFrame_ >= time_.frameCount) continue;
        c->started_ = true;
        c->RefreshRuns();
        leaving = true;
        c->OnStart();
    }
    starts_.cursor = HookList::kNoPass;
    if (leaving) Leave(starts_, Component::kStartList, leaves);
}

template <Component::Hook hook>
void World::RunHook(HookList& list) {
    bool leaving = false;
    auto& v = list.items;
    for (std::size_t at = 0; at < kHooksAhead && at < v.size(); ++at) FetchHook(v[at]);
    for (list.cursor = 0; list.cursor < v.size(); ++list.cursor) {
        if (list.cursor + kHooksAhead < v.size()) FetchHook(v[list.cursor + kHooksAhead]);
        Component* c = v[list.cursor].component;
        if (c->Runs(hook)) {
            if constexpr (hook == Component::kUpdateHook)
                c->OnUpdate();
            else
                c->OnLateUpdate();
            if (c->Runs(hook)) continue;
        }
        // One switched off in its own hook leaves now rather than at the next pass: either way
        // it is not run again until it comes back to its creation-order place.
        leaving = leaving || c->LeavesHook(hook);
    }
    list.cursor = HookList::kNoPass;
    if (leaving) Leave(list, hook, [](const Component& c) { return c.LeavesHook(hook); });
}

void World::RunPhase(WorldService::Phase phase, void (WorldService::*hook)(World&)) {
    std::vector<WorldService*>& list = phases_[phase];
    bool leaving = false;
    // By index: a hook may create a service, which joins this pass.
    for (std::size_t i = 0; i < list.size(); ++i) {
        WorldService* s = list[i];
        (s->*hook)(*this);
        leaving = leaving || s->IdleIn(phase);
    }
    if (leaving) std::erase_if(list, [phase](const WorldService* s) { return s->IdleIn(phase); });
}

void World::Tick(float unscaledDt, double realDt) {
    World* outer = g_current;
    MakeCurrent(this);
    inTick_ = true;

    beforeTime_ = true;
    DeliverAppEvents();
    RunPhase(WorldService::kInput, &WorldService::OnInput);

    time_.frameCount += 1;
    beforeTime_ = false;
    time_.unscaledDeltaTime = unscaledDt;
    time_.deltaTime = unscaledDt * time_.timeScale;
    time_.unscaledTime += unscaledDt;
    time_.time += time_.deltaTime;
    time_.realtimeSinceStartup += realDt;

    RunPhase(WorldService::kPhysics, &WorldService::OnPhysics);
    RunStarts();
    RunHook<Component::kUpdateHook>(updates_);
    RunCalls();
    RunRoutines(false);
    RunPhase(WorldService::kAnimate, &WorldService::OnAnimate);
    RunHook<Component::kLateUpdateHook>(lateUpdates_);
    RunPhase(WorldService::kVisibility, &WorldService::OnVisibility);
    if (drawing_) RunPhase(WorldService::kDraw, &WorldService::OnDraw);

    RunRoutines(true);
    FlushDestroys();
    scenes_.Advance(*this);
    RunPhase(WorldService::kEndFrame, &WorldService::OnEndFrame);

    inTick_ = false;
    MakeCurrent(outer ? outer : this);
}

// --- delayed calls ------------------------------------------------------------------

CallHandle World::AddCall(Component& owner, std::string name, double delay, double interval,
                          std::function<void()> fn) {
    owner.mayHaveCalls_ = true;
    calls_.push_back({++callId_, &owner, std::move(name), time_.time + std::max(0.0, delay), interval, frameStamp(),
                      std::move(fn)});
    return CallHandle{callId_};
}

World::Call* World::FindCall(const Component& owner, CallHandle call) {
    auto it = std::lower_bound(calls_.begin(), calls_.end(), call.id, [](const Call& c, std::uint64_t id) { return c.id < id; });
    return it != calls_.end() && it->id == call.id && it->owner == &owner ? &*it : nullptr;
}

void World::CancelCall(const Component& owner, const std::string& name) {
    for (auto& c : calls_)
        if (c.owner == &owner && c.name == name) c.cancelled = true;
}

void World::CancelCall(const Component& owner, CallHandle call) {
    if (Call* c = FindCall(owner, call)) c->cancelled = true;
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

bool World::IsCallPending(const Component& owner, CallHandle call) const {
    const Call* c = const_cast<World*>(this)->FindCall(owner, call);
    return c && !c->cancelled;
}

void World::RunCalls() {
    // Calls added while running wait for a later frame (their frame is this one).
    size_t count = calls_.size();
    for (size_t i = 0; i < count; ++i) {
        Call& call = calls_[i];
        if (call.cancelled || call.frame >= time_.frameCount || call.due > time_.time) continue;
        if (call.owner->destroyPending_) continue;
        if (call.interval >= 0) {
            call.due += std::max(call.interval, 1e-6);
            call.frame = time_.frameCount;
            // In place: nothing leaves the list until the sweep below.
            call.fn();
        } else {
            // A one-shot call gives its function up.
            std::function<void()> fn = std::move(call.fn);
            call.cancelled = true;
            fn();
        }
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

// --- routines --------------------------------------------------------------------------

namespace detail {
void SetWait(WaitState& w, WaitState::Kind kind, double seconds) {
    World& world = World::Current();
    const Time& t = world.time();
    w.kind = kind;
    w.frame = world.frameStamp();
    w.serial = world.NextWaitSerial();
    if (w.predicate) w.predicate = nullptr;
    w.ask = Ask::EachTurn;
    if (kind == WaitState::Kind::Seconds) w.until = t.time + seconds;
    if (kind == WaitState::Kind::RealSeconds) w.until = t.realtimeSinceStartup + seconds;
}

void SetWait(WaitState& w, WaitState::Kind kind, std::function<bool()> predicate, Ask ask) {
    SetWait(w, kind, 0.0);
    w.predicate = std::move(predicate);
    w.ask = ask;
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
    ++owner.liveRoutines_;
    RoutineSlot& slot = routines_.emplace_back();
    slot.state = st;
    slot.handle = h;
    slot.owner = &owner;
    slot.order = st->order;
    ResumeRoutine(routines_.size() - 1);
    return RoutineHandle(st);
}

World::RoutineSlot* World::SlotOf(const RoutineState& st) {
    // The list is in start order: a search of the slots, as the sweep moves them, reads no state.
    auto it = std::lower_bound(routines_.begin(), routines_.end(), st.order,
                               [](const RoutineSlot& r, std::uint64_t order) { return r.order < order; });
    return it != routines_.end() && it->state.get() == &st ? &*it : nullptr;
}

void World::MarkFinished(RoutineState& st, RoutineSlot* slot) {
    if (!st.finished) --st.owner->liveRoutines_;
    st.finished = true;
    routineFinished_ = true;
    if (slot) slot->finished = true;
}

void World::ResumeRoutine(std::size_t index) {
    // Read from the slot alone: the state is touched only when the routine ends.
    Component* outerOwner = runningOwner_;
    const Routine::Handle h = routines_[index].handle;
    runningOwner_ = routines_[index].owner;
    routines_[index].running = true;
    h.resume();
    // By index again: the routine may have started others, which moves the list.
    RoutineSlot& slot = routines_[index];
    slot.running = false;
    runningOwner_ = outerOwner;
    if (h.done() || slot.finished) {
        EndRoutine(slot);
        return;
    }
    const WaitState& w = h.promise().wait;
    endOfFrameWaits_ -= slot.waitKind == WaitState::Kind::EndOfFrame;
    endOfFrameWaits_ += w.kind == WaitState::Kind::EndOfFrame;
    slot.waitKind = w.kind;
    if (w.kind == WaitState::Kind::EndOfFrame)
        slot.waitSerial = w.serial;
    else if (w.kind == WaitState::Kind::Steps)
        slot.steps = w.steps;
    else if (w.kind == WaitState::Kind::CountDown)
        slot.count = w.count;
    else
        slot.waitUntil = w.until;
    slot.holds = w.kind == WaitState::Kind::CountDown && w.predicate;
    slot.asksWhenWoken = w.ask == Ask::WhenWoken;
    slot.dozing = false;  // a new wait asks its condition at its first turn
    if (w.kind == WaitState::Kind::CountDown)
        slot.step = w.step;
    else if (w.kind == WaitState::Kind::NextFrame || w.kind == WaitState::Kind::Steps)
        slot.place = &slot.owner->transform();
    slot.waitFrame = w.frame;
}

void World::EndRoutine(RoutineSlot& slot) {
    RoutineState& st = *slot.state;
    MarkFinished(st, &slot);
    slot.handle.destroy();
    st.handle = nullptr;
    slot.handle = nullptr;
}

void World::StopRoutine(const RoutineHandle& h) {
    auto& st = h.state();
    if (!st || st->finished) return;
    RoutineSlot* slot = SlotOf(*st);
    MarkFinished(*st, slot);
    // A routine stopped from inside its own run ends when that run returns.
    if ((slot && slot->running) || !st->handle) return;
    st->handle.destroy();
    st->handle = nullptr;
    if (slot) slot->handle = nullptr;
}

void World::StopRoutinesOf(const Component& owner) {
    // A lone one was most often started lately (a pooled object's return, switching it off):
    // sought from the end. Several are stopped in start order, until none is left.
    if (owner.liveRoutines_ == 1) {
        for (std::size_t i = routines_.size(); i-- > 0;)
            if (!routines_[i].finished && routines_[i].owner == &owner) {
                StopRoutine(RoutineHandle(routines_[i].state));
                return;
            }
        return;
    }
    for (std::size_t i = 0; owner.liveRoutines_ > 0 && i < routines_.size(); ++i)
        if (!routines_[i].finished && routines_[i].owner == &owner) StopRoutine(RoutineHandle(routines_[i].state));
}

void World::WakeRoutine(const RoutineHandle& h) {
    const auto& st = h.state();
    if (!st || st->finished) return;
    if (RoutineSlot* slot = SlotOf(*st)) slot->dozing = false;
}

bool World::StepCountDown(std::size_t index) {
    // By index after each call: either may stop the routine (the caller then skips it). One with
    // no condition, or one dozing, reads nothing of its frame but the count.
    if (routines_[index].holds && !routines_[index].dozing) {
        if (!routines_[index].handle.promise().wait.predicate()) return true;
        if (routines_[index].finished) return true;
        routines_[index].dozing = routines_[index].asksWhenWoken;
    }
    const float step = routines_[index].step();
    if (routines_[index].finished) return true;
    float& count = *routines_[index].count;
    count = std::max(0.0f, count - step);
    return count <= 0;
}

void World::RunSteps(std::size_t index) {
    // Under its owner, as the routine's own loop: a stop from inside the step ends the routine once
    // the step returns, or, in its last step, once the routine's code after the loop has run.
    Component* outerOwner = runningOwner_;
    runningOwner_ = routines_[index].owner;
    routines_[index].running = true;
    const bool done = routines_[index].steps(*runningOwner_);
    // By index again: the step may have started routines, which moves the list.
    RoutineSlot& slot = routines_[index];
    slot.running = false;
    runningOwner_ = outerOwner;
    if (done)
        ResumeRoutine(index);
    else if (slot.finished)
        EndRoutine(slot);
}

void World::RunRoutines(bool endOfFrame) {
    const std::uint64_t serialLimit = waitSerial_;
    const size_t count = endOfFrame && endOfFrameWaits_ == 0 ? 0 : routines_.size();
    // The first ones have no turn before them to be fetched in.
    if (!endOfFrame)
        for (std::size_t at = 0; at < kRoutinesAhead && at < routines_.size(); ++at) FetchRoutineHeads(routines_[at]);
    for (size_t i = 0; i < count && i < routines_.size(); ++i) {
        FetchRoutinesAhead(routines_, i);
        // A routine started while this loop runs may grow the list, so each is read by index;
        // the list owns the state until the sweep below.
        const RoutineSlot& r = routines_[i];
        if (r.finished) continue;
        bool isEnd = r.waitKind == WaitState::Kind::EndOfFrame;
        if (isEnd != endOfFrame) continue;
        bool due = false;
        if (endOfFrame) {
            due = r.waitSerial <= serialLimit;
        } else if (r.waitFrame < time_.frameCount) {
            switch (r.waitKind) {
                case WaitState::Kind::None:
                case WaitState::Kind::NextFrame: due = true; break;
                case WaitState::Kind::Seconds: due = time_.time >= r.waitUntil; break;
                case WaitState::Kind::RealSeconds: due = time_.realtimeSinceStartup >= r.waitUntil; break;
                case WaitState::Kind::Until: {
                    if (r.dozing) break;
                    const WaitState& w = r.handle.promise().wait;
                    due = !w.predicate || w.predicate();
                    // By index: the predicate may have started others, which moves the list.
                    if (!due) routines_[i].dozing = routines_[i].asksWhenWoken;
                    break;
                }
                case WaitState::Kind::CountDown: due = StepCountDown(i); break;
                case WaitState::Kind::Steps: RunSteps(i); break;  // resumes it when done
                case WaitState::Kind::EndOfFrame: break;
            }
        }
        // A predicate may have stopped it, or started others.
        if (due && !routines_[i].finished) ResumeRoutine(i);
    }
    // Finished routines are skipped until then; one sweep a frame, after the last pass, when any
    // finished. Those before the first gap keep their slot.
    if (!endOfFrame || !routineFinished_) return;
    routineFinished_ = false;
    std::size_t kept = 0;
    endOfFrameWaits_ = 0;
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i].finished && routines_[i].running) routineFinished_ = true;  // swept once it returns
        if (routines_[i].finished && !routines_[i].running) continue;
        endOfFrameWaits_ += routines_[i].waitKind == WaitState::Kind::EndOfFrame;
        if (kept != i) routines_[kept] = std::move(routines_[i]);
        ++kept;
    }
    routines_.erase(routines_.begin() + static_cast<std::ptrdiff_t>(kept), routines_.end());
}

}  // namespace eng
