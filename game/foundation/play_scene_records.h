#pragma once
// The few steps on the portal and dungeon records that the start-up and the return to the game
// take. They move onto the records when the exploration classes that own them are built.
#include "game/foundation/neighbour_records.h"

namespace game {

// Appends a locked row for the world unless it has one.
void Portal_AddData(Portal_Inventory& portals, int worldIndex);
// Unlocks the world's row (not yet completed); nothing without a row.
void Portal_Unlock(Portal_Inventory& portals, int worldIndex);
// Cooldowns run down by the time away, floored at 0; nothing while the intro plays.
void Dungeon_OnTimePass(Dungeon_Inventory& dungeons, float timePass);

}  // namespace game
