/*
 * Places a marker at its target's screen point, or on the inset edge when that point lies outside
 * the canvas. Init stores the references and places it at once; UpdateTargetIndicator must be
 * called again to follow the target.
 */
#include "game/presentation/target_indicator.h"

#include "engine/ui/ui_rect.h"

namespace game {

void TargetIndicator::Init(eng::Entity& target, eng::Camera& camera, eng::Canvas& canvas) {
    target_ = &target;
    camera_ = &camera;
    canvas_ = &canvas;
    UpdateTargetIndicator();
}

void TargetIndicator::UpdateTargetIndicator() {
    auto* rect = entity().GetComponent<eng::UIRect>();
    if (!target_ || !camera_ || !canvas_ || !rect) return;
    const eng::UIPlacement root = canvas_->RootPlacement();
    const eng::Vec2 screen = camera_->SpriteScreenPoint(target_->transform().position());
    eng::Vec2 p = root.frame.Unmap(screen);
    const eng::Rect& r = root.rect;
    onScreen_ = r.Contains(p);
    // Off screen: the point where the line from the centre to the target meets the inset edge.
    if (!onScreen_) {
        const eng::Vec2 c = r.center();
        const eng::Vec2 half{r.width / 2 - kEdgeMargin, r.height / 2 - kEdgeMargin};
        const eng::Vec2 d = p - c;
        // The smaller scale belongs to the edge met first. With half {900, 500} and d {1800, 500},
        // sx is 0.5 and sy is 1, so p lands at c + {900, 250}. An axis without offset gets a huge
        // scale and never decides.
        const float sx = d.x != 0 ? half.x / std::fabs(d.x) : 1e9f;
        const float sy = d.y != 0 ? half.y / std::fabs(d.y) : 1e9f;
        p = c + d * std::min(sx, sy);
    }
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->anchoredPosition = {p.x - r.x, p.y - r.y};
}

}  // namespace game
