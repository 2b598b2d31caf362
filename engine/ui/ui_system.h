#pragma once
// The interface of one World: its canvases and tap surfaces, the frame's graphics in draw
// order, hit-testing, and the overlay draw list.
// Draw order: world-space canvases first, then screen canvases, each group by sortOrder
// (equal orders in the order the canvases were enabled); inside a canvas, depth first in
// hierarchy order, an element before its children, later siblings above earlier ones.
// Hit-testing walks the same list from the top.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/world_service.h"
#include "engine/ui/graphic.h"

namespace eng {

class Canvas;
class Entity;
class UISurface;
class World;

class UISystem : public WorldService {
public:
    explicit UISystem(World& world) : world_(world) {}

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    void RegisterSurface(UISurface& surface);
    void UnregisterSurface(UISurface& surface);

    // Every visible graphic this frame, bottom first.
    std::vector<UIElement> Collect() const;
    // The entity of the topmost pointer-catching graphic at a screen point, or null.
    Entity* HitTest(Vec2 screen) const;
    // The first active tap surface (beneath the whole interface), or null.
    UISurface* surface() const;

    // Appends the interface's draw commands into DrawList::overlay(), replacing last frame's.
    void OnDraw(World&) override;

private:
    World& world_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<UISurface>> surfaces_;
};

}  // namespace eng
