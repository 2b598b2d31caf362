/*
 * Turns anchors, offsets and transforms into rects and into the mapping from local units to
 * pixels. PlacementOf climbs to the root canvas, then ChildPlacement applies one level at a time
 * on the way back down. The queries on UIRect repeat this on each call, so they see the latest
 * values, and give empty results outside a canvas.
 */
#include "engine/ui/ui_rect.h"

#include "engine/scene/entity.h"
#include "engine/ui/canvas.h"

namespace eng {

void UIRect::SetOffsetMin(Vec2 value) {
    Vec2 d = value - offsetMin();
    // The size gives up what the corner moves, and the pivot shifts so that the other corner
    // stays. With size 100, pivot 0.5 and position 0, moving offsetMin from -50 to -30 gives size
    // 80 and position 10, and offsetMax is still 50.
    sizeDelta -= d;
    anchoredPosition += {d.x * (1 - pivot.x), d.y * (1 - pivot.y)};
}

void UIRect::SetOffsetMax(Vec2 value) {
    Vec2 d = value - offsetMax();
    sizeDelta += d;
    anchoredPosition += {d.x * pivot.x, d.y * pivot.y};
}

void UIRect::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {};
    sizeDelta = {};
}

void UIRect::SetSize(Vec2 size) {
    Rect parent;
    if (Transform* p = transform().parent())
        if (auto pp = PlacementOf(p->entity())) parent = pp->rect;
    // The anchors already span part of the parent, so sizeDelta holds the rest: 200 wide with
    // anchors 0 to 1 in a parent of 300 gives -100. With no placed parent the size goes in
    // unchanged.
    sizeDelta = {size.x - (anchorMax.x - anchorMin.x) * parent.width, size.y - (anchorMax.y - anchorMin.y) * parent.height};
}

Rect UIRect::RectIn(const Rect& parent) const {
    float x0 = parent.x + anchorMin.x * parent.width + offsetMin().x;
    float y0 = parent.y + anchorMin.y * parent.height + offsetMin().y;
    float x1 = parent.x + anchorMax.x * parent.width + offsetMax().x;
    float y1 = parent.y + anchorMax.y * parent.height + offsetMax().y;
    return {x0, y0, x1 - x0, y1 - y0};
}

std::optional<UIPlacement> UIRect::placement() const { return PlacementOf(entity()); }

Rect UIRect::rect() const {
    auto p = placement();
    return p ? p->rect : Rect{};
}

Vec2 UIRect::size() const {
    Rect r = rect();
    return {r.width, r.height};
}

Rect UIRect::screenRect() const {
    auto p = placement();
    return p ? p->screenRect() : Rect{};
}

Vec2 UIRect::ScreenToLocal(Vec2 screen) const {
    auto p = placement();
    return p ? p->frame.Unmap(screen) : Vec2{};
}

Canvas* UIRect::canvas() const { return const_cast<Entity&>(entity()).GetComponentInParent<Canvas>(); }

UIPlacement ChildPlacement(const UIPlacement& parent, const Entity& child) {
    return ChildPlacement(parent, child, PartsOf(child).rect);
}

UIPlacement ChildPlacement(const UIPlacement& parent, const Entity& child, const UIRect* ui) {
    // Without a rect the entity's own scale and position have no effect on its children's
    // placement.
    if (!ui) return parent;
    Rect r = ui->RectIn(parent.rect);
    Vec3 ls = child.transform().localScale();
    Vec3 lp = child.transform().localPosition();
    Vec2 pivotPoint{r.x + ui->pivot.x * r.width, r.y + ui->pivot.y * r.height};
    // A local point q sits at pivot + position + (q - pivot) * scale in the parent's units.
    Vec2 shift{pivotPoint.x + lp.x - pivotPoint.x * ls.x, pivotPoint.y + lp.y - pivotPoint.y * ls.y};
    UIFrame f{parent.frame.Map(shift), {parent.frame.scale.x * ls.x, parent.frame.scale.y * ls.y}};
    return {r, f};
}

std::optional<UIPlacement> PlacementOf(const Entity& e) {
    UIParts parts = PartsOf(e);
    // A nested canvas is not a root, so it is placed like an ordinary element.
    if (parts.canvas && parts.canvas->isRootCanvas()) return parts.canvas->RootPlacement();
    Transform* parent = e.transform().parent();
    if (!parent) return std::nullopt;
    auto pp = PlacementOf(parent->entity());
    if (!pp) return std::nullopt;
    return ChildPlacement(*pp, e, parts.rect);
}

}  // namespace eng
