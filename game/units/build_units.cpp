#include "game/units/build_units.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string>

#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_library.h"
#include "game/foundation/tags.h"
#include "game/presentation/camera_follow_target.h"
#include "game/units/beasts/beast_scene.h"
#include "game/unit_framework/unit_animations.h"
#include "game/unit_framework/action_timer.h"
#include "game/units/healing_no_house_queue.h"
#include "game/units/house_queue.h"
#include "game/units/idle_position.h"
#include "game/units/king_idle_positions.h"
#include "game/units/king.h"
#include "game/units/king_spawn_from_save.h"
#include "game/units/king_sprite_changer.h"
#include "game/units/king_tap.h"
#include "game/units/king_unload_positions.h"
#include "game/units/house_queue_upgrade.h"
#include "game/units/unit_templates.h"
#include "game/units/worker_birth.h"
#include "game/units/worker_tick.h"
#include "game/world/house_healing_upgrade.h"
#include "game/world/object_resources.h"

namespace game {
namespace {

constexpr eng::Vec3 kKingTapBox{1.6f, 2, 1.6f};
constexpr float kCollectBubbleHeight = 2.6f;
constexpr float kBubbleIconScale = 0.6f;
struct Away_Pile {
    const char* sprite;
    eng::Vec3 at;
};
constexpr Away_Pile kAwayPiles[] = {
    {"icon_food", {-0.45f, 0, 0.1f}}, {"icon_wood", {0.45f, 0, 0.1f}}, {"icon_stone", {0, 0, 0.55f}}};
constexpr int kKingLookTiers = 4;  // floor tiers; his drawing stays, the loot before him grows
// The loot at his feet, pile by pile: pile 0 shows from the first tier on, pile 1 from the second...
struct Loot_Picture {
    std::size_t pile;
    const char* sprite;
    eng::Vec3 at;
};
constexpr Loot_Picture kLoot[] = {
    {0, "icon_wood", {-0.75f, 0, -0.3f}},  {0, "icon_food", {-0.4f, 0, -0.55f}},
    {1, "icon_stone", {0.5f, 0, -0.45f}},  {1, "icon_wood", {0.8f, 0, -0.2f}},
    {2, "icon_marble", {0.1f, 0, -0.7f}}, {2, "icon_food", {-0.25f, 0, -0.8f}}};
constexpr std::size_t kLootPiles = kKingLookTiers - 1;
constexpr float kLootScale = 0.9f;
// The collect bubble's middle over its foot, where its icon and its tap sit.
constexpr float kCollectBubbleMiddle = 0.36f;
constexpr float kCollectBubbleTapRadius = 0.45f;
constexpr float kHintFingerScale = 0.3f;
constexpr float kHintFingertip = 0.12f;  // the tap hand's tip, over the bubble's foot
// The fixed waiting places, one per group the King keeps near him, each a short row of slots:
// two columns either side of him, clear of his unload places to the south, and all within the
// start view of a portrait screen (9 x 16 units) with their bubbles.
constexpr eng::Vec3 kIdlePlaces[] = {{-2.3f, 0, 1.8f}, {2.3f, 0, 1.8f},   {-2.3f, 0, 4.6f},
                                     {2.3f, 0, 4.6f},  {-2.3f, 0, -5.0f}, {2.3f, 0, -5.0f}};
static_assert(std::size(kIdlePlaces) == King::kFixedIdleGroups);
constexpr int kIdleSlots = 5;
// A new world's first two newcomers stand either side just south of the King, clear of the
// waiting places and in the start view.
constexpr eng::Vec3 kFirstNewcomerStands[] = {{-1.2f, 0, -1.6f}, {1.2f, 0, -1.6f}};
constexpr float kIdleSlotSpacing = 0.8f;
// How far above its place a waiting group's request bubble reaches, and below it its figures:
// the King's area the camera keeps clear of the HUD runs from the southern figures to the
// northern bubbles.
constexpr float kBubbleReach = 2.6f;
constexpr float kFigureReach = 0.4f;
// Visitors wait in an arc north of the King, between the two columns of waiting places; the
// merchant and the shop-offer visitor at its middle, a step nearer.
constexpr eng::Vec3 kVisitorSlots[] = {{-1.0f, 0, 2.6f}, {1.0f, 0, 2.6f}, {-1.6f, 0, 3.4f}, {1.6f, 0, 3.4f},
                                       {0, 0, 3.6f}};
constexpr eng::Vec3 kMerchantPlace{0, 0, 2.0f};

eng::SpriteRenderer& KingPicture(eng::World& world, eng::Entity& parent, const char* name, const char* sprite, int order) {
    eng::Entity& e = world.CreateEntity(name, &parent.transform());
    auto& r = e.AddComponent<eng::SpriteRenderer>(world.Service<eng::SpriteLibrary>().Find(sprite));
    r.sortingLayerName = "Human";
    r.sortingOrder = order;
    return r;
}

// The King's visitor slots, the merchant's place, and the parents of visitors' bodies: one per
// holder while they wait, one for all who walk away.
void BuildVisitorPlaces(eng::World& world, eng::Entity& root, King& king) {
    const eng::Vec3 at = king.transform().position();
    eng::Entity& slots = world.CreateEntity("King_Wandering_Worker_Positions", &root.transform());
    slots.transform().SetPosition(at);
    auto& set = slots.AddComponent<King_Wandering_Worker_Positions>();
    for (std::size_t i = 0; i < std::size(kVisitorSlots); ++i) {
        eng::Entity& slot = world.CreateEntity("Position #" + std::to_string(i), &slots.transform());
        slot.transform().SetPosition(at + kVisitorSlots[i]);
        set.actionPositions.emplace_back(&slot);
    }
    set.Init();
    king.king_Wandering_Worker_Positions = &set;
    eng::Entity& merchant = world.CreateEntity("Merchant Idle Position", &root.transform());
    merchant.transform().SetPosition(at + kMerchantPlace);
    king.merchantIdlePosition = &merchant;
    const auto parent = [&](const char* name) { return &world.CreateEntity(name, &root.transform()); };
    king.wanderingParentTo = parent("Wandering Workers");
    if (King_IAP_Worker_Holder* h = king.king_IAP_Worker_Holder.get()) h->parentTo = parent("IAP Workers");
    if (King_Merchant_Worker_Holder* h = king.king_Merchant_Worker_Holder.get()) h->parentTo = parent("Merchant Workers");
    if (King_Wiseman_Worker_Holder* h = king.king_Wiseman_Worker_Holder.get()) h->parentTo = parent("Wiseman Workers");
}

// Every house of the layout gets the bed-upgrade side of its queue.
void AttachHouseUpgrades(std::span<Object_Resources* const> sites) {
    for (Object_Resources* site : sites)
        if (House_Healing_Upgrade* offer = site->entity().GetComponent<House_Healing_Upgrade>())
            if (auto* node = dynamic_cast<Object_Resources*>(offer->objectResources.get()))
                House_Queue_Upgrade::AttachTo(*node);
}

void BuildFixedIdlePositions(eng::World& world, eng::Entity& root, eng::Vec3 king) {
    Idle_Position* idle = Idle_Position::Of(world);
    if (!idle) return;
    idle->king_Idle_Positions.clear();
    for (std::size_t p = 0; p < std::size(kIdlePlaces); ++p) {
        const eng::Vec3 at = king + kIdlePlaces[p];
        eng::Entity& e = world.CreateEntity("King Idle Position #" + std::to_string(p), &root.transform());
        e.transform().SetPosition(at);
        auto& place = e.AddComponent<King_Idle_Positions>();
        for (int i = 0; i < kIdleSlots; ++i) {
            eng::Entity& slot = world.CreateEntity("Position #" + std::to_string(i), &e.transform());
            // The middle first, then outwards either side, so a small group stands in its column.
            const float offset = static_cast<float>((i + 1) / 2) * (i % 2 ? 1.0f : -1.0f) * kIdleSlotSpacing;
            slot.transform().SetPosition(at + eng::Vec3{offset, 0, 0});
            place.actionPositions.emplace_back(&slot);
        }
        place.Init();
        idle->king_Idle_Positions.emplace_back(&place);
    }
}

// The away piles take the King's place; he stays drawn among them, so the player still sees him.
void SeatAmongPiles(eng::World& world, eng::Entity& piles, const eng::SpriteRenderer& body) {
    constexpr const char* kName = "King Among Piles";
    eng::Transform* seat = piles.transform().Find(kName);
    eng::Entity& e = seat ? seat->entity() : world.CreateEntity(kName, &piles.transform());
    auto* r = e.GetComponent<eng::SpriteRenderer>();
    if (!r) r = &e.AddComponent<eng::SpriteRenderer>(body.sprite);
    r->sprite = body.sprite;
    r->sortingLayerName = body.sortingLayerName;
    r->sortingOrder = body.sortingOrder;
    e.transform().SetPosition(body.transform().position());
    const eng::Vec3 parent = piles.transform().lossyScale();
    const eng::Vec3 own = body.transform().lossyScale();
    e.transform().SetLocalScale({own.x / parent.x, own.y / parent.y, own.z / parent.z});
}

}  // namespace

void AttachHouseQueuesOfLayout(std::span<Object_Resources* const> sites, const World_Layout& layout) {
    std::set<std::string> houses;
    for (const Layout_Site& site : layout.sites)
        if (site.kind == Site_Kind::House) houses.insert(site.uid);
    if (houses.empty()) return;
    for (Object_Resources* node : sites)
        if (houses.count(node->entity().name())) House_Queue::AttachTo(*node);
}

King& BuildKing(eng::World& world) {
    eng::Entity& e = world.CreateEntity("King");
    e.SetTag(Tags::King);
    e.AddComponent<eng::BoxCollider>().SetSize(kKingTapBox);
    // The King's own bubbles, hidden together while he speaks his notices.
    eng::Entity& bubbles = world.CreateEntity(King::kOtherBubbles, &e.transform());
    // Up the screen on the ground plane (z), so that its tap lies where it is drawn.
    eng::SpriteRenderer& bubble = KingPicture(world, bubbles, "Collect Bubble", "bubble_small", 4);
    bubble.transform().SetLocalPosition({0, 0, kCollectBubbleHeight});
    bubble.entity().SetActive(false);
    eng::Entity& bubbleTap = world.CreateEntity("Tap", &bubble.transform());
    bubbleTap.transform().SetLocalPosition({0, 0, kCollectBubbleMiddle});
    bubbleTap.SetTag(Tags::King);
    bubbleTap.AddComponent<eng::SphereCollider>().SetRadius(kCollectBubbleTapRadius);
    eng::SpriteRenderer& tapIcon = KingPicture(world, bubble.entity(), "Collect Hint Icon", "hint_finger", 5);
    tapIcon.transform().SetLocalPosition({0, 0, kHintFingertip});
    tapIcon.transform().SetLocalScale(kHintFingerScale);
    tapIcon.entity().SetActive(false);
    eng::SpriteRenderer& awayIcon = KingPicture(world, bubble.entity(), "Away Income Icon", "icon_clock", 5);
    awayIcon.transform().SetLocalPosition({0, 0, kCollectBubbleMiddle});
    awayIcon.transform().SetLocalScale(kBubbleIconScale);
    awayIcon.entity().SetActive(false);
    // The away income's piles, in the King's place while they wait.
    eng::Entity& piles = world.CreateEntity("Passive Income Piles", &e.transform());
    for (std::size_t i = 0; i < std::size(kAwayPiles); ++i)
        KingPicture(world, piles, kAwayPiles[i].sprite, kAwayPiles[i].sprite, 3)
            .transform()
            .SetLocalPosition(kAwayPiles[i].at);
    piles.SetActive(false);
    auto& look = e.AddComponent<King_Sprite_Changer>();
    look.objCollectBubble = &bubble.entity();
    look.objPassiveIncomePiles = &piles;
    look.objNormalHintIcon = &tapIcon.entity();
    look.objPassiveIncomeHintIcon = &awayIcon.entity();
    eng::Entity& loot = world.CreateEntity("Floor Loot", &e.transform());
    for (std::size_t i = 0; i < kLootPiles; ++i) {
        eng::Entity& pile = world.CreateEntity("Pile #" + std::to_string(i), &loot.transform());
        pile.SetActive(false);
        look.objLootPiles.emplace_back(&pile);
    }
    for (const Loot_Picture& p : kLoot) {
        eng::Transform& t = KingPicture(world, *look.objLootPiles[p.pile], p.sprite, p.sprite, 3).transform();
        t.SetLocalPosition(p.at);
        t.SetLocalScale(kLootScale);
    }
    auto& tap = e.AddComponent<King_Tap>();
    tap.king_Sprite_Changer = &look;
    auto& restore = e.AddComponent<King_Spawn_From_Save>();
    auto& iap = e.AddComponent<King_IAP_Worker_Holder>();
    auto& explorers = e.AddComponent<King_Explorer_Worker_Holder>();
    auto& merchants = e.AddComponent<King_Merchant_Worker_Holder>();
    auto& wise = e.AddComponent<King_Wiseman_Worker_Holder>();
    King& king = e.AddComponent<King>();
    king.king_Spawn_From_Save = &restore;
    king.king_IAP_Worker_Holder = &iap;
    king.king_Explorer_Worker_Holder = &explorers;
    king.king_Merchant_Worker_Holder = &merchants;
    king.king_Wiseman_Worker_Holder = &wise;
    king.workerColorCodes = {"F2C9A0", "E0AC7E", "C68A5C", "9C6B43", "F5D6B8", "7A5034"};
    eng::Entity& groups = world.CreateEntity("Worker Groups");
    king.toParentWorkerGroup = &groups;
    if (Camera_Follow_Target* camera = Camera_Follow_Target::Of(world)) {
        camera->home = &e;
        float south = 0, north = 0;
        for (const eng::Vec3& p : kIdlePlaces) {
            south = std::min(south, p.z - kFigureReach);
            north = std::max(north, p.z + kBubbleReach);
        }
        camera->homeSouth = south;
        camera->homeNorth = north;
    }
    return king;
}

void BuildUnits(eng::World& world) {
    RegisterUnitTemplates(world);
    Worker_Tick::ConnectMapFeedback();
    eng::Entity& timers = world.CreateEntity("Action_Timer_Pooling");
    timers.AddComponent<Action_Timer_Pooling>().toParent = &timers;
    eng::Entity& idle = world.CreateEntity("Idle_Position");
    idle.AddComponent<eng::NavAgent>();
    King& king = BuildKing(world);
    king.idle_Position = &idle.AddComponent<Idle_Position>();
    world.CreateEntity("Healing_No_House_Queue").AddComponent<Healing_No_House_Queue>();
    world.CreateEntity("Birth").AddComponent<Birth>();
    BuildBeastSpawning(world);
}

void BuildUnitsOfLayout(eng::World& world, eng::Entity& root, const World_Layout& layout,
                        std::span<Object_Resources* const> sites) {
    King* king = King::Of(world);
    if (king) {
        king->transform().SetPosition(layout.king);
        // The King's drawing is the one the layout's art put at his place.
        eng::Transform* picture = root.transform().Find("Layout_Art/King");
        auto* look = king->entity().GetComponent<King_Sprite_Changer>();
        if (auto* body = picture ? picture->entity().GetComponent<eng::SpriteRenderer>() : nullptr; body && look) {
            look->spriteRenderer = body;
            look->sprites.assign(kKingLookTiers, body->sprite);
            look->kingAnim = &body->entity().AddComponent<eng::Animator>(
                unit_animations::King(body->transform().localPosition()));
            if (look->objPassiveIncomePiles) SeatAmongPiles(world, *look->objPassiveIncomePiles, *body);
        }
    }
    BuildFixedIdlePositions(world, root, layout.king);
    // The upgrade side first: a saved upgrade resumes before the queue sets up its round.
    AttachHouseUpgrades(sites);
    AttachHouseQueuesOfLayout(sites, layout);
    if (king) BuildVisitorPlaces(world, root, *king);
    if (king) {
        king->objWorkers.clear();
        for (std::size_t i = 0; i < std::size(kFirstNewcomerStands); ++i) {
            eng::Entity& p = world.CreateEntity("Newcomer Stand #" + std::to_string(i), &root.transform());
            p.transform().SetPosition(layout.king + kFirstNewcomerStands[i]);
            king->objWorkers.emplace_back(&p);
        }
    }
    BuildBossesOfLayout(world, root, layout);
    eng::Entity& e = world.CreateEntity("King_Unload_Positions", &root.transform());
    auto& places = e.AddComponent<King_Unload_Positions>();
    if (king) king->king_Unload_Positions = &places;
    eng::Ref<eng::Entity>* points[] = {&places.woodUnloadPosition,    &places.stoneUnloadPosition,
                                       &places.fruitUnloadPosition,   &places.builderUnloadPosition,
                                       &places.farmerUnloadPosition,  &places.hunterUnloadPosition};
    const char* names[] = {"Wood", "Stone", "Fruit", "Builder", "Farmer", "Hunter"};
    for (std::size_t i = 0; i < std::size(points); ++i) {
        eng::Entity& p = world.CreateEntity(std::string(names[i]) + " Unload", &e.transform());
        const std::size_t n = layout.unloadPlaces.size();
        p.transform().SetPosition(n ? layout.unloadPlaces[i % n] : layout.king);
        *points[i] = &p;
    }
}

}  // namespace game
