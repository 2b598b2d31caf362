// The newcomer offer: the row of the newcomer table by village size, the miner kept out until its
// feature unlocks, the pair of classes by the player's last choices, the fallback for a row that
// names no class, and the offer on each dealing cycle.
#include <gtest/gtest.h>

#include "tests/game/requests/deck_fixture.h"

using namespace deck_test;

namespace {

// --- the newcomer offer ---

New_Worker_Order::Data Row(std::initializer_list<T> classes) {
    New_Worker_Order::Data d;
    for (T t : classes) {
        d.isBuilderIncluded |= t == T::Builder;
        d.isFarmerIncluded |= t == T::Farmer;
        d.isHarvesterIncluded |= t == T::Harvester;
        d.isHunterIncluded |= t == T::Hunter;
        d.isMinerIncluded |= t == T::Miner;
        d.isWoodcutterIncluded |= t == T::Woodcutter;
    }
    return d;
}

TEST(NewcomerCandidates, TheRowFollowsVillageSizeAndTheMinerWaitsForItsFeature) {
    New_Worker_Order order;
    order.datas = {Row({T::Hunter}), Row({T::Farmer, T::Woodcutter}), Row({T::Builder}), Row({T::Miner, T::Hunter})};
    EXPECT_EQ(NewcomerCandidates(order, 0, true), std::vector<T>{T::Hunter});
    EXPECT_EQ(NewcomerCandidates(order, 1, true), (std::vector<T>{T::Farmer, T::Woodcutter}));
    EXPECT_EQ(NewcomerCandidates(order, 6, true), (std::vector<T>{T::Hunter, T::Miner}));  // the last row
    EXPECT_EQ(NewcomerCandidates(order, 6, false),
              (std::vector<T>{T::Builder, T::Farmer, T::Harvester, T::Hunter, T::Woodcutter}));
    EXPECT_TRUE(NewcomerCandidates(New_Worker_Order{}, 0, true).empty());
}

TEST(NewcomerPair, ByTheListAndTheLastChoices) {
    eng::Random random(3);
    // One class: it alone; two: in list order.
    EXPECT_EQ(ChooseNewcomerPair({T::Hunter}, T::Miner, T::Miner, 0, 0, false, random).second, T::Null);
    Newcomer_Pair two = ChooseNewcomerPair({T::Farmer, T::Woodcutter}, T::Miner, T::Miner, 0, 0, false, random);
    EXPECT_EQ(two.first, T::Farmer);
    EXPECT_EQ(two.second, T::Woodcutter);
    // Three with the refused class and the declined chance at 1: the other two in order.
    Newcomer_Pair declined =
        ChooseNewcomerPair({T::Builder, T::Farmer, T::Hunter}, T::Miner, T::Farmer, 1, 0, false, random);
    EXPECT_EQ(declined.first, T::Builder);
    EXPECT_EQ(declined.second, T::Hunter);
    // Four with the hired class and the accepted chance at 1: it comes first, never twice.
    for (int i = 0; i < 50; ++i) {
        Newcomer_Pair p =
            ChooseNewcomerPair({T::Builder, T::Farmer, T::Hunter, T::Woodcutter}, T::Hunter, T::Miner, 0, 1, false, random);
        EXPECT_EQ(p.first, T::Hunter);
        EXPECT_NE(p.second, T::Hunter);
    }
    // No chance at all: two different classes of the list.
    for (int i = 0; i < 50; ++i) {
        Newcomer_Pair p = ChooseNewcomerPair({T::Builder, T::Farmer, T::Hunter}, T::Miner, T::Miner, 0, 0, false, random);
        EXPECT_NE(p.first, p.second);
    }
}

TEST(NewcomerPair, TheFallbackForAnEmptyListNeverOffersALockedMiner) {
    eng::Random random(11);
    bool sawMiner = false;
    for (int i = 0; i < 200; ++i) {
        Newcomer_Pair open = ChooseNewcomerPair({}, T::Miner, T::Miner, 0, 0, false, random);
        sawMiner |= open.second == T::Miner;
        Newcomer_Pair locked = ChooseNewcomerPair({}, T::Miner, T::Miner, 0, 0, true, random);
        EXPECT_TRUE(locked.first == T::Farmer || locked.first == T::Harvester || locked.first == T::Hunter);
        EXPECT_TRUE(locked.second == T::Woodcutter || locked.second == T::Builder);
    }
    EXPECT_TRUE(sawMiner);
}

// Through the cycle: the first offer after the world is ready uses the instant spawn point,
// later ones not; no offer while a newcomer waits or the village is full.
TEST_F(DeckTest, NewcomersAreOfferedEachCycleTheFirstAtTheInstantSpawnPoint) {
    Tuning().timerToAddNewStep = 1;
    for (New_Worker_Order& order : design->game_Database->new_Worker_Order) order.datas = {Row({T::Hunter})};
    deck->Initialize();
    ASSERT_TRUE(Until([&] { return offers.size() == 2; }, 3));
    EXPECT_EQ(offers[0], std::make_pair(T::Hunter, T::Null));
    EXPECT_EQ(instants, (std::vector<bool>{true, false}));
    EXPECT_EQ(deck->currentStep, 0);

    village.newcomerWaiting = true;
    driver->Frames(150);
    village.newcomerWaiting = false;
    village.full = true;
    driver->Frames(150);
    EXPECT_EQ(offers.size(), 2u);
}

// The miner feature's free miner is a gift, no hire: a village of it and the first two hires is
// offered the third row's woodcutter, not the fourth's builder, so its first places still hold
// the classes that gather wood and build the houses it grows by.
TEST_F(DeckTest, TheFreeMinerTakesNoRowOfTheNewcomerTable) {
    Tuning().timerToAddNewStep = 1;
    for (New_Worker_Order& order : design->game_Database->new_Worker_Order)
        order.datas = {Row({T::Harvester}), Row({T::Woodcutter}), Row({T::Woodcutter}), Row({T::Builder})};
    Save_Workers& records = WorldData().save_Workers;
    records.AddWorker(T::Miner, false, "0", "G0").isFreeMiner = true;
    records.AddWorker(T::Hunter, false, "1", "G1");
    records.AddWorker(T::Harvester, false, "2", "G2");
    deck->Initialize();
    ASSERT_TRUE(Until([&] { return !offers.empty(); }, 3));
    EXPECT_EQ(offers[0], std::make_pair(T::Woodcutter, T::Null));
}

}  // namespace
