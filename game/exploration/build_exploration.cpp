/*
 * Builds a map's special places in code. BuildExploration registers the treasure hole and portal
 * templates and has to run first, because BuildSpecialPlacesOfLayout does nothing while the
 * treasure hole template is missing. The latter walks the layout, gives each place its tap reach,
 * fog parts, bubbles and markers, and deals out the world's artifacts from one running index.
 * Treasure holes and portals are instantiated from templates and then fitted to their place, while
 * dungeons and the museum are assembled directly.
 */
#include "game/exploration/build_exploration.h"

#include <span>
#include <string>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "game/exploration/artifact_pop_particle_pooling.h"
#include "game/exploration/dungeon.h"
#include "game/exploration/museum.h"
#include "game/exploration/portal.h"
#include "game/exploration/treasure_hole.h"
#include "game/foundation/save.h"
#include "game/foundation/scriptable_object_holder.h"
#include "game/foundation/tags.h"
#include "game/presentation/fade_animation.h"
#include "game/presentation/tap_parent_object.h"
#include "game/world/fog_of_war_object_set_active.h"
#include "game/world/fog_of_war_revealer.h"
#include "game/world/node_templates.h"
#include "game/world/object_resources.h"
#include "game/world/object_resources_data_library.h"
#include "game/world/special_place.h"
#include "game/world/state_change_particle_pooling.h"

