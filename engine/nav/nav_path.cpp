/*
 * Both queries walk the corners afresh on each call; no lengths are cached.
 */
#include "engine/nav/nav_path.h"

namespace eng {

float NavPath::Length() const {
    float total = 0;
    for (size_t i = 1; i < corners_.size(); ++i) total += Vec3::Distance(corners_[i - 1], corners_[i]);
    return total;
}

Vec3 NavPath::PointAlong(float distance) const {
    if (corners_.empty()) return {};
    for (size_t i = 1; i < corners_.size(); ++i) {
        const float segment = Vec3::Distance(corners_[i - 1], corners_[i]);
        // Coincident corners give a zero segment; the guard avoids dividing by it.
        if (distance <= segment) return Vec3::Lerp(corners_[i - 1], corners_[i], segment > 0 ? distance / segment : 1);
        // With segments 3 and 4, distance 5 leaves 2 here, then lerps at 0.5.
        distance -= segment;
    }
    return corners_.back();
}

}  // namespace eng
