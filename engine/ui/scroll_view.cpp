/*
 * Keeps a content rect within a viewport by shifting its anchoredPosition. Dragging and inertia go
 * through MoveContent, while setting a normalised position goes through SetAxis; both measure
 * fresh bounds and raise onValueChanged when the normalised position differs afterwards. Dragging
 * also feeds velocity_, which OnLateUpdate spends once the drag has ended.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/scene/entity.h"
#include "engine/scene/world.h"

namespace eng {

namespace {

// Lowest and highest position of the content's min corner on one axis.
void Range(float view, float viewSize, float size, bool fromTop, float& lo, float& hi) {
    // View at 0 with size 100 and content of 300: the min corner may go from -200, where the top
    // edges meet, to 0, where the bottom edges meet.
    float range = size - viewSize;
    if (range <= 0) {
        // Content that fits has a single allowed position. With size 60 in a view of 100 from 0,
        // fromTop puts the min corner at 40 so the top edges meet.
        lo = hi = fromTop ? view + viewSize - size : view;
        return;
    }
    lo = view - range;
    hi = view;
}

float Normalised(float view, float viewSize, float pos, float size, bool fromTop) {
    float range = size - viewSize;
    if (range <= 0) return fromTop ? 1.0f : 0.0f;
    // With view 0, view size 100 and content size 300, a min corner at -50 gives 50 / 200 = 0.25.
    return Clamp01((view - pos) / range);
}

}  // namespace

UIRect* ScrollView::viewRect() const {
    if (UIRect* v = viewport.get()) return v;
    return entity().GetComponent<UIRect>();
}

bool ScrollView::GetBounds(Bounds& b) const {
    UIRect* view = viewRect();
    UIRect* c = content.get();
    if (!view || !c) return false;
    b.content = c;
    b.view = view->rect();
    b.box = c->RectIn(b.view);
    return true;
}

float ScrollView::horizontalNormalizedPosition() const {
    Bounds b;
    if (!GetBounds(b)) return 0;
    return Normalised(b.view.x, b.view.width, b.box.x, b.box.width, false);
}

float ScrollView::verticalNormalizedPosition() const {
    Bounds b;
    if (!GetBounds(b)) return 0;
    return Normalised(b.view.y, b.view.height, b.box.y, b.box.height, true);
}

// Works whatever the horizontal and vertical flags say; those limit MoveContent.
void ScrollView::SetAxis(int axis, float t) {
    Bounds b;
    if (!GetBounds(b)) return;
    t = Clamp01(t);
    Vec2 before = normalizedPosition();
    if (axis == 0) {
        float lo, hi;
        Range(b.view.x, b.view.width, b.box.width, false, lo, hi);
        float target = b.box.width > b.view.width ? b.view.x - t * (b.box.width - b.view.width) : lo;
        // Moves by the difference from where the box is now, so the anchors need not be known.
        b.content->anchoredPosition.x += target - b.box.x;
    } else {
        float lo, hi;
        Range(b.view.y, b.view.height, b.box.height, true, lo, hi);
        float target = b.box.height > b.view.height ? b.view.y - t * (b.box.height - b.view.height) : lo;
        b.content->anchoredPosition.y += target - b.box.y;
    }
    if (normalizedPosition() != before) onValueChanged.Invoke(normalizedPosition());
}

void ScrollView::SetHorizontalNormalizedPosition(float h) { SetAxis(0, h); }
void ScrollView::SetVerticalNormalizedPosition(float v) { SetAxis(1, v); }

// Each axis notifies for itself, so one call can raise onValueChanged twice.
void ScrollView::SetNormalizedPosition(Vec2 p) {
    SetAxis(0, p.x);
    SetAxis(1, p.y);
}

Vec2 ScrollView::MoveContent(Vec2 delta) {
    Bounds b;
    if (!GetBounds(b)) return {};
    Vec2 before = normalizedPosition();
    float lo, hi;
    Vec2 moved;
    if (horizontal) {
        Range(b.view.x, b.view.width, b.box.width, false, lo, hi);
        // The clamped target less the current position is the move really made, which callers
        // compare with what they asked for.
        moved.x = Clamp(b.box.x + delta.x, lo, hi) - b.box.x;
    }
    if (vertical) {
        Range(b.view.y, b.view.height, b.box.height, true, lo, hi);
        moved.y = Clamp(b.box.y + delta.y, lo, hi) - b.box.y;
    }
    b.content->anchoredPosition += moved;
    if (normalizedPosition() != before) onValueChanged.Invoke(normalizedPosition());
    return moved;
}

void ScrollView::OnBeginDrag(const PointerData&) {
    dragging_ = true;
    velocity_ = {};
}

void ScrollView::OnDrag(const PointerData& p) {
    UIRect* view = viewRect();
    auto at = view ? view->placement() : std::nullopt;
    if (!at) return;
    // Unmap takes a point, so the pixel delta is added to the frame's origin before it is turned
    // into local units.
    Vec2 local = at->frame.Unmap(at->frame.origin + p.delta);
    Vec2 moved = MoveContent(local);
    float dt = world().time().unscaledDeltaTime;
    // Averages with the previous speed to smooth out single events: from rest, 10 units in 0.02 s
    // is 500 per second and gives 250.
    if (dt > 0) velocity_ = Vec2::Lerp(velocity_, moved / dt, 0.5f);
}

void ScrollView::OnLateUpdate() {
    // Below one unit per second the movement ends. During a drag the velocity is kept for the
    // release.
    if (dragging_ || !inertia || velocity_.SqrLength() < 1.0f) {
        if (!dragging_) velocity_ = {};
        return;
    }
    float dt = world().time().unscaledDeltaTime;
    Vec2 want = velocity_ * dt;
    Vec2 moved = MoveContent(want);
    // Stop an axis that ran into an edge.
    if (std::fabs(moved.x - want.x) > 1e-4f) velocity_.x = 0;
    if (std::fabs(moved.y - want.y) > 1e-4f) velocity_.y = 0;
    // The power makes the decay independent of frame rate: two steps of 0.5 s slow it as much as
    // one of 1 s.
    velocity_ *= std::pow(decelerationRate, dt);
}

}  // namespace eng
