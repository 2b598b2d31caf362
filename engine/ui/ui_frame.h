#pragma once
// Maps an element's local interface units to screen pixels: a per-axis scale and an offset
// (interface elements never rotate for layout or hit-testing).
#include <algorithm>

#include "engine/core/math.h"

namespace eng {

struct UIFrame {
    Vec2 origin;          // screen pixels of local (0, 0)
    Vec2 scale{1, 1};     // pixels per local unit

    Vec2 Map(Vec2 p) const { return {origin.x + p.x * scale.x, origin.y + p.y * scale.y}; }
    Vec2 Unmap(Vec2 s) const {
        auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
        return {div(s.x - origin.x, scale.x), div(s.y - origin.y, scale.y)};
    }
    Rect Map(const Rect& r) const {
        Vec2 a = Map({r.x, r.y}), b = Map({r.xMax(), r.yMax()});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    }
};

// Intersection of two rects; empty (zero size) when they do not overlap.
inline Rect IntersectRects(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace eng
