/*
 * Moves sprite renderers between cells; each renderer carries its own cell_ and binned_, which
 * Place and Remove hand to the shared bin helpers.
 */
#include "engine/render/visibility_grid.h"

#include <algorithm>

#include "engine/core/grid_cell.h"
#include "engine/render/sprite_renderer.h"

namespace eng {

std::int64_t VisibilityGrid::Cell(float v) { return GridCell(v, kCellSize); }

void VisibilityGrid::Place(SpriteRenderer& r, Vec2 viewPoint) {
    const std::uint64_t key = Key(Cell(viewPoint.x), Cell(viewPoint.y));
    BinAt(cells_, r, r.cell_, r.binned_, key);
}

void VisibilityGrid::Remove(SpriteRenderer& r) {
    Unbin(cells_, r, r.cell_, r.binned_);
}

}  // namespace eng
