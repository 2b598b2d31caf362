#include "game/world/world_layout_check.h"

#include <cmath>

#include "game/world/ground_grid.h"

namespace game {
namespace {

constexpr float kRingSlack = 0.01f;  // positions are stored in hundredths

void CheckPlace(const Ground_Grid& grid, const std::string& what, eng::Vec3 p, std::vector<std::string>& out) {
    if (!grid.IsOnGround(p)) out.push_back(what + " lies outside the ground");
    else if (grid.IsInObstacle(p)) out.push_back(what + " lies inside a static obstacle");
    else if (!grid.IsReachable(p)) out.push_back(what + " cannot be reached from the King");
}

void CheckZones(const World_Layout& w, const Ground_Grid& grid, std::vector<std::string>& out) {
    for (const auto& z : w.zones) {
        if (std::fabs(z.outerRadius - z.index * World_Layout::kZoneWidth) > kRingSlack)
            out.push_back(z.name + " reaches " + std::to_string(z.outerRadius) + ", not " +
                          std::to_string(z.index * World_Layout::kZoneWidth));
        for (const auto& m : z.markers) {
            std::string what = "marker " + m.uid + " of " + z.name;
            float d = eng::Vec2(m.position.x, m.position.z).Length();
            if (d < z.innerRadius - kRingSlack || d > z.outerRadius + kRingSlack)
                out.push_back(what + " lies outside its ring (distance " + std::to_string(d) + ")");
            if (m.position.y != 0) out.push_back(what + " is not on the ground (y is height)");
            CheckPlace(grid, what, m.position, out);
        }
    }
}

}  // namespace

std::vector<std::string> CheckWorldLayout(const World_Layout& w) {
    std::vector<std::string> out;
    Ground_Grid grid(w);
    if (!grid.IsReachable(w.king)) out.push_back("the King stands where no worker can walk");
    CheckZones(w, grid, out);
    for (const auto& u : w.unloadPlaces) CheckPlace(grid, "an unload place", u, out);
    for (const auto& s : w.sites) CheckPlace(grid, "site " + s.name, s.position, out);
    for (const auto& f : w.farms)
        for (const auto& p : f.plots) CheckPlace(grid, "plot " + p.uid, p.position, out);
    for (const auto& s : w.specialPlaces) CheckPlace(grid, s.name, s.position, out);
    for (const auto& b : w.bosses) CheckPlace(grid, "boss " + b.name, b.position, out);
    return out;
}

}  // namespace game
