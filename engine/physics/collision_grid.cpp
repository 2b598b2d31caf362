#include "engine/physics/collision_grid.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

bool Finite(const Aabb& b) {
    return std::isfinite(b.min.x) && std::isfinite(b.min.z) && std::isfinite(b.max.x) && std::isfinite(b.max.z);
}

float Span(const Aabb& b) { return std::max(b.max.x - b.min.x, b.max.z - b.min.z); }

// hearing counts the list's first slots, those that hear.
void AddOne(std::vector<std::uint32_t>& list, std::uint32_t& hearing, std::uint32_t slot, bool hears) {
    list.push_back(slot);
    if (!hears) return;
    std::swap(list[hearing], list.back());
    ++hearing;
}

void EraseOne(std::vector<std::uint32_t>& list, std::uint32_t& hearing, std::uint32_t slot) {
    auto it = std::find(list.begin(), list.end(), slot);
    if (it == list.end()) return;
    std::size_t at = static_cast<std::size_t>(it - list.begin());
    if (at < hearing) {
        // The last hearer fills the hole, which moves to the first quiet place.
        --hearing;
        list[at] = list[hearing];
        at = hearing;
    }
    list[at] = list.back();
    list.pop_back();
}

}  // namespace

float CollisionGrid::CellFor(const std::vector<Aabb>& bounds) {
    // Cells about twice the typical collider keep most colliders in one to four cells.
    double spanSum = 0;
    int count = 0;
    for (const Aabb& b : bounds)
        if (Finite(b)) spanSum += Span(b), ++count;
    return count == 0 ? 0 : std::clamp(static_cast<float>(2.0 * spanSum / count), 0.25f, 1e4f);
}

void CollisionGrid::Reset(const std::vector<Aabb>& bounds, const Aabb* area) {
    cells_.clear();
    hearing_.clear();
    large_.clear();
    largeHearing_ = 0;
    nx_ = nz_ = 0;
    minX_ = minZ_ = INFINITY;
    maxX_ = maxZ_ = -INFINITY;
    auto cover = [this](const Aabb& b) {
        minX_ = std::min(minX_, b.min.x), minZ_ = std::min(minZ_, b.min.z);
        maxX_ = std::max(maxX_, b.max.x), maxZ_ = std::max(maxZ_, b.max.z);
    };
    for (const Aabb& b : bounds)
        if (Finite(b)) cover(b);
    if (area && Finite(*area)) cover(*area);
    const float cell = CellFor(bounds);
    if (cell == 0) return;
    cell_ = cell;
    double w = maxX_ - minX_, d = maxZ_ - minZ_;
    if ((w / cell_ + 1) * (d / cell_ + 1) > static_cast<double>(kMaxCells))
        cell_ = static_cast<float>(std::sqrt(w * d / kMaxCells) + 1e-3);
    inv_ = 1.0f / cell_;
    nx_ = static_cast<int>(w * inv_) + 1;
    nz_ = static_cast<int>(d * inv_) + 1;
    cells_.resize(static_cast<std::size_t>(nx_) * nz_);
    hearing_.assign(cells_.size(), 0);
}

CollisionGrid::Cells CollisionGrid::Range(const Aabb& box) const {
    return {Cell(box.min.x, minX_, nx_), Cell(box.min.z, minZ_, nz_), Cell(box.max.x, minX_, nx_),
            Cell(box.max.z, minZ_, nz_), false};
}

CollisionGrid::Cells CollisionGrid::CellsOf(const Aabb& box) const {
    if (nx_ == 0 || !Finite(box) || Span(box) > kMaxSpan * cell_) return {0, 0, -1, -1, true};
    return Range(box);
}

bool CollisionGrid::Outside(const Aabb& box) const {
    return box.min.x < minX_ || box.min.z < minZ_ || box.max.x > maxX_ || box.max.z > maxZ_;
}

void CollisionGrid::Insert(std::uint32_t slot, const Cells& c, bool hears) {
    if (c.large) {
        AddOne(large_, largeHearing_, slot, hears);
        return;
    }
    for (int z = c.z0; z <= c.z1; ++z)
        for (int x = c.x0; x <= c.x1; ++x) {
            const std::size_t cell = static_cast<std::size_t>(z) * nx_ + x;
            AddOne(cells_[cell], hearing_[cell], slot, hears);
        }
}

void CollisionGrid::Remove(std::uint32_t slot, const Cells& c) {
    if (c.large) {
        EraseOne(large_, largeHearing_, slot);
        return;
    }
    for (int z = c.z0; z <= c.z1; ++z)
        for (int x = c.x0; x <= c.x1; ++x) {
            const std::size_t cell = static_cast<std::size_t>(z) * nx_ + x;
            EraseOne(cells_[cell], hearing_[cell], slot);
        }
}

}  // namespace eng
