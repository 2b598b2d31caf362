#pragma once
// The object templates of the world map, built in code: the nodes "Tree", "Rock", "Bush" and
// "Copper" (with their small and large sprite packs from the art atlas, obstacle, fog part,
// revealer and grow-in), and the pickups "Drop_tomato" .. "Drop_gem".
#include <string>

#include "engine/scene/world.h"

namespace game {

inline constexpr const char* kNodeSortingLayer = "Human";
inline constexpr const char* kFogSortingLayer = "Fog";

void RegisterNodeTemplates(eng::World& world);
// Whether `name` is one of the node templates above (the design data names them).
bool IsNodeTemplate(const std::string& name);

}  // namespace game
