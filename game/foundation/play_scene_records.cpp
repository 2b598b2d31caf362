/*
 * Edits the saved portal and dungeon rows directly and raises no event. Portal rows are matched by
 * world index, so a row must be added before an unlock can reach it.
 */
#include "game/foundation/play_scene_records.h"

#include <algorithm>

#include "game/foundation/neighbour_services.h"

namespace game {

void Portal_AddData(Portal_Inventory& portals, int worldIndex) {
    for (const Portal_Inventory::Data& row : portals.datas)
        if (row.worldIndex == worldIndex) return;
    Portal_Inventory::Data row;
    row.worldIndex = worldIndex;
    portals.datas.push_back(row);
}

void Portal_Unlock(Portal_Inventory& portals, int worldIndex) {
    for (Portal_Inventory::Data& row : portals.datas) {
        if (row.worldIndex != worldIndex) continue;
        row.isUnlocked = true;
        row.isComplete = false;
        return;
    }
}

void Dungeon_OnTimePass(Dungeon_Inventory& dungeons, float timePass) {
    if (Cutscene::isUsing) return;
    // A cooldown of 50 after 80 away ends at 0, not -30; rows already at 0 are left alone.
    for (Dungeon_Inventory::Data& row : dungeons.datas)
        if (row.cooldown > 0) row.cooldown = std::max(0.0f, row.cooldown - timePass);
}

}  // namespace game
