#pragma once
// The obstacles of a navigation mesh binned in square ground cells by the centre of their
// footprint, so that a search for those near a point asks the few cells around it, not every
// obstacle there is. A footprint reaches at most the largest half-extent yet binned from its
// centre, which widens every search by that much.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/grid_cell.h"
#include "engine/core/math.h"

namespace eng {

struct NavObstacleEntry;

class NavObstacleGrid {
public:
    static constexpr float kCellSize = 4.0f;  // world units

    // Bins the entry by its footprint bounds (moving it from where it was).
    void Place(NavObstacleEntry& entry);
    void Remove(NavObstacleEntry& entry);
    // Replaces out by every binned entry whose footprint may lie within distance of the ground
    // point (x, z), and maybe a few more; each once, in no set order.
    void Near(Vec2 point, float distance, std::vector<NavObstacleEntry*>& out) const;

private:
    // Cells are 32-bit on each axis: coordinates beyond about 1.7e10 units share the edge ones.
    static std::int64_t Cell(float v);
    static std::uint64_t Key(std::int64_t x, std::int64_t z) { return GridKey(x, z); }

    GridBins<NavObstacleEntry> cells_;
    float reach_ = 0;
};

}  // namespace eng
