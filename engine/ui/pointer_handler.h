#pragma once
// Pointer callbacks of the interface event system. A component that derives one of these gets
// the calls for presses on its entity's graphics or on graphics below it that have no closer
// handler (a button's label passes presses up to the button).
#include "engine/core/math.h"

namespace eng {

class Entity;

struct PointerData {
    int pointerId = 0;     // finger id; the mouse is 0
    Vec2 position;         // pixels now
    Vec2 pressPosition;    // pixels at the press
    Vec2 delta;            // pixels moved since the last event of this pointer
    Entity* hit = nullptr; // the entity under the pointer now (the surface's when nothing caught it)
};

// Press, release and click. The release goes to the handler that took the press, wherever the
// pointer is then; a click follows when the release lands on that same handler and the press
// was not taken over by a drag.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerData&) {}
    virtual void OnPointerUp(const PointerData&) {}
    virtual void OnPointerClick(const PointerData&) {}
};

// Drags start once a pressed pointer has moved EventSystem::kDragThreshold pixels.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerData&) {}
    virtual void OnDrag(const PointerData&) {}
    virtual void OnEndDrag(const PointerData&) {}
};

}  // namespace eng
