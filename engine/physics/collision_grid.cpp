#include "engine/physics/collision_grid.h"

namespace eng {

namespace {

bool Finite(const Aabb& b) {
    return std::isfinite(b.min.x) && std::isfinite(b.min.z) && std::isfinite(b.max.x) && std::isfinite(b.max.z);
}

float Span(const Aabb& b) { return std::max(b.max.x - b.min.x, b.max.z - b.min.z); }

}  // namespace

void CollisionGrid::Clear() {
    nx_ = nz_ = 0;
    cellStart_.clear();
    items_.clear();
    large_.clear();
}

void CollisionGrid::Build(const std::vector<Aabb>& bounds, const std::vector<std::uint32_t>& slots) {
    Clear();
    // Cells about twice the typical collider keep most colliders in one to four cells.
    double spanSum = 0;
    int finite = 0;
    for (std::uint32_t s : slots)
        if (Finite(bounds[s])) spanSum += Span(bounds[s]), ++finite;
    if (finite == 0) {
        large_ = slots;
        return;
    }
    cell_ = std::clamp(static_cast<float>(2.0 * spanSum / finite), 0.25f, 1e4f);

    std::vector<std::uint32_t> binned;
    minX_ = minZ_ = INFINITY;
    float maxX = -INFINITY, maxZ = -INFINITY;
    for (std::uint32_t s : slots) {
        const Aabb& b = bounds[s];
        if (!Finite(b) || Span(b) > kMaxSpan * cell_) {
            large_.push_back(s);
            continue;
        }
        binned.push_back(s);
        minX_ = std::min(minX_, b.min.x), minZ_ = std::min(minZ_, b.min.z);
        maxX = std::max(maxX, b.max.x), maxZ = std::max(maxZ, b.max.z);
    }
    if (binned.empty()) return;
    double w = maxX - minX_, d = maxZ - minZ_;
    if ((w / cell_ + 1) * (d / cell_ + 1) > static_cast<double>(kMaxCells))
        cell_ = static_cast<float>(std::sqrt(w * d / kMaxCells) + 1e-3);
    inv_ = 1.0f / cell_;
    nx_ = static_cast<int>(w * inv_) + 1;
    nz_ = static_cast<int>(d * inv_) + 1;

    // Two passes (count, then fill) so every cell lists its slots in increasing order.
    cellStart_.assign(static_cast<std::size_t>(nx_) * nz_ + 1, 0);
    auto each = [&](const Aabb& b, auto&& fn) {
        int x0 = CellX(b.min.x), x1 = CellX(b.max.x), z0 = CellZ(b.min.z), z1 = CellZ(b.max.z);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) fn(static_cast<std::size_t>(z) * nx_ + x);
    };
    for (std::uint32_t s : binned) each(bounds[s], [&](std::size_t c) { ++cellStart_[c + 1]; });
    for (std::size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
    items_.resize(cellStart_.back());
    std::vector<std::uint32_t> fill(cellStart_.begin(), cellStart_.end() - 1);
    for (std::uint32_t s : binned) each(bounds[s], [&](std::size_t c) { items_[fill[c]++] = s; });
}

}  // namespace eng
