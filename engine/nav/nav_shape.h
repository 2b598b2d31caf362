#pragma once
// What the navigation mesh is built from: the walkable ground of a world and the shapes that
// block it. The map is flat: the ground lies on the x-z plane at y = 0, and every position the
// navigation returns has y = 0. All lengths are world units.
#include <vector>

#include "engine/core/math.h"

namespace eng {

enum class NavShapeKind { Box, Cylinder };

// A blocking shape standing on the ground.
//   Box:      size is the full extent along its own x, y, z axes, turned by yawDegrees about y
//             (the same sense as Quat::AngleAxis(yawDegrees, Vec3::Up())).
//   Cylinder: radius is half the larger of size.x and size.z; size.y is its height; no yaw.
// Only the footprint on the ground matters for walking. A shape blocks the ground when it
// reaches the band an agent walks in: its top at or above 0 and its bottom below agentHeight.
struct NavShape {
    NavShapeKind kind = NavShapeKind::Box;
    Vec3 center;  // world position of the shape's centre
    Vec3 size = Vec3::One();
    float yawDegrees = 0;

    float radius() const { return 0.5f * std::max(size.x, size.z); }
    float bottom() const { return center.y - 0.5f * size.y; }
    float top() const { return center.y + 0.5f * size.y; }
    bool BlocksGround(float agentHeight) const { return top() >= 0 && bottom() < agentHeight; }
    // Smallest distance on the ground plane from p to the footprint; 0 inside it.
    float GroundDistance(Vec3 p) const;
    // Footprint bounds on the ground plane, grown by margin: x, y of the Rect are world x, z.
    Rect GroundBounds(float margin = 0) const;
    // The box's four footprint corners (x, 0, z), grown by margin, in order around the box.
    void BoxCorners(float margin, Vec3 out[4]) const;

    bool operator==(const NavShape&) const = default;
};

// The walkable ground: a simple polygon (convex or not, no self-crossing) on the x-z plane,
// given as (x, z) points in either winding, and shapes carved out of it for good.
struct NavGround {
    std::vector<Vec2> outline;
    std::vector<NavShape> staticShapes;

    // A rectangle; rect.x, rect.y is the (x, z) of its minimum corner.
    static NavGround FromRect(Rect rect);
    // Bounds of the outline on the ground plane (x, z as the Rect's x, y).
    Rect Bounds() const;
    bool Contains(Vec2 xz) const;  // inside the outline (a point on an edge may go either way)
    bool IsAxisAlignedRect() const;  // the outline is exactly its bounds
};

}  // namespace eng
