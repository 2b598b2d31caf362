#include "game/scenes/world_template.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/input/touch_camera.h"
#include "engine/physics/physics.h"
#include "game/exploration/build_exploration.h"
#include "game/presentation/camera_follow_target.h"
#include "game/presentation/camera_lerp_to_target.h"
#include "game/units/build_units.h"
#include "game/world/layout_navigation.h"
#include "game/world/map_marker.h"
#include "game/world/site_objects.h"
#include "game/world/world_controller.h"
#include "game/world/world_layout.h"
#include "game/world/world_map_objects.h"
#include "game/world/zone.h"

namespace game {

eng::Entity& BuildWorldObject(eng::World& world, const World_Layout& layout, const std::string& name,
                              const std::string& keepTilesIn, const std::string& shippedTiles) {
    // Zones spawn outward over the ground: a grid sized by the first ones would be laid out again
    // as each came.
    if (const float r = layout.ground.radius; r > 0) world.Service<eng::Physics>().ExpectArea({{-r, 0, -r}, {r, 0, r}});
    eng::Entity& root = world.CreateEntity(name);
    eng::Entity& map = world.CreateEntity("Map", &root.transform());
    std::vector<eng::Ref<Zone>> zones;
    // The zones below the saved last open one turn all their markers into nodes as the world
    // comes up: those markers need no entity.
    const int awaited = World_Controller::LastEnabledZone(Scriptable_Object_Holder::Get());
    for (const Layout_Zone& z : layout.zones) {
        eng::Entity& folder = world.CreateEntity(z.name, &map.transform());
        Zone& zone = folder.AddComponent<Zone>();
        zones.emplace_back(&zone);
        if (static_cast<int>(zones.size()) <= awaited) {
            zone.markers = z.markers;
            continue;
        }
        for (const Layout_Marker& m : z.markers) {
            eng::Entity& e = world.CreateEntity(m.uid, &folder.transform());
            e.transform().SetPosition(m.position);
            e.AddComponent<Map_Marker>().marker = m;
        }
    }
    // Made after the markers, which it counts.
    World_Controller& controller =
        world.CreateEntity("World_Controller", &root.transform()).AddComponent<World_Controller>();
    const std::vector<Object_Resources*> sites = BuildSitesOfLayout(world, root, layout, zones);
    controller.zones = std::move(zones);
    BuildWorldMapOfLayout(world, root, layout, keepTilesIn, shippedTiles);
    BuildSpecialPlacesOfLayout(world, root, layout);
    BuildUnitsOfLayout(world, root, layout, sites);
    if (Camera_Lerp_To_Target* camera = Camera_Lerp_To_Target::Of(world))
        camera->ForceSetPositionTo(layout.king);
    // Framed so that the King's groups and their bubbles stand clear of the HUD.
    if (Camera_Follow_Target* follow = Camera_Follow_Target::Of(world)) follow->ShowHome();
    // The player pans over the map and no farther: the view keeps to the square around the
    // walkable ground at every zoom.
    if (eng::TouchCamera* touch = eng::TouchCamera::Instance(); touch && layout.ground.radius > 0) {
        const float r = layout.ground.radius;
        touch->viewBounds = eng::Rect{-r, -r, 2 * r, 2 * r};
    }
    return root;
}

namespace {

// The layout as the content check read it, once: the others it read then go too.
World_Layout_Result TakeOrLoad(Read_World_Layouts* read, const std::string& path) {
    if (!read) return LoadWorldLayout(path);
    const auto it = read->find(path);
    const bool found = it != read->end();
    World_Layout_Result taken;
    if (found) taken.layout = std::move(it->second);
    read->clear();
    return found ? taken : LoadWorldLayout(path);
}

}  // namespace

void RegisterWorldTemplates(eng::World& world, const std::string& worldsFolder, std::shared_ptr<Read_World_Layouts> read) {
    for (int index = 0;; ++index) {
        const std::string path = worldsFolder + "/world" + std::to_string(index + 1) + ".json";
        if (!std::filesystem::exists(path)) return;
        const std::string name = "World_" + std::to_string(index);
        world.RegisterTemplate(name, [path, name, index, read](eng::World& w) -> eng::Entity& {
            World_Layout_Result loaded = TakeOrLoad(read.get(), path);
            if (!loaded.ok()) eng::Log::Error("World >> " + path + ": " + loaded.error);
            // A shipped layout never changes: its mesh tiles ship beside it (village --bake-nav-tiles),
            // or, if those do not hold, are built on its first start and kept.
            return BuildWorldObject(w, loaded.layout, name, "nav_tiles_world" + std::to_string(index + 1),
                                    ShippedNavTilesPath(path));
        });
    }
}

}  // namespace game
