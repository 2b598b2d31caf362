#pragma once
// World-space collision shapes and the exact tests between them. Spheres and capsules are one
// kind (a segment with a radius; a sphere's segment has no length). Boxes turn about y only:
// the map is flat and every box in the game stands upright.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/math.h"

namespace eng {

struct Aabb {
    Vec3 min, max;
    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
               min.z <= o.max.z && max.z >= o.min.z;
    }
};

struct Shape {
    enum class Kind { Round, Box };
    Kind kind = Kind::Round;
    // Round: the segment from a to b, swept by radius. Box: a is the centre.
    Vec3 a, b;
    float radius = 0;
    Vec3 half;          // box half extents along its own axes
    float axisX = 1;    // box's local x axis on the ground is (axisX, 0, axisZ)
    float axisZ = 0;

    static Shape Sphere(Vec3 centre, float radius) { return Capsule(centre, centre, radius); }
    static Shape Capsule(Vec3 p0, Vec3 p1, float radius);
    // yawDegrees turns the box about y, as a Transform's rotation would.
    static Shape Box(Vec3 centre, Vec3 halfExtents, float yawDegrees = 0);
    static Shape BoxWithAxis(Vec3 centre, Vec3 halfExtents, float axisX, float axisZ);

    // Inline: a moved collider's read makes its bounds at once.
    Aabb Bounds() const {
        if (kind == Kind::Round) {
            const Vec3 r{radius, radius, radius};
            return {Vec3{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)} - r,
                    Vec3{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)} + r};
        }
        const Vec3 e{std::fabs(axisX) * half.x + std::fabs(axisZ) * half.z, half.y,
                     std::fabs(axisZ) * half.x + std::fabs(axisX) * half.z};
        return {a - e, a + e};
    }
    // Distance along the ray to the first point on the shape, up to maxDistance; 0 when the
    // ray starts inside.
    std::optional<float> Raycast(const Ray& ray, float maxDistance) const;
    // Touching counts as overlapping.
    bool Overlaps(const Shape& other) const;
    bool Contains(Vec3 point) const;

    // Box frame: world offset from the centre to box axes and back.
    Vec3 ToBoxLocal(Vec3 world) const;
    Vec3 FromBoxLocal(Vec3 local) const;
};

}  // namespace eng
