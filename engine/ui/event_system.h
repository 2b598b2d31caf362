#pragma once
// Routes the pointer into the interface. It hears Input::onPointer while the frame's input is
// applied (OnInput phase), so handlers run before the frame's updates, and reads the pointer
// position and touches exactly as they are at that event.
// A press goes to the nearest entity, from the topmost pointer-catching graphic under it up
// through its parents, that has an enabled PointerHandler (every handler on that entity is
// called). A press that no graphic catches goes to the tap surface. A press caught by a
// graphic without any handler above it is swallowed: it reaches neither handlers nor surface.
#include <map>
#include <memory>

#include "engine/core/math.h"
#include "engine/input/input.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_service.h"
#include "engine/ui/pointer_handler.h"

namespace eng {

class Entity;
class World;

class EventSystem : public WorldService {
public:
    static constexpr float kDragThreshold = 10;  // pixels

    explicit EventSystem(World& world);
    ~EventSystem() override;

    // Whether a pointer-catching interface element lies at a screen point.
    bool IsOverInterface(Vec2 screen) const;
    // The entity that took the press of this pointer and has not had its release yet.
    Entity* pressedEntity(int pointerId) const;

private:
    struct PointerState {
        Ref<Entity> pressed;  // entity whose handlers took the press
        Ref<Entity> drag;     // entity whose drag handlers may take the drag
        Vec2 pressPosition;
        Vec2 lastPosition;
        bool dragging = false;
        bool eligibleForClick = true;
    };

    void Handle(const PointerEvent& e);
    void Press(const PointerEvent& e);
    void Move(const PointerEvent& e);
    void Release(const PointerEvent& e);
    Entity* Hit(Vec2 screen) const;
    PointerData Data(const PointerEvent& e, const PointerState& s, Entity* hit) const;

    World& world_;
    std::shared_ptr<bool> alive_;
    std::map<int, PointerState> pointers_;
};

}  // namespace eng
