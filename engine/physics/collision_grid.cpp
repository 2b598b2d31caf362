/*
 * Bins collider slots by their x-z bounds into cells whose lists share one pool of words, and
 * keeps slots that are too wide, not finite or met before a layout in a separate large list. Reset
 * sizes the cells and empties everything. After it, CellsOf turns bounds into a cell range, Insert
 * lists the slot there, and Remove must get that same range back. Each list stays ordered by part,
 * so a query can stop early. Blocks are named by index, since the pool may move as it grows.
 */
#include "engine/physics/collision_grid.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Height is not checked, as the cells divide x and z alone.
bool Finite(const Aabb& b) {
    return std::isfinite(b.min.x) && std::isfinite(b.min.z) && std::isfinite(b.max.x) && std::isfinite(b.max.z);
}

float Span(const Aabb& b) { return std::max(b.max.x - b.min.x, b.max.z - b.min.z); }

// A list of slots in parts (see CollisionGrid::Part): ends[p] is where part p ends, ends[2] its
// size. There is room for one more: it goes to its part's end, and the first slot of each later
// part moves to that part's end in turn.
void AddOne(std::uint32_t* list, std::uint32_t (&ends)[3], std::uint32_t slot, int part) {
    // With ends {2, 3, 5}, adding to part 0 writes at index 5, swaps with index 3, then with index
    // 2, and leaves ends {3, 4, 6}.
    std::uint32_t at = ends[2]++;
    list[at] = slot;
    for (int p = 2; p > part; --p) {
        std::swap(list[at], list[ends[p - 1]]);
        at = ends[p - 1]++;
    }
}

// Whether the slot was among the list's; if so the list is one shorter. The hole moves to the
// end of each part from the slot's own on, filled each time by that part's last slot.
bool EraseOne(std::uint32_t* list, std::uint32_t (&ends)[3], std::uint32_t slot) {
    std::uint32_t* it = std::find(list, list + ends[2], slot);
    if (it == list + ends[2]) return false;
    std::uint32_t at = static_cast<std::uint32_t>(it - list);
    int part = 0;
    while (at >= ends[part]) ++part;
    // With ends {2, 3, 5}, erasing index 0 fills it from 1, then 1 from 2, then 2 from 4, and
    // leaves ends {1, 2, 4}.
    for (int p = part; p < 3; ++p) {
        list[at] = list[--ends[p]];
        at = ends[p];
    }
    return true;
}

}  // namespace

float CollisionGrid::CellFor(const std::vector<Aabb>& bounds) {
    // Cells about twice the typical collider keep most colliders in one to four cells.
    double spanSum = 0;
    int count = 0;
    for (const Aabb& b : bounds)
        if (Finite(b)) spanSum += Span(b), ++count;
    // Spans of 1 and 3 give a cell of 4. Zero tells Reset that no bounds were finite.
    return count == 0 ? 0 : std::clamp(static_cast<float>(2.0 * spanSum / count), 0.25f, 1e4f);
}

// Cell ranges made before this call name nothing in the new grid, so the owner must forget them
// and insert its slots again.
void CollisionGrid::Reset(const std::vector<Aabb>& bounds, const Aabb* area) {
    blockOf_.clear();
    pool_.assign(1, 0);
    free_.clear();
    large_ = {};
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
    // With nx_ left at 0, CellsOf sends every slot to the large list, which queries still visit.
    if (cell == 0) return;
    cell_ = cell;
    double w = maxX_ - minX_, d = maxZ_ - minZ_;
    if ((w / cell_ + 1) * (d / cell_ + 1) > static_cast<double>(kMaxCells))
        cell_ = static_cast<float>(std::sqrt(w * d / kMaxCells) + 1e-3);
    inv_ = 1.0f / cell_;
    // The extra cell takes in the far edge, and gives an extent of no width one cell: a width of
    // 10 with cells of 4 makes 3.
    nx_ = static_cast<int>(w * inv_) + 1;
    nz_ = static_cast<int>(d * inv_) + 1;
    blockOf_.assign(static_cast<std::size_t>(nx_) * nz_, 0);
}

// Inserts and queries clamp alike, so two boxes that overlap beyond the extent still share an edge
// cell.
CollisionGrid::Cells CollisionGrid::Range(const Aabb& box) const {
    return {Cell(box.min.x, minX_, nx_), Cell(box.min.z, minZ_, nz_), Cell(box.max.x, minX_, nx_),
            Cell(box.max.z, minZ_, nz_), false};
}

