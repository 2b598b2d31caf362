#pragma once
// Broadphase: a uniform grid on the ground plane (x-z) whose cells list collider slots.
// Colliders move between cells as they move, so a frame in which most colliders stand still
// costs little. A collider that spans many cells is kept in a short list every query visits;
// one outside the grid's extent sits in the edge cells (still found, only slower), and the
// owner rebuilds the grid when too many do.
#include <cstdint>
#include <vector>

#include "engine/physics/shape.h"

namespace eng {

class CollisionGrid {
public:
    struct Cells {
        int x0 = 0, z0 = 0, x1 = -1, z1 = -1;  // inclusive; x1 < x0 means not binned
        bool large = false;
        bool binned() const { return large || x1 >= x0; }
        bool operator==(const Cells&) const = default;
    };

    // Lays out a new, empty grid around the given bounds (as many as there are colliders) and
    // the area, if one is given, whatever its colliders' sizes.
    void Reset(const std::vector<Aabb>& bounds, const Aabb* area = nullptr);
    // The cell size Reset would choose for these bounds.
    static float CellFor(const std::vector<Aabb>& bounds);
    bool laidOut() const { return nx_ > 0; }
    Cells CellsOf(const Aabb& box) const;
    // Whether the box reaches outside the grid's extent.
    bool Outside(const Aabb& box) const;

    // A slot that hears (its entity hears triggers) is listed before those that do not, so a
    // walk over the hearers alone stops at them.
    void Insert(std::uint32_t slot, const Cells& cells, bool hears);
    void Remove(std::uint32_t slot, const Cells& cells);

    // Calls visit(slot) for every slot whose cells meet the box (only the hearing ones with
    // QueryHearing); a slot may come more than once (the caller de-duplicates).
    template <class F>
    void Query(const Aabb& box, F&& visit) const {
        Walk(box, false, visit);
    }
    template <class F>
    void QueryHearing(const Aabb& box, F&& visit) const {
        Walk(box, true, visit);
    }

    float cellSize() const { return cell_; }

private:
    static constexpr int kMaxSpan = 16;  // cells per axis before a collider counts as large
    static constexpr std::size_t kMaxCells = 1u << 20;
    // A cell's block in the pool: its size, how many of its first slots hear, its size class
    // (2^class words in all), then the slots.
    static constexpr std::uint32_t kSize = 0, kHearing = 1, kClass = 2, kHead = 3;
    static constexpr std::uint32_t kFirstClass = 2;  // one slot, the most cells ever hold

    template <class F>
    void Walk(const Aabb& box, bool hearingOnly, F& visit) const {
        const std::size_t large = hearingOnly ? largeHearing_ : large_.size();
        for (std::size_t i = 0; i < large; ++i) visit(large_[i]);
        if (nx_ == 0) return;
        Cells c = Range(box);
        for (int z = c.z0; z <= c.z1; ++z)
            for (int x = c.x0; x <= c.x1; ++x) {
                const std::uint32_t at = blockOf_[static_cast<std::size_t>(z) * nx_ + x];
                if (at == 0) continue;
                const std::uint32_t* block = pool_.data() + at;
                const std::uint32_t n = block[hearingOnly ? kHearing : kSize];
                for (std::uint32_t i = 0; i < n; ++i) visit(block[kHead + i]);
            }
    }
    Cells Range(const Aabb& box) const;
    // Clamped in float first, so infinite or NaN coordinates stay defined.
    int Cell(float v, float origin, int n) const {
        float f = (v - origin) * inv_;
        if (!(f > 0)) return 0;
        return f >= static_cast<float>(n) ? n - 1 : static_cast<int>(f);
    }

    float minX_ = 0, minZ_ = 0, maxX_ = 0, maxZ_ = 0, cell_ = 1, inv_ = 1;
    int nx_ = 0, nz_ = 0;
    void AddTo(std::size_t cell, std::uint32_t slot, bool hears);
    void TakeFrom(std::size_t cell, std::uint32_t slot);
    std::uint32_t Allocate(std::uint32_t sizeClass);
    void Free(std::uint32_t at);

    // Most of a map's cells are empty, so a cell costs one word (its block's place in the pool,
    // 0 for none) and only the listed ones a block; a list per cell took 28 bytes each.
    std::vector<std::uint32_t> blockOf_;
    std::vector<std::uint32_t> pool_;  // word 0 unused, so 0 names no block
    std::vector<std::uint32_t> free_;  // by size class: a free block, each naming the next in its first word
    std::vector<std::uint32_t> large_;
    std::uint32_t largeHearing_ = 0;
};

}  // namespace eng
