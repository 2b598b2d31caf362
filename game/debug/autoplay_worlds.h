#pragma once
// Where the headless player's explorer has work when his own world has none left: an earlier
// world whose dungeon still holds finds he could fetch today, while the road out of the newest
// world waits for tomorrow; from an earlier world with nothing left, back to the newest.
namespace game {

struct Save;

bool HasDungeonWork(Save& save, int world);
// The world to travel to, or -1 to stay.
int WorldToRevisit(Save& save);

}  // namespace game
