/*
 * Rasterises a layout's disc of ground into square cells once, in the constructor, then answers
 * point queries. Reachability is read from that snapshot by cell, while the ground and obstacle
 * tests go back to the layout itself, which must therefore outlive the grid. World x and z span
 * the plane, so a Vec2's y holds z.
 */
#include "game/world/ground_grid.h"

#include <cmath>
#include <deque>

namespace game {

Ground_Grid::Ground_Grid(const World_Layout& layout, float cellSize, float clearance)
    : layout_(layout), cell_(cellSize), clearance_(clearance) {
    float r = std::max(layout.ground.radius, 0.0f);
    // The extra cell keeps a point at +r inside the grid: radius 10 with 0.5 cells gives 41 per
    // side, and x = 10 falls in index 40.
    side_ = static_cast<int>(std::ceil(2 * r / cell_)) + 1;
    origin_ = -r;
    walkable_.assign(static_cast<size_t>(side_) * side_, 0);
    reached_.assign(walkable_.size(), 0);
    for (int iz = 0; iz < side_; ++iz)
        for (int ix = 0; ix < side_; ++ix) {
            eng::Vec2 c{origin_ + (ix + 0.5f) * cell_, origin_ + (iz + 0.5f) * cell_};
            bool ok = c.Length() <= r;
            for (const auto& o : layout.obstacles) ok = ok && !InsideObstacle(o, c, clearance_);
            walkable_[static_cast<size_t>(iz) * side_ + ix] = ok;
        }
    FloodFrom(layout.king);
}

bool Ground_Grid::InsideObstacle(const Layout_Obstacle& o, eng::Vec2 p, float widen) {
    eng::Vec2 d{p.x - o.center.x, p.y - o.center.z};
    if (o.shape == Obstacle_Shape::Circle) return d.Length() < o.radius + widen;
    return std::fabs(d.x) < o.halfExtents.x + widen && std::fabs(d.y) < o.halfExtents.y + widen;
}

bool Ground_Grid::IsOnGround(eng::Vec3 p) const { return eng::Vec2(p.x, p.z).Length() <= layout_.ground.radius; }

bool Ground_Grid::IsInObstacle(eng::Vec3 p) const {
    for (const auto& o : layout_.obstacles)
        if (InsideObstacle(o, {p.x, p.z}, 0)) return true;
    return false;
}

bool Ground_Grid::IsReachable(eng::Vec3 p) const {
    int i = CellIndex(p);
    return i >= 0 && reached_[static_cast<size_t>(i)];
}

int Ground_Grid::CellIndex(eng::Vec3 p) const {
    // floor, not a bare cast, which would turn -0.4 into 0 and pull points just outside into the
    // first cell.
    int ix = static_cast<int>(std::floor((p.x - origin_) / cell_));
    int iz = static_cast<int>(std::floor((p.z - origin_) / cell_));
    if (ix < 0 || iz < 0 || ix >= side_ || iz >= side_) return -1;
    return iz * side_ + ix;
}

void Ground_Grid::FloodFrom(eng::Vec3 start) {
    int s = CellIndex(start);
    // A start off the grid or on a blocked cell leaves every cell unreached.
    if (s < 0 || !walkable_[static_cast<size_t>(s)]) return;
    std::deque<int> open{s};
    reached_[static_cast<size_t>(s)] = 1;
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    while (!open.empty()) {
        int i = open.front();
        open.pop_front();
        int ix = i % side_, iz = i / side_;
        for (const auto& st : steps) {
            int nx = ix + st[0], nz = iz + st[1];
            if (nx < 0 || nz < 0 || nx >= side_ || nz >= side_) continue;
            size_t n = static_cast<size_t>(nz) * side_ + nx;
            if (!walkable_[n] || reached_[n]) continue;
            // Marked when queued, so a cell enters the queue once even with several reached
            // neighbours.
            reached_[n] = 1;
            open.push_back(static_cast<int>(n));
        }
    }
}

}  // namespace game
