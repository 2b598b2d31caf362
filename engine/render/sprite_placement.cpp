/*
 * Computes a sprite's rectangle on the view plane and maps points there back to the picture's own
 * coordinates.
 */
#include "engine/render/sprite_placement.h"

#include <cmath>

#include "engine/scene/transform.h"

namespace eng {

SpritePlacement SpritePlacement::Of(const Sprite* sprite, const Transform& t, bool flipX, bool flipY) {
    SpritePlacement p;
    Vec3 scale = t.lossyScale();
    // A flip and a negative scale cancel each other out.
    p.flipX = flipX != (scale.x < 0);
    p.flipY = flipY != (scale.y < 0);
    if (!sprite) {
        p.viewRect = {ViewPoint(t.position()).x, ViewPoint(t.position()).y, 0, 0};
        return p;
    }
    Vec2 size = sprite->worldSize();
    float w = size.x * std::fabs(scale.x), h = size.y * std::fabs(scale.y);
    // A flip mirrors the picture about its pivot, as the owner's origin stays put.
    float px = p.flipX ? 1.0f - sprite->pivot.x : sprite->pivot.x;
    // Pivot 0.1 flipped becomes 0.9, so a picture 1.6 high with its owner at 0 spans -1.44 to
    // 0.16.
    float py = p.flipY ? 1.0f - sprite->pivot.y : sprite->pivot.y;
    Vec2 at = ViewPoint(t.position());
    p.viewRect = {at.x - px * w, at.y - py * h, w, h};
    return p;
}

Vec2 SpritePlacement::UV(Vec2 v) const {
    // A side of no size gives 0 before the flip, avoiding a division by zero.
    float u = viewRect.width > 0 ? (v.x - viewRect.x) / viewRect.width : 0;
    float w = viewRect.height > 0 ? (v.y - viewRect.y) / viewRect.height : 0;
    return {flipX ? 1.0f - u : u, flipY ? 1.0f - w : w};
}

}  // namespace eng
