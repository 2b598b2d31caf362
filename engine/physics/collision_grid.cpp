#include "engine/physics/collision_grid.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

bool Finite(const Aabb& b) {
    return std::isfinite(b.min.x) && std::isfinite(b.min.z) && std::isfinite(b.max.x) && std::isfinite(b.max.z);
}

float Span(const Aabb& b) { return std::max(b.max.x - b.min.x, b.max.z - b.min.z); }

// list holds n slots and room for one more; hearing counts its first slots, those that hear.
void AddOne(std::uint32_t* list, std::uint32_t n, std::uint32_t& hearing, std::uint32_t slot, bool hears) {
    list[n] = slot;
    if (!hears) return;
    std::swap(list[hearing], list[n]);
    ++hearing;
}

// Whether the slot was among the list's n; if so the list is one shorter.
bool EraseOne(std::uint32_t* list, std::uint32_t n, std::uint32_t& hearing, std::uint32_t slot) {
    std::uint32_t* it = std::find(list, list + n, slot);
    if (it == list + n) return false;
    std::uint32_t at = static_cast<std::uint32_t>(it - list);
    if (at < hearing) {
        // The last hearer fills the hole, which moves to the first quiet place.
        --hearing;
        list[at] = list[hearing];
        at = hearing;
    }
    list[at] = list[n - 1];
    return true;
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
    blockOf_.clear();
    pool_.assign(1, 0);
    free_.clear();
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
    blockOf_.assign(static_cast<std::size_t>(nx_) * nz_, 0);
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
        large_.push_back(slot);
        AddOne(large_.data(), static_cast<std::uint32_t>(large_.size() - 1), largeHearing_, slot, hears);
        return;
    }
    for (int z = c.z0; z <= c.z1; ++z)
        for (int x = c.x0; x <= c.x1; ++x) AddTo(static_cast<std::size_t>(z) * nx_ + x, slot, hears);
}

void CollisionGrid::Remove(std::uint32_t slot, const Cells& c) {
    if (c.large) {
        if (EraseOne(large_.data(), static_cast<std::uint32_t>(large_.size()), largeHearing_, slot)) large_.pop_back();
        return;
    }
    for (int z = c.z0; z <= c.z1; ++z)
        for (int x = c.x0; x <= c.x1; ++x) TakeFrom(static_cast<std::size_t>(z) * nx_ + x, slot);
}

void CollisionGrid::AddTo(std::size_t cell, std::uint32_t slot, bool hears) {
    std::uint32_t at = blockOf_[cell];
    if (at == 0) {
        at = Allocate(kFirstClass);
    } else if (pool_[at + kSize] == (1u << pool_[at + kClass]) - kHead) {
        // Full: the list moves to a block twice the size.
        const std::uint32_t bigger = Allocate(pool_[at + kClass] + 1);
        std::copy_n(pool_.begin() + at + kHead, pool_[at + kSize], pool_.begin() + bigger + kHead);
        pool_[bigger + kSize] = pool_[at + kSize];
        pool_[bigger + kHearing] = pool_[at + kHearing];
        Free(at);
        at = bigger;
    }
    blockOf_[cell] = at;
    std::uint32_t* block = pool_.data() + at;
    AddOne(block + kHead, block[kSize]++, block[kHearing], slot, hears);
}

void CollisionGrid::TakeFrom(std::size_t cell, std::uint32_t slot) {
    const std::uint32_t at = blockOf_[cell];
    if (at == 0) return;
    std::uint32_t* block = pool_.data() + at;
    if (!EraseOne(block + kHead, block[kSize], block[kHearing], slot)) return;
    if (--block[kSize] > 0) return;
    Free(at);
    blockOf_[cell] = 0;
}

std::uint32_t CollisionGrid::Allocate(std::uint32_t sizeClass) {
    if (free_.size() <= sizeClass) free_.resize(sizeClass + 1, 0);
    std::uint32_t at = free_[sizeClass];
    if (at != 0) {
        free_[sizeClass] = pool_[at];
    } else {
        at = static_cast<std::uint32_t>(pool_.size());
        pool_.resize(pool_.size() + (std::size_t{1} << sizeClass));
    }
    pool_[at + kSize] = 0;
    pool_[at + kHearing] = 0;
    pool_[at + kClass] = sizeClass;
    return at;
}

void CollisionGrid::Free(std::uint32_t at) {
    std::uint32_t& head = free_[pool_[at + kClass]];
    pool_[at] = head;
    head = at;
}

}  // namespace eng
