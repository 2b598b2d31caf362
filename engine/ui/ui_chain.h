#pragma once
// The interface parts of an element and of every entity above it, found once and kept while no
// entity anywhere changes shape (Entity::shapeChanges): a layout or a tint asked every frame then
// reads the rects and groups it uses, not each level's component list. One chain follows one
// element: its owner's.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace eng {

class Canvas;
class CanvasGroup;
class Entity;
class UIRect;

class UIChain {
public:
    // PartsOf(e).rect.
    UIRect* OwnRect(const Entity& e);
    // PlacementOf(e)->rect: the element's rect in its own units, or nullopt outside a canvas.
    std::optional<Rect> RectOf(const Entity& e);
    // Whether the controls on e may be used: no disabled group on it or above it.
    bool AllowsInteraction(const Entity& e);

private:
    struct Link {
        UIRect* rect;
        const Canvas* canvas;
    };
    void Follow(const Entity& e);

    const Entity* of_ = nullptr;
    std::uint64_t shapesAt_ = 0;
    std::vector<Link> links_;                 // e first, then each parent to the top
    std::vector<const CanvasGroup*> groups_;  // on e and above
};

}  // namespace eng
