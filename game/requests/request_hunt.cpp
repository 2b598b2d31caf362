#include "game/requests/request_hunt.h"

#include <algorithm>

#include "game/foundation/beast_spawn_list.h"
#include "game/foundation/game_database.h"

namespace game {

bool IsHuntableLevel(int beastLv, const Game_Database* db) {
    return beastLv > kBossBeastLevel - 1 || (db && db->GetBeastDropCountByLv(beastLv) >= 1);
}

int HuntBeastsWanted(int beastLv, int workers, const Game_Database* db, const Beast_Spawn_List* spawn) {
    if (beastLv > kBossBeastLevel - 1) return 1;
    if (!IsHuntableLevel(beastLv, db)) return 0;
    const int drops = db->GetBeastDropCountByLv(beastLv);
    const int perHunter = spawn ? spawn->GetResourcesPerHunterByLevel(beastLv) : 0;
    // The beasts one hunter needs, as a whole number (the design's rounding); a group that would
    // want none still hunts one.
    return std::max(1, workers * (perHunter / drops));
}

}  // namespace game
