#include "engine/render/visibility_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite_renderer.h"

namespace eng {

std::int64_t VisibilityGrid::Cell(float v) {
    // Far or undefined coordinates share the edge cells; they stay found, only slower.
    constexpr float kLimit = 1.6e10f;
    const float c = std::floor(std::clamp(v, -kLimit, kLimit) / kCellSize);
    return std::isnan(c) ? 0 : static_cast<std::int64_t>(c);
}

void VisibilityGrid::Place(SpriteRenderer& r, Vec2 viewPoint) {
    const std::uint64_t key = Key(Cell(viewPoint.x), Cell(viewPoint.y));
    if (r.binned_ && r.cell_ == key) return;
    Remove(r);
    cells_[key].push_back(&r);
    r.cell_ = key;
    r.binned_ = true;
}

void VisibilityGrid::Remove(SpriteRenderer& r) {
    if (!r.binned_) return;
    auto it = cells_.find(r.cell_);
    if (it != cells_.end()) {
        std::erase(it->second, &r);
        if (it->second.empty()) cells_.erase(it);
    }
    r.binned_ = false;
}

}  // namespace eng
