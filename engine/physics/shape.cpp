/*
 * Exact tests behind shape queries: point containment, ray entry distance and overlap between
 * round shapes and upright boxes. The factories put a shape into the form the tests rely on, with
 * a radius and half extents that are not negative and a unit ground axis. Box tests first carry
 * points into the box's own frame, so the helpers deal only with a box centred on the origin.
 * Overlaps and containment compare squared distances, with equality counting as touching. Rays
 * need a unit direction, because the sphere and capsule formulas leave out its length.
 */
#include "engine/physics/shape.h"

#include <cmath>
#include <limits>

namespace eng {

namespace {

constexpr float kEpsilon = 1e-7f;

Vec3 ClosestOnSegment(Vec3 p, Vec3 a, Vec3 b) {
    Vec3 ab = b - a;
    float len = ab.SqrLength();
    // A sphere's segment has no length, and dividing by it below would give NaN.
    if (len < kEpsilon) return a;
    return a + ab * Clamp01(Vec3::Dot(p - a, ab) / len);
}

// Squared distance between segments p1-q1 and p2-q2 (closest points by clamped parameters).
float SegmentSegmentSq(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
    Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = d1.SqrLength(), e = d2.SqrLength(), f = Vec3::Dot(d2, r);
    float s = 0, t = 0;
    if (a < kEpsilon && e < kEpsilon) return r.SqrLength();
    if (a < kEpsilon) {
        t = Clamp01(f / e);
    } else {
        float c = Vec3::Dot(d1, r);
        if (e < kEpsilon) {
            s = Clamp01(-c / a);
        } else {
            float b = Vec3::Dot(d1, d2), denom = a * e - b * b;
            // Parallel segments have no single closest pair, so s starts at 0 and the clamping of
            // t below corrects it. For x from 0 to 1 against x from 3 to 5, t comes out as -1.5
            // and is clamped to 0, s becomes 1, and the squared distance is 4.
            s = denom > kEpsilon ? Clamp01((b * f - c * e) / denom) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                // Clamping t moves the closest point on the second segment, so s must be solved
                // again for that end.
                s = Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = Clamp01((b - c) / a);
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).SqrLength();
}

// Zero anywhere inside or on the box, since an axis adds only what lies beyond its half extent.
float PointBoxSq(Vec3 local, Vec3 half) {
    float dx = std::max(std::fabs(local.x) - half.x, 0.0f);
    float dy = std::max(std::fabs(local.y) - half.y, 0.0f);
    float dz = std::max(std::fabs(local.z) - half.z, 0.0f);
    return dx * dx + dy * dy + dz * dz;
}

// Slab test of the line p + d t, t in [tMin, tMax], against a box centred on the origin.
std::optional<float> SlabEntry(Vec3 p, Vec3 d, Vec3 half, float tMin, float tMax) {
    const float po[3] = {p.x, p.y, p.z}, dir[3] = {d.x, d.y, d.z}, h[3] = {half.x, half.y, half.z};
    for (int i = 0; i < 3; ++i) {
        // A line parallel to this pair of faces never crosses them: it misses if it starts outside
        // them, otherwise the axis sets no limit.
        if (std::fabs(dir[i]) < kEpsilon) {
            if (std::fabs(po[i]) > h[i]) return std::nullopt;
            continue;
        }
        float t1 = (-h[i] - po[i]) / dir[i], t2 = (h[i] - po[i]) / dir[i];
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return std::nullopt;
    }
    // The latest entry over the three axes. With half extent 1, a start at x = -5 and direction
    // +x, the x slab gives 4 to 6, so the entry is 4.
    return tMin;
}

// The squared distance from a point moving along a segment to a convex box is convex in the
// segment parameter, so a golden-section search finds its minimum.
float SegmentBoxSq(const Shape& box, Vec3 a, Vec3 b) {
    Vec3 la = box.ToBoxLocal(a), lb = box.ToBoxLocal(b);
    if ((lb - la).SqrLength() < kEpsilon) return PointBoxSq(la, box.half);  // a sphere
    // A segment that crosses the box is at distance exactly 0, where the search below might only
    // come close to it.
    if (SlabEntry(la, lb - la, box.half, 0, 1)) return 0;
    auto f = [&](float t) { return PointBoxSq(la + (lb - la) * t, box.half); };
    constexpr float kGolden = 0.6180339887f;
    float lo = 0, hi = 1;
    float x1 = hi - kGolden * (hi - lo), x2 = lo + kGolden * (hi - lo);
    float f1 = f(x1), f2 = f(x2);
    // Each step keeps about 0.618 of the interval and reuses one sample, so 32 steps narrow it to
    // about 2e-7 of the segment.
    for (int i = 0; i < 32; ++i) {
        if (f1 < f2) {
            hi = x2, x2 = x1, f2 = f1;
            x1 = hi - kGolden * (hi - lo), f1 = f(x1);
        } else {
            lo = x1, x1 = x2, f1 = f2;
            x2 = lo + kGolden * (hi - lo), f2 = f(x2);
        }
    }
    // The search never samples the ends themselves, where the minimum often lies.
    return std::min({f1, f2, f(0), f(1)});
}

// Upright boxes: overlap in height, then separating axes on the ground (each box's two axes).
bool BoxBox(const Shape& p, const Shape& q) {
    if (std::fabs(p.a.y - q.a.y) > p.half.y + q.half.y) return false;
    const Vec2 axes[4] = {{p.axisX, p.axisZ}, {-p.axisZ, p.axisX}, {q.axisX, q.axisZ}, {-q.axisZ, q.axisX}};
    Vec2 d{q.a.x - p.a.x, q.a.z - p.a.z};
    // Half the width of a box's shadow on the axis. A box with half extents of 1 turned 45 degrees
    // to the axis reaches about 1.414.
    auto extent = [](const Shape& s, Vec2 axis) {
        return std::fabs(Vec2::Dot({s.axisX, s.axisZ}, axis)) * s.half.x +
               std::fabs(Vec2::Dot({-s.axisZ, s.axisX}, axis)) * s.half.z;
    };
    for (Vec2 axis : axes)
        if (std::fabs(Vec2::Dot(d, axis)) > extent(p, axis) + extent(q, axis)) return false;
    return true;
}

std::optional<float> RaySphere(const Ray& ray, Vec3 c, float r) {
    Vec3 oc = ray.origin - c;
    float b = Vec3::Dot(oc, ray.direction), h = b * b - (oc.SqrLength() - r * r);
    if (h < 0) return std::nullopt;
    float t = -b - std::sqrt(h);
    // A negative entry means the sphere is behind the origin or around it; Shape::Raycast has
    // already answered for origins inside.
    if (t < 0) return std::nullopt;
    return t;
}

// The side of a capsule between its end spheres.
std::optional<float> RayCylinderSide(const Ray& ray, Vec3 a, Vec3 b, float r) {
    Vec3 ba = b - a, oa = ray.origin - a;
    float baba = ba.SqrLength(), bard = Vec3::Dot(ba, ray.direction), baoa = Vec3::Dot(ba, oa);
    float A = baba - bard * bard;
    // A ray along the axis can only enter through an end sphere, and a sphere's zero-length
    // segment has no side, so both stop here before the division by A.
    if (A < kEpsilon * std::max(baba, 1.0f)) return std::nullopt;
    float B = baba * Vec3::Dot(ray.direction, oa) - baoa * bard;
    float C = baba * oa.SqrLength() - baoa * baoa - r * r * baba;
    float h = B * B - A * C;
    if (h < 0) return std::nullopt;
    float t = (-B - std::sqrt(h)) / A;
    // Position along the axis, scaled by its length: on an axis of length 2, a hit halfway gives 2
    // out of baba = 4.
    float y = baoa + t * bard;
    if (t < 0 || y < 0 || y > baba) return std::nullopt;
    return t;
}

}  // namespace

Shape Shape::Capsule(Vec3 p0, Vec3 p1, float radius) {
    Shape s;
    s.kind = Kind::Round;
    s.a = p0;
    s.b = p1;
    // The tests square the radius, so a negative one would otherwise act as its positive size.
    s.radius = std::max(radius, 0.0f);
    return s;
}

Shape Shape::Box(Vec3 centre, Vec3 halfExtents, float yawDegrees) {
    float yaw = yawDegrees * kDeg2Rad;
    // A turn about y carries local x (1, 0, 0) to (cos, 0, -sin).
    return BoxWithAxis(centre, halfExtents, std::cos(yaw), -std::sin(yaw));
}

Shape Shape::BoxWithAxis(Vec3 centre, Vec3 halfExtents, float axisX, float axisZ) {
    Shape s;
    s.kind = Kind::Box;
    s.a = s.b = centre;
    s.half = {std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
    float len = std::sqrt(axisX * axisX + axisZ * axisZ);
    // Both frame conversions need a unit axis; one too short to give a direction leaves the box
    // unturned.
    s.axisX = len > kEpsilon ? axisX / len : 1.0f;
    s.axisZ = len > kEpsilon ? axisZ / len : 0.0f;
    return s;
}

Vec3 Shape::ToBoxLocal(Vec3 world) const {
    Vec3 d = world - a;
    // The inverse of the turn in FromBoxLocal. With axis (0, -1), a point 2 towards -z from the
    // centre becomes local x = 2.
    return {d.x * axisX + d.z * axisZ, d.y, -d.x * axisZ + d.z * axisX};
}

Vec3 Shape::FromBoxLocal(Vec3 local) const {
    return {a.x + local.x * axisX - local.z * axisZ, a.y + local.y, a.z + local.x * axisZ + local.z * axisX};
}

bool Shape::Contains(Vec3 p) const {
    if (kind == Kind::Box) return PointBoxSq(ToBoxLocal(p), half) <= 0;
    return (p - ClosestOnSegment(p, a, b)).SqrLength() <= radius * radius;
}

std::optional<float> Shape::Raycast(const Ray& ray, float maxDistance) const {
    // Must come first: the sphere and side tests report only entries ahead of the origin, so from
    // inside they would miss.
    if (Contains(ray.origin)) return 0.0f;
    std::optional<float> best;
    if (kind == Kind::Box) {
        Vec3 lo = ToBoxLocal(ray.origin);
        Vec3 d = ray.direction;
        // A direction is turned like a point but without subtracting the centre.
        Vec3 ld{d.x * axisX + d.z * axisZ, d.y, -d.x * axisZ + d.z * axisX};
        best = SlabEntry(lo, ld, half, 0, maxDistance);
    } else {
        // The capsule's surface is made of these three parts, so the smallest entry is where the
        // ray first meets it.
        for (auto t : {RaySphere(ray, a, radius), RaySphere(ray, b, radius), RayCylinderSide(ray, a, b, radius)})
            if (t && (!best || *t < *best)) best = t;
    }
    // The round tests take no limit, so theirs is applied here.
    if (best && *best > maxDistance) return std::nullopt;
    return best;
}

bool Shape::Overlaps(const Shape& o) const {
    if (kind == Kind::Round && o.kind == Kind::Round) {
        float r = radius + o.radius;
        return SegmentSegmentSq(a, b, o.a, o.b) <= r * r;
    }
    if (kind == Kind::Box && o.kind == Kind::Box) return BoxBox(*this, o);
    const Shape& box = kind == Kind::Box ? *this : o;
    const Shape& round = kind == Kind::Box ? o : *this;
    return SegmentBoxSq(box, round.a, round.b) <= round.radius * round.radius;
}

}  // namespace eng
