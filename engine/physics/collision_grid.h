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
    // Whether the box reaches outside the grid's extent. Inline: every moved collider's read asks.
    bool Outside(const Aabb& box) const {
        return box.min.x < minX_ || box.min.z < minZ_ || box.max.x > maxX_ || box.max.z > maxZ_;
    }

    // The parts of each cell's list, in order: a walk over the first parts alone stops where
    // they end.
    enum class Part : std::uint8_t {
        Hearing,    // its entity hears triggers
        Quiet,      // takes part in contacts, unheard
        QueryOnly,  // found by queries alone
    };
    void Insert(std::uint32_t slot, const Cells& cells, Part part);
    void Remove(std::uint32_t slot, const Cells& cells);

    // Calls visit(slot) for every slot whose cells meet the box (with QueryHearing the hearing
    // ones only, with QueryPairing those that take part in contacts); a slot may come more than
    // once (the caller de-duplicates).
    template <class F>
    void Query(const Aabb& box, F&& visit) const {
        Walk(box, Part::QueryOnly, visit);
    }
    template <class F>
    void QueryPairing(const Aabb& box, F&& visit) const {
        Walk(box, Part::Quiet, visit);
    }
    template <class F>
    void QueryHearing(const Aabb& box, F&& visit) const {
        Walk(box, Part::Hearing, visit);
    }
    // The same, by the last part walked.
    template <class F>
    void Walk(const Aabb& box, Part last, F& visit) const {
        const std::size_t large = large_.ends[static_cast<int>(last)];
        for (std::size_t i = 0; i < large; ++i) visit(large_.slots[i]);
        if (nx_ == 0) return;
        const std::uint32_t end = last == Part::QueryOnly ? kSize : (last == Part::Quiet ? kPairing : kHearing);
        Cells c = Range(box);
        for (int z = c.z0; z <= c.z1; ++z)
            for (int x = c.x0; x <= c.x1; ++x) {
                const std::uint32_t at = blockOf_[static_cast<std::size_t>(z) * nx_ + x];
                if (at == 0) continue;
                const std::uint32_t* block = pool_.data() + at;
                const std::uint32_t n = block[end] & kCountMask;
                for (std::uint32_t i = 0; i < n; ++i) visit(block[kHead + i]);
            }
    }

    float cellSize() const { return cell_; }

private:
    static constexpr int kMaxSpan = 16;  // cells per axis before a collider counts as large
    static constexpr std::size_t kMaxCells = 1u << 20;
    // A cell's block in the pool: where its parts end (hearing, pairing, all its slots), then
    // the slots. Its size class (2^class words in all) rides in the top byte of the first word.
    static constexpr std::uint32_t kHearing = 0, kPairing = 1, kSize = 2, kHead = 3;
    static constexpr std::uint32_t kClassShift = 24, kCountMask = (1u << kClassShift) - 1;
    static constexpr std::uint32_t kFirstClass = 2;  // one slot, the most cells ever hold
    Cells Range(const Aabb& box) const;
    // Clamped in float first, so infinite or NaN coordinates stay defined.
    int Cell(float v, float origin, int n) const {
        float f = (v - origin) * inv_;
        if (!(f > 0)) return 0;
        return f >= static_cast<float>(n) ? n - 1 : static_cast<int>(f);
    }

    float minX_ = 0, minZ_ = 0, maxX_ = 0, maxZ_ = 0, cell_ = 1, inv_ = 1;
    int nx_ = 0, nz_ = 0;
    void AddTo(std::size_t cell, std::uint32_t slot, Part part);
    static std::uint32_t ClassOf(const std::uint32_t* block) { return block[kHearing] >> kClassShift; }
    // A block's part ends, as AddOne and EraseOne take them, and back (its class kept).
    static void ReadEnds(const std::uint32_t* block, std::uint32_t (&ends)[3]);
    static void WriteEnds(std::uint32_t* block, const std::uint32_t (&ends)[3]);
    void TakeFrom(std::size_t cell, std::uint32_t slot);
    std::uint32_t Allocate(std::uint32_t sizeClass);
    void Free(std::uint32_t at);

    // Most of a map's cells are empty, so a cell costs one word (its block's place in the pool,
    // 0 for none) and only the listed ones a block; a list per cell took 28 bytes each.
    std::vector<std::uint32_t> blockOf_;
    std::vector<std::uint32_t> pool_;  // word 0 unused, so 0 names no block
    std::vector<std::uint32_t> free_;  // by size class: a free block, each naming the next in its first word
    struct LargeList {
        std::vector<std::uint32_t> slots;
        std::uint32_t ends[3] = {0, 0, 0};  // by part, as a block's
    };
    LargeList large_;
};

}  // namespace eng
