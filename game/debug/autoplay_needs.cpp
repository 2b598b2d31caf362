/*
 * Chooses which offered worker the automatic player takes, from a snapshot of the village's
 * workers, food and farms. Village_Roster::Of takes the snapshot from the save, and the pickers
 * read only that and the offers, changing neither. They try needs in order of urgency and return
 * an index into the offers, or -1 for nobody. Fewest does the choosing for all of them, with a
 * filter for the need at hand.
 */
#include "game/debug/autoplay_needs.h"

#include <algorithm>

#include "game/foundation/save_data.h"

namespace game {

Village_Roster Village_Roster::Of(const Save_Data& world) {
    Village_Roster r;
    for (std::size_t i = 0; i < r.counts.size(); ++i)
        r.counts[i] = world.save_Workers.GetWorkerCountByType(static_cast<Worker_Group_Type>(i), false);
    // Bought workers work and eat as hired ones do.
    r.workers = world.save_Workers.GetWorkerCountWithExtra();
    r.food = world.inventory.GetStorageAmount(Currency_Type::Food);
    r.farms = world.build_Order_Inventory.farmBuiltCount;
    return r;
}

// A type outside the array counts as 0, so an offer with such a type can be passed in without
// reading past the end.
int Village_Roster::Count(Worker_Group_Type type) const {
    const auto i = static_cast<std::size_t>(type);
    return i < counts.size() ? counts[i] : 0;
}

namespace {

bool MakesFood(Worker_Group_Type t) {
    return t == Worker_Group_Type::Farmer || t == Worker_Group_Type::Harvester;
}

// The offer of the fewest workers among those that pass; -1 when none passes.
template <class Pass>
int Fewest(const std::vector<Worker_Group_Type>& offered, const Village_Roster& r, Pass pass) {
    int best = -1;
    for (int i = 0; i < static_cast<int>(offered.size()); ++i) {
        if (!pass(offered[static_cast<std::size_t>(i)])) continue;
        // Strictly fewer, so the earlier offer keeps a tie: offers with counts 2, 1 and 1 give
        // index 1.
        if (best < 0 ||
            r.Count(offered[static_cast<std::size_t>(i)]) < r.Count(offered[static_cast<std::size_t>(best)]))
            best = i;
    }
    return best;
}

int OfferOf(const std::vector<Worker_Group_Type>& offered, const Village_Roster& r, Worker_Group_Type type) {
    return Fewest(offered, r, [type](Worker_Group_Type t) { return t == type; });
}

}  // namespace

int PickNewcomer(const std::vector<Worker_Group_Type>& offered, const Village_Roster& roster) {
    // Houses are the village's room: without a builder it fills up and can never hire him.
    for (Worker_Group_Type first : {Worker_Group_Type::Builder, Worker_Group_Type::Miner}) {
        if (roster.Count(first) > 0) continue;
        const int pick = OfferOf(offered, roster, first);
        if (pick >= 0) return pick;
    }
    // A need that no offer meets falls through to the next one instead of ending the choice.
    if (roster.IsFarmIdle()) {
        const int farmer = OfferOf(offered, roster, Worker_Group_Type::Farmer);
        if (farmer >= 0) return farmer;
    }
    if (roster.IsFoodLow()) {
        const int food = Fewest(offered, roster, MakesFood);
        if (food >= 0) return food;
    }
    const int worker = Fewest(offered, roster, [&roster](Worker_Group_Type t) {
        return t != Worker_Group_Type::Builder || roster.Count(t) < Village_Roster::kEnoughBuilders;
    });
    // Reached without a pick only when every offer is a builder the village has enough of, or
    // there are no offers; only the latter gives -1.
    return worker >= 0 ? worker : Fewest(offered, roster, [](Worker_Group_Type) { return true; });
}

int PickPurchase(const std::vector<Worker_Group_Type>& offered, const Village_Roster& roster, bool isFull) {
    // Returns even when no builder is offered: the -1 then means buying nobody, not trying the
    // next need. The farmer below works the same way.
    if (roster.Count(Worker_Group_Type::Builder) == 0)
        return OfferOf(offered, roster, Worker_Group_Type::Builder);
    if (isFull) return -1;
    if (roster.Count(Worker_Group_Type::Farmer) == 0)
        return OfferOf(offered, roster, Worker_Group_Type::Farmer);
    return roster.IsFoodLow() ? Fewest(offered, roster, MakesFood) : PickNewcomer(offered, roster);
}

bool IsTripFoodShort(const Village_Roster& roster, int tripFood, int explorerVillage) {
    Village_Roster after = roster;
    after.food -= tripFood;
    // Raises a small village to the explorer's size and leaves a larger one at its own. With 3
    // workers, 60 food, a trip of 20 and a size of 10, the 40 left is under 5 * 10, so the trip
    // waits; measured against 3 workers it would not.
    after.workers = std::max(after.workers, explorerVillage);
    return after.IsFoodLow();
}

}  // namespace game
