#include "game/units/beasts/beast_scene.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "game/foundation/game_database.h"
#include "game/foundation/tags.h"
#include "game/presentation/tap_parent_object.h"
#include "game/units/beasts/aggressive_beast.h"
#include "game/units/beasts/aggressive_beast_controller.h"
#include "game/units/beasts/beast.h"
#include "game/units/beasts/beast_spawn.h"
#include "game/world/fog_of_war_object_set_active.h"
#include "game/world/fog_of_war_revealer.h"
#include "game/world/map_boss.h"

namespace game {
namespace {

constexpr const char* kRaiderKind = "BEAST_BOAR";  // the raids' beast
const eng::Vec3 kScareBubbleAt{0, 2.4f, 0};
constexpr float kScareTapRadius = 0.8f;
constexpr int kScareBubbleOrder = 40;

eng::SpriteRenderer& Picture(eng::Entity& parent, const char* name, const char* sprite, int order) {
    eng::World& w = parent.world();
    eng::Entity& e = w.CreateEntity(name, &parent.transform());
    auto& r = e.AddComponent<eng::SpriteRenderer>(w.Service<eng::SpriteLibrary>().Find(sprite));
    r.sortingLayerName = "Human";
    r.sortingOrder = order;
    return r;
}

// The scare bubble over the raider, hidden until a raid: a tap on it hurts the raider.
void AddScareBubble(eng::Entity& raider, Aggressive_Beast& part) {
    eng::World& w = raider.world();
    eng::Entity& bubble = w.CreateEntity("Scare Bubble", &raider.transform());
    bubble.transform().SetLocalPosition(kScareBubbleAt);
    bubble.SetTag(Tags::ScareBeast);
    bubble.AddComponent<eng::SphereCollider>().SetRadius(kScareTapRadius);
    bubble.AddComponent<Tap_Parent_Object>().objParent = &raider;
    Picture(bubble, "Bubble Sprite", "bubble_small", kScareBubbleOrder);
    Picture(bubble, "Icon", "request_hunt", kScareBubbleOrder + 1);
    bubble.SetActive(false);
    part.objScareBeast = &bubble;
    part.bubbleObjs = {&bubble};
}

// A raider: the raids' beast from its own template, aggressive, with its raid part and bubble.
eng::Entity& CreateRaider(eng::World& w) {
    const Scriptable_Object_Holder* h = Scriptable_Object_Holder::Get();
    const Game_Database* db = h ? h->m_GameDatabase() : nullptr;
    const Beast_Prefab* prefab = db ? db->GetBeastPrefabByUID(kRaiderKind) : nullptr;
    eng::Entity* e = prefab ? w.Instantiate(prefab->name) : nullptr;
    Beast* beast = e ? e->GetComponent<Beast>() : nullptr;
    if (!beast) {
        eng::Log::Warning(std::string("Aggressive_Beast_Pooling >> no beast template for ") + kRaiderKind);
        return e ? *e : w.CreateEntity(Aggressive_Beast_Pooling::kRaiderTemplate);
    }
    e->SetName(Aggressive_Beast_Pooling::kRaiderTemplate);
    beast->isAggressive = true;
    // A raider comes and goes: the raid shows it and its temporary reveal clears its way, but it
    // neither clears the fog for good nor counts as discovered.
    if (Fog_Of_War_Object_SetActive* fog = beast->fog_Of_War_Object_SetActive.get()) {
        if (Fog_Of_War_Revealer* revealer = fog->fog_Of_War_Revealer.get()) w.Destroy(revealer->entity());
        fog->fog_Of_War_Revealer = nullptr;
    }
    auto& part = e->AddComponent<Aggressive_Beast>();
    beast->aggressive_Beast = &part;
    AddScareBubble(*e, part);
    return *e;
}

}  // namespace

void BuildBeastSpawning(eng::World& world) {
    eng::Entity& e = world.CreateEntity("Beast_Spawn");
    auto& spawn = e.AddComponent<Beast_Spawn>();
    spawn.toParent = &world.CreateEntity("Beasts");
    // How many of each kind a column of the table keeps on the map, and the rings of ground each
    // level comes out in: the discovery each level needs is reached about as far out.
    spawn.lv1InitialSpawnMaxAmount = 6;
    spawn.lv2InitialSpawnMaxAmount = 4;
    spawn.lv3InitialSpawnMaxAmount = 3;
    spawn.lv4InitialSpawnMaxAmount = 2;
    spawn.lv5InitialSpawnMaxAmount = 2;
    spawn.minRangeLv1 = 10, spawn.maxRangeLv1 = 30;
    spawn.minRangeLv2 = 20, spawn.maxRangeLv2 = 40;
    spawn.minRangeLv3 = 30, spawn.maxRangeLv3 = 55;
    spawn.minRangeLv4 = 45, spawn.maxRangeLv4 = 70;
    spawn.minRangeLv5 = 60, spawn.maxRangeLv5 = 90;
    world.RegisterTemplate(Aggressive_Beast_Pooling::kRaiderTemplate, CreateRaider);
    world.CreateEntity("Aggressive_Beast_Controller").AddComponent<Aggressive_Beast_Controller>();
    world.CreateEntity("Aggressive_Beast_Pooling").AddComponent<Aggressive_Beast_Pooling>().prefab =
        Aggressive_Beast_Pooling::kRaiderTemplate;
}

Map_Boss& BuildBossesOfLayout(eng::World& world, eng::Entity& root, const World_Layout& layout) {
    eng::Entity& chain = world.CreateEntity("Map_Boss", &root.transform());
    auto& map = chain.AddComponent<Map_Boss>();
    // Made under a hidden folder, so no boss sets itself up before the chain says which one shows.
    eng::Entity& folder = world.CreateEntity("Bosses", &root.transform());
    folder.SetActive(false);
    for (const Layout_Boss& b : layout.bosses) {
        eng::Entity* e = world.Instantiate(b.beast, &folder.transform());
        Beast* boss = e ? e->GetComponent<Beast>() : nullptr;
        if (!boss) {
            eng::Log::Warning("Map_Boss >> no beast template " + b.beast + " for " + b.name);
            if (e) world.Destroy(*e);
            continue;
        }
        e->SetName(b.name);
        e->transform().SetPosition(b.position);
        e->SetActive(false);
        map.boss.emplace_back(boss);
    }
    folder.SetActive(true);
    return map;
}

}  // namespace game
