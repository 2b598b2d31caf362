/*
 * Finds geometric faults in a layout by building a navigation mesh from it and testing positions
 * against that mesh. The problems gather in one list of texts, so a run goes on past the first
 * one. Only a mesh that cannot be built ends the check at once, because the other tests ask the
 * mesh.
 */
#include "game/world/world_layout_check.h"

#include <cmath>

#include "game/world/layout_navigation.h"

namespace game {
namespace {

constexpr float kRingSlack = 0.01f;  // positions are stored in hundredths

// Adds at most one text for a place, the first test that fails: a point outside the ground is not
// reported as unreachable as well.
void CheckPlace(const Layout_Navigation& nav, const std::string& what, eng::Vec3 p, std::vector<std::string>& out) {
    if (!nav.IsOnGround(p)) out.push_back(what + " lies outside the ground");
    else if (nav.IsInObstacle(p)) out.push_back(what + " lies inside a static obstacle");
    else if (!nav.IsReachable(p)) out.push_back(what + " cannot be reached from the King");
}

void CheckZones(const World_Layout& w, const Layout_Navigation& nav, std::vector<std::string>& out) {
    for (const auto& z : w.zones) {
        // Zone 3 has to reach 54: 54.005 passes, 54.02 is reported.
        if (std::fabs(z.outerRadius - z.index * World_Layout::kZoneWidth) > kRingSlack)
            out.push_back(z.name + " reaches " + std::to_string(z.outerRadius) + ", not " +
                          std::to_string(z.index * World_Layout::kZoneWidth));
        for (const auto& m : z.markers) {
            std::string what = "marker " + m.uid + " of " + z.name;
            // Distance is measured flat, over x and z; height has its own test below.
            float d = eng::Vec2(m.position.x, m.position.z).Length();
            if (d < z.innerRadius - kRingSlack || d > z.outerRadius + kRingSlack)
                out.push_back(what + " lies outside its ring (distance " + std::to_string(d) + ")");
            if (m.position.y != 0) out.push_back(what + " is not on the ground (y is height)");
            CheckPlace(nav, what, m.position, out);
        }
    }
}

}  // namespace

std::vector<std::string> CheckWorldLayout(const World_Layout& w) {
    Layout_Navigation nav(w);
    if (!nav.isBuilt()) return {"the ground makes no navigation mesh (radius " + std::to_string(w.ground.radius) + ")"};
    std::vector<std::string> out;
    if (!nav.IsKingOnMesh()) out.push_back("the King stands where no worker can walk");
    CheckZones(w, nav, out);
    for (const auto& u : w.unloadPlaces) CheckPlace(nav, "an unload place", u, out);
    for (const auto& s : w.sites) CheckPlace(nav, "site " + s.name, s.position, out);
    for (const auto& f : w.farms)
        for (const auto& p : f.plots) CheckPlace(nav, "plot " + p.uid, p.position, out);
    for (const auto& s : w.specialPlaces) CheckPlace(nav, s.name, s.position, out);
    for (const auto& b : w.bosses) CheckPlace(nav, "boss " + b.name, b.position, out);
    return out;
}

}  // namespace game
