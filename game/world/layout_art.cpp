#include "game/world/layout_art.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "game/unit_framework/idle_position_color_changer.h"

namespace game {
namespace {

// Back to front within the ground layer.
enum Art_Order { kTileOrder = 0, kObstacleOrder = 1, kPlaceOrder = 2 };

eng::SpriteRenderer& Picture(eng::World& world, eng::Entity& parent, const std::string& name, eng::SpritePtr sprite,
                             eng::Vec3 at, int order) {
    eng::Entity& e = world.CreateEntity(name, &parent.transform());
    e.transform().SetPosition({at.x, 0, at.z});
    auto& r = e.AddComponent<eng::SpriteRenderer>(std::move(sprite));
    r.sortingLayerName = kGroundSortingLayer;
    r.sortingOrder = order;
    return r;
}

// The map's ground takes the world's ground colour, when the design gives one.
eng::SpriteRenderer& Tinted(eng::SpriteRenderer& r) {
    auto& tint = r.entity().AddComponent<Idle_Position_Color_Changer>();
    tint.spriteRenderer = &r;
    tint.idlePositionType = Idle_Position_Color_Changer::IdlePositionType::baseMapGround;
    return r;
}

// The tile and its variants "_v1", "_v2"... as far as the atlas has them.
std::vector<eng::SpritePtr> GroundVariants(const eng::SpriteLibrary& library, const std::string& tile) {
    std::vector<eng::SpritePtr> out;
    if (eng::SpritePtr base = library.Find(tile)) out.push_back(std::move(base));
    for (int v = 1; !out.empty() && library.Contains(tile + "_v" + std::to_string(v)); ++v)
        out.push_back(library.Find(tile + "_v" + std::to_string(v)));
    return out;
}

// The same cell always gets the same variant, so a map looks the same at every start.
std::size_t VariantOf(int ix, int iz, std::size_t count) {
    std::uint32_t h = static_cast<std::uint32_t>(ix) * 73856093u ^ static_cast<std::uint32_t>(iz) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h % count;
}

// Tiles over the whole square around the disc: the camera may show the square's corners, which
// lie under the fog like the rest of the unrevealed map.
void AddGround(eng::World& world, eng::Entity& parent, const World_Layout& layout,
               const std::vector<eng::SpritePtr>& tiles) {
    const float size = tiles.front()->worldSize().x * kGroundTileScale;
    const int cells = static_cast<int>(std::ceil(layout.ground.radius / size));
    for (int iz = -cells; iz < cells; ++iz)
        for (int ix = -cells; ix < cells; ++ix) {
            const eng::SpritePtr& tile = tiles[VariantOf(ix, iz, tiles.size())];
            const eng::Vec3 at{(ix + 0.5f) * size, 0, (iz + 0.5f) * size};
            eng::SpriteRenderer& r = Tinted(Picture(world, parent, "Ground", tile, at, kTileOrder));
            r.transform().SetLocalScale({kGroundTileScale, kGroundTileScale, 1});
        }
}

// Stretched over the obstacle's footprint, the pivot kept where the sprite wants it.
void AddObstacle(eng::World& world, eng::Entity& parent, const Layout_Obstacle& o, const eng::SpritePtr& sprite) {
    const eng::Vec2 half = o.shape == Obstacle_Shape::Circle ? eng::Vec2{o.radius, o.radius} : o.halfExtents;
    const eng::Vec2 size = sprite->worldSize();
    const eng::Vec3 at{o.center.x, 0, o.center.z - half.y + sprite->pivot.y * 2 * half.y};
    eng::SpriteRenderer& r = Picture(world, parent, o.name, sprite, at, kObstacleOrder);
    r.transform().SetLocalScale({2 * half.x / size.x, 2 * half.y / size.y, 1});
}

}  // namespace

const char* SpecialPlaceSprite(Special_Place_Kind kind) {
    switch (kind) {
        case Special_Place_Kind::Dungeon: return "dungeon";
        case Special_Place_Kind::TreasureHole: return "treasure_hole";
        case Special_Place_Kind::MuseumRuin: return "museum_ruin";
        case Special_Place_Kind::Portal: return "portal_ruin";
    }
    return "treasure_hole";
}

void BuildLayoutArt(eng::World& world, eng::Entity& root, const World_Layout& layout) {
    const auto& library = world.Service<eng::SpriteLibrary>();
    if (library.size() == 0) return;
    eng::Entity& art = world.CreateEntity("Layout_Art", &root.transform());
    // Thousands of tiles, and only a world that draws shows them (the window and the tests that
    // read pictures ask to draw before the scene is built).
    if (world.drawing() && layout.ground.radius > 0) {
        if (const auto tiles = GroundVariants(library, layout.ground.tile); !tiles.empty())
            AddGround(world, art, layout, tiles);
    }
    const eng::SpritePtr water = library.Find("water"), cliff = library.Find("cliff");
    for (const Layout_Obstacle& o : layout.obstacles)
        if (const eng::SpritePtr& s = o.shape == Obstacle_Shape::Circle ? water : cliff) AddObstacle(world, art, o, s);
    if (eng::SpritePtr king = library.Find("king")) Picture(world, art, "King", king, layout.king, kPlaceOrder);
    for (const Layout_Landmark& l : layout.landmarks)
        if (eng::SpritePtr s = library.Find(l.sprite)) Picture(world, art, l.name, s, l.position, kPlaceOrder);
    for (const Layout_Special_Place& p : layout.specialPlaces)
        if (eng::SpritePtr s = library.Find(SpecialPlaceSprite(p.kind))) Picture(world, art, p.name, s, p.position, kPlaceOrder);
}

}  // namespace game
