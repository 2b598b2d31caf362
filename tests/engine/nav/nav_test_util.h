#pragma once
// Shared checks of the navigation tests.
#include <gtest/gtest.h>

#include "engine/nav/nav_path.h"
#include "engine/nav/nav_shape.h"

namespace nav_test {

// The ground of most tests: 40 x 20 units around the origin.
inline eng::Rect TestArea() { return {-20, -10, 40, 20}; }

// The smallest ground-plane distance from any point of the path to the shape.
inline float Clearance(const eng::NavPath& path, const eng::NavShape& shape) {
    float nearest = 1e9f;
    const auto& c = path.corners();
    for (size_t i = 0; i < c.size(); ++i) {
        nearest = std::min(nearest, shape.GroundDistance(c[i]));
        if (i == 0) continue;
        for (float t = 0; t <= 1; t += 0.01f) nearest = std::min(nearest, shape.GroundDistance(eng::Vec3::Lerp(c[i - 1], c[i], t)));
    }
    return nearest;
}

inline float GroundDistance(eng::Vec3 a, eng::Vec3 b) { return eng::Vec2::Distance({a.x, a.z}, {b.x, b.z}); }

inline eng::NavShape Box(float x, float z, float sx, float sz, float yaw = 0) {
    return {eng::NavShapeKind::Box, {x, 0, z}, {sx, 2, sz}, yaw};
}

}  // namespace nav_test
