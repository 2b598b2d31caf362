#pragma once
// The object templates of the world map, built in code: the nodes "Tree", "Rock", "Bush" and
// "Copper" (with their small and large sprite packs from the art atlas, obstacle, fog part,
// revealer and grow-in), and the pickups "Drop_tomato" .. "Drop_gem".
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/nav/nav_shape.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/ref.h"
#include "engine/scene/world.h"

namespace game {

class Fog_Of_War_Object_SetActive;
class Fog_Of_War_Revealer;
class Object_Resources;
class Resource_Scale_Animation;

inline constexpr const char* kNodeSortingLayer = "Human";
inline constexpr const char* kFogSortingLayer = "Fog";

void RegisterNodeTemplates(eng::World& world);
// Whether `name` is one of the node templates above (the design data names them).
bool IsNodeTemplate(const std::string& name);

// Parts every workable node of the map carries, shared by the node and site builders: stand
// slots for its workers (at these offsets, and the node's own list), and a round navigation
// obstacle whose diameter the node's level sets.
void AddStandSlots(eng::World& world, Object_Resources& node, std::span<const eng::Vec3> offsets);
void AddRoundObstacle(eng::World& world, Object_Resources& node, float diameter);
// What the obstacle of a node standing at `at` carves: the shipped navigation tiles carve it ahead.
eng::NavShape NodeObstacleShape(eng::Vec3 at);

// The fog parts of an object under the fog: its fog object over these renderers on e (body is e's
// trigger that passing workers touch), and its revealer on a child with a trigger reach of the
// given radius, found by queries only: the fog parts hear nothing but workers' bodies, so its
// contacts with the bodies around it would tell nobody anything. The caller names whose key the
// revealer records.
struct Fog_Parts {
    Fog_Of_War_Object_SetActive& fog;
    Fog_Of_War_Revealer& revealer;
};
Fog_Parts AddFogParts(eng::World& world, eng::Entity& e, eng::Collider& body,
                      std::vector<eng::Ref<eng::SpriteRenderer>> renderers, Resource_Scale_Animation* grow,
                      float revealerRadius);

}  // namespace game
