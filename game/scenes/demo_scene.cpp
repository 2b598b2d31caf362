/*
 * Builds a small scene in which a woodcutter walks between two goals while a wall keeps rising
 * across his way, beside a King who can be tapped. Fixed rocks go into the navigation mesh when it
 * is built, whereas the wall is an obstacle switched on and off at run time. The walker's trip
 * event drives the wall, and the interface is given the King's tap target and the walker.
 */
#include "game/scenes/demo_scene.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_effect.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/entity.h"
#include "game/scenes/demo_hud.h"
#include "game/scenes/demo_tap_target.h"
#include "game/scenes/demo_walker.h"

namespace game {
namespace {

constexpr float kGroundTile = 1.28f;  // ground sprites are 128 px at 100 px per unit
const eng::Rect kWalkable{-3.2f, -5.0f, 6.4f, 9.0f};
// At speed 1.6 the walker covers at most 2.4 units in this time. Starting from z -4.2 he is no
// further than -1.8, and coming back from 3.3 no lower than 0.9, so the wall near z -0.4 rises
// ahead of him both ways.
constexpr float kWallDelay = 1.5f;  // seconds into each trip before the wall goes up

eng::Entity& SpriteEntity(eng::World& world, const char* name, const char* sprite, eng::Vec3 at,
                          const char* layer = "Default") {
    eng::Entity& e = world.CreateEntity(name);
    e.transform().SetPosition(at);
    // The sprite is looked up by name right here, so the atlas must be loaded before the first
    // call.
    auto& r = e.AddComponent<eng::SpriteRenderer>(world.Service<eng::SpriteLibrary>().Find(sprite));
    r.sortingLayerName = layer;
    return e;
}

void AddCamera(eng::World& world) {
    eng::Entity& camera = world.CreateEntity("Main Camera");
    camera.SetTag(eng::Camera::kMainTag);
    camera.transform().SetPosition({0, 20, -0.5f});
    auto& cam = camera.AddComponent<eng::Camera>();
    cam.orthographicSize = 6;
    cam.backgroundColor = {0.18f, 0.38f, 0.52f, 1};
}

void AddGround(eng::World& world) {
    // Makes 11 rows of 7 tiles: x starts at -3.84 and the last column at 3.84, since 5.12 is past
    // the limit. Only x is moved by half a tile.
    for (float z = -7.0f; z < 6.5f; z += kGroundTile)
        for (float x = -3.84f; x < 4.5f; x += kGroundTile)
            SpriteEntity(world, "Ground", "ground_w1", {x + kGroundTile / 2, 0, z}, "Ground");
    const eng::Vec3 trees[] = {{-2.9f, 0, 4.3f}, {2.8f, 0, 4.6f}, {-3.0f, 0, -5.6f}, {3.0f, 0, -5.2f}};
    for (eng::Vec3 at : trees) SpriteEntity(world, "Tree", "tree_large_full", at);
}

// Rocks that stand for good: carved into the mesh when it is built.
void AddRocks(eng::World& world, eng::NavGround& ground) {
    const eng::Vec3 rocks[] = {{-2.0f, 0, 1.6f}, {2.1f, 0, -2.6f}};
    for (eng::Vec3 at : rocks) {
        SpriteEntity(world, "Rock", "rock_large_full", at);
        eng::NavShape shape;
        // The blocked area is shifted 0.3 up from the sprite's position. For the rock at z 1.6 it
        // is centred on 1.9 and, being 0.7 deep, runs from 1.55 to 2.25.
        shape.center = {at.x, 0, at.z + 0.3f};
        shape.size = {1.1f, 1, 0.7f};
        ground.staticShapes.push_back(shape);
    }
}

// A row of stones across the unit's way that goes up while it walks.
eng::Entity& AddWall(eng::World& world) {
    eng::Entity& wall = world.CreateEntity("Wall");
    wall.transform().SetPosition({0, 0, -0.4f});
    for (float x : {-1.0f, 0.0f, 1.0f}) {
        eng::Entity& stone = SpriteEntity(world, "Stone", "rock_small_full", {x, 0, -0.4f});
        // The stones hang under the wall that also carries the obstacle, so one SetActive on the
        // wall switches the picture and the blocking together.
        stone.transform().SetParent(&wall.transform());
    }
    wall.AddComponent<eng::NavObstacle>(eng::NavShapeKind::Box, eng::Vec3{3.0f, 1, 0.6f}, eng::Vec3{0, 0, 0.3f});
    return wall;
}

DemoWalker& AddWalker(eng::World& world, eng::Entity& wall) {
    eng::Entity& unit = SpriteEntity(world, "Walker", "worker_woodcutter", {0, 0, -4.2f});
    auto& agent = unit.AddComponent<eng::NavAgent>();
    agent.SetSpeed(1.6f);
    auto& walker = unit.AddComponent<DemoWalker>();
    walker.goals = {{0.3f, 0, 3.3f}, {-0.3f, 0, -4.2f}};
    eng::Ref<eng::Entity> wallRef(wall);
    // Each trip begins with the way open, and the wall returns after kWallDelay. Both lambdas hold
    // a Ref, so a wall that no longer exists is skipped.
    walker.onTripStarted.Add([&walker, wallRef](std::size_t) {
        if (!wallRef) return;
        wallRef->SetActive(false);
        walker.CallLater("wall", kWallDelay, [wallRef] {
            if (wallRef) wallRef->SetActive(true);
        });
    });
    return walker;
}

DemoTapTarget& AddKing(eng::World& world) {
    eng::Entity& king = SpriteEntity(world, "King", "king", {-1.9f, 0, -3.4f});
    auto& box = king.AddComponent<eng::BoxCollider>();
    box.SetSize({1.1f, 1, 1.5f});
    // Moves the tap box up over the figure: 1.5 deep around 0.7, it reaches from 0.05 below the
    // King's position to 1.45 above it.
    box.SetCenter({0, 0, 0.7f});
    auto& target = king.AddComponent<DemoTapTarget>();
    auto& sound = king.AddComponent<eng::AudioSource>();
    sound.SetClip(world.Service<eng::Audio>().LoadClip("tap"));
    sound.SetMixerGroup(eng::Audio::kSfxGroup);
    eng::Entity& puff = world.CreateEntity("Puff", &king.transform());
    auto& fx = puff.AddComponent<eng::ParticleEffect>();
    fx.color = {1.0f, 0.86f, 0.35f, 1};
    fx.duration = 0.6f;
    fx.quadCount = 8;
    fx.startSize = 0.22f;
    fx.spread = 1.0f;
    return target;
}

}  // namespace

void RegisterDemoScene(eng::World& world) {
    world.scenes().Register(kDemoSceneIndex, kDemoSceneName, BuildDemoScene);
}

void BuildDemoScene(eng::World& world) {
    world.Service<eng::SpriteLibrary>().LoadAtlas(eng::SpriteLibrary::DefaultAtlasPath());
    // Ground is listed before Default so that the tiles are drawn beneath the figures.
    world.Service<eng::RenderService>().SetSortingLayers({"Ground", "Default"});
    AddCamera(world);
    AddGround(world);
    eng::NavGround ground = eng::NavGround::FromRect(kWalkable);
    AddRocks(world, ground);
    // Must follow AddRocks, which only adds shapes to ground; a rock added after the build would
    // be drawn but not block the way.
    world.Service<eng::NavMesh>().Build(ground);
    eng::Entity& wall = AddWall(world);
    DemoWalker& walker = AddWalker(world, wall);
    AddDemoInterface(world, AddKing(world), walker);
}

}  // namespace game
