/*
 * Sets up a world's map in two parts: first what does not depend on a layout (sprites, sorting
 * layers, templates and the puff pool), then the navigation mesh, art, fog and copper gate of one
 * layout. The layout's objects hang under the given root, the fog's parts under the fog
 * controller's entity.
 */
#include "game/world/world_map_objects.h"

#include "engine/nav/nav_mesh.h"
#include "engine/render/particle_effect.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_library.h"
#include "game/presentation/pooling_returner.h"
#include "game/world/drop_resources_containers.h"
#include "game/foundation/save_data.h"
#include "game/world/fog_of_war_controller.h"
#include "game/world/fog_of_war_revealer.h"
#include "game/world/fog_of_war_shade.h"
#include "game/world/render_texture_to_texture2d.h"
#include "game/world/fog_of_war_start_area.h"
#include "game/world/layout_art.h"
#include "game/world/layout_navigation.h"
#include "game/world/map_copper_gatherable.h"
#include "game/world/node_templates.h"
#include "game/world/state_change_particle_pooling.h"

namespace game {
namespace {

constexpr float kPuffSeconds = 0.6f;
// The shade reaches this far past the walkable rim, over the ground drawn beyond it.
constexpr float kFogBeyondRim = 8;

void RegisterPuff(eng::World& world) {
    // The lambda captures nothing and works on the world it is handed, so it does not depend on
    // the reference passed to RegisterPuff.
    world.RegisterTemplate(State_Change_Particle_Pooling::kPuffTemplate, [](eng::World& w) -> eng::Entity& {
        eng::Entity& e = w.CreateEntity(State_Change_Particle_Pooling::kPuffTemplate);
        e.ReserveComponents(2);
        auto& effect = e.AddComponent<eng::ParticleEffect>();
        effect.duration = kPuffSeconds;
        effect.sortingLayerName = kNodeSortingLayer;
        effect.sortingOrder = 2;
        // The return timer equals the effect's duration, so a puff is not taken back while its
        // effect still plays.
        e.AddComponent<Pooling_Returner>().returnTimer = kPuffSeconds;
        return e;
    });
}

}  // namespace

void BuildWorldMapObjects(eng::World& world) {
    auto& library = world.Service<eng::SpriteLibrary>();
    // Only an empty library is loaded, so sprites put there beforehand stay.
    if (library.size() == 0) library.LoadAtlas(eng::SpriteLibrary::DefaultAtlasPath());
    auto& render = world.Service<eng::RenderService>();
    // A list of one layer or none counts as not set up; a longer one is kept.
    if (render.sortingLayers().size() <= 1) render.SetSortingLayers({std::begin(kMapSortingLayers), std::end(kMapSortingLayers)});
    RegisterNodeTemplates(world);
    RegisterPuff(world);
    world.CreateEntity("Drop_Resources_Containers").AddComponent<Drop_Resources_Containers>();
    eng::Entity& pool = world.CreateEntity("State_Change_Particle_Pooling");
    auto& puffs = pool.AddComponent<State_Change_Particle_Pooling>();
    // The same name that RegisterPuff registers the template under; the two must stay equal.
    puffs.prefab = State_Change_Particle_Pooling::kPuffTemplate;
    puffs.toParent = &pool;
}

void BuildWorldMapOfLayout(eng::World& world, eng::Entity& root, const World_Layout& layout,
                           const std::string& keepTilesIn, const std::string& shippedTiles) {
    // A layout without ground gets no mesh, while its art and fog are still built.
    if (layout.ground.radius > 0) world.Service<eng::NavMesh>().Build(NavGroundOf(layout), {}, keepTilesIn, shippedTiles);
    BuildLayoutArt(world, root, layout);
    eng::Entity& fog = world.CreateEntity("Fog_Of_War_Controller", &root.transform());
    auto& controller = fog.AddComponent<Fog_Of_War_Controller>();
    eng::Entity& layer = world.CreateEntity("Fog_Of_War_Shade", &fog.transform());
    auto& shade = layer.AddComponent<Fog_Of_War_Shade>();
    // With a ground radius of 100 the shade is set up for 108.
    shade.Setup(layout.ground.radius + kFogBeyondRim, kFogSortingLayer);
    controller.objsFogOfWar = {&layer};
    // The saved masks: what was cleared stays cleared at the next start.
    RenderTextureToTexture2D::PlaceOver(world.CreateEntity("Fog_Mask_Tiles", &fog.transform()), shade);

    eng::Entity& start = world.CreateEntity("Fog_Of_War_Start_Area", &fog.transform());
    start.transform().SetPosition(layout.king);
    auto& revealer = start.AddComponent<Fog_Of_War_Revealer>();
    revealer.uid = Fog_Of_War_Start_Area::kUid;
    auto& area = start.AddComponent<Fog_Of_War_Start_Area>();
    // The area and its revealer must use one radius, so the revealer's is copied from the area's.
    // The circle lies around the King's position, set above.
    area.radius = Save_Data::kNewWorldFarestDistance;
    revealer.revealRadius = area.radius;
    area.revealer = &revealer;

    // Copper opens once the trees, bushes and rocks inside the gate are worked; a layout
    // without a gate never opens it.
    if (layout.copperGate.detectRange > 0) {
        // The gate's entity stands at the centre from the layout, and its detectRange is the one
        // that passed the test above, so it is above 0.
        eng::Entity& gate = world.CreateEntity("Map_Copper_Gatherable", &root.transform());
        gate.transform().SetPosition(layout.copperGate.center);
        gate.AddComponent<Map_Copper_Gatherable>().detectRange = layout.copperGate.detectRange;
    }
}

}  // namespace game
