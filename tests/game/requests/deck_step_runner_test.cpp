// The request deck: a ready group is dealt its next request by the deck's chances (a table over
// the rules of each class), a group that gets nothing waits in the retry queue once and is dealt
// on a later cycle, a group ready before the deck is copied is not lost, and hunters short of prey
// ask for beasts.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "game/requests/request_panel.h"
#include "game/units/house_queue.h"
#include "game/units/king_idle_positions.h"
#include "game/units/request_orders.h"
#include "game/units/worker_hurt.h"
#include "tests/game/requests/deck_fixture.h"
#include "tests/support/orders.h"

using namespace deck_test;

namespace {

// --- dealing by the deck's rules ---

Beast_Spawn_List::Data SpawnRow(int lv, float explorePercentage, int resourcesPerHunter = 0) {
    Beast_Spawn_List::Data d;
    d.lv = lv;
    d.targetedExplorePercentage = explorePercentage;
    d.resourcesPerHunter = resourcesPerHunter;
    return d;
}

struct Deal_Case {
    const char* name;
    T type;
    std::function<void(DeckTest&, Fake_Queries&, GameSettingData&)> given;
    std::vector<float> rolls;  // the deck's next random draws, in order
    bool dealt;
    int step = -1;
    std::function<void(const Request&)> check = [](const Request&) {};
};

void PrintTo(const Deal_Case& c, std::ostream* os) { *os << c.name; }

class DeckDealTest : public DeckTest, public testing::WithParamInterface<Deal_Case> {};

TEST_P(DeckDealTest, DealsByTheRules) {
    const Deal_Case& c = GetParam();
    c.given(*this, village, Tuning());
    random.QueueValues(c.rolls);
    DeckReady();
    Worker_Group& g = MakeGroup(c.type, 2);
    Ready(g);
    if (!c.dealt) {
        EXPECT_TRUE(deals.empty());
        EXPECT_TRUE(deck->IsQueued(&g));
        EXPECT_EQ(village.hovers, 1);
        EXPECT_EQ(village.roomsMade, 1) << "a group dealt nothing gives its place to one waiting";
        return;
    }
    ASSERT_EQ(deals.size(), 1u);
    const Request& d = deals[0];
    EXPECT_EQ(d.worker_Group.get(), &g);
    EXPECT_EQ(d.step.step, c.step);
    EXPECT_EQ(deck->currentStep, c.step);
    EXPECT_FALSE(deck->IsQueued(&g));
    c.check(d);
}

auto kNothing = [](DeckTest&, Fake_Queries&, GameSettingData&) {};
// Half the map discovered: level 5 (90 %) is out of reach, level 4 (10 %) fires above 0.1;
// no boss.
auto kHalfTheMapLevelFourRolled = [](DeckTest& t, Fake_Queries& q, GameSettingData& s) {
    q.discovery = 0.5f;
    s.L4P = 0.1f;
    s.dinosaurP = 1;
    t.Spawns() = {SpawnRow(5, 90), SpawnRow(4, 10)};
};
// A village with miners, stone in storage and a house whose next tier is of stone.
auto kMinersAndAStoneUpgrade = [](DeckTest& t, Fake_Queries& q, GameSettingData& s) {
    t.WorldData().save_Workers.AddWorker(T::Miner, false, "9", "Miners");
    q.upgrade = &t.Upgradable(0);
    q.discovery = 1;
    s.houseUpgradeChance = 0.5f;
    t.WorldData().inventory.StoreResourcesInStorage(10, game::Currency_Type::Stone);  // stone to upgrade with
};

const Deal_Case kDealCases[] = {
    {"Woodcutter", T::Woodcutter, kNothing, {}, true, 1,
     [](const Request& d) { EXPECT_EQ(d.tier, -1); EXPECT_EQ(d.beastLv, 1); EXPECT_EQ(d.hint, ""); }},
    {"WoodcutterWithoutTrees", T::Woodcutter, [](DeckTest&, Fake_Queries& q, GameSettingData&) { q.cutter = false; },
     {}, false},
    {"MinerStone", T::Miner, kNothing, {}, true, 6, [](const Request& d) { EXPECT_FALSE(d.isMarble); }},
    // Marble above the chance; at the chance it falls back to stone while stone is left.
    {"MinerMarbleAboveChance", T::Miner,
     [](DeckTest&, Fake_Queries& q, GameSettingData& s) { q.marble = q.marbleGatherable = true; s.chanceToGatherMarble = 0.5f; },
     {0.6f}, true, 6, [](const Request& d) { EXPECT_TRUE(d.isMarble); }},
    {"MinerMarbleRollAtChance", T::Miner,
     [](DeckTest&, Fake_Queries& q, GameSettingData& s) { q.marble = q.marbleGatherable = true; s.chanceToGatherMarble = 0.5f; },
     {0.5f}, true, 6, [](const Request& d) { EXPECT_FALSE(d.isMarble); }},
    {"MinerMarbleWhenNoStone", T::Miner,
     [](DeckTest&, Fake_Queries& q, GameSettingData& s) {
         q.marble = q.marbleGatherable = true;
         q.stone = false;
         s.chanceToGatherMarble = 1;
     },
     {0.2f}, true, 6, [](const Request& d) { EXPECT_TRUE(d.isMarble); }},
    {"HunterWithoutBeasts", T::Hunter,
     [](DeckTest& t, Fake_Queries&, GameSettingData&) { t.village.beastLevels.clear(); }, {}, false},
    {"FarmerKeepsAFreePlot", T::Farmer, kNothing, {}, true, 3,
     [](const Request& d) { EXPECT_EQ(d.farmTier, 1); EXPECT_EQ(d.hint, ""); }},
    {"FarmerWithoutPlots", T::Farmer, [](DeckTest&, Fake_Queries& q, GameSettingData&) { q.farm = false; }, {}, true, 3,
     [](const Request& d) { EXPECT_EQ(d.farmTier, 99); EXPECT_EQ(d.hint, Deck_Step_Runner::kNeedMoreFarm); }},
    // Birth needs a roll above the chance; at the chance nothing of it.
    {"BirthAboveTheChance", T::Woodcutter,
     [](DeckTest&, Fake_Queries& q, GameSettingData& s) { q.pregnant = true; s.birthP = 0.5f; }, {0.51f}, true, 1,
     [](const Request& d) { EXPECT_TRUE(d.isGaveABirth); }},
    {"BirthRollAtTheChance", T::Woodcutter,
     [](DeckTest&, Fake_Queries& q, GameSettingData& s) { q.pregnant = true; s.birthP = 0.5f; }, {0.5f}, true, 1,
     [](const Request& d) { EXPECT_FALSE(d.isGaveABirth); }},
    {"HarvesterStumpAboveTheChance", T::Harvester,
     [](DeckTest&, Fake_Queries& q, GameSettingData& s) { q.stump = true; s.stumpP = 0.3f; }, {0.9f}, true, 4,
     [](const Request& d) { EXPECT_TRUE(d.isCleanUpStump); EXPECT_EQ(d.tier, -1); }},
    {"HarvesterHarvestsAtTheChance", T::Harvester,
     [](DeckTest&, Fake_Queries& q, GameSettingData& s) { q.stump = true; s.stumpP = 0.3f; }, {0.3f}, true, 4,
     [](const Request& d) { EXPECT_FALSE(d.isCleanUpStump); }},
    {"HarvesterWithNothing", T::Harvester, [](DeckTest&, Fake_Queries& q, GameSettingData&) { q.cutter = false; },
     {}, false},
    {"HunterLevelOne", T::Hunter, kNothing, {}, true, 5, [](const Request& d) { EXPECT_EQ(d.beastLv, 1); }},
    // Level 4 chosen (level 5's discovery test fails, no roll), but only level-1 beasts: 1.
    {"HunterChosenLevelWithoutBeastsFallsToOne", T::Hunter,
     kHalfTheMapLevelFourRolled,
     {0.9f, 0.2f}, true, 5, [](const Request& d) { EXPECT_EQ(d.beastLv, 1); }},
    {"HunterChosenLevelWithBeasts", T::Hunter,
     [](DeckTest& t, Fake_Queries& q, GameSettingData& s) {
         kHalfTheMapLevelFourRolled(t, q, s);
         q.beastLevels = {1, 4};
     },
     {0.9f, 0.2f}, true, 5, [](const Request& d) { EXPECT_EQ(d.beastLv, 4); }},
    // Beasts that drop nothing give a hunt no beast to want: that level is not dealt.
    {"HunterChosenLevelDroppingNothingFallsToOne", T::Hunter,
     [](DeckTest& t, Fake_Queries& q, GameSettingData& s) {
         kHalfTheMapLevelFourRolled(t, q, s);
         q.beastLevels = {1, 4};
         t.BeastDrops(4, 0);
     },
     {0.9f, 0.2f}, true, 5, [](const Request& d) { EXPECT_EQ(d.beastLv, 1); }},
    {"HunterWhoseBeastsDropNothingIsNotDealt", T::Hunter,
     [](DeckTest& t, Fake_Queries&, GameSettingData&) { t.BeastDrops(1, 0); }, {}, false},
    // The boss needs more than a tenth of the map discovered.
    {"HunterBossPastATenth", T::Hunter,
     [](DeckTest&, Fake_Queries& q, GameSettingData& s) {
         q.discovery = 0.11f;
         q.beastLevels = {1, 99};
         s.L2P = s.L3P = s.L4P = s.L5P = 1;
     },
     {1, 1, 1, 1, 0.9f}, true, 5, [](const Request& d) { EXPECT_EQ(d.beastLv, 99); }},
    {"HunterNoBossAtATenth", T::Hunter,
     [](DeckTest&, Fake_Queries& q, GameSettingData& s) {
         q.discovery = 0.1f;
         q.beastLevels = {1, 99};
         s.L2P = s.L3P = s.L4P = s.L5P = 1;
     },
     {1, 1, 1, 1, 0.9f}, true, 5, [](const Request& d) { EXPECT_EQ(d.beastLv, 1); }},
    {"BuilderOnACleanedSite", T::Builder,
     [](DeckTest& t, Fake_Queries& q, GameSettingData& s) { q.site = &t.Site(true); s.newHouseP = 0.5f; },
     {0.5f}, true, 2, [](const Request& d) { EXPECT_EQ(d.tier, -1); EXPECT_EQ(d.hint, ""); }},
    {"BuilderCleansAStumpySite", T::Builder,
     [](DeckTest& t, Fake_Queries& q, GameSettingData& s) {
         q.site = &t.Site(false);
         s.isBuilderCanCleanStump = true;
         s.newHouseP = 0.5f;
     },
     {0.1f}, true, 2,
     [](const Request& d) { EXPECT_TRUE(d.isCleanUpStump); EXPECT_EQ(d.tier, 99); }},
    // With miners in the village an upgrade survives only below the upgrade chance.
    {"BuilderUpgradesBelowTheChance", T::Builder,
     kMinersAndAStoneUpgrade,
     {0.49f, 0.9f}, true, 2,
     [](const Request& d) { EXPECT_TRUE(d.isUpgrade); EXPECT_EQ(d.tier, 0); }},
    {"BuilderUpgradeDroppedAtTheChance", T::Builder,
     kMinersAndAStoneUpgrade,
     {0.5f, 0.9f}, true, 2,
     [](const Request& d) { EXPECT_FALSE(d.isUpgrade); EXPECT_EQ(d.hint, Deck_Step_Runner::kNeedMoreLand); }},
    {"BuilderUpgradeWaitsForStoneInStorage", T::Builder,
     [](DeckTest& t, Fake_Queries& q, GameSettingData& s) {
         kMinersAndAStoneUpgrade(t, q, s);
         t.WorldData().inventory.UseResourcesFromStorage(10, game::Currency_Type::Stone);
     },
     {0.49f, 0.9f}, true, 2,
     [](const Request& d) { EXPECT_FALSE(d.isUpgrade); EXPECT_EQ(d.hint, Deck_Step_Runner::kNeedMoreLand); }},
    // A building without a record has no price: its upgrade is never dealt (it would be free).
    {"BuilderUpgradeWithoutRecordIsNotDealt", T::Builder,
     [](DeckTest& t, Fake_Queries& q, GameSettingData& s) {
         kMinersAndAStoneUpgrade(t, q, s);
         t.WorldData().building_Inventory.datas.clear();
     },
     {0.49f, 0.9f}, true, 2,
     [](const Request& d) { EXPECT_FALSE(d.isUpgrade); EXPECT_EQ(d.tier, -1); }},
    {"BuilderWithoutSiteNeedsMoreLand", T::Builder, kNothing, {0.1f}, true, 2,
     [](const Request& d) { EXPECT_EQ(d.hint, Deck_Step_Runner::kNeedMoreLand); }},
    {"BuilderBeforeTheSitesAreSorted", T::Builder, [](DeckTest&, Fake_Queries& q, GameSettingData&) { q.sorted = false; },
     {0.1f}, false},
};

INSTANTIATE_TEST_SUITE_P(Deck, DeckDealTest, testing::ValuesIn(kDealCases),
                         [](const testing::TestParamInfo<Deal_Case>& i) { return std::string(i.param.name); });

// A main group splits its hurt worker off before the deal, and is dealt no heal itself; the hurt
// worker's temporary group is dealt a heal on its class's template when a house is free, heal wins
// over a birth; with no house it waits in the queue.
TEST_F(DeckTest, AHurtWorkerIsSplitOffAndItsTemporaryGroupHealedOrWaitsForAHouse) {
    DeckReady();
    village.pregnant = true;
    Tuning().birthP = 0;
    Worker_Group& g = MakeGroup(T::Miner, 2);
    Worker* hurt = g.WorkerAt(1);
    Worker_Hurt* part = hurt->m_WorkerHurt();
    if (!part) part = &hurt->entity().AddComponent<Worker_Hurt>();
    part->isHurt = true;
    ASSERT_TRUE(g.IsAnyWorkerHurt());
    Ready(g);
    EXPECT_FALSE(g.IsAnyWorkerHurt());
    ASSERT_EQ(g.workersTemporary.size(), 1u);
    for (const Request& d : deals) EXPECT_FALSE(d.isHealing);
    auto* split = dynamic_cast<Worker_Group*>(hurt->m_WorkerGroup());
    ASSERT_NE(split, nullptr);
    ASSERT_TRUE(split->isTemporaryGroup);
    deals.clear();
    Ready(*split);
    ASSERT_EQ(deals.size(), 1u);
    EXPECT_TRUE(deals[0].isHealing);
    EXPECT_FALSE(deals[0].isGaveABirth);
    EXPECT_EQ(deals[0].step.step, 6);

    village.house = false;
    Ready(*split);
    EXPECT_EQ(deals.size(), 1u);
    EXPECT_TRUE(deck->IsQueued(split));
}

// The cycle retries the queue's head once a cycle; a group queued twice is held once; a group
// that has since got busy leaves the queue, as its job's end signals again.
TEST_F(DeckTest, TheRetryQueueHoldsAGroupOnceAndDealsItOnALaterCycle) {
    Tuning().timerToAddNewStep = 2;
    village.cutter = false;
    deck->m_PlayingDeck = steps.steps;
    Worker_Group& a = MakeGroup(T::Woodcutter);
    Worker_Group& b = MakeGroup(T::Woodcutter);
    Ready(a);
    Ready(a);
    Ready(b);
    ASSERT_EQ(deck->workerGroupsRequestForOrder.size(), 2u);
    EXPECT_EQ(deck->workerGroupsRequestForOrder[0].get(), &a);
    EXPECT_EQ(deck->workerGroupsRequestForOrder[1].get(), &b);

    deck->Initialize();  // the cycles start; the first runs after 0.1 s
    village.cutter = true;
    ASSERT_TRUE(Until([&] { return deals.size() == 1; }, 1));
    EXPECT_EQ(deals[0].worker_Group.get(), &a);
    EXPECT_FALSE(deck->IsQueued(&a));
    EXPECT_TRUE(deck->IsQueued(&b));
    // The next cycle waits the full timer of game time.
    const double first = Now();
    ASSERT_TRUE(Until([&] { return deals.size() == 2; }, 5));
    EXPECT_NEAR(Now() - first, 2, 0.1);
    EXPECT_EQ(deals[1].worker_Group.get(), &b);
    EXPECT_TRUE(deck->workerGroupsRequestForOrder.empty());
}

// Nothing answers "Need more farm!" under automatic ordering: shown once, then the farmer is only
// retried, with no bubble, until he takes a request; a player is shown it every time.
TEST_F(DeckTest, UnderAutomaticOrderingABlockedRequestIsShownOnceUntilTheGroupTakesARequest) {
    Tuning().isAutomaticOrder = true;
    village.farm = false;
    DeckReady();
    Worker_Group& g = MakeGroup(T::Farmer);
    Ready(g);
    ASSERT_EQ(deals.size(), 1u);
    EXPECT_EQ(deals[0].hint, Deck_Step_Runner::kNeedMoreFarm);
    Ready(g);
    Ready(g);
    EXPECT_EQ(deals.size(), 1u) << "the same blocked request is not shown again";
    EXPECT_TRUE(deck->IsQueued(&g));
    EXPECT_EQ(village.roomsMade, 2);

    village.farm = true;
    Ready(g);
    ASSERT_EQ(deals.size(), 2u);
    EXPECT_EQ(deals[1].farmTier, 1);
    village.farm = false;
    Ready(g);
    EXPECT_EQ(deals.size(), 2u) << "a farm dealt but not taken: the block is still the one shown";
    Request_Orders::onOrderOnResources.Invoke(testing_support::OrderOn(&g, Resource_List{}));
    Ready(g);
    EXPECT_EQ(deals.size(), 3u) << "blocked anew after the farmer took a request: shown again";

    Tuning().isAutomaticOrder = false;
    Ready(g);
    Ready(g);
    EXPECT_EQ(deals.size(), 5u) << "a player is shown it each time";
}

// Under automatic ordering a heal the panel let go for want of a bed ("Need more house!") is shown
// once: the hurt worker's group is only retried until a house is built or empties, or it takes a
// request. A group let go so whose deal needs no bed (a tired group that may still work) is dealt.
TEST_F(DeckTest, UnderAutomaticOrderingAHealWithNoBedIsShownOnceUntilAHouseHasRoom) {
    Tuning().isAutomaticOrder = true;
    DeckReady();
    Worker_Group& g = MakeGroup(T::Miner, 2);
    Worker* hurt = g.WorkerAt(1);
    Worker_Hurt* part = hurt->m_WorkerHurt();
    if (!part) part = &hurt->entity().AddComponent<Worker_Hurt>();
    part->isHurt = true;
    Ready(g);
    auto* split = dynamic_cast<Worker_Group*>(hurt->m_WorkerGroup());
    ASSERT_NE(split, nullptr);
    deals.clear();
    auto noBed = [](Worker_Group& group) {
        Request blocked;
        blocked.worker_Group = &group;
        blocked.isHealing = true;
        blocked.hint = Request_Panel::kNeedMoreHouse;
        Request_Panel::onRequestBlocked.Invoke(blocked);
    };
    Ready(*split);
    ASSERT_EQ(deals.size(), 1u);
    ASSERT_TRUE(deals[0].isHealing);
    noBed(*split);
    Ready(*split);
    Ready(*split);
    EXPECT_EQ(deals.size(), 1u) << "the heal is not shown again while no bed has come";
    EXPECT_TRUE(deck->IsQueued(split));

    House_Queue::onAddInitialize.Invoke(nullptr);  // a house built
    Ready(*split);
    ASSERT_EQ(deals.size(), 2u);
    noBed(*split);
    Request_Orders::onHealing.Invoke(testing_support::OrderOn(split, Resource_List{}));
    Ready(*split);
    EXPECT_EQ(deals.size(), 3u) << "a request taken forgets the block";

    noBed(g);
    Ready(g);
    EXPECT_EQ(deals.size(), 4u) << "a group not forced to rest is dealt its work";
    EXPECT_FALSE(deals[3].isHealing);

    Tuning().isAutomaticOrder = false;
    noBed(*split);
    Ready(*split);
    EXPECT_EQ(deals.size(), 5u) << "a player is shown it each time";
}

// A group ready before the deck is copied from the design is not lost: it is dealt once the
// cycles run.
TEST_F(DeckTest, AGroupReadyBeforeTheDeckIsCopiedIsDealtLater) {
    Worker_Group& g = MakeGroup(T::Woodcutter);
    deck->Initialize();
    Ready(g);  // the copy waits a frame
    EXPECT_TRUE(deals.empty());
    EXPECT_TRUE(deck->IsQueued(&g));
    ASSERT_TRUE(Until([&] { return !deals.empty(); }, 1));
    EXPECT_EQ(deals[0].worker_Group.get(), &g);
    EXPECT_EQ(deals[0].step.step, design->game_Database->deck_Data.datas.steps[1].step);
}

// The filter: a showing bubble (unless forced), a group at a temporary place, a busy group.
TEST_F(DeckTest, TheReadinessFilterDealsOnlyToAnIdleGroupAtItsFixedPlace) {
    DeckReady();
    Worker_Group& g = MakeGroup(T::Woodcutter);
    village.bubble = true;
    Ready(g);
    EXPECT_TRUE(deals.empty());
    Worker_Group::onReadyToOrder.Invoke(&g, true);
    EXPECT_EQ(deals.size(), 1u);
    village.bubble = false;

    eng::Entity& e = world().CreateEntity("Temporary");
    auto& temporary = e.AddComponent<King_Idle_Positions>();
    temporary.isTemporary = true;
    g.king_Idle_Positions = &temporary;
    Ready(g);
    EXPECT_EQ(deals.size(), 1u);
    EXPECT_TRUE(deck->IsQueued(&g));  // a temporary place signals nothing later
    g.king_Idle_Positions.reset();

    g.AddQueueList(testing_support::OrderOn(&g, Resource_List{nodes[0]}), game::Accept_Marker::Hidden);
    ASSERT_FALSE(g.m_IsJobDone());
    Ready(g);
    EXPECT_EQ(deals.size(), 1u);
    Worker_Group::onReadyToOrder.Invoke(nullptr, false);  // logged, nothing else
    EXPECT_EQ(deals.size(), 1u);
}

// Hunters short of prey ask for the missing beasts of the level: need = hunters x yield per
// hunter, supply = drops x beasts available.
TEST_F(DeckTest, HuntersShortOfPreyAskForTheMissingBeasts) {
    const int drops = design->game_Database->GetBeastDropCountByLv(1);
    ASSERT_GT(drops, 0);
    auto& list = design->game_Database->beast_Spawn_List.datas;
    list.clear();
    list.push_back(SpawnRow(1, 0, drops * 2));
    village.beastCount = 1;
    deck->CheckBeast(1, 3);  // need 6 drops' worth, supply 1: 5 more
    ASSERT_EQ(beastsAsked.size(), 1u);
    EXPECT_EQ(beastsAsked[0], std::make_pair(1, 5));
    village.beastCount = 6;
    deck->CheckBeast(1, 3);
    EXPECT_EQ(beastsAsked.size(), 1u);
    deck->CheckBeast(42, 3);  // a level without drops asks nothing
    EXPECT_EQ(beastsAsked.size(), 1u);

    // A deal with no level-1 beast left respawns them and waits.
    DeckReady();
    village.beastLevels.clear();
    village.beastCount = 0;
    Worker_Group& g = MakeGroup(T::Hunter, 2);
    Ready(g);
    EXPECT_EQ(village.respawned, 1);
    EXPECT_TRUE(deck->IsQueued(&g));
    ASSERT_EQ(beastsAsked.size(), 2u);
    EXPECT_EQ(beastsAsked[1], std::make_pair(1, 4));
}

}  // namespace

namespace {

// A hunt is measured for the hunters in the group: one knocked out in a fight waits in a group
// of its own and is not counted.
TEST_F(DeckTest, AHuntIsMeasuredForTheHuntersStillInTheGroup) {
    const int drops = design->game_Database->GetBeastDropCountByLv(1);
    ASSERT_GT(drops, 0);
    Spawns().clear();
    Spawns().push_back(SpawnRow(1, 0, drops * 2));
    DeckReady();
    village.beastLevels.clear();
    village.beastCount = 0;
    Worker_Group& g = MakeGroup(T::Hunter, 3);
    ASSERT_EQ(g.HunterCount(), 3);
    g.m_Hunters().back()->TakeDamage(9999, nullptr, nullptr);
    ASSERT_EQ(g.HunterCount(), 2);
    ASSERT_EQ(g.m_HuntersTemporary().size(), 1u);
    beastsAsked.clear();
    Ready(g);
    ASSERT_EQ(beastsAsked.size(), 1u);
    EXPECT_EQ(beastsAsked[0], std::make_pair(1, 4)) << "two hunters wanting two drops' worth each";
}

}  // namespace