CollisionGrid::Cells CollisionGrid::CellsOf(const Aabb& box) const {
    // With cells of 2, a box wider than 32 is large. Every large result is equal, so a large
    // collider that moves and stays large compares as unchanged.
    if (nx_ == 0 || !Finite(box) || Span(box) > kMaxSpan * cell_) return {0, 0, -1, -1, true};
    return Range(box);
}

void CollisionGrid::Insert(std::uint32_t slot, const Cells& c, Part part) {
    if (c.large) {
        // Only makes the room AddOne needs; AddOne writes the slot and places it in its part.
        large_.slots.push_back(slot);
        AddOne(large_.slots.data(), large_.ends, slot, static_cast<int>(part));
        return;
    }
    for (int z = c.z0; z <= c.z1; ++z)
        for (int x = c.x0; x <= c.x1; ++x) AddTo(static_cast<std::size_t>(z) * nx_ + x, slot, part);
}

void CollisionGrid::Remove(std::uint32_t slot, const Cells& c) {
    if (c.large) {
        if (EraseOne(large_.slots.data(), large_.ends, slot)) large_.slots.pop_back();
        return;
    }
    for (int z = c.z0; z <= c.z1; ++z)
        for (int x = c.x0; x <= c.x1; ++x) TakeFrom(static_cast<std::size_t>(z) * nx_ + x, slot);
}

void CollisionGrid::ReadEnds(const std::uint32_t* block, std::uint32_t (&ends)[3]) {
    ends[0] = block[kHearing] & kCountMask;
    ends[1] = block[kPairing];
    ends[2] = block[kSize];
}

void CollisionGrid::WriteEnds(std::uint32_t* block, const std::uint32_t (&ends)[3]) {
    // The top byte holds the block's size class, which must survive a change of counts.
    block[kHearing] = (block[kHearing] & ~kCountMask) | ends[0];
    block[kPairing] = ends[1];
    block[kSize] = ends[2];
}

void CollisionGrid::AddTo(std::size_t cell, std::uint32_t slot, Part part) {
    std::uint32_t at = blockOf_[cell];
    // A block of class 2 has 4 words and holds 1 slot; the next classes hold 5 and 13.
    if (at == 0) {
        at = Allocate(kFirstClass);
    } else if (pool_[at + kSize] == (1u << ClassOf(&pool_[at])) - kHead) {
        // Full: the list moves to a block twice the size.
        const std::uint32_t bigger = Allocate(ClassOf(&pool_[at]) + 1);
        std::copy_n(pool_.begin() + at + kHead, pool_[at + kSize], pool_.begin() + bigger + kHead);
        std::uint32_t ends[3];
        ReadEnds(&pool_[at], ends);
        WriteEnds(&pool_[bigger], ends);
        // Freed only after its slots and ends are copied out, because Free overwrites the first
        // word.
        Free(at);
        at = bigger;
    }
    blockOf_[cell] = at;
    // Taken after any Allocate, which may resize the pool and leave earlier pointers dangling.
    std::uint32_t* block = pool_.data() + at;
    std::uint32_t ends[3];
    ReadEnds(block, ends);
    AddOne(block + kHead, ends, slot, static_cast<int>(part));
    WriteEnds(block, ends);
}

void CollisionGrid::TakeFrom(std::size_t cell, std::uint32_t slot) {
    const std::uint32_t at = blockOf_[cell];
    if (at == 0) return;
    std::uint32_t* block = pool_.data() + at;
    std::uint32_t ends[3];
    ReadEnds(block, ends);
    if (!EraseOne(block + kHead, ends, slot)) return;
    WriteEnds(block, ends);
    // An emptied block goes back to its free list, so a listed cell always has at least one slot.
    if (ends[2] > 0) return;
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
    // Written even for a reused block, whose first word held the free list's link.
    pool_[at + kHearing] = sizeClass << kClassShift;
    pool_[at + kPairing] = 0;
    pool_[at + kSize] = 0;
    return at;
}

void CollisionGrid::Free(std::uint32_t at) {
    // The class must be read before the link replaces the word that holds it.
    std::uint32_t& head = free_[ClassOf(&pool_[at])];
    pool_[at] = head;
    head = at;
}

}  // namespace eng
