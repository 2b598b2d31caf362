#pragma once
// What the headless player wants of a newcomer: a builder while the village has none (its houses
// are the room for everyone else), then a miner while it has none (stone and tiers wait on him),
// a farmer while a built farm has none (a farm works only with its own farmer, and its food is what
// pays for growth once the bushes near the King are cleared), a food maker while food runs low, else the class it has fewest of, passing over builders once
// there are enough of them (a builder builds one site at a time, and a built village leaves the
// rest standing idle while they hold the waiting places at the King).
#include <array>
#include <vector>

#include "game/foundation/shared_types.h"

namespace game {

struct Save_Data;

struct Village_Roster {
    std::array<int, 6> counts{};  // by Worker_Group_Type, Miner to Hunter
    int workers = 0;
    int food = 0;
    int farms = 0;  // built

    // Food is low below what one rest of every worker costs.
    static constexpr int kFoodPerWorker = 5;
    // Builders past this many are taken only when nothing else is offered.
    static constexpr int kEnoughBuilders = 3;

    static Village_Roster Of(const Save_Data& world);
    int Count(Worker_Group_Type type) const;
    bool IsFoodLow() const { return food < kFoodPerWorker * workers; }
    bool IsFarmIdle() const { return Count(Worker_Group_Type::Farmer) < farms; }
};

// The index in offered of the newcomer the village needs; -1 when none is offered. Ties go to the
// earlier offer.
int PickNewcomer(const std::vector<Worker_Group_Type>& offered, const Village_Roster& roster);
// The same for a worker bought (the merchant's, the shop's), but only a builder while there is
// none: a bought worker takes a place, and the newcomers' order brings the builder on a given
// hire, which a purchase before it would skip and leave a village without houses. A bought worker
// is hired past the room the houses give: a full village (isFull) buys only that missing builder,
// its one way to more houses, as the newcomers' builder is refused for want of room. Nor does it
// buy anyone but the farmer before the village has one: the newcomers' order brings him at a given
// hire (the sixth in worlds 2 and 3), and each purchase before him moves the order past his row,
// which leaves a new world with no farm worked and no food. Short of
// food it buys only a food maker: a bought worker eats at every rest and takes a row of the
// newcomers' order, so the next newcomer costs more food, and a village of miners bought with
// gems would never afford its next hire.
int PickPurchase(const std::vector<Worker_Group_Type>& offered, const Village_Roster& roster,
                 bool isFull = false);

// Whether an explorer's trip costing tripFood food waits: the food it leaves must still rest a
// village of at least explorerVillage workers (the size the explorer first comes to). A world
// just entered has two or three workers and a few dozen food; a person spends that on the first
// hires and rests, not on the museum's ruins, or the groups tire with nothing left to rest them.
bool IsTripFoodShort(const Village_Roster& roster, int tripFood, int explorerVillage);

}  // namespace game
