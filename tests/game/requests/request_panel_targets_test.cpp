// The request panel's parse of a group's request on the King's small world: the targets each kind
// takes (stone never marble and back, a builder's clearing and its fallback, a site whose land is not
// clean, the hunt's beasts), the cost lines and free forms (work already paid, a harvester's free
// clearing that still shows its price, a newcomer's price kept while the village keeps its size) and
// the sentence each class reads.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/beast_spawn_list.h"
#include "game/foundation/game_database.h"
#include "game/foundation/new_worker_order.h"
#include "game/foundation/save.h"
#include "game/requests/build_requests.h"
#include "game/requests/request_panel.h"
#include "game/units/groups/worker_group.h"
#include "game/units/house_queue.h"
#include "game/world/building_upgrade.h"
#include "game/world/house_healing_upgrade.h"
#include "game/world/map_copper_gatherable.h"
#include "game/world/need_more_land.h"
#include "game/world/object_resources_clean_detector.h"
#include "game/world/object_resources_group.h"
#include "game/world/object_resources_invisible_built.h"
#include "game/world/resource_priority.h"
#include "tests/support/king_fixture.h"
#include "tests/support/request_panel_view.h"

using namespace game;
using T = Worker_Group_Type;

namespace {

// Turns small hand-built situations into requests and checks what the panel quotes for them. A
// case makes a worker group and the objects it may work on, puts the group on panel->request with
// Hold, sets the request's flags, then runs QuoteTargets directly or a larger step such as
// ParseData or OnSetCost. The outcome is read from panel->quote, from the group's own target
// fields and from the few texts, images and buttons wired in SetUp. One panel serves a whole test,
// so flags set on its request stay until something changes them, and table-driven cases have to
// reset what they vary.
class PanelTargetsTest : public king_test::King_Fixture {
  public:
    using Map_Fixture::data;
    using Unit_Fixture::nodes;
    using Unit_Fixture::Tuning;

    // The base SetUp has to run first, because the panel is added to its world and the last step
    // reads its design data through holder.
    void SetUp() override {
        King_Fixture::SetUp();
        panel = &testing_support::AddRequestPanel(world(), [](Request_Panel& p, const auto& view) {
            p.action.objYesEnough = view.Object("ActionYesEnough");
            p.action.objYesNotEnough = view.Object("ActionYesNotEnough");
            p.action.objYesFree = view.Object("ActionYesFree");
            p.newWorker.objYesFree = view.Object("NewWorkerYesFree");
            p.txtCosts = {view.Text("Cost")};
            p.txtsRequestReward = {view.Text("Sentence")};
            p.imgTarget = {view.Image("Target")};
            p.imgRewardFromResource = {view.Image("Reward")};
        });
        // Gives the saved build orders one slot per row of the design's building order, so an
        // index found in the design also has a place where it can be marked.
        data().build_Order_Inventory.datas.resize(holder->m_NewBuildingOrder()->datas.size());
    }
    // The panel holds g's dealt request, as the bubble's tap hands it over.
    void Hold(Worker_Group& g) {
        // Only the group and the step are replaced. Flags such as isHealing, isCleanUpStump,
        // isMarble and tier survive a Hold, so callers set or clear those themselves.
        panel->request.worker_Group = &g;
        panel->request.step = Deck_Data::Data::Step{};
        panel->request.step.worker_Group_Type = g.worker_Group_Type;
    }
    // A building site of the builders on the map, with its land's detector.
    Object_Resources& Site(eng::Vec3 at, bool cleaned) {
        // The site starts as an ordinary tree and becomes a builders' object through its
        // worker_Group_Type, so it still has the hit points and design data of a spawned tree.
        // With damage at zero it counts as not yet built.
        Object_Resources& site = *SpawnTree(at);
        site.worker_Group_Type = T::Builder;
        auto& detector = site.entity().AddComponent<Object_Resources_Clean_Detector>();
        // The detector's state is written by hand, so the case itself decides whether the land is
        // clean.
        detector.isInit = true;
        detector.isCleaned = cleaned;
        return site;
    }
    // Dereferences the component without a check, so it is meant for objects made by Site, which
    // adds the detector.
    Object_Resources_Clean_Detector& Detector(Object_Resources& site) {
        return *site.entity().GetComponent<Object_Resources_Clean_Detector>();
    }
    // The builders' first worker waits for site.
    void Pending(Worker_Group& g, Object_Resources& site) {
        auto& land = world().CreateEntity("Need_More_Land").AddComponent<Need_More_Land>();
        // This flag belongs to the class and not to this world, unlike the land entity created
        // just above.
        Resource_Priority::isSorted = true;
        // The entry pairs a worker with a site, so the group needs at least one member before this
        // is called.
        land.needMoreLandRequestLists.push_back(
            {eng::Ref<Base_Object>(g.m_FirstWorkers()), eng::Ref<Site_Node>(&site)});
    }
    // Returns plain pointers in the quote's own order, so comparing against a list checks both
    // which objects were chosen and in what sequence.
    std::vector<Object_Resources*> Targets() const {
        std::vector<Object_Resources*> out;
        for (const auto& r : panel->quote.holdingResources) out.push_back(r.get());
        return out;
    }
    std::string Sentence() const { return panel->txtsRequestReward[0]->text; }
    // Looks at the action answer's free button, also when the request is for a newcomer; the
    // newcomer's own free button is not consulted.
    bool IsFree() const { return panel->action.objYesFree->activeSelf(); }

