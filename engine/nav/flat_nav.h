#pragma once
// The flat-plane mesh: a walkable rectangle with no obstacles, where every path is the straight
// line between its ends. It answers the same queries as the Detour mesh at no build cost, for
// tests of code that walks units but does not care how they get round things. Obstacles are
// accepted and ignored.
#include "engine/nav/nav_backend.h"

namespace eng {

class FlatNav final : public NavBackend {
public:
    FlatNav(Rect area, float onMeshDistance) : area_(area), onMeshDistance_(onMeshDistance) {}

    bool FindNearest(Vec3 p, float maxDistance, Vec3& nearest) const override;
    NavPathStatus FindPath(Vec3 from, Vec3 to, NavPath& path) const override;
    NavObstacleId AddObstacle(const NavShape&) override { return 0; }
    void RemoveObstacle(NavObstacleId) override {}
    void Commit() override {}

private:
    Rect area_;  // x, y: world x, z
    float onMeshDistance_;
};

}  // namespace eng
