#include "engine/render/visibility_grid.h"

#include <algorithm>

#include "engine/core/grid_cell.h"
#include "engine/render/sprite_renderer.h"

namespace eng {

std::int64_t VisibilityGrid::Cell(float v) { return GridCell(v, kCellSize); }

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
