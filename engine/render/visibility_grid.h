#pragma once
// Where sprite renderers stand on the view plane, binned in square cells by the view point of
// their entity, so that the visibility pass asks only the cells near the camera's view.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/grid_cell.h"
#include "engine/core/math.h"

namespace eng {

class SpriteRenderer;

class VisibilityGrid {
public:
    static constexpr float kCellSize = 8.0f;  // view-plane units

    // Puts r in the cell of viewPoint (moving it from where it was).
    void Place(SpriteRenderer& r, Vec2 viewPoint);
    void Remove(SpriteRenderer& r);
    // Calls visit(r) for every renderer whose view point lies within the rect grown by margin on
    // every side, and maybe a few more; each once.
    template <class F>
    void Query(const Rect& rect, float margin, F&& visit) const {
        const std::int64_t x0 = Cell(rect.x - margin), x1 = Cell(rect.xMax() + margin);
        const std::int64_t y0 = Cell(rect.y - margin), y1 = Cell(rect.yMax() + margin);
        // A view wider than the whole map: go through the cells there are instead.
        if (static_cast<double>(x1 - x0 + 1) * static_cast<double>(y1 - y0 + 1) >
            static_cast<double>(cells_.size())) {
            for (const auto& [key, list] : cells_) {
                const std::int64_t x = static_cast<std::int32_t>(key >> 32),
                                   y = static_cast<std::int32_t>(key);
                if (x >= x0 && x <= x1 && y >= y0 && y <= y1)
                    for (SpriteRenderer* r : list) visit(*r);
            }
            return;
        }
        for (std::int64_t y = y0; y <= y1; ++y)
            for (std::int64_t x = x0; x <= x1; ++x) {
                auto it = cells_.find(Key(x, y));
                if (it == cells_.end()) continue;
                for (SpriteRenderer* r : it->second) visit(*r);
            }
    }

private:
    // Cells are 32-bit on each axis: coordinates beyond about 1.7e10 units share the edge ones.
    static std::int64_t Cell(float v);
    static std::uint64_t Key(std::int64_t x, std::int64_t y) { return GridKey(x, y); }

    GridBins<SpriteRenderer> cells_;
};

}  // namespace eng
