#pragma once
// What the NavMesh service asks of a mesh implementation: the Detour tile mesh (the real one)
// or the flat plane (quick tests of code that only walks).
#include <cstdint>

#include "engine/nav/nav_path.h"
#include "engine/nav/nav_shape.h"

namespace eng {

using NavObstacleId = std::uint32_t;  // 0: none

class NavBackend {
public:
    virtual ~NavBackend() = default;
    // Nearest mesh point within maxDistance of p on the ground plane.
    virtual bool FindNearest(Vec3 p, float maxDistance, Vec3& nearest) const = 0;
    virtual NavPathStatus FindPath(Vec3 from, Vec3 to, NavPath& path) const = 0;
    // Obstacle changes are queued and take effect on Commit().
    virtual NavObstacleId AddObstacle(const NavShape& shape) = 0;
    virtual void RemoveObstacle(NavObstacleId id) = 0;
    virtual void Commit() = 0;
    // The start is over: what only it needed may go (it is read again should it be wanted).
    virtual void FreeStartBuffers() {}
    // A save point: what was built in play is kept for the next start (where it keeps tiles at all).
    virtual void KeepPlayedTiles() {}
    // Mesh tiles built for obstacle changes so far (not those read ready-made).
    virtual int tilesBuilt() const { return 0; }
    // Those a tile went back to, taken again from the ones built lately instead of built.
    virtual int tilesRetaken() const { return 0; }
};

}  // namespace eng
