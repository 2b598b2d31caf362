/*
 * Turns raw pointer events into down, up, click and drag calls on interface entities. Each pointer
 * id has its own state from press to release, so several touches are followed independently. The
 * press fixes which entities may receive the click and the drag; later events use that choice
 * instead of searching again. Entities are held as Refs, since handlers may destroy them between
 * events.
 */
#include "engine/ui/event_system.h"

#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_surface.h"
#include "engine/ui/ui_system.h"

namespace eng {

namespace {

template <class H>
bool HasHandler(const Entity& e) {
    for (const auto& c : e.components())
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

template <class H>
Entity* NearestWith(Entity* from) {
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent())
        if (HasHandler<H>(t->entity())) return &t->entity();
    return nullptr;
}

// Calls fn on every enabled handler of the entity; the list is copied first, as a handler may
// add or remove components.
template <class H, class F>
void Send(Entity* e, F&& fn) {
    if (!e) return;
    std::vector<Ref<Component>> targets;
    for (const auto& c : e->components())
        if (dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
    // Checked just before each call, because an earlier handler in this loop may have disabled or
    // destroyed this one.
    for (const Ref<Component>& c : targets)
        if (c && c->isActiveAndEnabled()) fn(*dynamic_cast<H*>(c.get()));
}

}  // namespace

EventSystem::EventSystem(World& world) : world_(world), alive_(std::make_shared<bool>(true)) {
    // The world tears its services down in no set order, so the listener checks a flag
    // instead of the destructor reaching into Input.
    world.Service<Input>().onPointer.Add([this, alive = alive_](const PointerEvent& e) {
        if (*alive) Handle(e);
    });
}

EventSystem::~EventSystem() { *alive_ = false; }

bool EventSystem::IsOverInterface(Vec2 screen) const { return world_.Service<UISystem>().HitTest(screen) != nullptr; }

Entity* EventSystem::pressedEntity(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.pressed.get();
}

Entity* EventSystem::Hit(Vec2 screen) const {
    UISystem& ui = world_.Service<UISystem>();
    if (Entity* e = ui.HitTest(screen)) return e;
    UISurface* surface = ui.surface();
    return surface ? &surface->entity() : nullptr;
}

// The delta is taken from lastPosition, so Move has to build the data before storing the new
// position.
PointerData EventSystem::Data(const PointerEvent& e, const PointerState& s, Entity* hit) const {
    return {e.id, e.position, s.pressPosition, e.position - s.lastPosition, hit};
}

void EventSystem::Handle(const PointerEvent& e) {
    switch (e.type) {
        case PointerEvent::Type::Press: Press(e); break;
        case PointerEvent::Type::Move: Move(e); break;
        case PointerEvent::Type::Release: Release(e); break;
        case PointerEvent::Type::Wheel: break;
    }
}

void EventSystem::Press(const PointerEvent& e) {
    if (pointers_.count(e.id)) Release(e);  // a press without its release: settle the old one
    Entity* hit = Hit(e.position);
    PointerState s;
    s.pressPosition = s.lastPosition = e.position;
    s.pressed = NearestWith<PointerHandler>(hit);
    s.drag = NearestWith<DragHandler>(hit);
    // Stored before the handlers run, so pressedEntity already answers inside OnPointerDown.
    pointers_[e.id] = s;
    PointerData data = Data(e, s, hit);
    Send<PointerHandler>(s.pressed.get(), [&](PointerHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::Move(const PointerEvent& e) {
    auto it = pointers_.find(e.id);
    if (it == pointers_.end()) return;
    PointerState& s = it->second;
    PointerData data = Data(e, s, nullptr);
    s.lastPosition = e.position;
    // Measured from the press, not the last move, so slow drags add up: from (100, 100), a move to
    // (106, 108) is exactly 10 pixels and starts one.
    if (!s.dragging && s.drag && Vec2::Distance(e.position, s.pressPosition) >= kDragThreshold) {
        s.dragging = true;
        // A drag taken by another entity ends the press there: no click will follow.
        if (s.pressed != s.drag) {
            // Taken out before the reset, which makes pressedEntity answer null by the time
            // OnPointerUp runs.
            Entity* pressed = s.pressed.get();
            s.pressed.reset();
            s.eligibleForClick = false;
            Send<PointerHandler>(pressed, [&](PointerHandler& h) { h.OnPointerUp(data); });
        }
        Send<DragHandler>(s.drag.get(), [&](DragHandler& h) { h.OnBeginDrag(data); });
    }
    // The move that starts the drag gets here too, so OnBeginDrag is followed at once by OnDrag
    // with the same data.
    if (s.dragging) Send<DragHandler>(s.drag.get(), [&](DragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(const PointerEvent& e) {
    auto it = pointers_.find(e.id);
    if (it == pointers_.end()) return;
    // Copied and erased first: handlers below see the pointer as released, and changes they cause
    // to the map can't touch this state.
    PointerState s = it->second;
    pointers_.erase(it);
    Entity* hit = Hit(e.position);
    PointerData data = Data(e, s, hit);
    Entity* pressed = s.pressed.get();
    Send<PointerHandler>(pressed, [&](PointerHandler& h) { h.OnPointerUp(data); });
    // A click needs the release to lead up to the same entity, so letting go over a child without
    // its own handler still counts. s.pressed is read again because OnPointerUp may have destroyed
    // the entity.
    if (pressed && s.eligibleForClick && NearestWith<PointerHandler>(hit) == pressed && s.pressed)
        Send<PointerHandler>(pressed, [&](PointerHandler& h) { h.OnPointerClick(data); });
    if (s.dragging) Send<DragHandler>(s.drag.get(), [&](DragHandler& h) { h.OnEndDrag(data); });
}

}  // namespace eng
