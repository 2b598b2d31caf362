#include "game/world/site_objects.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "game/foundation/design_items.h"
#include "game/foundation/tags.h"
#include "game/unit_framework/take_damage_animation.h"
#include "game/world/building_built.h"
#include "game/world/building_upgrade.h"
#include "game/world/decoration_bonus.h"
#include "game/world/farm_level.h"
#include "game/world/farm_visual_helper.h"
#include "game/world/house_healing_upgrade.h"
#include "game/world/king_anchor.h"
#include "game/world/node_templates.h"
#include "game/world/object_resources.h"
#include "game/world/object_resources_clean_detector.h"
#include "game/world/object_resources_data_library.h"
#include "game/world/object_resources_enable_when_targeted.h"
#include "game/world/object_resources_group.h"
#include "game/world/object_resources_invisible_built.h"
#include "game/world/object_resources_obstacle.h"
#include "game/world/object_resources_priority_container.h"
#include "game/world/object_resources_sprite_changer.h"
#include "game/world/resource_scale_animation.h"
#include "game/world/sprite_renderer_active_by_object_resource.h"
#include "game/world/zone.h"

namespace game {
namespace {

constexpr const char* kConstructionSprite = "site_construction";
constexpr const char* kPlotSprites[] = {"plot_empty", "plot_sprout", "plot_growing", "plot_ripe"};
constexpr std::size_t kOtherWorlds = 2;  // worlds 2 and 3, skin entries 0 and 1
constexpr const char* kPlotTiers[] = {"", "_stone", "_marble"};  // a plot's look follows its farm's tier
constexpr float kTapRadius = 1;
// A site's work label stands just over its building's picture (the tallest, 2.2 units).
constexpr float kActionTimerHeight = 2.4f;
constexpr int kDecorationIcons = 3;
constexpr float kIconSpacing = 0.35f;
const eng::Vec3 kBubbleOffset{0, 0, 1.4f};
// A house's bed-upgrade bubble stands higher than a building bubble, clear of the roof.
const eng::Vec3 kBedBubbleOffset{0, 0, 1.9f};
constexpr float kBedBubbleTapRadius = 0.6f;
constexpr float kBedBubbleIconScale = 0.45f;
constexpr int kBedBubbleOrder = 40;
constexpr const char* kBedBubbleSprites[] = {"house_wood", "house_stone", "house_marble"};
// A finished building stands in the way by its template's size (small, large, medium); its
// builders stand just outside it, the farmers on either side of their plot.
constexpr float kBuildingDiameter[] = {0.8f, 1.2f, 1.0f};
constexpr float kSlotClearance = 0.6f;
constexpr float kPlotSlotOffset = 0.8f;

eng::SpritePtr Art(eng::World& w, const std::string& name) {
    return w.Service<eng::SpriteLibrary>().FindIfAny(name);
}

eng::SpriteRenderer& Picture(eng::World& w, eng::Entity& parent, const char* name, int order = 0) {
    eng::Entity& e = w.CreateEntity(name, &parent.transform());
    auto& r = e.AddComponent<eng::SpriteRenderer>();
    r.sortingLayerName = kNodeSortingLayer;
    r.sortingOrder = order;
    return r;
}

// The innermost zone whose ring holds the place, so it spawns and sets up with that zone.
eng::Transform& ZoneFolderOf(const std::vector<eng::Ref<Zone>>& zones, eng::Vec3 pos, eng::Transform& fallback) {
    if (zones.empty()) return fallback;
    const float d = std::sqrt(pos.x * pos.x + pos.z * pos.z);
    const int k = std::clamp(static_cast<int>(std::ceil(d / World_Layout::kZoneWidth)), 0,
                             static_cast<int>(zones.size()) - 1);
    Zone* zone = zones[static_cast<std::size_t>(k)].get();
    return zone ? zone->transform() : fallback;
}

// A house's bed-upgrade bubble above it: the picture of the house's tier in a small bubble, and
// beside it (not under it, so it stays on) the tap target.
void AddBedUpgradeBubble(eng::World& w, eng::Entity& e, Object_Resources& node) {
    auto& beds = e.AddComponent<House_Healing_Upgrade>();
    beds.objectResources = &node;
    eng::Entity& bubble = w.CreateEntity("Bed Upgrade Bubble", &e.transform());
    bubble.transform().SetLocalPosition(kBedBubbleOffset);
    Picture(w, bubble, "Bubble Sprite", kBedBubbleOrder).sprite = Art(w, "bubble_small");
    eng::SpriteRenderer& picture = Picture(w, bubble, "Bed Icon", kBedBubbleOrder + 1);
    picture.transform().SetLocalScale(kBedBubbleIconScale);
    beds.imgOnBubble = &picture;
    for (const char* tier : kBedBubbleSprites) beds.sprites.push_back(Art(w, tier));
    bubble.SetActive(false);
    beds.objBubble = &bubble;
    eng::Entity& tap = w.CreateEntity("Bed Upgrade Tap", &e.transform());
    tap.transform().SetLocalPosition(kBedBubbleOffset);
    tap.SetTag(Tags::HouseHealingUpgradeBubble);
    tap.AddComponent<eng::SphereCollider>().SetRadius(kBedBubbleTapRadius);
    beds.objTapListener = &tap;
}

Object_Resources& Node(eng::World& w, eng::Entity& e, Worker_Group_Type type, const std::string& templateName) {
    auto& node = e.AddComponent<Object_Resources>();
    node.worker_Group_Type = type;
    node.actionProcessHeight = kActionTimerHeight;
    node.m_ObjectResourcesData(w.Service<Object_Resources_Data_Library>().Find(templateName));
    node.spriteRenderer = &Picture(w, e, "Sprite");
    node.take_Damage_Animation = &e.AddComponent<Take_Damage_Animation>();  // the builders' upgrade strikes pulse it
    return node;
}

// Looks, icons and bubble of a bonus decoration; its production is the decoration list's row.
void AddDecorationBonus(eng::World& w, eng::Entity& e, Object_Resources& node, const std::string& look) {
    auto looks = std::make_shared<BonusDecoration_Data>();
    looks->datas.push_back({look, 1});
    auto& bonus = e.AddComponent<Decoration_Bonus>();
    bonus.decoration_Data = looks.get();
    bonus.decorRenderer = node.spriteRenderer;
    bonus.object_Resources = &node;
    bonus.icon = "icon_food";
    e.SetTag(Tags::DecorationBonus);
    e.AddComponent<eng::SphereCollider>().SetRadius(kTapRadius);
    eng::Entity& bubble = w.CreateEntity("Bubble", &e.transform());
    bubble.transform().SetLocalPosition(kBubbleOffset);
    bubble.SetTag(Tags::DecorationBonusBubble);
    bubble.AddComponent<eng::SphereCollider>().SetRadius(kTapRadius * 0.5f);
    Picture(w, bubble, "Bubble Sprite", 2).sprite = Art(w, "bubble_small");
    bubble.AddComponent<Decoration_Bonus_Tap_Listener>().decoration_Bonus = &bonus;
    bonus.objBubble = &bubble;
    for (int i = 0; i < kDecorationIcons; ++i) {
        eng::SpriteRenderer& icon = Picture(w, bubble, "Icon", 3);
        icon.sprite = Art(w, "icon_food");
        icon.transform().SetLocalPosition({(static_cast<float>(i) - 1) * kIconSpacing, 0, 0});
        icon.entity().AddComponent<Resource_Scale_Animation>();  // each icon grows in as it shows
        bonus.resource_Scale_Animations.emplace_back(&icon.entity());
    }
    // The looks live as long as the decoration.
    e.AddComponent<Site_Looks>().looks = std::move(looks);
    bonus.SetUp();
}

// The obstacle of the finished building (off while it is a site) and its builders' stand slots.
void AddBuildingBody(eng::World& w, Object_Resources& node) {
    const Object_Resources_Data* data = node.m_ObjectResourcesData();
    const auto size = static_cast<std::size_t>(data ? data->objectSize : Object_Resources_Data::ObjectSize::Small);
    const float d = kBuildingDiameter[std::min(size, std::size(kBuildingDiameter) - 1)];
    AddRoundObstacle(w, node, d);
    // Off from the start: the restore switches it on for a finished building, and the tiles
    // shipped for the nodes, carved with no site standing, then serve as they are.
    node.object_Resources_Obstacle->TurnOnOff(false);
    const float r = d / 2 + kSlotClearance;
    const eng::Vec3 sides[] = {{r, 0, 0}, {-r, 0, 0}, {0, 0, r}, {0, 0, -r}};
    AddStandSlots(w, node, sides);
}

Object_Resources_Group& BuildFarm(eng::World& w, eng::Transform& folder, const Layout_Farm& farm) {
    eng::Entity& e = w.CreateEntity(farm.uid, &folder);
    e.transform().SetPosition(farm.position);
    auto& group = e.AddComponent<Object_Resources_Group>();
    group.isUseSameTier = true;
    group.farm_Level = &e.AddComponent<Farm_Level>();
    for (const Layout_Plot& p : farm.plots) {
        eng::Entity& plot = w.CreateEntity(p.uid, &e.transform());
        plot.transform().SetPosition(p.position);
        Object_Resources& node = Node(w, plot, Worker_Group_Type::Farmer, Site_Objects::kPlotTemplate);
        auto& changer = plot.AddComponent<Object_Resources_Sprite_Changer>();
        changer.object_Resources = &node;
        auto packs = std::make_shared<Object_Resources_Sprite_Changer::Packs>();
        for (const char* tier : kPlotTiers) {
            Object_Resources_Sprite_Changer::SpirtePack pack{std::to_string(packs->spirtePacks.size()), {}};
            for (const char* s : kPlotSprites) pack.sprites.push_back(Art(w, std::string(s) + tier));
            packs->spirtePacks.push_back(std::move(pack));
        }
        // A field looks the same in every world: worlds 2 and 3 wear the base packs as their skin.
        packs->skinDatas.assign(kOtherWorlds, {packs->spirtePacks});
        changer.packs = std::move(packs);
        changer.UseSpritePack();
        const eng::Vec3 sides[] = {{-kPlotSlotOffset, 0, 0}, {kPlotSlotOffset, 0, 0}};
        AddStandSlots(w, node, sides);
        auto& field = plot.AddComponent<Farm_Visual_Helper>();
        field.object_Resources = &node;
        field.SetUp();
    }
    return group;
}

Object_Resources& BuildSite(eng::World& w, eng::Transform& folder, const Layout_Site& site, Object_Resources_Group* farm) {
    eng::Entity& e = w.CreateEntity(site.uid, &folder);
    e.transform().SetPosition(site.position);
    Object_Resources& node = Node(w, e, Worker_Group_Type::Builder, site.nodeTemplate);
    if (site.kind == Site_Kind::Farm) {
        // Before anything reads the node's key, which carries the invisible-until-built mark.
        auto& invisible = e.AddComponent<Object_Resources_Invisible_Built>();
        invisible.targetGroup = farm;
        // Its plots take the tier saved with it.
        if (farm)
            for (eng::Transform* child : farm->transform().children())
                if (auto* plot = child->entity().GetComponent<Object_Resources>())
                    plot->object_Resources_Invisible_Built = &invisible;
    }
    const Object_Resources_Data* data = node.m_ObjectResourcesData();
    const std::string built = data ? data->icon : std::string{};
    const bool tiered = site.kind != Site_Kind::Decoration;
    node.m_Sprites({Art(w, kConstructionSprite), tiered ? nullptr : Art(w, built)});
    e.AddComponent<Object_Resources_Priority_Container>();
    AddBuildingBody(w, node);
    auto& detector = e.AddComponent<Object_Resources_Clean_Detector>();
    eng::Entity& area = w.CreateEntity("Detector", &e.transform());
    area.transform().SetPosition(site.detector.center);
    detector.detector = &area;
    detector.detectRange = site.detector.range;
    detector.isNotStoreStump = site.isNotStoreStump;
    e.AddComponent<Object_Resources_Enable_When_Targeted>();
    e.AddComponent<Building_Built>();
    if (tiered) {
        auto& upgrade = e.AddComponent<Building_Upgrade>();
        upgrade.spriteRenderer = &Picture(w, e, "Tier Sprite", 1);
        // Hidden until the building stands, then in its tier's look.
        auto& shown = e.AddComponent<Sprite_Renderer_Active_By_Object_Resource>();
        shown.object_Resources = &node;
        shown.spriteRenderer = upgrade.spriteRenderer;
        upgrade.object_Resources_Group = farm;
        if (site.kind == Site_Kind::House) AddBedUpgradeBubble(w, e, node);
    } else {
        AddDecorationBonus(w, e, node, built);
    }
    return node;
}

}  // namespace

std::vector<Object_Resources*> BuildSitesOfLayout(eng::World& world, eng::Entity& root, const World_Layout& layout,
                                                  const std::vector<eng::Ref<Zone>>& zones) {
    // Sites measure their distance from where the King stands.
    eng::Entity& king = world.CreateEntity("King Place", &root.transform());
    king.transform().SetPosition(layout.king);
    King_Anchor::Of(world).king = &king;
    std::map<std::string, Object_Resources_Group*> farms;
    std::vector<Object_Resources*> sites;
    for (const Layout_Farm& farm : layout.farms)
        farms[farm.name] = &BuildFarm(world, ZoneFolderOf(zones, farm.position, root.transform()), farm);
    for (const Layout_Site& site : layout.sites) {
        Object_Resources_Group* farm = nullptr;
        if (!site.farm.empty()) {
            auto it = farms.find(site.farm);
            if (it != farms.end()) farm = it->second;
            else eng::Log::Warning("Sites >> " + site.name + " builds the unknown farm " + site.farm);
        }
        sites.push_back(&BuildSite(world, ZoneFolderOf(zones, site.position, root.transform()), site, farm));
    }
    return sites;
}

}  // namespace game
