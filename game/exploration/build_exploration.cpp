#include "game/exploration/build_exploration.h"

#include <string>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "game/exploration/treasure_hole.h"
#include "game/foundation/tags.h"
#include "game/presentation/tap_parent_object.h"
#include "game/world/node_templates.h"
#include "game/world/object_resources.h"
#include "game/world/object_resources_data_library.h"
#include "game/world/special_place.h"

namespace game {
namespace {

constexpr float kTapRadius = 1.2f;
constexpr float kStandDistance = 1.0f;
constexpr float kSearchIconHeight = 1.8f;
constexpr const char* kLayoutArt = "Layout_Art/";

eng::SpritePtr Art(eng::World& w, const char* name) {
    auto& library = w.Service<eng::SpriteLibrary>();
    return library.Contains(name) ? library.Find(name) : nullptr;
}

eng::Entity& BuildTreasureHole(eng::World& w) {
    eng::Entity& e = w.CreateEntity(kTreasureHoleTemplate);
    auto& node = e.AddComponent<Object_Resources>();
    node.worker_Group_Type = Worker_Group_Type::Explorer;
    e.AddComponent<Special_Place>().kind = Special_Place_Kind::TreasureHole;
    const eng::Vec3 sides[] = {{kStandDistance, 0, 0}, {-kStandDistance, 0, 0}, {0, 0, kStandDistance}, {0, 0, -kStandDistance}};
    AddStandSlots(w, node, sides);

    eng::Entity& tap = w.CreateEntity("Tap", &e.transform());
    tap.SetTag(Tags::TreasureHole);
    auto& reach = tap.AddComponent<eng::SphereCollider>();
    reach.SetTrigger(true);
    reach.SetRadius(kTapRadius);
    tap.AddComponent<Tap_Parent_Object>().objParent = &e;

    auto& hole = e.AddComponent<Treasure_Hole>();
    eng::Entity& icon = w.CreateEntity("Search Icon", &e.transform());
    icon.transform().SetLocalPosition({0, kSearchIconHeight, 0});
    auto& picture = icon.AddComponent<eng::SpriteRenderer>(Art(w, "request_explore"));
    picture.sortingLayerName = kNodeSortingLayer;
    picture.sortingOrder = 2;
    hole.objSearchIconHover = &icon;
    return e;
}

// The node draws through the layout art's picture of the place, which shows the open hole once dug.
void DressFromLayoutArt(eng::World& w, eng::Entity& root, Object_Resources& node, const Layout_Special_Place& place) {
    eng::Transform* art = root.transform().Find(std::string(kLayoutArt) + place.name);
    auto* picture = art ? art->entity().GetComponent<eng::SpriteRenderer>() : nullptr;
    if (!picture) return;
    node.spriteRenderer = picture;
    node.m_Sprites({Art(w, "treasure_hole"), Art(w, "treasure_hole_dug")});
}

}  // namespace

void BuildExploration(eng::World& world) {
    world.RegisterTemplate(kTreasureHoleTemplate, [](eng::World& w) -> eng::Entity& { return BuildTreasureHole(w); });
}

void BuildSpecialPlacesOfLayout(eng::World& world, eng::Entity& root, const World_Layout& layout) {
    if (!world.HasTemplate(kTreasureHoleTemplate)) return;
    eng::Entity& folder = world.CreateEntity("Special_Places", &root.transform());
    auto& library = world.Service<Object_Resources_Data_Library>();
    for (const Layout_Special_Place& place : layout.specialPlaces) {
        if (place.kind != Special_Place_Kind::TreasureHole) continue;
        eng::Entity* e = world.Instantiate(kTreasureHoleTemplate, &folder.transform());
        auto* node = e ? e->GetComponent<Object_Resources>() : nullptr;
        if (!node) continue;
        e->transform().SetPosition(place.position);
        node->m_ObjectResourcesData(library.Find(place.nodeTemplate));
        if (!node->m_ObjectResourcesData()) eng::Log::Error("Treasure_Hole >> no node data '" + place.nodeTemplate + "'");
        DressFromLayoutArt(world, root, *node, place);
        if (node->m_UID() != place.uid)
            eng::Log::Error("Treasure_Hole >> " + place.name + " >> key " + node->m_UID() + " is not the layout's " + place.uid);
    }
}

}  // namespace game
