#pragma once
// Scrolls a content rect inside a viewport rect by dragging, with inertia that eases out after
// the finger leaves. The content must be a direct child of the viewport (the scroll view's own
// rect when no viewport is set); put a RectMask on the viewport to clip it.
// Normalised positions: vertical 1 shows the top of the content and 0 its bottom; horizontal
// 0 shows its left edge and 1 its right. Content that fits the viewport sits at the top (left).
// Positions stay inside 0..1: the content never moves past its edges.
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_rect.h"

namespace eng {

class ScrollView : public Component, public DragHandler {
public:
    Ref<UIRect> content;
    Ref<UIRect> viewport;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed kept after one second
    Event<Vec2> onValueChanged;       // the normalised position after a change

    Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const;
    float verticalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float h);
    void SetVerticalNormalizedPosition(float v);
    Vec2 velocity() const { return velocity_; }  // local units per second
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    void OnBeginDrag(const PointerData&) override;
    void OnDrag(const PointerData& p) override;
    void OnEndDrag(const PointerData&) override { dragging_ = false; }
    void OnLateUpdate() override;

private:
    struct Bounds {
        UIRect* content;
        Rect view;
        Rect box;  // the content's rect in the viewport's units
    };
    bool GetBounds(Bounds& b) const;
    // Moves the content by delta local units, kept inside its range; returns the move made.
    Vec2 MoveContent(Vec2 delta);
    void SetAxis(int axis, float t);
    UIRect* viewRect() const;

    Vec2 velocity_;
    bool dragging_ = false;
};

}  // namespace eng
