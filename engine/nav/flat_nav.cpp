/*
 * Answers queries on a walkable rectangle at height 0 by clamping points into it; FindPath snaps
 * both ends through FindNearest and joins them directly.
 */
#include "engine/nav/flat_nav.h"

namespace eng {

bool FlatNav::FindNearest(Vec3 p, float maxDistance, Vec3& nearest) const {
    const Vec3 onPlane{Clamp(p.x, area_.x, area_.xMax()), 0, Clamp(p.z, area_.y, area_.yMax())};
    if (Vec2::Distance({p.x, p.z}, {onPlane.x, onPlane.z}) > maxDistance) return false;
    nearest = onPlane;
    return true;
}

NavPathStatus FlatNav::FindPath(Vec3 from, Vec3 to, NavPath& path) const {
    path.Clear();
    Vec3 start, end;
    if (!FindNearest(from, onMeshDistance_, start) || !FindNearest(to, onMeshDistance_, end)) return path.status();
    auto& corners = path.MutableCorners();
    corners.push_back(start);
    // Ends that snap to the same point give a single corner, still a Complete path.
    if (!(end == start)) corners.push_back(end);
    path.SetStatus(NavPathStatus::Complete);
    return path.status();
}

}  // namespace eng
