#pragma once
// The cell of a coordinate on a grid of square cells, for the grids that bin objects by where
// they stand. Far or undefined coordinates share the edge cells (32-bit on each axis, beyond
// about 1.7e10 units): what stands there stays found, only slower.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace eng {

inline std::int64_t GridCell(float v, float cellSize) {
    constexpr float kLimit = 1.6e10f;
    const float c = std::floor(std::clamp(v, -kLimit, kLimit) / cellSize);
    return std::isnan(c) ? 0 : static_cast<std::int64_t>(c);
}

// Cells are 32-bit on each axis as one key.
inline std::uint64_t GridKey(std::int64_t x, std::int64_t y) {
    return (static_cast<std::uint64_t>(x) << 32) ^ (static_cast<std::uint64_t>(y) & 0xffffffffu);
}

// Items binned by cell key; each item keeps the key it is under and whether it is binned.
template <class T>
using GridBins = std::unordered_map<std::uint64_t, std::vector<T*>>;

template <class T>
void Unbin(GridBins<T>& bins, T& item, std::uint64_t cell, bool& binned) {
    if (!binned) return;
    if (auto it = bins.find(cell); it != bins.end()) {
        std::erase(it->second, &item);
        if (it->second.empty()) bins.erase(it);
    }
    binned = false;
}

// Moves the item under key (nothing to do when it is there already).
template <class T>
void BinAt(GridBins<T>& bins, T& item, std::uint64_t& cell, bool& binned, std::uint64_t key) {
    if (binned && cell == key) return;
    Unbin(bins, item, cell, binned);
    bins[key].push_back(&item);
    cell = key;
    binned = true;
}

}  // namespace eng
