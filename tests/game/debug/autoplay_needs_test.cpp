// The newcomer the headless player picks among the offered classes.
#include "game/debug/autoplay_needs.h"

#include <gtest/gtest.h>

#include <string>

#include <ostream>
#include <vector>

#include "game/foundation/save_data.h"
#include "support/case_name.h"

namespace {

using game::Village_Roster;
using T = game::Worker_Group_Type;

// A builder unless told otherwise: the village has its houses' builder.
Village_Roster Roster(int miners, int woodcutters, int harvesters, int farmers, int hunters, int food,
                      int builders = 1) {
    // The counts are indexed by the number of the worker class. Explorers and farms have no
    // parameter and keep the roster's defaults.
    Village_Roster r;
    r.counts[static_cast<int>(T::Builder)] = builders;
    r.counts[static_cast<int>(T::Miner)] = miners;
    r.counts[static_cast<int>(T::Woodcutter)] = woodcutters;
    r.counts[static_cast<int>(T::Harvester)] = harvesters;
    r.counts[static_cast<int>(T::Farmer)] = farmers;
    r.counts[static_cast<int>(T::Hunter)] = hunters;
    // The total includes the builder, because the food limit is five for each worker. Roster(1, 1,
    // 1, 1, 0, 24) has five workers who want 25, so its food is low by one.
    r.workers = miners + woodcutters + harvesters + farmers + hunters + builders;
    r.food = food;
    return r;
}

// Works on its own copy and returns it, so it can wrap a Roster(...) call inside a case and leave
// the other cases without a farms argument.
Village_Roster WithFarms(Village_Roster r, int farms) {
    r.farms = farms;
    return r;
}

// Shared by the newcomer and the purchase tests, which put the same question to two different
// functions.
struct Pick_Case {
    const char* name;
    std::vector<T> offered;
    Village_Roster roster;
    // The index into offered, not a class; -1 means nobody is taken.
    int expected;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Pick_Case.
// Failures then show the case name instead of the raw bytes of the struct.
void PrintTo(const Pick_Case& c, std::ostream* os) {
    *os << c.name;
}

class PickNewcomerTest : public ::testing::TestWithParam<Pick_Case> {};

// The rosters sit on the limits. Roster(1, 2, 1, 0, 0, 25) has five workers and exactly the 25
// food they want, so food counts as enough and the one harvester, against two woodcutters,
// decides. With 24 food the same rule would look for a food maker first.
TEST_P(PickNewcomerTest, PicksWhatTheVillageNeeds) {
    EXPECT_EQ(game::PickNewcomer(GetParam().offered, GetParam().roster), GetParam().expected);
}

// Food is low below five a worker: four workers and the builder want 25.
INSTANTIATE_TEST_SUITE_P(
    Cases, PickNewcomerTest,
    ::testing::Values(
        Pick_Case{"a builder while there is none, before a miner and with food low",
                  {T::Miner, T::Farmer, T::Builder},
                  Roster(0, 2, 1, 1, 0, 0, 0),
                  2},
        Pick_Case{"a miner while there is none, even with food low",
                  {T::Farmer, T::Miner},
                  Roster(0, 2, 1, 1, 0, 0),
                  1},
        Pick_Case{
            "a food maker while food is low", {T::Woodcutter, T::Harvester}, Roster(1, 1, 1, 1, 0, 24), 1},
        Pick_Case{"the food maker with fewer hands", {T::Farmer, T::Harvester}, Roster(1, 0, 2, 1, 0, 0), 0},
        Pick_Case{"the shortest class once food is enough",
                  {T::Harvester, T::Woodcutter},
                  Roster(1, 2, 1, 0, 0, 25),
                  0},
        Pick_Case{"a second miner only when he is the shortest",
                  {T::Miner, T::Hunter},
                  Roster(1, 1, 1, 1, 2, 99),
                  0},
        Pick_Case{"ties go to the first offer", {T::Hunter, T::Builder}, Roster(1, 1, 1, 1, 1, 99), 0},
        Pick_Case{
            "no food maker offered: the shortest", {T::Woodcutter, T::Hunter}, Roster(1, 3, 1, 1, 1, 0), 1},
        Pick_Case{"one offer is taken as it is", {T::Woodcutter}, Roster(0, 9, 9, 9, 9, 0), 0},
        Pick_Case{"a builder past enough builders only when nothing else is offered",
                  {T::Builder, T::Miner},
                  Roster(9, 9, 9, 9, 9, 999, 3),
                  1},
        Pick_Case{"builders alone offered: the builder", {T::Builder, T::Builder}, Roster(1, 1, 1, 1, 1, 99, 5), 0},
        Pick_Case{"a third builder while he is the shortest", {T::Hunter, T::Builder}, Roster(3, 3, 3, 3, 3, 99, 2), 1},
        Pick_Case{"nothing offered", {}, Roster(0, 0, 0, 0, 0, 0), -1},
        Pick_Case{"a farmer while a built farm has none, though food is enough and he is not the shortest",
                  {T::Hunter, T::Farmer},
                  WithFarms(Roster(2, 2, 2, 1, 0, 999), 2),
                  1},
        Pick_Case{"every farm worked: the shortest again",
                  {T::Hunter, T::Farmer},
                  WithFarms(Roster(2, 2, 2, 2, 1, 999), 2),
                  0},
        Pick_Case{"an idle farm waits for the builder the village lacks",
                  {T::Farmer, T::Builder},
                  WithFarms(Roster(1, 1, 1, 0, 0, 0, 0), 1),
                  1}),
    testing_support::CaseName<Pick_Case>);

// A suite of its own, since a parameterized test runs with all the cases instantiated for its
// fixture: sharing PickNewcomerTest would put the newcomer cases to PickPurchase too.
class PickPurchaseTest : public ::testing::TestWithParam<Pick_Case> {};

// Unlike a newcomer, a purchase may be turned down although somebody is offered: -1 is expected
// while the village lacks a builder, food or a farmer and the offers do not help with that.
TEST_P(PickPurchaseTest, BuysOnlyABuilderWhileThereIsNone) {
    EXPECT_EQ(game::PickPurchase(GetParam().offered, GetParam().roster), GetParam().expected);
}

// The food amounts keep the reasons apart. Roster(0, 2, 1, 0, 0, 10) has four workers who want 20,
// so food is short; the same kind of village with 99 food has plenty, which leaves the missing
// farmer as the reason to refuse.
INSTANTIATE_TEST_SUITE_P(
    Cases, PickPurchaseTest,
    ::testing::Values(
        Pick_Case{"no builder: the builder on offer", {T::Miner, T::Builder}, Roster(0, 2, 1, 0, 0, 0, 0), 1},
        Pick_Case{"no builder and none on offer: nothing, not even the missing miner",
                  {T::Miner, T::Farmer},
                  Roster(0, 2, 1, 0, 0, 0, 0),
                  -1},
        Pick_Case{"with a builder: as a newcomer is picked",
                  {T::Woodcutter, T::Miner},
                  Roster(0, 2, 1, 1, 0, 99),
                  1},
        Pick_Case{"short of food: the food maker, not the missing miner",
                  {T::Miner, T::Farmer}, Roster(0, 2, 1, 0, 0, 10), 1},
        Pick_Case{"short of food and no food maker: nothing",
                  {T::Miner, T::Woodcutter}, Roster(1, 2, 1, 0, 0, 10), -1},
        Pick_Case{"no farmer yet: only the farmer on offer", {T::Miner, T::Farmer}, Roster(1, 2, 1, 0, 0, 99), 1},
        Pick_Case{"no farmer yet and none on offer: nothing, not the hunter it lacks",
                  {T::Hunter, T::Woodcutter},
                  Roster(1, 2, 1, 0, 0, 99),
                  -1}),
    testing_support::CaseName<Pick_Case>);

// The merchant's worker is hired past the houses' room: a full village buys the builder it lacks
// (his houses are its only way to more room) and nothing else.
TEST(PickPurchaseFullTest, AFullVillageBuysOnlyTheBuilderItLacks) {
    // The last argument says that the village is full. The roster's closing 0 takes away the
    // default builder, so the builder at index 1 is bought.
    EXPECT_EQ(game::PickPurchase({T::Miner, T::Builder}, Roster(1, 2, 1, 1, 1, 99, 0), true), 1);
    EXPECT_EQ(game::PickPurchase({T::Miner, T::Farmer}, Roster(0, 2, 1, 1, 1, 99, 0), true), -1);
    // Here the closing 0 is left out and the village has its builder. The missing miner is on
    // offer, yet a full village does not buy him.
    EXPECT_EQ(game::PickPurchase({T::Miner, T::Builder}, Roster(0, 2, 1, 1, 1, 99), true), -1);
}

// The explorer's trip of 30 food in a village the explorer first comes to at ten: what it leaves
// must rest ten workers (50 food), or the whole village when it is bigger.
TEST(TripFoodTest, ATripWaitsUntilTheFoodItLeavesRestsTheVillage) {
    struct Case {
        const char* name;
        Village_Roster roster;
        bool waits;
    };
    // The food left must reach five for each worker, counting at least ten. Two workers with 40
    // keep 10 of the 50 needed and wait; with 80 they keep exactly 50 and go. Twenty workers need
    // 100: 129 leaves 99 and waits, 130 leaves 100 and goes.
    const Case cases[] = {
        {"a world just entered, two workers and 40 food", Roster(0, 0, 1, 0, 0, 40, 1), true},
        {"two workers with food for ten after the trip", Roster(0, 0, 1, 0, 0, 80, 1), false},
        {"twenty workers need 100 food left", Roster(4, 4, 4, 4, 3, 129), true},
        {"twenty workers with 130 food", Roster(4, 4, 4, 4, 3, 130), false},
    };
    // 30 is the price of the trip and 10 the smallest number of workers to feed.
    for (const Case& c : cases) EXPECT_EQ(game::IsTripFoodShort(c.roster, 30, 10), c.waits) << c.name;
}

// A worker bought with gems works and eats as a hired one does: a village whose only miner was
// bought takes the farmer offered beside a second miner, and counts the bought mouths when it
// asks whether food is low.
TEST(VillageRosterTest, CountsBoughtWorkersWithTheHiredOnes) {
    game::Save_Data world;
    // Gives each worker a different number as text.
    int n = 0;
    const auto add = [&](T type, bool bought) {
        world.save_Workers.AddWorker(type, false, std::to_string(n++), "Group", bought, bought, "");
    };
    for (T type : {T::Harvester, T::Builder, T::Woodcutter, T::Woodcutter}) add(type, false);
    // The village's only miner is a bought one, so a count that passed over bought workers would
    // show no miner at all.
    add(T::Miner, true);
    // Five workers want 25, so 26 is just enough and the pick below is not decided by low food.
    world.inventory.StoreResourcesInStorage(26, game::Currency_Type::Food);
    const Village_Roster roster = Village_Roster::Of(world);
    EXPECT_EQ(roster.Count(T::Miner), 1);
    EXPECT_EQ(roster.workers, 5);
    // With one miner and no farmer the farmer at index 1 is the shorter class. Had the bought
    // miner not been counted, the missing miner at index 0 would come first.
    EXPECT_EQ(game::PickNewcomer({T::Miner, T::Farmer}, roster), 1);
    // A negative amount takes food out, leaving 24. That is low for five workers but would be
    // enough for the four hired ones, who want 20, so the check fails if the bought one is left
    // out.
    world.inventory.StoreResourcesInStorage(-2, game::Currency_Type::Food);
    EXPECT_TRUE(Village_Roster::Of(world).IsFoodLow()) << "24 food is under five a worker for five";
    // No farm is built yet, so having no farmer does not make one idle.
    EXPECT_FALSE(roster.IsFarmIdle());
    // The roster is taken anew after this change, because the earlier one keeps the numbers it was
    // made with.
    world.build_Order_Inventory.farmBuiltCount = 1;
    EXPECT_TRUE(Village_Roster::Of(world).IsFarmIdle()) << "a built farm and no farmer";
}

}  // namespace
