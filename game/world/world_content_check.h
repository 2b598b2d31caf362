#pragma once
// What the worlds need before the game may start: the node templates' design data whole, the
// map's node kinds naming templates built in code, and every world layout sound and naming only
// templates that exist. Without it a world spawns half its nodes.
#include <map>
#include <string>

#include "game/foundation/game_database.h"
#include "game/world/world_layout.h"

namespace game {

// World layouts by the path they were read from.
using Read_World_Layouts = std::map<std::string, World_Layout>;

// The first problem found, naming its file and field; empty when the content is whole.
// `contentDir` holds design/object_resources_datas.json and worlds/world1.json, world2.json, ...
// The layouts that hold go into `read` when given, so the start need not read its world again.
std::string CheckWorldContent(const std::string& contentDir, const Game_Database& db, Read_World_Layouts* read = nullptr);

}  // namespace game
