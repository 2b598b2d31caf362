/*
 * Turns a layout's ground disc and static obstacles into navigation geometry and answers where a
 * worker starting at the King can get to. NavGroundOf is the common source: the tiles to be
 * shipped and the live mesh in Layout_Navigation both start from it. The disc and obstacle tests
 * use the layout's numbers alone, while the path queries go through the mesh. Layout_Navigation
 * keeps a reference to the layout, which must outlive it.
 */
#include "game/world/layout_navigation.h"

#include <cmath>
#include <numbers>

#include "engine/nav/detour_nav.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_tile_file.h"
#include "engine/scene/world.h"
#include "game/world/node_templates.h"

namespace game {
namespace {

constexpr int kGroundEdges = 32;  // the rim strays at most 0.5 from the circle at radius 114
constexpr float kObstacleHeight = 2;

}  // namespace

// The outline's corners lie on the circle, so its straight edges run slightly inside it: a point
// close to the rim can pass IsOnGround and still be off this polygon.
eng::NavGround NavGroundOf(const World_Layout& layout) {
    eng::NavGround ground;
    for (int i = 0; i < kGroundEdges; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kGroundEdges;
        ground.outline.push_back({std::cos(a) * layout.ground.radius, std::sin(a) * layout.ground.radius});
    }
    for (const Layout_Obstacle& o : layout.obstacles) {
        eng::NavShape s;
        s.center = o.center;
        // Shapes take full sizes, the layout holds halves: radius 3 gives a 6 by 2 by 6 cylinder.
        // A box keeps the shape's default kind, and its halfExtents.y runs along world z.
        if (o.shape == Obstacle_Shape::Circle) {
            s.kind = eng::NavShapeKind::Cylinder;
            s.size = {2 * o.radius, kObstacleHeight, 2 * o.radius};
        } else {
            s.size = {2 * o.halfExtents.x, kObstacleHeight, 2 * o.halfExtents.y};
        }
        ground.staticShapes.push_back(s);
    }
    return ground;
}

std::vector<unsigned char> ShippedNavTilesOf(const World_Layout& layout) {
    const eng::NavGround ground = NavGroundOf(layout);
    // The build, the key and the grid all take the same ground and the same default settings;
    // change them together, or the key no longer describes the tiles.
    std::unique_ptr<eng::DetourNav> nav = eng::DetourNav::Build(ground, {});
    if (!nav) return {};
    // The zones open in turn: a tile's nodes stand as those of the zones open so far.
    std::vector<std::vector<eng::NavShape>> stages;
    // A zone without markers still adds an empty stage, so stage numbers match zone numbers.
    for (const Layout_Zone& z : layout.zones) {
        std::vector<eng::NavShape>& nodes = stages.emplace_back();
        for (const Layout_Marker& m : z.markers) nodes.push_back(NodeObstacleShape(m.position));
    }
    nav->CarveAhead(stages);
    return eng::nav_tile_file::Write(eng::nav_tile_file::Key(ground, {}), eng::NavTileGrid::For(ground.Bounds(), {}),
                                     nav->Tiles());
}

std::string ShippedNavTilesPath(const std::string& layoutPath) {
    // Five is the length of ".json"; a path with another ending keeps it and gets the suffix
    // added.
    const std::string stem = layoutPath.ends_with(".json") ? layoutPath.substr(0, layoutPath.size() - 5) : layoutPath;
    return stem + ".navtiles";
}

Layout_Navigation::Layout_Navigation(const World_Layout& layout)
    : layout_(layout), world_(std::make_unique<eng::World>()) {
    mesh_ = &world_->Service<eng::NavMesh>();
    if (layout.ground.radius > 0) mesh_->Build(NavGroundOf(layout));
}

// Defined here because the header only forward-declares eng::World, which unique_ptr needs
// complete to delete.
Layout_Navigation::~Layout_Navigation() = default;

bool Layout_Navigation::isBuilt() const { return mesh_->isBuilt(); }

// p.y carries world z. The tests are strict: with a half extent of 2 and widen 0.5, an offset of
// 2.4 is inside and 2.5 is not.
bool Layout_Navigation::InsideObstacle(const Layout_Obstacle& o, eng::Vec2 p, float widen) {
    eng::Vec2 d{p.x - o.center.x, p.y - o.center.z};
    if (o.shape == Obstacle_Shape::Circle) return d.Length() < o.radius + widen;
    return std::fabs(d.x) < o.halfExtents.x + widen && std::fabs(d.y) < o.halfExtents.y + widen;
}

bool Layout_Navigation::IsOnGround(eng::Vec3 p) const {
    return eng::Vec2(p.x, p.z).Length() <= layout_.ground.radius;
}

bool Layout_Navigation::IsInObstacle(eng::Vec3 p) const {
    for (const auto& o : layout_.obstacles)
        if (InsideObstacle(o, {p.x, p.z}, 0)) return true;
    return false;
}

bool Layout_Navigation::IsKingOnMesh() const { return mesh_->IsOnMesh(layout_.king); }

bool Layout_Navigation::IsReachable(eng::Vec3 p, float workRange) const {
    // A node inside the mesh's margin is worked from the nearest walkable point.
    eng::NavHit near;
    if (!mesh_->SamplePosition(p, workRange, near)) return false;
    eng::NavPath path;
    if (mesh_->CalculatePath(layout_.king, near.position, path) == eng::NavPathStatus::Invalid) return false;
    const eng::Vec3 end = path.corners().back();
    // Measured from p itself, not from the snapped point, so snapping and a path that stops short
    // share one workRange. Height is ignored.
    return eng::Vec2(end.x - p.x, end.z - p.z).Length() <= workRange;
}

// Uses up distance leg by leg. With legs of 3 and 4 and a distance of 5, the first leaves 2 and
// the second is cut at 2/4, halfway.
eng::Vec3 Layout_Navigation::WalkFromKing(eng::Vec3 target, float distance) const {
    eng::NavPath path;
    if (mesh_->CalculatePath(layout_.king, target, path) == eng::NavPathStatus::Invalid) return layout_.king;
    eng::Vec3 at = layout_.king;
    for (const eng::Vec3& corner : path.corners()) {
        const float leg = eng::Vec3::Distance(at, corner);
        // A zero leg gets here when distance is 0 or less; the check avoids dividing by it.
        if (leg >= distance) return leg > 0 ? eng::Vec3::Lerp(at, corner, distance / leg) : at;
        distance -= leg;
        at = corner;
    }
    return at;
}

}  // namespace game
