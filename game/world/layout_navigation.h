#pragma once
// A layout's walkable ground as the game walks it: the navigation mesh of the ground disc with
// the static obstacles carved out, and the places a worker can get to from the King.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/nav/nav_shape.h"
#include "game/world/world_layout.h"

namespace eng {
class NavMesh;
class World;
}  // namespace eng

namespace game {

// The ground disc as the polygon the game's mesh is built from, with the obstacles as static
// shapes; the play scene and the layout check both build from it.
eng::NavGround NavGroundOf(const World_Layout& layout);
// The tiles of that ground as a fresh build makes them, with the meshes its nodes carve as the
// zones open one by one made ahead, in the form the game reads them shipped beside a layout (see
// eng::NavMesh::Build); empty when the ground makes no mesh.
std::vector<unsigned char> ShippedNavTilesOf(const World_Layout& layout);
// Where the tiles of the layout file ".../worldN.json" are shipped: ".../worldN.navtiles".
std::string ShippedNavTilesPath(const std::string& layoutPath);

class Layout_Navigation {
public:
    // A worker works a node from its stand slots around it: the path may end this far short.
    static constexpr float kWorkRange = 1.5f;

    explicit Layout_Navigation(const World_Layout& layout);
    ~Layout_Navigation();

    bool isBuilt() const;
    bool IsKingOnMesh() const;
    bool IsOnGround(eng::Vec3 p) const;    // inside the walkable disc
    bool IsInObstacle(eng::Vec3 p) const;  // inside a static obstacle
    // A path from the King is found that is complete or ends within workRange of p.
    bool IsReachable(eng::Vec3 p, float workRange = kWorkRange) const;
    // Where a worker that walks `distance` along its path from the King toward target stands (the
    // path's end when that comes first); the King's place when no path is found.
    eng::Vec3 WalkFromKing(eng::Vec3 target, float distance) const;

    // Inside the obstacle's footprint grown by widen, on the ground plane (x, z).
    static bool InsideObstacle(const Layout_Obstacle& o, eng::Vec2 p, float widen);

private:
    const World_Layout& layout_;
    std::unique_ptr<eng::World> world_;  // the mesh is a world service
    eng::NavMesh* mesh_ = nullptr;
};

}  // namespace game
