/*
 * Finds an entity's rect, its placed rect and whether its groups let it be used, from links
 * gathered on one walk up the hierarchy. The queries call Follow first, which repeats the walk
 * when the entity or the shape count has changed. Anchors and group flags are read afresh from the
 * kept pointers.
 */
#include "engine/ui/ui_chain.h"

#include "engine/scene/entity.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"

namespace eng {

void UIChain::Follow(const Entity& e) {
    if (of_ == &e && shapesAt_ == Entity::shapeChanges()) return;
    of_ = &e;
    shapesAt_ = Entity::shapeChanges();
    links_.clear();
    groups_.clear();
    // Starts at e itself, so links_ has a front element even for an entity with no parent.
    for (const Transform* t = &e.transform(); t; t = t->parent()) {
        const UIParts parts = PartsOf(t->entity());
        links_.push_back({parts.rect, parts.canvas});
        groups_.insert(groups_.end(), parts.groups, parts.groups + parts.groupCount);
    }
}

UIRect* UIChain::OwnRect(const Entity& e) {
    Follow(e);
    return links_.front().rect;
}

std::optional<Rect> UIChain::RectOf(const Entity& e) {
    Follow(e);
    // The placement starts at the root canvas: the topmost, as no canvas holds it.
    std::size_t root = links_.size();
    while (root > 0 && !links_[root - 1].canvas) --root;
    if (root == 0) return std::nullopt;
    Rect r = links_[--root].canvas->RootPlacement().rect;
    // Goes down from just below the root canvas to e at index 0, as a child's rect needs its
    // parent's.
    while (root > 0)
        if (const UIRect* ui = links_[--root].rect) r = ui->RectIn(r);
    return r;
}

bool UIChain::AllowsInteraction(const Entity& e) {
    Follow(e);
    for (const CanvasGroup* g : groups_)
        if (g->isActiveAndEnabled() && !g->interactable) return false;
    return true;
}

}  // namespace eng
