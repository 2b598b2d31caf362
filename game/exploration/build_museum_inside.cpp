// The museum's interior, built in code far from every map: a hall with a floor, a back wall,
// three centre points with their pan and exit bubbles, the two doors, the guests, and one room
// per world holding an altar for each of that world's artifacts.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/controller_builder.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "game/exploration/build_exploration.h"
#include "game/exploration/museum_inside.h"
#include "game/foundation/tags.h"
#include "game/units/unit_templates.h"
#include "game/units/worker.h"
#include "game/world/layout_art.h"
#include "game/world/node_templates.h"

namespace game {
namespace {

const eng::Vec3 kHallOrigin{0, 0, 3000};  // beyond the largest map's ground and fog
// Half sizes: the hall runs from x -15 to 15, and its floor rows start below z 8.
constexpr float kHallHalfWidth = 15, kHallHalfDepth = 8;
constexpr float kFloorFrontZ = -16;  // the floor runs on past the front, under every view of the hall
constexpr float kFloorTile = 4;
constexpr float kWallZ = 6, kWallScale = 3;
constexpr float kCenterPointX[] = {0, -8, 8};  // world numbers' points; 0 is also the door target
constexpr float kExitZ = -6;
constexpr float kAltarScale = 2, kArtifactScale = 2, kArtifactRise = 1.7f;
// Local z of the back and the front altar row; BuildAltar alternates between them.
constexpr float kAltarRowZ[] = {2.5f, -2.5f};
constexpr int kAltarsPerRow = 5;
// Five altars at this spacing reach from x -11.2 to 11.2, within the half width of 15.
constexpr float kAltarSpacing = 5.6f;
constexpr float kDoorX = 13.5f, kDoorZ = 4.5f, kDoorScale = 2;
constexpr float kTapRadius = 1.2f;
constexpr Worker_Group_Type kGuestTypes[] = {Worker_Group_Type::Harvester, Worker_Group_Type::Farmer,
                                             Worker_Group_Type::Miner, Worker_Group_Type::Woodcutter};

// Gives null for a name the library does not contain, so callers that need the sprite's size have
// to check it.
eng::SpritePtr Art(eng::World& w, const std::string& name) {
    auto& library = w.Service<eng::SpriteLibrary>();
    return library.Contains(name) ? library.Find(name) : nullptr;
}

eng::SpriteRenderer& Picture(eng::World& w, eng::Entity& parent, const std::string& name, const std::string& sprite,
                             eng::Vec3 local, float scale, const char* layer, int order) {
    eng::Entity& e = w.CreateEntity(name, &parent.transform());
    e.transform().SetLocalPosition(local);
    // Only x and y are scaled; z stays 1.
    e.transform().SetLocalScale({scale, scale, 1});
    auto& r = e.AddComponent<eng::SpriteRenderer>(Art(w, sprite));
    r.sortingLayerName = layer;
    r.sortingOrder = order;
    return r;
}

// The artifact on its altar: it breathes gently while idle and swells in when presented. Scale
// only, so an altar's style keeps placing it.
eng::ControllerPtr ArtifactAnimations() {
    const auto clip = [](const char* name, std::vector<eng::ClipKey<eng::Vec3>> keys) {
        auto c = std::make_shared<eng::AnimationClip>();
        c->name = name;
        // The last key's time is the clip's length, so the keys must be given in time order and
        // there must be at least one.
        c->length = keys.back().time;
        // The clip sets the scale itself, replacing the one given by Picture, so the artifact's
        // size is multiplied in here. The pop's peak of 1.2 becomes 2.4, and its last key of 1
        // becomes 2, the normal size.
        for (auto& k : keys) k.value = {k.value.x * kArtifactScale, k.value.y * kArtifactScale, 1};
        eng::ClipTrack track;
        track.scale = std::move(keys);
        c->tracks.push_back(std::move(track));
        return c;
    };
    eng::ControllerBuilder b("artifact");
    b.Int(Museum_Altar::kKey)
        .State(Museum_Altar::kIdleState, clip("artifact_idle", {{0, {1, 1, 1}}, {1, {1.04f, 0.97f, 1}}, {2, {1, 1, 1}}}),
               1, true)
        .State("Artifact Pop", clip("artifact_pop", {{0, {0.3f, 0.3f, 1}}, {0.25f, {1.2f, 1.2f, 1}}, {0.4f, {1, 1, 1}}}))
        .DefaultState(Museum_Altar::kIdleState);
    // Setting the key to 1 starts the pop from whichever state is current.
    b.FromAnyState("Artifact Pop").When(Museum_Altar::kKey, eng::ConditionMode::Equals, 1);
    eng::ControllerResult r = b.Build();
    // A failed build is only logged, and the result's controller is handed on as it is.
    if (!r.ok()) eng::Log::Error("museum >> " + r.error);
    return r.controller;
}

// Puts tag and trigger on the entity itself, so the object tapped is the pan, exit or door reach
// and no link to an owner is needed.
void Tappable(eng::Entity& e, const char* tag, float radius) {
    e.SetTag(tag);
    auto& reach = e.AddComponent<eng::SphereCollider>();
    reach.SetTrigger(true);
    reach.SetRadius(radius);
}

void BuildHall(eng::World& w, eng::Entity& hall) {
    // Tiles start at their lower edge and are centred half a tile further on. Along z that gives 6
    // rows from -16 to 8; along x 8 columns from -15, the last one reaching 17 so that no gap is
    // left at the side.
    for (float z = kFloorFrontZ; z < kHallHalfDepth; z += kFloorTile)
        for (float x = -kHallHalfWidth; x < kHallHalfWidth; x += kFloorTile) {
            eng::SpritePtr tile = Art(w, "museum_floor");
            // Stretches the sprite to the tile's width: a sprite 2 units wide gets scale 2. Only
            // the width is measured, so a square sprite is expected. Without a sprite the scale is
            // 1.
            const float scale = tile ? kFloorTile / tile->worldSize().x : 1;
            Picture(w, hall, "Floor", "museum_floor", {x + kFloorTile / 2, 0, z + kFloorTile / 2}, scale,
                    kGroundSortingLayer, 0);
        }
    // Four pieces 7.6 apart, at x -11.2, -3.6, 4 and 11.6. They share the floor's layer but have
    // order 1, so they cover it.
    for (float x = -kHallHalfWidth + 3.8f; x < kHallHalfWidth; x += 7.6f)
        Picture(w, hall, "Wall", "museum_wall", {x, 0, kWallZ}, kWallScale, kGroundSortingLayer, 1);
}

Museum_Altar& BuildAltar(eng::World& w, eng::Entity& room, const Artifact_Data& artifact, int index) {
    // Fills rows of five from the left. Index 7 is row 1, column 2, which gives x 0 and z -2.5.
    const int row = index / kAltarsPerRow, column = index % kAltarsPerRow;
    const float x = (column - (kAltarsPerRow - 1) / 2.0f) * kAltarSpacing;
    // Even rows use the back line and odd rows the front one, and each further pair moves 1.5
    // forward. Index 10 is row 2, so its z is 2.5 - 1.5 = 1.
    const float z = kAltarRowZ[row % 2] - (row / 2) * 1.5f;
    eng::Entity& place = w.CreateEntity(artifact.uid, &room.transform());
    place.transform().SetLocalPosition({x, 0, z});
    Picture(w, place, "Pedestal", "museum_altar", {}, kAltarScale, kNodeSortingLayer, 0);
    eng::SpriteRenderer& shown = Picture(w, place, "Artifact", artifact.icon, {0, kArtifactRise, 0}, kArtifactScale,
                                         kNodeSortingLayer, 1);
    auto& altar = place.AddComponent<Museum_Altar>();
    // Points into the database, which therefore has to outlive the altar.
    altar.artifact_Data = &artifact;
    altar.objArtifact = &shown.entity();
    altar.artifactRenderer = &shown;
    altar.animArtifact = &shown.entity().AddComponent<eng::Animator>(ArtifactAnimations());
    // Called only now that both the artifact data and the renderer are set.
    altar.RefreshIcon();
    // Pedestals are visible from the start, while the artifact stays hidden until its altar shows
    // it.
    shown.entity().SetActive(false);
    return altar;
}

// Builds either door from the same code: the next door at x 13.5 and the previous one mirrored at
// -13.5.
void BuildDoor(eng::World& w, eng::Entity& hall, Museum_Inside& inside, bool next) {
    const eng::Vec3 at{next ? kDoorX : -kDoorX, 0, kDoorZ};
    // The locked and the open picture stand on the same spot and both start active. They go into
    // separate lists of the interior, so that one can be shown without the other.
    eng::Entity& locked = Picture(w, hall, next ? "Next Locked" : "Previous Locked", "museum_door_locked", at, kDoorScale,
                                  kNodeSortingLayer, 0).entity();
    eng::Entity& open = Picture(w, hall, next ? "Next Open" : "Previous Open", "museum_door_open", at, kDoorScale,
                                kNodeSortingLayer, 0).entity();
    eng::Entity& tap = w.CreateEntity(next ? "Next Room" : "Previous Room", &hall.transform());
    tap.transform().SetLocalPosition({at.x, 0, at.z + 1});
    // The reach is an entity apart from both door pictures, so it does not depend on which is
    // shown. It sits one unit behind them with a radius of 1.2 * 1.5 = 1.8.
    Tappable(tap, Tags::MuseumRoomSwitch, kTapRadius * 1.5f);
    tap.AddComponent<Museum_Room_Switch>().isNextRoom = next;
    (next ? inside.objNextRoom : inside.objPreviousRoom) = &tap;
    (next ? inside.objsNextWorldDoorLocked : inside.objsPreviousWorldDoorLocked).emplace_back(&locked);
    (next ? inside.objsNextWorldDoorUnlocked : inside.objsPreviousWorldDoorUnlocked).emplace_back(&open);
}

void BuildGuests(eng::World& w, eng::Entity& hall, Museum_Inside& inside, const Game_Database& db) {
    eng::Entity& group = w.CreateEntity("Guests", &hall.transform());
    int i = 0;
    for (Worker_Group_Type type : kGuestTypes) {
        Worker& guest = CreateWorkerObject(w, &group.transform());
        guest.Initialize(db.GetWorkerByType(type), type, 0, nullptr, false);
        DressWorker(guest, type, std::string());
        guest.isWanderingWorker = true;  // no group and no fog steps of its own
        guest.InitializeByCutscene(Museum_Inside::kGuestSpeed);
        // Spreads the guests evenly in one line: the four types land at x -6, -2, 2 and 6.
        guest.transform().SetLocalPosition({-6.0f + 4.0f * static_cast<float>(i++), 0, -4});
        inside.guests.emplace_back(&guest);
    }
    // Switched off as a group once the guests are in it, so one call can bring them all out.
    group.SetActive(false);
    inside.objGroupGuest = &group;
    eng::Entity& area = w.CreateEntity("Walkable Area", &hall.transform());
    area.transform().SetLocalPosition({0, 0, -1});
    auto& box = area.AddComponent<eng::BoxCollider>();
    box.SetTrigger(true);
    // The hall's width less 4 and its depth less 6, so 26 by 10. Centred at z -1, the area stays
    // clear of the back wall and the sides.
    box.SetSize({2 * kHallHalfWidth - 4, 0.1f, 2 * kHallHalfDepth - 6});
    inside.walkableArea = &box;
}

}  // namespace

// Everything is a child of the hall and placed in local coordinates, so moving kHallOrigin moves
// the whole interior. The altars and guests keep using db after this returns or read it here, so
// it must be the game's lasting database.
void BuildMuseumInside(eng::World& world, const Game_Database& db) {
    eng::Entity& hall = world.CreateEntity("Museum_Inside");
    hall.transform().SetPosition(kHallOrigin);
    auto& inside = hall.AddComponent<Museum_Inside>();
    BuildHall(world, hall);
    // Goes through the points in the order of kCenterPointX, so a position in museumCenterPoints
    // matches one in that array. The exits share the x of their point but are not recorded.
    for (float x : kCenterPointX) {
        eng::SpriteRenderer& pan = Picture(world, hall, "Center Point", "museum_pan", {x, 0, 0}, 1, kNodeSortingLayer, 5);
        Tappable(pan.entity(), Tags::MuseumPan, kTapRadius);
        inside.museumCenterPoints.emplace_back(&pan.entity());
        eng::SpriteRenderer& exit = Picture(world, hall, "Exit", "museum_exit", {x, 0, kExitZ}, 1, kNodeSortingLayer, 5);
        Tappable(exit.entity(), Tags::MuseumExit, kTapRadius);
    }
    BuildDoor(world, hall, inside, false);
    BuildDoor(world, hall, inside, true);
    // Rooms count from 0 but artifact uids count worlds from 1, hence the + 1: Room_0 holds the
    // ARTIFACT_W1_ items.
    for (std::size_t world_index = 0; world_index < db.objsWorld.size(); ++world_index) {
        eng::Entity& room = world.CreateEntity("Room_" + std::to_string(world_index), &hall.transform());
        int index = 0;
        // index restarts for each room, so each one fills from its first altar place, while
        // museum_Altars is one list running through all rooms.
        for (const Artifact_Data* a : WorldArtifacts(db, static_cast<int>(world_index) + 1))
            inside.museum_Altars.emplace_back(&BuildAltar(world, room, *a, index++));
        // Added even when the world has no artifacts, so a room's position in the list stays equal
        // to its world index.
        inside.objsMuseumRoom.emplace_back(&room);
        // The rooms overlap in the same hall, so only the first starts active.
        room.SetActive(world_index == 0);
    }
    BuildGuests(world, hall, inside, db);
}

}  // namespace game
