#pragma once
// How many beasts a hunt wants, decided once for the dealer and the request panel: a hunt the
// panel would find no beast for is never dealt, so no request goes back to its group for ever.
namespace game {

class Game_Database;
struct Beast_Spawn_List;

constexpr int kBossBeastLevel = 99;

// A level whose beasts drop something; the boss always.
bool IsHuntableLevel(int beastLv, const Game_Database* db);
// The boss: one. Otherwise workers x (resources per hunter / drops per beast, a whole number), and
// at least one when the quotient rounds to 0; none for a level whose beasts drop nothing.
int HuntBeastsWanted(int beastLv, int workers, const Game_Database* db, const Beast_Spawn_List* spawn);

}  // namespace game
