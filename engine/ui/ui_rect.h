#pragma once
// Anchored rectangle of an interface element, laid out inside its parent element's rect in
// interface units (the canvas's units; the screen canvas is 1080 units wide at its reference).
// Anchors are fractions of the parent rect; the offsets are added to the anchored corners.
// Same-size anchors give a fixed-size rect (size = sizeDelta) placed by anchoredPosition,
// which is the pivot's distance from the anchor point. The entity's local scale (x, y) scales
// the element and its children about the pivot, and its local position (x, y) moves them, so
// pop-up animations that animate the transform work on interface elements too.
#include <optional>

#include "engine/core/math.h"
#include "engine/ui/ui_frame.h"
#include "engine/ui/ui_part.h"

namespace eng {

class Canvas;
class Entity;

// An element's rect in its own local units, and how those units map to screen pixels.
struct UIPlacement {
    Rect rect;
    UIFrame frame;
    Rect screenRect() const { return frame.Map(rect); }
};

class UIRect : public UIPart {
public:
    UIRect() : UIPart(Kind::Rect) {}

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    // Lower-left corner relative to the lower-left anchor; upper-right relative to the
    // upper-right anchor. Setting one keeps the other corner where it is.
    Vec2 offsetMin() const { return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y}; }
    Vec2 offsetMax() const {
        return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x), anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
    }
    void SetOffsetMin(Vec2 value);
    void SetOffsetMax(Vec2 value);
    // Fills the parent rect exactly.
    void Stretch();
    // Gives the rect this size in its current parent, whatever its anchors.
    void SetSize(Vec2 size);

    // The rect in the parent's local units, given the parent's rect.
    Rect RectIn(const Rect& parent) const;

    // Through the parents up to the canvas; nullopt when the element is not under a canvas.
    std::optional<UIPlacement> placement() const;
    Rect rect() const;        // local units (empty outside a canvas)
    Vec2 size() const;        // local units
    Rect screenRect() const;  // pixels, origin bottom-left
    Vec2 ScreenToLocal(Vec2 screen) const;
    Canvas* canvas() const;   // the nearest canvas above (or on) this element
};

// Placement of a child entity inside its parent's placement. An entity without a UIRect fills
// its parent.
UIPlacement ChildPlacement(const UIPlacement& parent, const Entity& child);
UIPlacement ChildPlacement(const UIPlacement& parent, const Entity& child, const UIRect* childRect);
// Placement of any entity under a canvas (the root canvas gives the start).
std::optional<UIPlacement> PlacementOf(const Entity& e);

}  // namespace eng
