#pragma once
// The cell of a coordinate on a grid of square cells, for the grids that bin objects by where
// they stand. Far or undefined coordinates share the edge cells (32-bit on each axis, beyond
// about 1.7e10 units): what stands there stays found, only slower.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

inline std::int64_t GridCell(float v, float cellSize) {
    constexpr float kLimit = 1.6e10f;
    const float c = std::floor(std::clamp(v, -kLimit, kLimit) / cellSize);
    return std::isnan(c) ? 0 : static_cast<std::int64_t>(c);
}

}  // namespace eng
