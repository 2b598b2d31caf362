#pragma once
// The walkable ground of a layout rasterised into square cells, with a flood fill from the King.
// A stand-in for the navigation mesh where only "can a worker get there" matters.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "game/world/world_layout.h"

namespace game {

class Ground_Grid {
public:
    // `clearance` widens every obstacle (a worker's radius).
    Ground_Grid(const World_Layout& layout, float cellSize = 0.5f, float clearance = 0.3f);

    bool IsOnGround(eng::Vec3 p) const;       // inside the walkable disc
    bool IsInObstacle(eng::Vec3 p) const;     // inside a static obstacle (not widened)
    bool IsReachable(eng::Vec3 p) const;      // its cell is walkable and connected to the King's

    static bool InsideObstacle(const Layout_Obstacle& o, eng::Vec2 p, float widen);

private:
    int CellIndex(eng::Vec3 p) const;  // -1 outside the grid
    void FloodFrom(eng::Vec3 start);

    const World_Layout& layout_;
    float cell_;
    float clearance_;
    int side_ = 0;
    float origin_ = 0;
    std::vector<std::uint8_t> walkable_;
    std::vector<std::uint8_t> reached_;
};

}  // namespace game
