#include "game/world/node_templates.h"

#include <memory>
#include <string>

#include "engine/nav/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "game/foundation/tags.h"
#include "game/unit_framework/take_damage_animation.h"
#include "game/world/fog_of_war_object_set_active.h"
#include "game/world/fog_of_war_revealer.h"
#include "game/world/move_by_animation_curve.h"
#include "game/world/object_resources.h"
#include "game/world/object_resources_action_position.h"
#include "game/world/object_resources_obstacle.h"
#include "game/world/object_resources_sprite_changer.h"
#include "game/world/resource_scale_animation.h"
#include "game/world/resources_drop.h"

namespace game {
namespace {

struct Node_Look {
    const char* name;
    Worker_Group_Type type;
    bool isCopper;
    const char* art;    // atlas prefix: tree, rock, copper, bush
    const char* stump;  // the cleared-to-be stump of both packs
};

constexpr Node_Look kLooks[] = {
    {"Tree", Worker_Group_Type::Woodcutter, false, "tree", "stump_tree"},
    {"Rock", Worker_Group_Type::Miner, false, "rock", "stump_rock"},
    {"Copper", Worker_Group_Type::Miner, true, "copper", "stump_rock"},
    {"Bush", Worker_Group_Type::Harvester, false, "bush", "stump_bush"},
};

constexpr const char* kWorldSkins[] = {"_w2", "_w3"};  // art name suffixes of worlds 2 and 3

constexpr const char* kDrops[] = {"tomato", "carrot", "meat", "stone", "wood", "copper", "gem"};

constexpr float kObstacleDiameter = 0.8f;
constexpr float kObstacleHeight = 2;
constexpr float kBodyRadius = 0.5f;
constexpr float kRevealerRadius = 1.5f;
constexpr float kStandDistance = 1.0f;  // workers stand just outside the obstacle
// The components BuildNode puts on the node, its picture and its revealer, and BuildPickup on a pickup.
constexpr std::size_t kNodeParts = 7, kPictureParts = 3, kRevealerParts = 2, kPickupParts = 3;

eng::SpritePtr Art(eng::World& w, const std::string& name) {
    return w.Service<eng::SpriteLibrary>().FindIfAny(name);
}

// The art of a world's skin, or the base art where that world has no look of its own.
eng::SpritePtr WorldArt(eng::World& w, const std::string& name, const std::string& skin) {
    if (eng::SpritePtr own = skin.empty() ? nullptr : Art(w, name + skin)) return own;
    return Art(w, name);
}

Object_Resources_Sprite_Changer::SpirtePack Pack(eng::World& w, const Node_Look& look, const char* size, int index,
                                                 const std::string& skin = "") {
    const std::string base = std::string(look.art) + "_" + size + "_";
    return {std::to_string(index),
            {WorldArt(w, base + "full", skin), WorldArt(w, base + "hit", skin), WorldArt(w, base + "depleted", skin),
             Art(w, look.stump)}};
}

// A look's sprite packs, base and per world skin: found once per template and shared by its
// nodes, not made per node (a returning start builds thousands).
std::shared_ptr<const Object_Resources_Sprite_Changer::Packs> PacksOf(eng::World& w, const Node_Look& look) {
    auto packs = std::make_shared<Object_Resources_Sprite_Changer::Packs>();
    packs->spirtePacks = {Pack(w, look, "small", 0), Pack(w, look, "large", 1)};
    // Worlds 2 and 3 (entries 0 and 1) in their own foliage.
    for (const char* skin : kWorldSkins)
        packs->skinDatas.push_back({{Pack(w, look, "small", 0, skin), Pack(w, look, "large", 1, skin)}});
    return packs;
}

eng::Entity& BuildNode(eng::World& w, const Node_Look& look,
                       std::shared_ptr<const Object_Resources_Sprite_Changer::Packs>& packs) {
    eng::Entity& e = w.CreateEntity(look.name);
    e.ReserveComponents(kNodeParts);
    e.SetLayer(Layers::FogObject);  // where passing workers and the King's nearby finder look
    auto& node = e.AddComponent<Object_Resources>();
    node.worker_Group_Type = look.type;
    node.isCopper = look.isCopper;

    // The picture grows in on its own child, so the obstacle and colliders keep their size.
    eng::Entity& picture = w.CreateEntity("Sprite", &e.transform());
    picture.ReserveComponents(kPictureParts);
    auto& renderer = picture.AddComponent<eng::SpriteRenderer>();
    renderer.sortingLayerName = kNodeSortingLayer;
    auto& grow = picture.AddComponent<Resource_Scale_Animation>();
    node.spriteRenderer = &renderer;
    node.take_Damage_Animation = &picture.AddComponent<Take_Damage_Animation>();

    auto& changer = e.AddComponent<Object_Resources_Sprite_Changer>();
    if (!packs) packs = PacksOf(w, look);
    changer.packs = packs;
    changer.object_Resources = &node;

    AddRoundObstacle(w, node, kObstacleDiameter);
    const eng::Vec3 sides[] = {{kStandDistance, 0, 0}, {-kStandDistance, 0, 0}, {0, 0, kStandDistance}, {0, 0, -kStandDistance}};
    AddStandSlots(w, node, sides);

    auto& body = e.AddComponent<eng::SphereCollider>();
    body.SetTrigger(true);
    body.SetRadius(kBodyRadius);

    Fog_Parts fog = AddFogParts(w, e, body, {&renderer}, &grow, kRevealerRadius);
    fog.revealer.object_Resources = &node;
    node.fog_Of_War_Revealer = &fog.revealer;
    node.fog_Of_War_Object_SetActive = &fog.fog;
    return e;
}

eng::Entity& BuildPickup(eng::World& w, const std::string& kind) {
    eng::Entity& e = w.CreateEntity("Drop_" + kind);
    e.ReserveComponents(kPickupParts);  // a week away's catch-up makes a thousand or more at once
    auto& renderer = e.AddComponent<eng::SpriteRenderer>();
    renderer.sortingLayerName = kNodeSortingLayer;
    renderer.sortingOrder = 1;
    auto& mover = e.AddComponent<Move_By_Animation_Curve>();
    auto& drop = e.AddComponent<Resources_Drop>();
    std::string uid = "DROP_" + kind;
    for (char& c : uid) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    drop.resourcesDropUID = uid;
    drop.spriteRenderer = &renderer;
    drop.move_By_Animation_Curve = &mover;
    return e;
}

}  // namespace

void AddStandSlots(eng::World&, Object_Resources& node, std::span<const eng::Vec3> offsets) {
    auto& slots = node.entity().AddComponent<Object_Resources_Action_Position>();
    slots.standOffsets.assign(offsets.begin(), offsets.end());
    node.action_Position = &slots;
}

void AddRoundObstacle(eng::World&, Object_Resources& node, float diameter) {
    // On the node itself, sized rather than scaled: the node's scale is its colliders' too.
    const eng::Vec3 unit{1, kObstacleHeight, 1};
    const eng::Vec3 level{diameter, 1, diameter};
    auto& nav = node.entity().AddComponent<eng::NavObstacle>(eng::NavShapeKind::Cylinder, eng::Vec3::Scale(unit, level));
    auto& obstacle = node.entity().AddComponent<Object_Resources_Obstacle>();
    obstacle.navMeshObstacles = {&nav};
    obstacle.unitSize = unit;
    obstacle.allLevelSize = {level};
    node.object_Resources_Obstacle = &obstacle;
}

eng::NavShape NodeObstacleShape(eng::Vec3 at) {
    return {eng::NavShapeKind::Cylinder, at, {kObstacleDiameter, kObstacleHeight, kObstacleDiameter}};
}

Fog_Parts AddFogParts(eng::World& w, eng::Entity& e, eng::Collider& body,
                      std::vector<eng::Ref<eng::SpriteRenderer>> renderers, Resource_Scale_Animation* grow,
                      float revealerRadius) {
    eng::Entity& revealerObj = w.CreateEntity("Revealer", &e.transform());
    revealerObj.ReserveComponents(kRevealerParts);
    auto& revealer = revealerObj.AddComponent<Fog_Of_War_Revealer>();
    auto& reach = revealerObj.AddComponent<eng::SphereCollider>();
    reach.SetTrigger(true);
    reach.SetRadius(revealerRadius);
    // Only a worker's body tells a fog part anything; the reach stands among nodes' bodies, and
    // its contacts there (thousands on a grown map) would be kept and redone for nobody.
    reach.SetQueryOnly(true);
    // Off from the start, as the revealer's start leaves it till it reveals: a returning start
    // makes thousands, whose contacts would each begin and end in their first frame.
    reach.SetEnabled(false);
    revealer.m_collider = &reach;

    auto& fog = e.AddComponent<Fog_Of_War_Object_SetActive>();
    fog.spriteRenderers = std::move(renderers);
    fog.resource_Scale_Animation = grow;
    fog.fog_Of_War_Revealer = &revealer;
    fog.bodyCollider = &body;
    return {fog, revealer};
}

bool IsNodeTemplate(const std::string& name) {
    for (const Node_Look& look : kLooks)
        if (name == look.name) return true;
    return false;
}

void RegisterNodeTemplates(eng::World& world) {
    for (const Node_Look& look : kLooks)
        world.RegisterTemplate(
            look.name, [&look, packs = std::make_shared<std::shared_ptr<const Object_Resources_Sprite_Changer::Packs>>()](
                           eng::World& w) -> eng::Entity& { return BuildNode(w, look, *packs); });
    for (const char* kind : kDrops)
        world.RegisterTemplate(std::string("Drop_") + kind,
                               [kind](eng::World& w) -> eng::Entity& { return BuildPickup(w, kind); });
}

}  // namespace game
