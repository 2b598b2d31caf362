/*
 * Puts the demo world together in code, and the order of the calls in BuildDemoScene matters. The
 * atlas is loaded before sprites are looked up, the rocks join the ground before the mesh is
 * built, and the crowd is placed by sampling that finished mesh. The wall exists before the
 * walkers that refer to it, and the interface creates the tap surface that the camera's panning
 * then looks for. Once running, the first walker's trips switch the wall, and the rest of the
 * crowd only reacts to it.
 */
#include "app/demo/demo_scene.h"

#include <cmath>
#include <random>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/input/touch_camera.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_effect.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/entity.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_surface.h"
#include "app/demo/demo_hud.h"
#include "app/demo/demo_tap_target.h"
#include "app/demo/demo_walker.h"

namespace demo {
namespace {

constexpr float kGroundTile = 1.28f;  // ground sprites are 128 px at 100 px per unit
// A ground rect holds z in its y: this one spans x -3.2 to 3.2 and z -5 to 4.
const eng::Rect kWalkable{-3.2f, -5.0f, 6.4f, 9.0f};
constexpr float kWallDelay = 1.5f;  // seconds into each trip before the wall goes up
const eng::Rect kFogArea{-4.0f, 1.2f, 8.0f, 6.0f};  // x-z area the fog hangs over
constexpr float kFogPixelsPerUnit = 16;
constexpr float kRevealDiameter = 3.0f;  // world units cleared round the walker

// The sprite is looked up by name, so the atlas must be loaded first. The layer is one of the
// names given to SetSortingLayers.
eng::Entity& SpriteEntity(eng::World& world, const char* name, const char* sprite, eng::Vec3 at,
                          const char* layer = "Default") {
    eng::Entity& e = world.CreateEntity(name);
    e.transform().SetPosition(at);
    auto& r = e.AddComponent<eng::SpriteRenderer>(world.Service<eng::SpriteLibrary>().Find(sprite));
    r.sortingLayerName = layer;
    return e;
}

eng::Entity& AddCamera(eng::World& world) {
    eng::Entity& camera = world.CreateEntity("Main Camera");
    camera.SetTag(eng::Camera::kMainTag);
    camera.transform().SetPosition({0, 20, -0.5f});
    auto& cam = camera.AddComponent<eng::Camera>();
    cam.orthographicSize = 6;
    cam.backgroundColor = {0.18f, 0.38f, 0.52f, 1};
    auto& touch = camera.AddComponent<eng::TouchCamera>();
    touch.bounds = eng::Rect{-2.0f, -3.0f, 4.0f, 5.0f};
    // The view starts at size 6, midway between the zoom limits.
    touch.zoomMin = 3;
    touch.zoomMax = 9;
    return camera;
}

// The map moves only under presses that reached it, not under the button.
void PanWithMapPresses(eng::World& world, eng::Entity& camera) {
    // Finds the surface that AddDemoInterface creates, so it has to run after it; with no surface
    // the camera keeps its own way of counting fingers.
    auto* surface = world.FindFirst<eng::UISurface>();
    if (!surface) return;
    eng::Ref<eng::Entity> map(surface->entity());
    // Counts one finger while pointer 0 holds a press that began on the tap surface, and none
    // otherwise.
    camera.GetComponent<eng::TouchCamera>()->countFingers = [&world, map] {
        return map && world.Service<eng::EventSystem>().pressedEntity(0) == map.get();
    };
}

// A soft grey cloud, opaque but for its lower edge, which thins out over the map.
eng::SpritePtr FogSprite() {
    // 8 by 6 units at 16 pixels each make a texture of 128 by 96. The sprite gets the same scale,
    // so it covers kFogArea exactly.
    const int w = static_cast<int>(kFogArea.width * kFogPixelsPerUnit), h = static_cast<int>(kFogArea.height * kFogPixelsPerUnit);
    auto tex = std::make_shared<eng::Texture>(w, h, eng::PixelFormat::RGBA8, "demo_fog");
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The two waves add at most 0.25 each way, so swirl stays within 0 to 1, grey within
            // 0.78 to 0.92 and blue below 1 without clamping.
            float swirl = 0.5f + 0.25f * std::sin(x * 0.21f + y * 0.07f) + 0.25f * std::sin(y * 0.17f - x * 0.05f);
            // Fades the last rows: with h = 96 the ramp is 14.4 rows long, so row 95 is clear, row
            // 88 about half and row 80 already full.
            float edge = eng::Clamp01((h - 1 - y) / (h * 0.15f));
            float grey = 0.78f + 0.14f * swirl;
            tex->SetPixel(x, y, {grey, grey, grey + 0.04f, 0.93f * edge});
        }
    return eng::Sprite::FromTexture(tex, {0.5f, 0.5f}, kFogPixelsPerUnit, "demo_fog");
}

// A round mask with a soft rim. For 3 units d is 48 and r is 24: alpha is full up to 20 pixels
// from the middle and falls to 0 at 24. The added 0.5 measures from pixel centres, which keeps the
// disc symmetric.
eng::SpritePtr RevealSprite() {
    const int d = static_cast<int>(kRevealDiameter * kFogPixelsPerUnit);
    auto tex = std::make_shared<eng::Texture>(d, d, eng::PixelFormat::Alpha8, "demo_reveal");
    const float r = d / 2.0f;
    for (int y = 0; y < d; ++y)
        for (int x = 0; x < d; ++x) tex->SetPixel(x, y, {1, 1, 1, eng::Clamp01((r - std::hypot(x + 0.5f - r, y + 0.5f - r)) / 4)});
    return eng::Sprite::FromTexture(tex, {0.5f, 0.5f}, kFogPixelsPerUnit, "demo_reveal");
}

void AddFog(eng::World& world) {
    eng::Entity& fog = world.CreateEntity("Fog");
    // The rect's centre is (0, 4.2), and its y goes into the world's z.
    fog.transform().SetPosition({kFogArea.center().x, 0, kFogArea.center().y});
    auto& r = fog.AddComponent<eng::SpriteRenderer>(FogSprite());
    r.sortingLayerName = "Fog";
    // Leaves the fog undrawn where a sprite mask covers it, which is how AddReveal opens a hole.
    r.maskInteraction = eng::SpriteMaskInteraction::VisibleOutsideMask;
}

// The walker clears the fog round itself as it goes.
void AddReveal(eng::World& world, eng::Entity& walker) {
    // As a child of the walker the mask moves with it and needs no update of its own.
    eng::Entity& reveal = world.CreateEntity("Reveal", &walker.transform());
    auto& mask = reveal.AddComponent<eng::SpriteMask>();
    mask.sprite = RevealSprite();
    // Keeps the mask to the fog's layer; the name must match the one AddFog sets.
    mask.sortingLayers = {"Fog"};
}

void AddGround(eng::World& world) {
    // Lays 11 rows of 7 tiles. Both limits fall well between two steps (x 3.84 and 5.12 around
    // 4.5), so rounding in the float sums cannot add or drop a row or column.
    for (float z = -7.0f; z < 6.5f; z += kGroundTile)
        for (float x = -3.84f; x < 4.5f; x += kGroundTile)
            SpriteEntity(world, "Ground", "ground_w1", {x + kGroundTile / 2, 0, z}, "Ground");
    // These stand outside kWalkable, before z -5 or beyond z 4, so they need no shape in the mesh.
    const eng::Vec3 trees[] = {{-2.9f, 0, 4.3f}, {2.8f, 0, 4.6f}, {-3.0f, 0, -5.6f}, {3.0f, 0, -5.2f}};
    for (eng::Vec3 at : trees) SpriteEntity(world, "Tree", "tree_large_full", at);
}

// Rocks that stand for good: carved into the mesh when it is built.
void AddRocks(eng::World& world, eng::NavGround& ground) {
    const eng::Vec3 rocks[] = {{-2.0f, 0, 1.6f}, {2.1f, 0, -2.6f}};
    for (eng::Vec3 at : rocks) {
        SpriteEntity(world, "Rock", "rock_large_full", at);
        eng::NavShape shape;
        // The footprint lies 0.3 further along z than the sprite's position, as the wall's does.
        shape.center = {at.x, 0, at.z + 0.3f};
        shape.size = {1.1f, 1, 0.7f};
        // Counts only if added before NavMesh::Build reads the ground.
        ground.staticShapes.push_back(shape);
    }
}

// A row of stones across the unit's way that goes up while it walks.
eng::Entity& AddWall(eng::World& world) {
    eng::Entity& wall = world.CreateEntity("Wall");
    wall.transform().SetPosition({0, 0, -0.4f});
    for (float x : {-1.0f, 0.0f, 1.0f}) {
        eng::Entity& stone = SpriteEntity(world, "Stone", "rock_small_full", {x, 0, -0.4f});
        stone.transform().SetParent(&wall.transform());
    }
    // The obstacle sits on the parent of the stones, so that one SetActive on the wall switches
    // the sight and the blocking together. Its box is centred at z -0.1, the wall's -0.4 plus 0.3.
    wall.AddComponent<eng::NavObstacle>(eng::NavShapeKind::Box, eng::Vec3{3.0f, 1, 0.6f}, eng::Vec3{0, 0, 0.3f});
    return wall;
}

// The unit stands at start, so goals lists the far end first: index 0 is the way out, index 1 the
// way back. The wall must already have its NavObstacle.
DemoWalker& Walker(eng::World& world, eng::Vec3 start, eng::Vec3 goal, eng::Entity& wall) {
    eng::Entity& unit = SpriteEntity(world, "Walker", "worker_woodcutter", start);
    auto& agent = unit.AddComponent<eng::NavAgent>();
    // DemoWalker moves the unit by its own speed field, also 1.6 by default; a change here does
    // not reach it.
    agent.SetSpeed(1.6f);
    auto& walker = unit.AddComponent<DemoWalker>();
    walker.goals = {goal, start};
    walker.wall = wall.GetComponent<eng::NavObstacle>();
    return walker;
}

DemoWalker& AddWalker(eng::World& world, eng::Entity& wall) {
    DemoWalker& walker = Walker(world, {0, 0, -4.2f}, {0.3f, 0, 3.3f}, wall);
    // Comes home to a point 0.3 to the side of where it first set out.
    walker.goals.back() = {-0.3f, 0, -4.2f};
    AddReveal(world, walker.entity());
    eng::Ref<eng::Entity> wallRef(wall);
    // StartTrip raises this before it plans, so the wall is switched off first. It returns 1.5
    // seconds later, when the unit has walked about 2.4 units: from z -4.2 to about -1.8, still
    // short of the wall. The walker can be captured by reference because the event is its own
    // member and goes with it.
    walker.onTripStarted.Add([&walker, wallRef](std::size_t) {
        if (!wallRef) return;
        wallRef->SetActive(false);
        walker.CallLater("wall", kWallDelay, [wallRef] {
            if (wallRef) wallRef->SetActive(true);
        });
    });
    return walker;
}

// More units for the benchmarks: each walks to and fro between a point of the near band and
// one of the far band, across the wall's line, so that the wall's switching reaches them.
void AddCrowd(eng::World& world, eng::Entity& wall, int count) {
    // A fixed seed gives a build the same crowd on each run, so benchmark runs can be compared.
    std::mt19937 rng(17);
    std::uniform_real_distribution<float> x(kWalkable.x + 0.4f, kWalkable.xMax() - 0.4f), near(-4.6f, -3.6f),
        far(2.6f, 3.6f);
    const eng::NavMesh& mesh = world.Service<eng::NavMesh>();
    // Only a pair with both ends within 0.3 of the mesh counts; otherwise both are drawn again.
    // This relies on the mesh reaching both bands. A count of 0 places nobody.
    for (int placed = 0; placed < count;) {
        eng::NavHit a, b;
        if (!mesh.SamplePosition({x(rng), 0, near(rng)}, 0.3f, a) || !mesh.SamplePosition({x(rng), 0, far(rng)}, 0.3f, b))
            continue;
        Walker(world, a.position, b.position, wall);
        ++placed;
    }
}

DemoTapTarget& AddKing(eng::World& world) {
    eng::Entity& king = SpriteEntity(world, "King", "king", {-1.9f, 0, -3.4f});
    auto& box = king.AddComponent<eng::BoxCollider>();
    box.SetSize({1.1f, 1, 1.5f});
    box.SetCenter({0, 0, 0.7f});
    auto& target = king.AddComponent<DemoTapTarget>();
    // React() looks for the sound on the king itself and for the puff among its children, so the
    // two belong on these entities.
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
    // The wrapper is needed because BuildDemoScene takes a second parameter; a scene loaded this
    // way gets the default options, with a single walker.
    world.scenes().Register(kDemoSceneIndex, kDemoSceneName, [](eng::World& w) { BuildDemoScene(w); });
}

void BuildDemoScene(eng::World& world, const DemoOptions& options) {
    world.Service<eng::SpriteLibrary>().LoadAtlas(eng::SpriteLibrary::DefaultAtlasPath());
    // Listed from back to front, so the fog covers the units and the units cover the ground.
    world.Service<eng::RenderService>().SetSortingLayers({"Ground", "Default", "Fog"});
    eng::Entity& camera = AddCamera(world);
    AddGround(world);
    AddFog(world);
    eng::NavGround ground = eng::NavGround::FromRect(kWalkable);
    AddRocks(world, ground);
    world.Service<eng::NavMesh>().Build(ground);
    eng::Entity& wall = AddWall(world);
    DemoWalker& walker = AddWalker(world, wall);
    // The walker above is already one of the total: 5 walkers make a crowd of 4, and the default 1
    // makes none.
    AddCrowd(world, wall, options.walkers - 1);
    AddDemoInterface(world, AddKing(world), walker);
    PanWithMapPresses(world, camera);
}

}  // namespace demo