    Request_Panel* panel = nullptr;
    // Objects are handed the raw pointer from data.get(), so the shared pointer has to be held
    // here or the data would die at the end of the lambda or loop pass that made it.
    std::vector<std::shared_ptr<Object_Resources_Data>> keep;  // design data a case made
};

// --- targets ---

TEST_F(PanelTargetsTest, EachCutterClassTakesItsNearestNodesAndStoneNeverMarbleNorBack) {
    // With marble allowed, a miner who passes the marble rock by does so because of the request's
    // isMarble flag and not because marble is switched off altogether.
    Map_Copper_Gatherable::isMarbleGatherable = true;
    Object_Resources* rock = nodes[3];
    Object_Resources* marble =
        AddMarker(Marker_Kind::Rock, {2, 0, 0}, "Rock_Lv1").Spawn();  // nearer the King
    // The marker kind is the same Rock as for stone; this flag is what sets the marble rock apart.
    marble->isCopper = true;
    struct Case {
        const char* name;
        T type;
        int members;
        bool isMarble;
        std::vector<Object_Resources*> expected;
    };
    // The number of targets follows the number of members where enough nodes exist: two
    // woodcutters get two trees. Two miners on marble get one target, because only one marble rock
    // was placed and the plain rock is not used to fill the gap.
    const Case cases[] = {
        {"woodcutters take the two nearest trees", T::Woodcutter, 2, false, {nodes[0], nodes[1]}},
        {"a harvester the bush", T::Harvester, 1, false, {nodes[2]}},
        {"stone passes the nearer marble by", T::Miner, 1, false, {rock}},
        {"marble takes the marble rock only", T::Miner, 2, true, {marble}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Worker_Group& g = MakeGroup(c.type, c.members);
        Hold(g);
        // Written in each pass, since Hold leaves the flag as the previous case had it.
        panel->request.isMarble = c.isMarble;
        QuoteTargets(panel->request, panel->quote, Village::Of(world()));
        EXPECT_EQ(Targets(), c.expected);
        EXPECT_TRUE(panel->quote.beasts.empty());
    }
}

// Shipped beasts: each hunter's share equals the drop count, one beast a hunter; a share below the
// drop count still hunts one beast (the whole-number quotient is 0), and beasts that drop nothing
// are never dealt, so the panel wants none.
TEST_F(PanelTargetsTest, AHuntWantsAtLeastOneBeastWhereverTheQuotientRoundsToNothing) {
    // Four beasts stand ready while at most three are wanted, so the count found comes from the
    // calculation and not from running out of beasts.
    for (int i = 0; i < 4; ++i) {
        theKing->allBeast.emplace_back(&MakeBeast({5.0f + static_cast<float>(i), 0, 0}));
    }
    struct Case {
        const char* name;
        int perHunter, drops;
        std::size_t beasts;
    };
    // There are three hunters in each case. A share of 3 with 3 drops gives 3 / 3 = 1 beast each,
    // so 3. A share of 1 with 3 drops gives 1 / 3 = 0, which is raised to one beast for the whole
    // group, not one per hunter. With 0 drops the answer is no beast, and there must be no
    // division by zero.
    const Case cases[] = {
        {"one a hunter", 3, 3, 3}, {"share below the drops", 1, 3, 1}, {"drops nothing", 3, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both halves of the quotient are rewritten in each pass for level 1, the level the
        // request asks for, so no number from the previous case remains.
        for (Beast_Data& b : design->game_Database->beast_Data)
            if (b.level == 1) b.maxDrop = c.drops;
        for (Beast_Spawn_List::Data& row : design->game_Database->beast_Spawn_List.datas)
            if (row.lv == 1) row.resourcesPerHunter = c.perHunter;
        Worker_Group& g = MakeGroup(T::Hunter, 3);
        Hold(g);
        panel->request.beastLv = 1;
        QuoteTargets(panel->request, panel->quote, Village::Of(world()));
        EXPECT_EQ(panel->quote.beasts.size(), c.beasts);
        EXPECT_TRUE(panel->quote.holdingResources.empty());
    }
}

TEST_F(PanelTargetsTest, ABuilderBuildsOnlyOnCleanLandAndMarksItsBuildStep) {
    Worker_Group& g = MakeGroup(T::Builder, 1);
    Object_Resources& site = Site({6, 0, 6}, false);
    Pending(g, site);
    Hold(g);
    QuoteTargets(panel->request, panel->quote, Village::Of(world()));
    EXPECT_TRUE(Targets().empty()) << "the land is not clean yet";
    EXPECT_EQ(g.buildTarget.get(), nullptr);

    // Nothing but the detector changes between the two parses, so the appearance of the target is
    // owed to the clean land alone.
    Detector(site).isCleaned = true;
    QuoteTargets(panel->request, panel->quote, Village::Of(world()));
    EXPECT_EQ(Targets(), (std::vector<Object_Resources*>{&site}));
    EXPECT_EQ(g.buildTarget.get(), &site);
    // A negative index would mean that no build step was found. The same index has to reach the
    // quote, the group and the mark in the saved build orders, or the three would disagree on
    // which building is going up.
    EXPECT_GE(panel->quote.currentBuildIndex, 0);
    EXPECT_EQ(g.buildIndex, panel->quote.currentBuildIndex);
    EXPECT_TRUE(data().build_Order_Inventory.IsMark(panel->quote.currentBuildIndex));
}

TEST_F(PanelTargetsTest, ABuildersClearingTakesTheSitesStumpsOrFallsBackToTheBuild) {
    Worker_Group& g = MakeGroup(T::Builder, 1);
    Object_Resources& site = Site({6, 0, 6}, false);
    Object_Resources* stump = nodes[0];
    stump->damage = stump->maxHp;  // felled, not yet cleaned
    // The clearing is tied to its site through this list: the stump is found as one of the site's
    // own, not as the nearest on the map.
    Detector(site).stumps = {eng::Ref<Site_Node>(stump)};
    Pending(g, site);
    Hold(g);
    panel->request.isCleanUpStump = true;
    // The tier stays on the request for the second parse too, where it could be mistaken for the
    // tier of an upgrade if the fallback did not ignore it.
    panel->request.tier = 99;
    QuoteTargets(panel->request, panel->quote, Village::Of(world()));
    EXPECT_EQ(Targets(), (std::vector<Object_Resources*>{stump}));
    ASSERT_EQ(panel->quote.object_Resources_After_Clean_Up.size(), 1u);
    // While clearing, the quote's target is the stump and the site waits in a separate list for
    // the work that follows. GetBuilderTarget and the group's buildTarget already point at the
    // site, not at the stump.
    EXPECT_EQ(panel->quote.object_Resources_After_Clean_Up[0].get(), &site);
    EXPECT_TRUE(panel->quote.isCleaning && panel->quote.isAutomaticAfterClean);
    EXPECT_EQ(panel->GetBuilderTarget(), &site);
    EXPECT_EQ(g.buildTarget.get(), &site);

    // Nothing left to clear: the same parse makes it the build of the (now clean) site, never an
    // upgrade at the clearing's tier.
    stump->isClean = true;
    // The stump and the detector are updated separately here: a clean stump leaves nothing to
    // clear, and a clean detector lets the site be built on.
    Detector(site).isCleaned = true;
    QuoteTargets(panel->request, panel->quote, Village::Of(world()));
    // The parse changes the request itself, not just the quote. The quote's clearing flags and its
    // list of follow-up sites have to be emptied as well, or the build would still carry the first
    // parse's results.
    EXPECT_FALSE(panel->request.isCleanUpStump);
    EXPECT_FALSE(panel->quote.isCleaning || panel->quote.isUpgrading);
    EXPECT_EQ(Targets(), (std::vector<Object_Resources*>{&site}));
    EXPECT_TRUE(panel->quote.object_Resources_After_Clean_Up.empty());
}

// A farmer works the farm it holds, else (or when its own is taken) the nearest free farm.
TEST_F(PanelTargetsTest, AFarmerWorksItsOwnFarmElseTheNearestFree) {
    auto farm = [&](eng::Vec3 at) {
        eng::Entity& e = world().CreateEntity("Farm");
        e.transform().SetPosition(at);
        auto& group = e.AddComponent<Object_Resources_Group>();
        Object_Resources& plot = *SpawnTree(at);
        plot.worker_Group_Type = T::Farmer;
        // Group and plot are linked in both directions: the group lists its plot and the plot
        // knows its group. A worker's saved farm is the group's id, while the parse returns the
        // plot.
        group.resources = {eng::Ref<Site_Node>(&plot)};
        plot.SetObjectResourcesGroup(&group);
        theKing->farms.emplace_back(&plot);
        return std::pair{&group, &plot};
    };
    // The far farm is added first, so list order and distance disagree. Picking the one at 9
    // rather than the one at 14 shows that distance decides.
    auto [farGroup, farPlot] = farm({14, 0, 0});
    Object_Resources* nearPlot = farm({9, 0, 0}).second;
    Worker_Group& g = MakeGroup(T::Farmer, 1);
    Hold(g);
    panel->request.farmTier = 1;
    QuoteTargets(panel->request, panel->quote, Village::Of(world()));
    EXPECT_EQ(Targets(), (std::vector<Object_Resources*>{nearPlot}));

    // The record gives the worker a farm of its own, named by the group's id. Its farmTier matches
    // the request's, and the next parse prefers that farm at 14 to the free one at 9.
    Save_Workers::Data& record = data().save_Workers.AddWorker(T::Farmer, false, "1", "Farmers");
    record.uid = "WORKER_0";
    record.farmUID = farGroup->m_UID();
    record.farmTier = 1;
    QuoteTargets(panel->request, panel->quote, Village::Of(world()));
    EXPECT_EQ(Targets(), (std::vector<Object_Resources*>{farPlot})) << "its own farm, though farther";

    // The saved record still names this farm; the mark alone makes the parse pass it over and
    // return to the nearest free one.
    farPlot->m_IsMarked(true);
    QuoteTargets(panel->request, panel->quote, Village::Of(world()));
    EXPECT_EQ(Targets(), (std::vector<Object_Resources*>{nearPlot})) << "its own farm is taken";
}

// A heal takes a house for each worker (the first free ones), a birth an unmarked house for each
// pregnant worker (the nearest).
TEST_F(PanelTargetsTest, HealAndBirthTakeBuiltHouses) {
    auto house = [&](eng::Vec3 at) {
        Object_Resources& h = Site(at, true);
        h.damage = h.maxHp;  // built
        h.entity().AddComponent<Building_Upgrade>();
        h.entity().AddComponent<House_Healing_Upgrade>().objectResources = &h;
        House_Queue::AttachTo(h);
        // The object only points at its design data, so the type is changed on a private copy.
        // Editing the original would also change any other object that shares it.
        auto data = std::make_shared<Object_Resources_Data>(*h.m_ObjectResourcesData());
        data->buildingsType = Object_Resources_Data::BuildingsType::Building;
        keep.push_back(data);
        h.m_ObjectResourcesData(data.get());
        theKing->buildings.emplace_back(&h);
        return &h;
    };
    // The houses are listed from farthest to nearest, so the two rules give different answers.
    // Healing takes the first two in list order, at 12 and 8, and leaves out the closest one at 6.
    Object_Resources* far = house({12, 0, 0});
    Object_Resources* near = house({8, 0, 0});
    Object_Resources* nearest = house({6, 0, 0});
    Worker_Group& g = MakeGroup(T::Woodcutter, 2);
    Hold(g);
    panel->request.isHealing = true;
    QuoteTargets(panel->request, panel->quote, Village::Of(world()));
    EXPECT_EQ(Targets(), (std::vector<Object_Resources*>{far, near}));

    panel->request.isHealing = false;
    panel->request.isGaveABirth = true;
    // Only one of the two workers is pregnant, so one house is expected although the group has two
    // members.
    g.workers[1]->m_SaveData().isPregnant = true;
    // With the house at 6 marked, the nearest free one is at 8. Taking the first in the list would
    // give the one at 12 instead.
    nearest->m_IsMarked(true);
    QuoteTargets(panel->request, panel->quote, Village::Of(world()));
    EXPECT_EQ(Targets(), (std::vector<Object_Resources*>{near}));
}

// --- costs ---

// The deal counts any stump left; the panel only those no other request holds. A harvesters' stump
// run that finds none has run out for them: their next deal is drawn anew.
TEST_F(PanelTargetsTest, AHarvestersStumpRunThatFindsNoStumpEnds) {
    Worker_Group& g = MakeGroup(T::Harvester, 2);
    g.harvesterRequestState = Worker_Group::HarvesterRequestState::CleanStump;
    Request dealt;
    dealt.worker_Group = &g;
    dealt.step.worker_Group_Type = T::Harvester;
    dealt.isCleanUpStump = true;
    // The request enters through the tap handler, with true for an automatic decision, so the
    // whole path runs: the quote finds nothing, the group's stump state is cleared and the group
    // is released from the panel.
    panel->Worker_Group_Hover_onTapToOrder(true, &g, nullptr, dealt);
    EXPECT_TRUE(panel->quote.holdingResources.empty()) << "no stump on the map";
    EXPECT_EQ(g.harvesterRequestState, Worker_Group::HarvesterRequestState::None);
    EXPECT_FALSE(g.isUsingRequestPanel);
}

TEST_F(PanelTargetsTest, WorkAlreadyPaidAndAHarvestersClearingAreFree) {
    struct Case {
        const char* name;
        // Runs after Hold and after the resets in the loop, so what it sets on the request is
        // still there when ParseData reads it. The fixture is passed in as an argument, which lets
        // the lambdas do without captures.
        std::function<void(PanelTargetsTest&, Worker_Group&)> given;
        T type;
        const char* shownCost;  // the cost text, "" when none was written
    };
    const Case cases[] = {
        {"a construction under way",
         [](PanelTargetsTest& t, Worker_Group& g) {
             Object_Resources& site = t.Site({6, 0, 6}, true);
             // The stored cost together with the built timer is what makes this a construction
             // under way; a site that was merely waiting would have neither.
             t.data().building_Inventory.StoreBuildingCost(site.m_UID(), "wood", 10, 10, 1);
             t.data().building_Inventory.StoreBuiltTimer(site.m_UID(), 20);
             t.Pending(g, site);
         },
         T::Builder, ""},
        {"an upgrade under way",
         [](PanelTargetsTest& t, Worker_Group& g) {
             // An upgrade is reached by another route than a build: the house goes into
             // upgradeTarget instead of the waiting list, and the request's tier equals the
             // building's present tier, here 0.
             Object_Resources& house = t.Site({6, 0, 6}, true);
             house.entity().AddComponent<Building_Upgrade>().tier = 0;
             t.data().building_Inventory.StoreBuildingCost(house.m_UID(), "wood", 10, 10, 1);
             t.data().building_Inventory.StoreUpgradeTimer(house.m_UID(), 20);
             g.upgradeTarget = &house;
             t.panel->request.tier = 0;
         },
         T::Builder, ""},
        {"a harvester's clearing",
         [](PanelTargetsTest& t, Worker_Group&) {
             // Full damage turns the bush into a stump, so the harvesters have something to clear.
             // No cost text is expected here, just as for the two builders' cases.
             t.nodes[2]->damage = t.nodes[2]->maxHp;
             t.panel->request.isCleanUpStump = true;
         },
         T::Harvester, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Worker_Group& g = MakeGroup(c.type, 2);
        Hold(g);
        // The panel is shared by the cases, so the tier, the clearing flag and the cost text go
        // back to neutral first. Any text found afterwards was written during this case.
        panel->request.tier = -1;
        panel->request.isCleanUpStump = false;
        panel->txtCosts[0]->text.clear();
        c.given(*this, g);
        panel->ParseData();
        EXPECT_FALSE(panel->quote.holdingResources.empty());
        EXPECT_TRUE(panel->quote.costs.empty());
        EXPECT_TRUE(IsFree());
        EXPECT_EQ(panel->txtCosts[0]->text, c.shownCost);
        // The first cost row is read only if there is one; with an empty list the value is simply
        // false.
        EXPECT_FALSE(panel->objsCostRow.empty() ? false : panel->objsCostRow[0]->activeSelf()) << "no cost row";
    }
}

TEST_F(PanelTargetsTest, AWoodcutterPaysItsClassPriceFromStorage) {
    Worker_Group& g = MakeGroup(T::Woodcutter, 2);
    Hold(g);
    // The stock is larger than the price, so the payable button must show. Two workers at 1 food
    // each cost 2, and paying leaves 10 - 2 = 8.
    data().inventory.food_Inventory.m_StorageAmount(10);
    panel->ParseData();
    ASSERT_EQ(panel->quote.costs.size(), 1u);
    EXPECT_EQ(panel->quote.costs[0].item, "food");
    EXPECT_EQ(panel->quote.costs[0].quantity, 2);  // 1 x (1 + nothing discovered)^1.5 a worker
    EXPECT_EQ(panel->txtCosts[0]->text, "2");
    EXPECT_FALSE(IsFree());
    EXPECT_TRUE(panel->quote.isCostEnough);
    EXPECT_TRUE(panel->action.objYesEnough->activeSelf());
    // Pays from the quote, so it has to follow ParseData, which fills in the costs.
    panel->PayCost();
    EXPECT_EQ(data().inventory.food_Inventory.m_StorageAmount(), 8);
}

TEST_F(PanelTargetsTest, TheNewcomerPriceHoldsWhileTheVillageKeepsItsSize) {
    // Every row gets the same numbers, so the result does not depend on which row the village's
    // size selects. A need of 20 with a fluctuation of 0.5 gives prices from 10 to 30.
    for (New_Worker_Order& order : design->game_Database->new_Worker_Order)
        for (New_Worker_Order::Data& row : order.datas) {
            row.resource_Need = 20;
            row.fluctuation = 0.5f;
        }
    eng::Random random{3};
    // The first value gives 20 + 10 = 30 and the second 20 - 10 = 10. If opening the panel again
    // drew a new number, the second call would use up the 0.0 and return 10 instead of 30.
    random.QueueValues({1.0f, 0.0f});  // +50 %, then -50 %
    // The panel is given a pointer to this local object, so it must not draw from it once the test
    // has ended.
    panel->random = &random;
    panel->request.worker_Group.reset();
    panel->request.step = Deck_Data::Data::Step{};
    panel->request.step.deck_Action = Deck_Data::Deck_Action::NewWorker;
    auto price = [&] {
        // Each call works out the cost lines afresh, as opening the panel again would. The 0
        // returned for an empty quote keeps a missing cost line from being read out of bounds.
        panel->OnSetCost(false);
        return panel->quote.costs.empty() ? 0 : panel->quote.costs[0].quantity;
    };
    EXPECT_EQ(price(), 30);
    EXPECT_EQ(price(), 30) << "opened again, same size";
    // One more saved worker changes the village's size, which ends the hold on the old price and
    // lets the second queued value be drawn.
    data().save_Workers.AddWorker(T::Woodcutter, false, "1", "Woodcutters");
    EXPECT_EQ(price(), 10) << "drawn anew for the new size";
    EXPECT_EQ(panel->quote.costs[0].item, "food");
}

// A job for the explorer with nothing to pay is still not free while no explorer takes it.
TEST_F(PanelTargetsTest, AnExplorersJobWithoutTheExplorerIsNeverFree) {
    for (New_Worker_Order& order : design->game_Database->new_Worker_Order)
        for (New_Worker_Order::Data& row : order.datas) row.resource_Need = 0;
    panel->request.worker_Group.reset();
    panel->request.step = Deck_Data::Data::Step{};
    panel->request.step.deck_Action = Deck_Data::Deck_Action::Explore;
    panel->OnSetCost(false);
    EXPECT_TRUE(panel->quote.costs.empty());
    EXPECT_FALSE(IsFree());
    // Only the deck action changes, while the prices stay at zero. The same empty cost list now
    // counts as free, so the refusal before came from the explorer's job and not from the costs.
    panel->request.step.deck_Action = Deck_Data::Deck_Action::NewWorker;
    panel->OnSetCost(false);
    EXPECT_TRUE(IsFree());
}

// --- icons ---

// A builder's icons say what it raises: the building's tier for an upgrade, its kind and size for a
// build.
TEST_F(PanelTargetsTest, ABuildersIconsFollowTheBuildingAndItsTier) {
    using Size = Object_Resources_Data::ObjectSize;
    const Game_Database& db = *design->game_Database;
    struct Case {
        const char* name;
        bool upgrade, farm, decoration;
        int tier;
        Size size;
        Sprite target, reward;  // empty: the class's own
    };
    // For an upgrade the target icon shows what the building is now and the reward icon what it
    // becomes: tier 0 leads to stone, tier 1 to marble. For a build the target keeps the class's
    // icon and the reward names the kind. A large decoration has no icon of its own, so both fall
    // back to the class's.
    const Case cases[] = {
        {"house to stone", true, false, false, 0, Size::Small, db.iconBuilderBuild.icon,
         db.iconBuilderUpgradeToStoneHouse.icon},
        {"house to marble", true, false, false, 1, Size::Small, db.iconBuilderBuildStone.icon,
         db.iconBuilderUpgradeToMarbleHouse.icon},
        {"farm to level 2", true, true, false, 0, Size::Small, db.iconBuilderBuildFarm.icon,
         db.iconBuilderUpgradeFarmToLevel2.icon},
        {"build a farm", false, true, false, 0, Size::Small, "", db.iconBuilderBuildFarm.icon},
        {"build a house", false, false, false, 0, Size::Small, "", db.iconBuilderBuild.icon},
        {"build a small decoration", false, false, true, 0, Size::Small, "",
         db.iconBuilderBuildDecorationSmall.icon},
        {"build a large decoration", false, false, true, 0, Size::Large, "", ""},
    };
    // An image may have no sprite set, and reading its name would then go through a null pointer;
    // an empty Sprite stands for that state.
    auto shown = [](const eng::Ref<eng::Image>& image) {
        return image->sprite ? image->sprite->name : Sprite();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Worker_Group& g = MakeGroup(T::Builder, 1);
        Hold(g);
        Object_Resources& building = Site({6, 0, 6}, true);
        auto data = std::make_shared<Object_Resources_Data>(*building.m_ObjectResourcesData());
        data->buildingsType = c.decoration ? Object_Resources_Data::BuildingsType::Decoration
                                           : Object_Resources_Data::BuildingsType::Building;
        data->objectSize = c.size;
        keep.push_back(data);
        building.m_ObjectResourcesData(data.get());
        // A farm is told apart by this component and not by its design data, which says Building
        // for farms and houses alike.
        if (c.farm) building.entity().AddComponent<Object_Resources_Invisible_Built>();
        building.entity().AddComponent<Building_Upgrade>().tier = c.tier;
        panel->request.tier = -1;
        if (c.upgrade) {
            // The fixture's data() needs this-> here because the local variable data hides it. An
            // upgrade takes the stored cost, upgradeTarget and a request tier; a build takes just
            // buildTarget and leaves the tier at -1.
            this->data().building_Inventory.StoreBuildingCost(building.m_UID(), "wood", 10, 10, 1);
            g.upgradeTarget = &building;
            panel->request.tier = c.tier;
        } else {
            g.buildTarget = &building;
        }
        QuoteTargets(panel->request, panel->quote, Village::Of(world()));
        // Confirms that the parse took the intended branch before the icons are compared, so a
        // wrong icon is not confused with a wrong kind of work.
        EXPECT_EQ(panel->quote.isUpgrading, c.upgrade);
        panel->OnSetTargetIcon();
        panel->OnSetReward();
        // The flag chooses between the class's target icon, true, and its reward icon, false.
        // These are the values expected where a case leaves its own sprite empty.
        const Sprite classTarget = db.GetTargetResourcesDataByWorkerGroupType(T::Builder, true, 0)
                                       ->GetIcon(IconWeight::icon_20px, 0);
        const Sprite classReward = db.GetTargetResourcesDataByWorkerGroupType(T::Builder, false, 0)
                                       ->GetIcon(IconWeight::icon_20px, 0);
        EXPECT_EQ(shown(panel->imgTarget[0]), c.target.empty() ? classTarget : c.target);
        EXPECT_EQ(shown(panel->imgRewardFromResource[0]), c.reward.empty() ? classReward : c.reward);
    }
}

// --- the sentence ---

TEST_F(PanelTargetsTest, EachClassReadsItsSentence) {
    struct Case {
        const char* name;
        T type;
        std::function<void(PanelTargetsTest&, Worker_Group&)> given;
        std::string sentence;
    };
    const auto nothing = [](PanelTargetsTest&, Worker_Group&) {};
    // {0} stands for the title of the first target and {2} for the reward's title, both filled in
    // from the design data at the end of the loop. The 5 is written out because SetTextAmount is
    // given it as its second argument; the 3 passed first appears in none of the sentences.
    const Case cases[] = {
        {"woodcutter", T::Woodcutter, nothing,
         "Cut down {0} to get <color=#FDA11C>5</color> <color=#646349>{2}</color>"},
        {"miner", T::Miner, nothing, "Dig up {0} to get <color=#FDA11C>5</color> <color=#646349>{2}</color>"},
        {"harvester clearing", T::Harvester,
         [](PanelTargetsTest& t, Worker_Group&) { t.panel->request.isCleanUpStump = true; },
         "Clear <color=#FDA11C>Debris</color> to <color=#646349>create building space</color>"},
        {"farmer", T::Farmer, nothing,
         "Work the Farm to get <color=#FDA11C>5</color> <color=#646349>{2}</color>"},
        {"hunter without beasts", T::Hunter, nothing,
         "Hunt - to get <color=#FDA11C>5</color> <color=#646349>{2}</color>"},
        {"builder without target", T::Builder, nothing, ""},
        {"builder of a house", T::Builder,
         [](PanelTargetsTest& t, Worker_Group& g) {
             Object_Resources& site = t.Site({6, 0, 6}, true);
             auto data = std::make_shared<Object_Resources_Data>(*site.m_ObjectResourcesData());
             data->buildingsType = Object_Resources_Data::BuildingsType::Building;
             t.keep.push_back(data);
             site.m_ObjectResourcesData(data.get());
             g.buildTarget = &site;
         },
         "Build a <color=#FDA11C>House</color> for workers to <color=#646349>Rest</color>"},
        {"heal", T::Woodcutter, [](PanelTargetsTest& t, Worker_Group&) { t.panel->request.isHealing = true; },
         "Let workers rest to <color=#FDA11C>refill</color> <color=#646349>health</color>"},
        {"rest without a hurt worker", T::Miner,
         [](PanelTargetsTest& t, Worker_Group& g) {
             // Resting is also a healing request; the group's isHealingStamina is what turns the
             // wording from health to stamina.
             t.panel->request.isHealing = true;
             g.isHealingStamina = true;
         },
         "Let workers relax to <color=#FDA11C>refill</color> <color=#646349>stamina</color>"},
    };
    const Game_Database& db = *design->game_Database;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Worker_Group& g = MakeGroup(c.type, 1);
        Hold(g);
        // These two flags would otherwise carry over into the next case. The group's own stamina
        // flag needs no reset, since each pass makes a new group.
        panel->request.isCleanUpStump = panel->request.isHealing = false;
        c.given(*this, g);
        // The targets come first and the sentence last, because the wording draws on the quoted
        // targets, the reward and the amounts set just before it.
        QuoteTargets(panel->request, panel->quote, Village::Of(world()));
        QuoteReward(panel->request, panel->quote, Village::Of(world()));
        panel->OnSetReward();
        panel->SetTextAmount(3, 5);
        panel->SetTextRequestReward(false);
        std::string want = c.sentence;
        // Some cases find no target at all, such as the hunters, who have no beasts here. The null
        // pointer then becomes a dash in the expected text.
        const auto* first = panel->quote.holdingResources.empty() ? nullptr : panel->quote.holdingResources[0].get();
        // The harvester case is a clearing, whose reward sits under index 1; the other classes use
        // index 0. A missing reward or an empty title is expected to read as a dash.
        const auto* reward =
            db.GetTargetResourcesDataByWorkerGroupType(c.type, false, c.type == T::Harvester ? 1 : 0);
        // Sentences without the placeholder are left alone. The 3 is the length of "{0}", so
        // exactly the marker is replaced.
        if (auto at = want.find("{0}"); at != std::string::npos)
            want.replace(at, 3, first ? first->m_ObjectResourcesData()->title : "-");
        if (auto at = want.find("{2}"); at != std::string::npos)
            want.replace(at, 3, reward && !reward->title.empty() ? reward->title : "-");
        EXPECT_EQ(Sentence(), want);
    }
}

}  // namespace