namespace game {
namespace {

constexpr float kTapRadius = 1.2f;
constexpr float kPlaceTapRadius = 2.2f;
constexpr float kStandDistance = 1.0f;
constexpr float kBubbleRise = 2.4f;  // along z: drawn over the place where it is tapped
constexpr float kRevealerRadius = 3;
// Radius of the trigger that UnderFog adds. A dungeon also passes twice this value, 3, to its
// round obstacle.
constexpr float kBodyRadius = 1.5f;
constexpr int kBubbleOrder = 5;
constexpr const char* kLayoutArt = "Layout_Art/";
constexpr float kPortalTapRadius = 1.6f;
constexpr float kPortalStand = 1.4f;
constexpr float kPortalRevealRadius = 2.5f;
// The portal's bubbles are raised along y, unlike the other places' bubbles, which are shifted
// along z by kBubbleRise.
constexpr float kPortalBubbleHeight = 2.6f;

// Asks Contains before Find, so a name missing from the library gives null, and the renderer is
// then made without a sprite.
eng::SpritePtr Art(eng::World& w, const std::string& name) {
    auto& library = w.Service<eng::SpriteLibrary>();
    return library.Contains(name) ? library.Find(name) : nullptr;
}

// Adds a child with one sprite in the nodes' sorting layer. The order only ranks pictures within
// that layer: a bubble at 5 is drawn over a dungeon's working picture at 3.
eng::SpriteRenderer& Picture(eng::World& w, eng::Entity& parent, const std::string& name, const std::string& sprite,
                             eng::Vec3 local, int order) {
    eng::Entity& e = w.CreateEntity(name, &parent.transform());
    e.transform().SetLocalPosition(local);
    auto& r = e.AddComponent<eng::SpriteRenderer>(Art(w, sprite));
    r.sortingLayerName = kNodeSortingLayer;
    r.sortingOrder = order;
    return r;
}

// A tap reach with a tag, naming owner as the object tapped.
eng::Entity& TapReach(eng::World& w, eng::Entity& on, const char* tag, eng::Entity& owner, float radius) {
    // The tag and the trigger go on a child of their own, so the place keeps its own layer and its
    // own fog trigger, and one place can have several reaches with different tags.
    eng::Entity& tap = w.CreateEntity("Tap", &on.transform());
    tap.SetTag(tag);
    auto& reach = tap.AddComponent<eng::SphereCollider>();
    reach.SetTrigger(true);
    reach.SetRadius(radius);
    // The tap lands on the child, and this link leads from there back to the owner.
    tap.AddComponent<Tap_Parent_Object>().objParent = &owner;
    return tap;
}

// A bubble over the place, hidden until its owner shows it; with a tag it answers taps.
eng::Entity& Bubble(eng::World& w, eng::Entity& place, const std::string& name, const std::string& sprite,
                    const char* tag) {
    eng::SpriteRenderer& r = Picture(w, place, name, sprite, {0, 0, kBubbleRise}, kBubbleOrder);
    // The reach is a child of the bubble, so it goes inactive with it and a hidden bubble takes no
    // taps. The owner named is the place, not the bubble.
    if (tag) TapReach(w, r.entity(), tag, place, kTapRadius);
    r.entity().SetActive(false);
    return r.entity();
}

// An empty child that serves as a named point. It is placed relative to its parent, so it follows
// the place wherever that is set down.
eng::Entity& Marker(eng::World& w, eng::Entity& parent, const char* name, eng::Vec3 local) {
    eng::Entity& e = w.CreateEntity(name, &parent.transform());
    e.transform().SetLocalPosition(local);
    return e;
}

// The layout art's picture of the place, which the place draws through.
eng::SpriteRenderer* LayoutPicture(eng::Entity& root, const Layout_Special_Place& place) {
    // The lookup goes by name, so a place named X needs its picture at Layout_Art/X under root.
    // The result is null if that child or its renderer is absent, and callers have to cope with
    // that.
    eng::Transform* art = root.transform().Find(std::string(kLayoutArt) + place.name);
    return art ? art->entity().GetComponent<eng::SpriteRenderer>() : nullptr;
}

// Under the fog like every node: its picture shows once a revealer has passed, its own revealer
// records it under key.
Fog_Of_War_Object_SetActive& UnderFog(eng::World& w, eng::Entity& e, eng::SpriteRenderer* picture, const std::string& key) {
    e.SetLayer(Layers::FogObject);
    auto& body = e.AddComponent<eng::SphereCollider>();
    body.SetTrigger(true);
    body.SetRadius(kBodyRadius);
    std::vector<eng::Ref<eng::SpriteRenderer>> renderers;
    // Without a picture the list stays empty, so the place still gets its trigger, fog and
    // revealer but hands the fog nothing to draw.
    if (picture) renderers.emplace_back(picture);
    Fog_Parts fog = AddFogParts(w, e, body, std::move(renderers), nullptr, kRevealerRadius);
    fog.revealer.uid = key;
    return fog.fog;
}

// The template holds only what all holes share. Position, node data, picture, fog and artifact are
// added per place in BuildTreasureHoleOf.
eng::Entity& BuildTreasureHole(eng::World& w) {
    eng::Entity& e = w.CreateEntity(kTreasureHoleTemplate);
    auto& node = e.AddComponent<Object_Resources>();
    node.worker_Group_Type = Worker_Group_Type::Explorer;
    e.AddComponent<Special_Place>().kind = Special_Place_Kind::TreasureHole;
    // Four places to stand, one unit from the centre on each side along x and z.
    const eng::Vec3 sides[] = {{kStandDistance, 0, 0}, {-kStandDistance, 0, 0}, {0, 0, kStandDistance}, {0, 0, -kStandDistance}};
    AddStandSlots(w, node, sides);
    TapReach(w, e, Tags::TreasureHole, e, kTapRadius);
    auto& hole = e.AddComponent<Treasure_Hole>();
    hole.object_Resources = &node;
    // No tag is given, so this bubble takes no taps itself; the hole's own reach does.
    hole.objDiscoveryWorldUI = &Bubble(w, e, "Discovery Bubble", "request_explore", nullptr);
    return e;
}

// A bubble over the portal with its icon.
eng::Entity& PortalBubble(eng::World& w, eng::Entity& parent, const char* name, const char* icon) {
    // The frame has order 3 and the icon 4, so the icon lies on top. The icon is a child of the
    // frame and is hidden and shown with it.
    eng::Entity& bubble = Picture(w, parent, name, "bubble_small", {0, kPortalBubbleHeight, 0}, 3).entity();
    Picture(w, bubble, "Icon", icon, {0, 0.1f, 0}, 4);
    bubble.SetActive(false);
    return bubble;
}

// Unlike the treasure hole, the portal carries its pictures and fog parts in the template, because
// it does not draw through the layout art.
eng::Entity& BuildPortal(eng::World& w) {
    eng::Entity& e = w.CreateEntity(kPortalTemplate);
    e.SetLayer(Layers::FogObject);  // where passing workers look for what they reveal
    auto& node = e.AddComponent<Object_Resources>();
    node.worker_Group_Type = Worker_Group_Type::Explorer;
    e.AddComponent<Special_Place>().kind = Special_Place_Kind::Portal;
    const eng::Vec3 sides[] = {{kPortalStand, 0, 0}, {-kPortalStand, 0, 0}};
    AddStandSlots(w, node, sides);
    TapReach(w, e, Tags::PortalEntrance, e, kPortalTapRadius);
    auto& body = e.AddComponent<eng::SphereCollider>();  // what a passing worker's reveal finds
    body.SetTrigger(true);
    body.SetRadius(kPortalTapRadius);

    eng::Entity& ruin = Picture(w, e, "Locked", "portal_ruin", {}, 1).entity();
    eng::Entity& restored = Picture(w, e, "Unlocked", "portal_open", {}, 1).entity();
    // Ruin and restored portal stand on the same spot with the same order, so only one of them
    // should be active. The ruin is the one shown at first.
    restored.SetActive(false);
    // Both pictures are handed to the fog, so the cover applies whichever of them is active.
    Fog_Parts fog = AddFogParts(w, e, body,
                                {ruin.GetComponent<eng::SpriteRenderer>(), restored.GetComponent<eng::SpriteRenderer>()},
                                nullptr, kPortalRevealRadius);
    // No key is set on the revealer here, since the node gets its position and data only in
    // BuildPortalOfLayout. Revealer and node are linked to each other instead.
    fog.revealer.object_Resources = &node;
    node.fog_Of_War_Revealer = &fog.revealer;
    node.fog_Of_War_Object_SetActive = &fog.fog;

    auto& portal = e.AddComponent<Portal>();
    portal.object_Resources = &node;
    portal.objLocked = &ruin;
    portal.objUnlocked = &restored;
    portal.objTakedown = &PortalBubble(w, e, "Takedown", "request_explore");
    portal.objTomorrow = &PortalBubble(w, e, "Tomorrow", "icon_clock");
    portal.objPortal = &PortalBubble(w, e, "Open", "portal_open");
    // Lies on the side of the left stand slot, at x -1.4, and slightly forward of it.
    portal.attackPosition = &Marker(w, e, "Attack Position", {-kPortalStand, 0, -0.4f});
    return e;
}

// The portal of world n leads to world n + 1; the last world's leads back to the first.
Portal_Data NextWorld(const Scriptable_Object_Holder* holder) {
    const Game_Database* db = holder ? holder->m_GameDatabase() : nullptr;
    const Save* save = holder ? holder->m_Save() : nullptr;
    // Without a database or portal entries the portal gets a default Portal_Data.
    if (!db || db->portal_Datas.empty()) return {};
    // Without a save the first world, index 0, is taken as the current one.
    const int here = save ? save->currentWorld : 0;
    // The remainder wraps the last world round: with 3 entries, world 1 gives 2 and world 2 gives
    // 3 % 3 = 0.
    const int next = (here + 1) % static_cast<int>(db->portal_Datas.size());
    // Matched by worldIndex and not by position, so the entries may stand in any order. If none
    // matches, the first entry is used.
    for (const Portal_Data& d : db->portal_Datas)
        if (d.worldIndex == next) return d;
    return db->portal_Datas.front();
}

void BuildPortalOfLayout(eng::World& world, eng::Entity& root, eng::Entity& folder, const Layout_Special_Place& place) {
    eng::Entity* e = world.Instantiate(kPortalTemplate, &folder.transform());
    auto* node = e ? e->GetComponent<Object_Resources>() : nullptr;
    // Also covers a failed Instantiate, since node is null then too; the place is left out without
    // a message.
    if (!node) return;
    // Position and data are set before the key is read and compared below.
    e->transform().SetPosition(place.position);
    node->m_ObjectResourcesData(world.Service<Object_Resources_Data_Library>().Find(place.nodeTemplate));
    e->GetComponent<Portal>()->portalData = NextWorld(Scriptable_Object_Holder::Get());
    // The node draws the ruin and the restored portal itself.
    if (eng::Transform* art = root.transform().Find(std::string(kLayoutArt) + place.name)) art->entity().SetActive(false);
    // A differing key is only reported; the portal stays in the world under its own key.
    if (node->m_UID() != place.uid)
        eng::Log::Error("Portal >> " + place.name + " >> key " + node->m_UID() + " is not the layout's " + place.uid);
}

// Fits a node to its place on the map. The order matters: position, data and picture come first,
// because the fog set up at the end takes the node's key and renderer as they are by then.
void PlaceNode(eng::World& w, eng::Entity& root, Object_Resources& node, const Layout_Special_Place& place,
               std::vector<eng::SpritePtr> looks) {
    node.transform().SetPosition(place.position);
    node.m_ObjectResourcesData(w.Service<Object_Resources_Data_Library>().Find(place.nodeTemplate));
    if (!node.m_ObjectResourcesData()) eng::Log::Error("Special place >> no node data '" + place.nodeTemplate + "'");
    // The picture is optional. Without it the looks are dropped and the node keeps whatever
    // renderer it had.
    if (eng::SpriteRenderer* picture = LayoutPicture(root, place)) {
        node.spriteRenderer = picture;
        node.m_Sprites(std::move(looks));
    }
    if (node.m_UID() != place.uid)
        eng::Log::Error("Special place >> " + place.name + " >> key " + node.m_UID() + " is not the layout's " + place.uid);
    // Uses the node's own key, not the layout's, so fog and node agree even when the check above
    // has logged a difference.
    node.fog_Of_War_Object_SetActive = &UnderFog(w, node.entity(), node.spriteRenderer.get(), node.m_UID());
    // Read from the fog part just created. The revealer may be null, hence the check before it is
    // linked back to the node.
    node.fog_Of_War_Revealer = node.fog_Of_War_Object_SetActive->fog_Of_War_Revealer;
    if (Fog_Of_War_Revealer* revealer = node.fog_Of_War_Revealer.get()) revealer->object_Resources = &node;
}

// Returns the artifact at next and moves next on by one. Past the end it returns null and leaves
// next alone, so further calls keep giving null. With 4 artifacts, a dungeon takes 0 to 2, the
// first hole gets 3 and a second hole gets null.
const Artifact_Data* Take(const std::vector<const Artifact_Data*>& artifacts, std::size_t& next) {
    return next < artifacts.size() ? artifacts[next++] : nullptr;
}

void BuildTreasureHoleOf(eng::World& w, eng::Entity& root, eng::Entity& folder, const Layout_Special_Place& place,
                         const Artifact_Data* artifact) {
    eng::Entity* e = w.Instantiate(kTreasureHoleTemplate, &folder.transform());
    auto* node = e ? e->GetComponent<Object_Resources>() : nullptr;
    if (!node) return;
    // Two looks in order: the hole before digging and the hole once dug.
    PlaceNode(w, root, *node, place, {Art(w, "treasure_hole"), Art(w, "treasure_hole_dug")});
    // The hole fades away once dug (a hole dug in an earlier session is simply not drawn).
    e->AddComponent<Fade_Animation>().spriteRenderers.emplace_back(node->spriteRenderer);
    auto* hole = e->GetComponent<Treasure_Hole>();
    // Has to follow PlaceNode, which creates the fog part; before it the node has none to pass on.
    hole->fog_Of_War_Object_SetActive = node->fog_Of_War_Object_SetActive;
    // Null once the world's artifacts have run out. The hole is still built and the shortage is
    // logged.
    hole->artifact_Data = artifact;
    if (!artifact) eng::Log::Error("Treasure_Hole >> " + place.name + " holds no artifact");
}

Dungeon::SkinData DungeonSkin(eng::World& w) {
    // The sprites are matched to the skin by position, so this order has to follow that of
    // Dungeon::SkinData. A sprite missing from the library stays null.
    return {Art(w, "dungeon_sealed"), Art(w, "dungeon_working"), Art(w, "dungeon_cooldown"), Art(w, "dungeon"),
            Art(w, "dungeon_stump")};
}

void BuildDungeonOf(eng::World& w, eng::Entity& root, eng::Entity& folder, const Layout_Special_Place& place,
                    std::vector<const Artifact_Data*> artifacts) {
    eng::Entity& e = w.CreateEntity(place.name, &folder.transform());
    auto& node = e.AddComponent<Object_Resources>();
    node.worker_Group_Type = Worker_Group_Type::Explorer;
    e.AddComponent<Special_Place>().kind = Special_Place_Kind::Dungeon;
    AddRoundObstacle(w, node, kBodyRadius * 2);
    // Both looks are the same sprite, so moving between them changes nothing to see; the dungeon's
    // differing pictures are in its skin.
    PlaceNode(w, root, node, place, {Art(w, "dungeon"), Art(w, "dungeon")});
    TapReach(w, e, Tags::Dungeon, e, kPlaceTapRadius);
    auto& d = e.AddComponent<Dungeon>();
    d.object_Resources = &node;
    // Fog part and renderer are copied from the node, so both lines have to come after PlaceNode.
    d.fog_Of_War_Object_SetActive = node.fog_Of_War_Object_SetActive;
    d.artifact_Datas = std::move(artifacts);
    d.spriteRenderer = node.spriteRenderer;
    eng::SpriteRenderer& working = Picture(w, e, "Working", "dungeon_working", {0, 0, -0.01f}, 3);
    // Only the renderer is switched off; the entity stays active, and enabling the renderer is
    // enough to show it.
    working.SetEnabled(false);
    d.spriteRendererWorking = &working;
    d.skin = DungeonSkin(w);
    // Two entries with the same skin, so picking either gives the same appearance.
    d.skinDatas = {d.skin, d.skin};
    // The entrance lies two units in front of the dungeon and the walk-in point almost at its
    // centre, which gives a short path inwards.
    d.entrancePosition = &Marker(w, e, "Entrance", {0, 0, -2});
    d.walkInPosition = &Marker(w, e, "Walk In", {0, 0, -0.2f});
    // Carries the dungeon's own tag, so a tap on the bubble counts as one on the dungeon. The
    // tomorrow bubble has no tag and takes no taps.
    d.objTakedownBubble = &Bubble(w, e, "Takedown Bubble", "request_explore", Tags::Dungeon);
    d.objTomorrowBubble = &Bubble(w, e, "Tomorrow Bubble", "bubble_tomorrow", nullptr);
}

// The museum is a plain entity without Object_Resources, so PlaceNode is not used: the position is
// set here and the fog key is taken straight from the layout.
void BuildMuseumOf(eng::World& w, eng::Entity& root, eng::Entity& folder, const Layout_Special_Place& place) {
    eng::Entity& e = w.CreateEntity("Museum", &folder.transform());
    e.transform().SetPosition(place.position);
    e.AddComponent<Special_Place>().kind = Special_Place_Kind::MuseumRuin;
    // May be null if the layout art has no such picture; the fog and the museum are then both
    // given none.
    eng::SpriteRenderer* picture = LayoutPicture(root, place);
    Fog_Of_War_Object_SetActive& fog = UnderFog(w, e, picture, place.uid);
    TapReach(w, e, Tags::Museum, e, kPlaceTapRadius);
    eng::Entity& dirt = Picture(w, e, "Dirt", "museum_dirt", {0, 0, -0.6f}, 1).entity();
    eng::Entity& unlocked = Bubble(w, e, "Unlocked Bubble", "bubble_artifact", Tags::Museum);
    eng::Entity& fresh = Bubble(w, e, "Museum Bubble", "bubble_artifact", Tags::Museum);
    // Has a tag of its own, so a tap here can be told from one on the museum or its other bubbles.
    eng::Entity& takedown = Bubble(w, e, "Takedown Bubble", "request_explore", Tags::MuseumTakedown);
    eng::Entity& tomorrow = Bubble(w, e, "Tomorrow Bubble", "bubble_tomorrow", nullptr);
    eng::Entity& center = Marker(w, e, "Center", {0, 0, 1});
    // Attack and delivery points mirror each other in x, 2.2 to either side and 1.2 in front, so
    // the two activities do not share a spot.
    eng::Entity& attack = Marker(w, e, "Attack", {2.2f, 0, -1.2f});
    eng::Entity& delivery = Marker(w, e, "Delivery", {-2.2f, 0, -1.2f});
    auto& museum = e.AddComponent<Museum>();
    museum.sprRenderer = picture;
    museum.sprState1 = Art(w, "museum_ruin");
    museum.sprState2 = Art(w, "museum_restoring");
    museum.sprState3 = Art(w, "museum");
    museum.objDirtState1 = &dirt;
    museum.objMuseumUnlockedBubble = &unlocked;
    museum.objMuseumBubble = &fresh;
    museum.objMuseumTakedownBubble = &takedown;
    museum.objMuseumTomorrowBubble = &tomorrow;
    museum.fowSetActive = &fog;
    museum.centerOfMuseumPosition = &center;
    museum.attackMuseumPosition = &attack;
    museum.deliveryPosition = &delivery;
}

}  // namespace

std::vector<const Artifact_Data*> WorldArtifacts(const Game_Database& db, int worldNumber) {
    // The closing underscore keeps numbers apart: ARTIFACT_W1_ does not match a uid that starts
    // with ARTIFACT_W10_.
    const std::string prefix = "ARTIFACT_W" + std::to_string(worldNumber) + "_";
    std::vector<const Artifact_Data*> out;
    // The result points into the database's own list, so it is valid only while that list stays
    // alive and unchanged.
    for (const Artifact_Data& a : db.artifact_Datas)
        if (a.uid.rfind(prefix, 0) == 0) out.push_back(&a);
    return out;
}

void BuildExploration(eng::World& world) {
    // Only the recipe is stored here; the template receives its world as an argument when it is
    // built.
    world.RegisterTemplate(kTreasureHoleTemplate, [](eng::World& w) -> eng::Entity& { return BuildTreasureHole(w); });
    world.RegisterTemplate(kPortalTemplate, [](eng::World& w) -> eng::Entity& { return BuildPortal(w); });
    auto& pops = world.CreateEntity("Artifact_Pop_Particle_Pooling").AddComponent<Artifact_Pop_Particle_Pooling>();
    pops.prefab = State_Change_Particle_Pooling::kPuffTemplate;
    // The pool's own entity is the parent for its puffs, which keeps them together in the scene.
    pops.toParent = &pops.entity();
    Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Get();
    // The interior is made from the database's worlds and artifacts, so without a database it is
    // left out while the templates remain registered.
    if (const Game_Database* db = holder ? holder->m_GameDatabase() : nullptr) BuildMuseumInside(world, *db);
}

void BuildSpecialPlacesOfLayout(eng::World& world, eng::Entity& root, const World_Layout& layout) {
    // A world where BuildExploration has not run gets no special places at all.
    if (!world.HasTemplate(kTreasureHoleTemplate)) return;
    eng::Entity& folder = world.CreateEntity("Special_Places", &root.transform());
    Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Get();
    const Game_Database* db = holder ? holder->m_GameDatabase() : nullptr;
    // Without a database the list is empty. The places are still built, but dungeons hold nothing
    // and each hole logs that it has no artifact.
    const std::vector<const Artifact_Data*> artifacts = db ? WorldArtifacts(*db, layout.world) : std::vector<const Artifact_Data*>{};
    // Shared by both loops below, so no artifact is dealt out twice.
    std::size_t next = 0;
    for (const Layout_Special_Place& place : layout.specialPlaces) {
        if (place.kind == Special_Place_Kind::Dungeon) {
            std::vector<const Artifact_Data*> own;
            // Takes up to three; a dungeon reached when fewer are left gets only those, and no
            // null enters its list.
            for (int i = 0; i < kArtifactsPerDungeon; ++i)
                if (const Artifact_Data* a = Take(artifacts, next)) own.push_back(a);
            BuildDungeonOf(world, root, folder, place, std::move(own));
        } else if (place.kind == Special_Place_Kind::MuseumRuin) {
            BuildMuseumOf(world, root, folder, place);
        } else if (place.kind == Special_Place_Kind::Portal) {
            BuildPortalOfLayout(world, root, folder, place);
        }
    }
    // Holes wait for a second pass so that dungeons choose first, wherever they stand in the
    // layout. With 2 dungeons and 8 artifacts the dungeons take 0 to 5 and the first two holes 6
    // and 7, even if a hole is listed first.
    for (const Layout_Special_Place& place : layout.specialPlaces)
        if (place.kind == Special_Place_Kind::TreasureHole) BuildTreasureHoleOf(world, root, folder, place, Take(artifacts, next));
}

}  // namespace game
