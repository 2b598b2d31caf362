#include "game/exploration/build_exploration.h"

#include <span>
#include <string>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "game/exploration/portal.h"
#include "game/exploration/treasure_hole.h"
#include "game/foundation/game_database.h"
#include "game/foundation/save.h"
#include "game/foundation/tags.h"
#include "game/presentation/tap_parent_object.h"
#include "game/world/node_templates.h"
#include "game/world/object_resources.h"
#include "game/world/object_resources_data_library.h"
#include "game/world/special_place.h"
#include "game/world/fog_of_war_object_set_active.h"
#include "game/world/fog_of_war_revealer.h"

namespace game {
namespace {

constexpr float kTapRadius = 1.2f;
constexpr float kStandDistance = 1.0f;
constexpr float kSearchIconHeight = 1.8f;
constexpr const char* kLayoutArt = "Layout_Art/";
constexpr float kPortalTapRadius = 1.6f;
constexpr float kPortalStand = 1.4f;
constexpr float kPortalRevealRadius = 2.5f;
constexpr float kBubbleHeight = 2.6f;

eng::SpritePtr Art(eng::World& w, const char* name) {
    auto& library = w.Service<eng::SpriteLibrary>();
    return library.Contains(name) ? library.Find(name) : nullptr;
}

// An Explorer node of the kind, with its stand slots and a tap collider of that tag naming it.
Object_Resources& SpecialPlaceNode(eng::World& w, eng::Entity& e, Special_Place_Kind kind, std::span<const eng::Vec3> stands,
                                   const char* tapTag, float tapRadius) {
    auto& node = e.AddComponent<Object_Resources>();
    node.worker_Group_Type = Worker_Group_Type::Explorer;
    e.AddComponent<Special_Place>().kind = kind;
    AddStandSlots(w, node, stands);
    eng::Entity& tap = w.CreateEntity("Tap", &e.transform());
    tap.SetTag(tapTag);
    auto& reach = tap.AddComponent<eng::SphereCollider>();
    reach.SetTrigger(true);
    reach.SetRadius(tapRadius);
    tap.AddComponent<Tap_Parent_Object>().objParent = &e;
    return node;
}

eng::Entity& BuildTreasureHole(eng::World& w) {
    eng::Entity& e = w.CreateEntity(kTreasureHoleTemplate);
    const eng::Vec3 sides[] = {{kStandDistance, 0, 0}, {-kStandDistance, 0, 0}, {0, 0, kStandDistance}, {0, 0, -kStandDistance}};
    SpecialPlaceNode(w, e, Special_Place_Kind::TreasureHole, sides, Tags::TreasureHole, kTapRadius);

    auto& hole = e.AddComponent<Treasure_Hole>();
    eng::Entity& icon = w.CreateEntity("Search Icon", &e.transform());
    icon.transform().SetLocalPosition({0, kSearchIconHeight, 0});
    auto& picture = icon.AddComponent<eng::SpriteRenderer>(Art(w, "request_explore"));
    picture.sortingLayerName = kNodeSortingLayer;
    picture.sortingOrder = 2;
    hole.objSearchIconHover = &icon;
    return e;
}

eng::Entity& Picture(eng::World& w, eng::Entity& parent, const char* name, const char* sprite, eng::Vec3 at, int order) {
    eng::Entity& e = w.CreateEntity(name, &parent.transform());
    e.transform().SetLocalPosition(at);
    auto& r = e.AddComponent<eng::SpriteRenderer>(Art(w, sprite));
    r.sortingLayerName = kNodeSortingLayer;
    r.sortingOrder = order;
    return e;
}

// A bubble over the portal with its icon.
eng::Entity& Bubble(eng::World& w, eng::Entity& parent, const char* name, const char* icon) {
    eng::Entity& bubble = Picture(w, parent, name, "bubble_small", {0, kBubbleHeight, 0}, 3);
    Picture(w, bubble, "Icon", icon, {0, 0.1f, 0}, 4);
    bubble.SetActive(false);
    return bubble;
}

eng::Entity& BuildPortal(eng::World& w) {
    eng::Entity& e = w.CreateEntity(kPortalTemplate);
    e.SetLayer(Layers::FogObject);  // where passing workers look for what they reveal
    const eng::Vec3 sides[] = {{kPortalStand, 0, 0}, {-kPortalStand, 0, 0}};
    Object_Resources& node = SpecialPlaceNode(w, e, Special_Place_Kind::Portal, sides, Tags::PortalEntrance, kPortalTapRadius);
    auto& body = e.AddComponent<eng::SphereCollider>();  // what a passing worker's reveal finds
    body.SetTrigger(true);
    body.SetRadius(kPortalTapRadius);

    eng::Entity& ruin = Picture(w, e, "Locked", "portal_ruin", {}, 1);
    eng::Entity& restored = Picture(w, e, "Unlocked", "portal_open", {}, 1);
    restored.SetActive(false);
    Fog_Parts fog = AddFogParts(w, e, {ruin.GetComponent<eng::SpriteRenderer>(), restored.GetComponent<eng::SpriteRenderer>()},
                                nullptr, kPortalRevealRadius);
    fog.revealer.object_Resources = &node;
    node.fog_Of_War_Revealer = &fog.revealer;
    node.fog_Of_War_Object_SetActive = &fog.fog;

    eng::Entity& attack = w.CreateEntity("Attack Position", &e.transform());
    attack.transform().SetLocalPosition({-kPortalStand, 0, -0.4f});
    auto& portal = e.AddComponent<Portal>();
    portal.object_Resources = &node;
    portal.objLocked = &ruin;
    portal.objUnlocked = &restored;
    portal.objTakedown = &Bubble(w, e, "Takedown", "request_explore");
    portal.objTomorrow = &Bubble(w, e, "Tomorrow", "icon_clock");
    portal.objPortal = &Bubble(w, e, "Open", "portal_open");
    portal.attackPosition = &attack;
    return e;
}

// The portal of world n leads to world n + 1; the last world's leads back to the first.
Portal_Data NextWorld(const Scriptable_Object_Holder* holder) {
    const Game_Database* db = holder ? holder->m_GameDatabase() : nullptr;
    const Save* save = holder ? holder->m_Save() : nullptr;
    if (!db || db->portal_Datas.empty()) return {};
    const int here = save ? save->currentWorld : 0;
    const int next = (here + 1) % static_cast<int>(db->portal_Datas.size());
    for (const Portal_Data& d : db->portal_Datas)
        if (d.worldIndex == next) return d;
    return db->portal_Datas.front();
}

void BuildPortalOfLayout(eng::World& world, eng::Entity& root, eng::Entity& folder, const Layout_Special_Place& place) {
    eng::Entity* e = world.Instantiate(kPortalTemplate, &folder.transform());
    auto* node = e ? e->GetComponent<Object_Resources>() : nullptr;
    if (!node) return;
    e->transform().SetPosition(place.position);
    node->m_ObjectResourcesData(world.Service<Object_Resources_Data_Library>().Find(place.nodeTemplate));
    e->GetComponent<Portal>()->portalData = NextWorld(Scriptable_Object_Holder::Get());
    // The node draws the ruin and the restored portal itself.
    if (eng::Transform* art = root.transform().Find(std::string(kLayoutArt) + place.name)) art->entity().SetActive(false);
    if (node->m_UID() != place.uid)
        eng::Log::Error("Portal >> " + place.name + " >> key " + node->m_UID() + " is not the layout's " + place.uid);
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
    world.RegisterTemplate(kPortalTemplate, [](eng::World& w) -> eng::Entity& { return BuildPortal(w); });
}

void BuildSpecialPlacesOfLayout(eng::World& world, eng::Entity& root, const World_Layout& layout) {
    if (!world.HasTemplate(kTreasureHoleTemplate)) return;
    eng::Entity& folder = world.CreateEntity("Special_Places", &root.transform());
    auto& library = world.Service<Object_Resources_Data_Library>();
    for (const Layout_Special_Place& place : layout.specialPlaces) {
        if (place.kind == Special_Place_Kind::Portal) BuildPortalOfLayout(world, root, folder, place);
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
