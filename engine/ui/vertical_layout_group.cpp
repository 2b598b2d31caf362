/*
 * Stacks the active child rects from top to bottom by rewriting their anchors, sizes and
 * positions. Rebuild first measures the children, because the space left to share or align by is
 * known only once their heights are added up, and then places them in a second pass. The list of
 * children is kept until the shape count changes.
 */
#include "engine/ui/vertical_layout_group.h"

#include <algorithm>
#include <utility>

#include "engine/scene/entity.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"

namespace eng {

namespace {

// The first graphic with a preferred size decides; with none the child keeps its current size.
Vec2 PreferredSize(const UIParts& parts, Vec2 current, float width) {
    for (int i = 0; i < parts.graphicCount; ++i)
        if (auto s = parts.graphics[i]->PreferredSize(width)) return *s;
    return current;
}

}  // namespace

const std::vector<VerticalLayoutGroup::Row>& VerticalLayoutGroup::Rows() {
    if (rowsAt_ == Entity::shapeChanges()) return rows_;
    rowsAt_ = Entity::shapeChanges();
    rows_.clear();
    // Inactive children are listed too; Rebuild leaves them out when it runs.
    for (Transform* t : transform().children())
        if (UIRect* r = PartsOf(t->entity()).rect) rows_.push_back({&t->entity(), r});
    return rows_;
}

void VerticalLayoutGroup::Rebuild() {
    UIRect* self = chain_.OwnRect(entity());
    const std::optional<Rect> placed = self ? chain_.RectOf(entity()) : std::nullopt;
    if (!placed) return;
    Rect box = *placed;
    float innerWidth = std::max(0.0f, box.width - padding.left - padding.right);

    // Held apart while in use, so a layout reached from inside this one has a list of its own.
    std::vector<Item> items = std::move(items_);
    // Empties the list but keeps its memory, which the move at the end hands back for the next
    // call.
    items.clear();
    // A child's preferred size (a text's measure) only where the group sets a size from it.
    const bool prefers = childControlHeight || (childControlWidth && !childForceExpandWidth);
    for (const Row& row : Rows()) {
        if (!row.entity->activeSelf()) continue;
        UIRect* r = row.rect;
        Rect now = r->RectIn(box);
        Vec2 current{now.width, now.height};
        Vec2 pref = prefers ? PreferredSize(PartsOf(*row.entity), current, innerWidth) : current;
        float w = childControlWidth ? (childForceExpandWidth ? innerWidth : pref.x) : current.x;
        float h = childControlHeight ? pref.y : current.y;
        items.push_back({r, {w, h}});
    }

    // Padding 10 and 10, three children of 50 and spacing 5 use 20 + 150 + 10 = 180.
    float used = padding.top + padding.bottom;
    for (const Item& i : items) used += i.size.y;
    if (items.size() > 1) used += spacing * static_cast<float>(items.size() - 1);
    if (fitContentHeight) {
        self->SetSize({box.width, used});
        // box is a copy, so it must follow the new size; the free space below is then zero.
        box.height = used;
    }
    // In a box of 240 with 180 used, 60 is free, or 20 for each of three children when expanding.
    // Content that is too tall gets zero and runs past the bottom.
    float free = std::max(0.0f, box.height - used);
    float share = childForceExpandHeight && !items.empty() ? free / static_cast<float>(items.size()) : 0;
    float y = padding.top + (share > 0 ? 0 : free * VerticalShare(childAlignment));  // from the top

    for (Item& i : items) {
        float slot = i.size.y + share;
        // A controlled child fills its slot; otherwise it keeps its height and is aligned inside
        // the slot.
        if (childControlHeight) i.size.y = slot;
        float x = padding.left + (innerWidth - i.size.x) * HorizontalShare(childAlignment);
        float top = y + (slot - i.size.y) * VerticalShare(childAlignment);
        UIRect& r = *i.rect;
        r.anchorMin = r.anchorMax = {0, 1};
        r.sizeDelta = i.size;
        // Measured from the parent's top left corner with y upwards, hence the minus. A 100 by 40
        // child with pivot 0.5, x 10 and top 20 goes to (60, -40), which puts its upper edge at
        // -20.
        r.anchoredPosition = {x + i.size.x * r.pivot.x, -top - i.size.y * (1 - r.pivot.y)};
        y += slot + spacing;
    }
    items_ = std::move(items);
}

}  // namespace eng
