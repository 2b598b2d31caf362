// One price for a group's request, read by the bubble (tint, rewarded-request price, analytics key)
// and charged by the request panel: each kind's line, the requests that are free (a harvester's
// stump clearing, a construction or an upgrade already paid), and a currency that follows the
// building.
#include "game/requests/request_price.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/foundation/beast_spawn_list.h"
#include "game/requests/request_hunt.h"
#include "game/units/worker_hurt.h"
#include "tests/game/requests/deck_fixture.h"

using namespace deck_test;

namespace {

class RequestPriceTest : public DeckTest {
  public:
    void SetUp() override {
        DeckTest::SetUp();
        // Nothing of the world's build order is built yet.
        data().build_Order_Inventory.datas.resize(holder->m_NewBuildingOrder()->datas.size());
    }
    using Map_Fixture::data;
    using Unit_Fixture::Tuning;
    Deck_Data::Data::Step Step(T type) {
        Deck_Data::Data::Step s;
        s.worker_Group_Type = type;
        return s;
    }
    Building_Inventory::Data& Record(Site_Node& node) {
        data().building_Inventory.StoreBuildingCost(node.m_UID(), "wood", 9, 10, 0);
        return *data().building_Inventory.GetData(node.m_UID());
    }
    int BuildCost(Site_Node* building) {
        return holder->GetBuilderActionCost(BuildOrderIndexOf(*holder, building, false),
                                            building ? building->m_ObjectResourcesData() : nullptr);
    }
    testing_world::Fake_Site_Node& House(int tier) { return Upgradable(tier); }
    testing_world::Fake_Site_Node& Decoration(Object_Resources_Data::DecorationType material) {
        auto& site = Site(true);
        site.data.buildingsType = Object_Resources_Data::BuildingsType::Decoration;
        site.data.decorationType = material;
        return site;
    }
};

struct Price_Case {
    const char* name;
    T type;
    // Sets up the group (2 workers) and the request; returns the expected price.
    std::function<Request_Price(RequestPriceTest&, Worker_Group&, Request_Price_Ask&)> given;
    Request_Kind kind;
    const char* key;
};

class RequestPriceCases : public RequestPriceTest, public testing::WithParamInterface<Price_Case> {};

Request_Price Line(const char* item, int quantity, bool isFree = false) {
    Request_Price p;
    p.shown = CostLine(item, quantity);
    p.isFree = isFree;
    return p;
}
Request_Price Free() {
    Request_Price p;
    p.isFree = true;
    return p;
}

const Price_Case kPriceCases[] = {
    // Woodcutters: 2 x (1 + 0)^1.5 a worker, in food.
    {"Woodcutter", T::Woodcutter, [](auto&, auto&, auto&) { return Line("food", 2); }, Request_Kind::CutWood,
     "cutWood"},
    {"FarmerPaysWood", T::Farmer, [](auto&, auto&, auto&) { return Line("wood", 4); }, Request_Kind::Farm,
     "farm"},
    {"MinerMarble", T::Miner,
     [](auto&, auto&, Request_Price_Ask& a) {
         a.isMarble = true;
         return Line("food", 2);  // mining costs what cutting does
     },
     Request_Kind::MineMarble, "mineMarble"},
    // A harvester clears stumps for nothing, as it harvests.
    {"HarvesterStumpIsFree", T::Harvester,
     [](auto&, auto&, Request_Price_Ask& a) {
         a.isCleanUpStump = true;
         return Free();
     },
     Request_Kind::CleanStump, "cleanStump"},
    {"BirthIsFree", T::Woodcutter,
     [](auto&, auto&, Request_Price_Ask& a) {
         a.isGaveABirth = true;
         return Request_Price{};
     },
     Request_Kind::Birth, "birth"},
    {"HealByHurtWorkers", T::Woodcutter,
     [](RequestPriceTest& t, Worker_Group& g, Request_Price_Ask& a) {
         a.isHealing = true;
         t.Tuning().healingFoodCost = 5;
         t.Tuning().isUseWorkerCountInGroupForHealCost = true;
         Worker* hurt = g.WorkerAt(0);
         Worker_Hurt* part = hurt->m_WorkerHurt();
         (part ? *part : hurt->entity().AddComponent<Worker_Hurt>()).isHurt = true;
         return Line("Food", 5);
     },
     Request_Kind::Heal, "heal"},
    {"UpgradeToStone", T::Builder,
     [](RequestPriceTest& t, Worker_Group& g, Request_Price_Ask& a) {
         g.upgradeTarget = &t.House(0);
         a.tier = 0;
         return Line("stone", 5);  // ceil(10 / 2)
     },
     Request_Kind::Upgrade, "upgrade"},
    {"UpgradeToMarble", T::Builder,
     [](RequestPriceTest& t, Worker_Group& g, Request_Price_Ask& a) {
         g.upgradeTarget = &t.House(1);
         a.tier = 1;
         return Line("copper", 5);
     },
     Request_Kind::Upgrade, "upgrade"},
    {"UpgradeUnderWayIsPaid", T::Builder,
     [](RequestPriceTest& t, Worker_Group& g, Request_Price_Ask& a) {
         auto& house = t.House(0);
         t.data().building_Inventory.StoreUpgradeTimer(house.uid, 30);
         g.upgradeTarget = &house;
         a.tier = 0;
         return Free();
     },
     Request_Kind::Upgrade, "upgrade"},
    // No record: not an upgrade at all (never free by accident), the build of the builder's site.
    {"UpgradeWithoutRecordIsABuild", T::Builder,
     [](RequestPriceTest& t, Worker_Group& g, Request_Price_Ask& a) {
         auto& house = t.House(0);
         t.data().building_Inventory.datas.clear();
         g.upgradeTarget = &house;
         g.buildTarget = &house;
         a.tier = 0;
         return Line("wood", t.BuildCost(&house));
     },
     Request_Kind::Build, "build"},
    {"StoneDecorationCostsStone", T::Builder,
     [](RequestPriceTest& t, Worker_Group& g, Request_Price_Ask&) {
         auto& deco = t.Decoration(Object_Resources_Data::DecorationType::Stone);
         g.buildTarget = &deco;
         return Line("stone", t.BuildCost(&deco));
     },
     Request_Kind::Build, "build"},
    {"ConstructionUnderWayIsPaid", T::Builder,
     [](RequestPriceTest& t, Worker_Group& g, Request_Price_Ask&) {
         auto& site = t.Site(true);
         t.Record(site).builtTimer = 12;
         g.buildTarget = &site;
         return Free();
     },
     Request_Kind::Build, "build"},
    {"BossHunt", T::Hunter,
     [](auto&, auto&, Request_Price_Ask& a) {
         a.beastLv = 99;
         return Line("food", 4);
     },
     Request_Kind::FightBoss, "fightBoss"},
};

void PrintTo(const Price_Case& c, std::ostream* os) {
    *os << c.name;
}

TEST_P(RequestPriceCases, PricesEachKindOnce) {
    const Price_Case& c = GetParam();
    Worker_Group& g = MakeGroup(c.type, 2);
    const Deck_Data::Data::Step step = Step(c.type);
    Request_Price_Ask ask;
    ask.step = &step;
    ask.group = &g;
    const Request_Price want = c.given(*this, g, ask);
    const Request_Price got = PriceOf(*holder, ask);
    EXPECT_EQ(RequestKindOf(ask, &data()), c.kind);
    EXPECT_STREQ(AnalyticsKey(c.kind), c.key);
    EXPECT_EQ(got.isFree, want.isFree);
    ASSERT_EQ(got.shown.has_value(), want.shown.has_value());
    if (want.shown) {
        EXPECT_EQ(got.shown->item, want.shown->item);
        EXPECT_EQ(got.shown->quantity, want.shown->quantity);
        EXPECT_GT(got.shown->quantity, 0);
        EXPECT_EQ(got.shown->currency, want.shown->currency);
    }
    EXPECT_EQ(got.ChargedQuantity(), want.isFree || !want.shown ? 0 : want.shown->quantity);
    // Covered by storage once it holds the charge, and not a unit before.
    if (const Price_Line* line = got.Charged()) {
        data().inventory.StoreResourcesInStorage(line->quantity - 1, line->currency);
        EXPECT_FALSE(IsPriceCovered(data(), got));
        data().inventory.StoreResourcesInStorage(1, line->currency);
    }
    EXPECT_TRUE(IsPriceCovered(data(), got));
}

INSTANTIATE_TEST_SUITE_P(Price, RequestPriceCases, testing::ValuesIn(kPriceCases),
                         [](const testing::TestParamInfo<Price_Case>& i) {
                             return std::string(i.param.name);
                         });

// The newcomer and explorer steps are priced by the panel alone.
TEST_F(RequestPriceTest, OnlyWorkRequestsArePricedHere) {
    Worker_Group& g = MakeGroup(T::Woodcutter, 1);
    Deck_Data::Data::Step step = Step(T::Woodcutter);
    step.deck_Action = Deck_Data::Deck_Action::NewWorker;
    Request_Price_Ask ask;
    ask.step = &step;
    ask.group = &g;
    const Request_Price p = PriceOf(*holder, ask);
    EXPECT_FALSE(p.shown);
    EXPECT_EQ(p.ChargedQuantity(), 0);
}

// How many beasts a hunt wants: the boss one, a level whose beasts drop nothing none (never dealt),
// otherwise the workers times the whole-number quotient of each hunter's share by the drops, and
// at least one when that quotient is 0.
TEST_F(RequestPriceTest, HuntWantsAtLeastOneBeastWheneverItIsDealt) {
    struct Case {
        const char* name;
        int level, workers, drops, perHunter, wanted;
        bool huntable;
    };
    const Case cases[] = {
        {"boss", 99, 3, 0, 0, 1, true},
        {"drops nothing", 1, 3, 0, 3, 0, false},
        {"one beast a hunter", 1, 3, 3, 3, 3, true},
        {"two beasts a hunter", 1, 2, 2, 5, 4, true},
        {"fewer resources than drops", 1, 3, 5, 3, 1, true},
        {"no hunter's share", 1, 2, 4, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BeastDrops(c.level, c.drops);
        Spawns() = {};
        Beast_Spawn_List::Data row;
        row.lv = c.level;
        row.resourcesPerHunter = c.perHunter;
        Spawns().push_back(row);
        const Game_Database* db = design->game_Database.get();
        EXPECT_EQ(IsHuntableLevel(c.level, db), c.huntable);
        EXPECT_EQ(HuntBeastsWanted(c.level, c.workers, db, &design->game_Database->beast_Spawn_List),
                  c.wanted);
    }
}

}  // namespace
