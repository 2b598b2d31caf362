/*
 * Files each obstacle entry under the one cell holding its footprint's centre, and gathers
 * candidates from the cells a search may touch. Place reads the entry's bounds, so they have to be
 * up to date first, and the caller of Near still has to test each candidate exactly.
 */
#include "engine/nav/nav_obstacle_grid.h"

#include <algorithm>

#include "engine/core/grid_cell.h"
#include "engine/nav/nav_mesh.h"

namespace eng {

std::int64_t NavObstacleGrid::Cell(float v) { return GridCell(v, kCellSize); }

void NavObstacleGrid::Place(NavObstacleEntry& e) {
    const Rect& b = e.bounds;
    const std::uint64_t key = Key(Cell(b.x + b.width / 2), Cell(b.y + b.height / 2));
    // This only grows: removing a large obstacle leaves later searches as wide as before.
    reach_ = std::max({reach_, b.width / 2, b.height / 2});
    BinAt(cells_, e, e.cell, e.binned, key);
}

void NavObstacleGrid::Remove(NavObstacleEntry& e) {
    Unbin(cells_, e, e.cell, e.binned);
}

void NavObstacleGrid::Near(Vec2 p, float distance, std::vector<NavObstacleEntry*>& out) const {
    out.clear();
    const float r = distance + reach_;
    const std::int64_t x0 = Cell(p.x - r), x1 = Cell(p.x + r), z0 = Cell(p.y - r), z1 = Cell(p.y + r);
    // A search wider than the obstacles' whole spread: go through the cells there are instead.
    if (static_cast<double>(x1 - x0 + 1) * static_cast<double>(z1 - z0 + 1) > static_cast<double>(cells_.size())) {
        for (const auto& [key, list] : cells_) {
            // Each half of the key is cast through a signed 32-bit value, so cells at negative
            // coordinates compare correctly with the range.
            const std::int64_t x = static_cast<std::int32_t>(key >> 32), z = static_cast<std::int32_t>(key);
            if (x >= x0 && x <= x1 && z >= z0 && z <= z1) out.insert(out.end(), list.begin(), list.end());
        }
        return;
    }
    for (std::int64_t z = z0; z <= z1; ++z)
        for (std::int64_t x = x0; x <= x1; ++x)
            if (auto it = cells_.find(Key(x, z)); it != cells_.end()) out.insert(out.end(), it->second.begin(), it->second.end());
}

}  // namespace eng
