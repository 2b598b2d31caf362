/*
 * Reduces blocking shapes and ground outlines to flat x-z geometry before measuring them. A box is
 * handled through one of two turns: a point goes into the box's own frame for distance, or the
 * box's corners go out to the world for bounds. Outline points and Rects carry world z in their y.
 * Nothing is cached between calls, so the tile builder's threads can query the same ground at
 * once.
 */
#include "engine/nav/nav_shape.h"

#include <cmath>

namespace eng {

namespace {

Vec3 Ground(Vec3 p) { return {p.x, 0, p.z}; }

// Offset of p from the box centre in the box's own frame, on the ground plane.
Vec3 ToBoxFrame(const NavShape& box, Vec3 p) {
    // Turning by the opposite yaw undoes the box's own, so the caller can compare with half
    // extents axis by axis.
    return Quat::AngleAxis(-box.yawDegrees, Vec3::Up()) * Ground(p - box.center);
}

}  // namespace

float NavShape::GroundDistance(Vec3 p) const {
    if (kind == NavShapeKind::Cylinder) return std::max(0.0f, (Ground(p) - Ground(center)).Length() - radius());
    Vec3 local = ToBoxFrame(*this, p);
    // Overshoot past each half extent, 0 within it: a 4 x 2 box and a local point (5, 0, 5) give
    // dx 3 and dz 4, so distance 5.
    float dx = std::max(0.0f, std::fabs(local.x) - 0.5f * size.x);
    float dz = std::max(0.0f, std::fabs(local.z) - 0.5f * size.z);
    return std::sqrt(dx * dx + dz * dz);
}

void NavShape::BoxCorners(float margin, Vec3 out[4]) const {
    const float hx = 0.5f * size.x + margin, hz = 0.5f * size.z + margin;
    const Vec3 local[4] = {{-hx, 0, -hz}, {hx, 0, -hz}, {hx, 0, hz}, {-hx, 0, hz}};
    const Quat turn = Quat::AngleAxis(yawDegrees, Vec3::Up());
    for (int i = 0; i < 4; ++i) out[i] = Ground(center) + turn * local[i];
}

Rect NavShape::GroundBounds(float margin) const {
    if (kind == NavShapeKind::Cylinder) {
        const float r = radius() + margin;
        return {center.x - r, center.z - r, 2 * r, 2 * r};
    }
    Vec3 c[4];
    BoxCorners(margin, c);
    float x0 = c[0].x, x1 = c[0].x, z0 = c[0].z, z1 = c[0].z;
    for (const Vec3& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        z0 = std::min(z0, p.z), z1 = std::max(z1, p.z);
    }
    return {x0, z0, x1 - x0, z1 - z0};
}

NavGround NavGround::FromRect(Rect r) {
    NavGround g;
    g.outline = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
    return g;
}

Rect NavGround::Bounds() const {
    if (outline.empty()) return {};
    float x0 = outline[0].x, x1 = x0, z0 = outline[0].y, z1 = z0;
    for (Vec2 p : outline) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        z0 = std::min(z0, p.y), z1 = std::max(z1, p.y);
    }
    return {x0, z0, x1 - x0, z1 - z0};
}

bool NavGround::Contains(Vec2 p) const {
    // Even-odd crossing test.
    bool inside = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vec2 a = outline[i], b = outline[j];
        // The half-open y test counts a corner shared by two edges once, and skips level edges,
        // which would divide by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

bool NavGround::IsAxisAlignedRect() const {
    if (outline.size() != 4) return false;
    const Rect b = Bounds();
    for (Vec2 p : outline)
        if ((p.x != b.x && p.x != b.xMax()) || (p.y != b.y && p.y != b.yMax())) return false;
    // Four corners on the bounds, each x and z used twice, make the rectangle itself.
    int onMinX = 0, onMinZ = 0;
    for (Vec2 p : outline) onMinX += p.x == b.x, onMinZ += p.y == b.y;
    // Zero width or height is refused, since a collapsed outline encloses nothing.
    return onMinX == 2 && onMinZ == 2 && b.width > 0 && b.height > 0;
}

}  // namespace eng
