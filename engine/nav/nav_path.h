#pragma once
// A path on the navigation mesh, filled by NavMesh::CalculatePath or NavAgent::CalculatePath.
// The caller owns it and may reuse it: the corner buffer keeps its capacity between queries.
#include <vector>

#include "engine/core/math.h"

namespace eng {

enum class NavPathStatus {
    Complete,  // the last corner is the target (snapped onto the mesh)
    Partial,   // the target cannot be reached; the last corner is the nearest reachable point
    Invalid,   // start or target off the mesh, or no mesh: no corners
};

class NavPath {
public:
    // The corners in walking order: the start (snapped onto the mesh) first, the end last.
    // Every corner has y = 0. Empty when the status is Invalid.
    const std::vector<Vec3>& corners() const { return corners_; }
    NavPathStatus status() const { return status_; }
    // A path was found (complete or partial), so there is at least one corner.
    bool found() const { return !corners_.empty(); }

    // Sum of the straight distances between consecutive corners; 0 without corners.
    float Length() const;
    // The point at this distance along the corners from the first, clamped to the path's ends.
    // Unit code may walk a path with it; the origin without corners.
    Vec3 PointAlong(float distance) const;

    void Clear() {
        corners_.clear();
        status_ = NavPathStatus::Invalid;
    }
    // For the mesh implementations.
    std::vector<Vec3>& MutableCorners() { return corners_; }
    void SetStatus(NavPathStatus s) { status_ = s; }

private:
    std::vector<Vec3> corners_;
    NavPathStatus status_ = NavPathStatus::Invalid;
};

}  // namespace eng
