#pragma once
// Broadphase: a uniform grid on the ground plane (x-z), rebuilt whole from the colliders'
// bounds. Cells hold slot numbers in increasing order; a collider that spans many cells is kept
// in a short list that every query visits.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/physics/shape.h"

namespace eng {

class CollisionGrid {
public:
    // bounds is indexed by slot; only the listed slots are binned.
    void Build(const std::vector<Aabb>& bounds, const std::vector<std::uint32_t>& slots);
    void Clear();

    // Calls visit(slot) for every binned slot whose cells meet the box; a slot may be visited
    // more than once (the caller de-duplicates).
    template <class F>
    void Query(const Aabb& box, F&& visit) const {
        for (std::uint32_t s : large_) visit(s);
        if (nx_ == 0) return;
        int x0 = CellX(box.min.x), x1 = CellX(box.max.x), z0 = CellZ(box.min.z), z1 = CellZ(box.max.z);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) {
                std::size_t c = static_cast<std::size_t>(z) * nx_ + x;
                for (std::uint32_t i = cellStart_[c]; i < cellStart_[c + 1]; ++i) visit(items_[i]);
            }
    }

    float cellSize() const { return cell_; }

private:
    static constexpr int kMaxSpan = 16;             // cells per axis before a collider counts as large
    static constexpr std::size_t kMaxCells = 1u << 20;

    // Clamped in float first, so infinite or NaN coordinates stay defined.
    int Cell(float v, float origin, int n) const {
        float f = (v - origin) * inv_;
        if (!(f > 0)) return 0;
        return f >= static_cast<float>(n) ? n - 1 : static_cast<int>(f);
    }
    int CellX(float x) const { return Cell(x, minX_, nx_); }
    int CellZ(float z) const { return Cell(z, minZ_, nz_); }

    float minX_ = 0, minZ_ = 0, cell_ = 1, inv_ = 1;
    int nx_ = 0, nz_ = 0;
    std::vector<std::uint32_t> cellStart_;  // nx * nz + 1 offsets into items_
    std::vector<std::uint32_t> items_;
    std::vector<std::uint32_t> large_;
};

}  // namespace eng
