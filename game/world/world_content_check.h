#pragma once
// What the worlds need before the game may start: the node templates' design data whole, the
// map's node kinds naming templates built in code, and every world layout sound and naming only
// templates that exist. Without it a world spawns half its nodes.
#include <string>

#include "game/foundation/game_database.h"

namespace game {

// The first problem found, naming its file and field; empty when the content is whole.
// `contentDir` holds design/object_resources_datas.json and worlds/world1.json, world2.json, ...
std::string CheckWorldContent(const std::string& contentDir, const Game_Database& db);

}  // namespace game
