// Accepted orders reaching their group through the King: a plain order as it came, a clearing
// before a build remembered with the build to follow, a farm's building or plot given to the
// group's first worker.
#include <gtest/gtest.h>

#include "game/foundation/save.h"
#include "game/units/request_orders.h"
#include "game/units/worker.h"
#include "game/world/farm_level.h"
#include "game/world/object_resources_group.h"
#include "tests/support/orders.h"
#include "tests/support/king_fixture.h"

namespace king_test {
namespace {

using game::Object_Resources;
using game::Resource_List;
using game::Worker_Group_Type;

// A group that notes the work it is given.
class Noting_Group : public game::Worker_Group {
public:
    // The tiers are stored as the order's own methods report them, not as the raw request fields,
    // so a call shows what a group would act on.
    struct Call {
        Resource_List targets;
        bool isUpgrading, isCleaning;
        int upgradeToTier, farmTier;
        bool isHealing;
    };
    std::vector<Call> calls;
    std::size_t beastOrders = 0;
    // The override only takes notes and starts no work, so a test sees the order exactly as the
    // King passed it on. Braces evaluate left to right: the targets are moved out first and the
    // other fields read after that.
    void AddQueueList(game::Order order, game::Accept_Marker) override {
        calls.push_back({std::move(order.object_Resources), order.isUpgrading, order.isCleaning, order.UpgradeToTier(),
                         order.FarmTier(), order.request.isHealing});
    }
    void AddQueueListHunt(game::Beast_List, game::Accept_Marker) override { ++beastOrders; }
    std::vector<std::string> houseOrders;  // what a heal, rest or birth order became, with its houses
    // A rest split comes without an accept marker, so it is always noted as not hidden.
    void SeperateRestWorker(Resource_List houses) override { NoteHouses("rest split", houses, false); }
    void AddQueueListHealing(Worker_Group_Type, Resource_List houses, game::Accept_Marker marker) override {
        NoteHouses("heal", houses, marker == game::Accept_Marker::Hidden);
    }
    void AddQueueListPregnant(Worker_Group_Type, Resource_List houses, game::Accept_Marker marker) override {
        NoteHouses("birth", houses, marker == game::Accept_Marker::Hidden);
    }
    // Folds an order into one string to compare: two houses with a visible marker give "heal x2",
    // and a hidden marker would give "heal x2 hidden".
    void NoteHouses(const std::string& what, const Resource_List& houses, bool hidden) {
        houseOrders.push_back(what + " x" + std::to_string(houses.size()) + (hidden ? " hidden" : ""));
    }
    // Names the work after the first target of the latest call, or gives an empty string before
    // any call. A noted call with no targets would break front(), so resource orders here need at
    // least one node.
    std::string m_WorkUID() const override { return calls.empty() ? "" : calls.back().targets.front()->m_UID(); }
};

// Orders are fired as the events the King listens to, never handed to the group directly, so
// whatever the group notes has passed through his routing.
class KingRouting : public King_Fixture {
protected:
    void SetUp() override {
        King_Fixture::SetUp();
        group = &world().CreateEntity("group").AddComponent<Noting_Group>();
        group->worker_Group_Type = Worker_Group_Type::Builder;
    }
    // Cleaning is always on, with tier 2 and farm tier 1. Tests vary the targets, the work to
    // follow and the upgrade and heal flags, and can tell a value kept from the order from one the
    // King replaced.
    void Order(const Resource_List& targets, bool afterClean, const Resource_List& after = {}, bool upgrading = true,
               bool healing = false) {
        game::Order order = testing_support::OrderOn(group, targets);
        order.request.isHealing = healing;
        order.isUpgrading = upgrading;
        order.isCleaning = true;
        order.request.tier = 2;
        order.request.farmTier = 1;
        order.isAutomaticAfterClean = afterClean;
        order.resAfterClean = after;
        game::Request_Orders::onOrderOnResources.Invoke(order);
    }
    static Resource_List List(std::initializer_list<Object_Resources*> nodes) {
        Resource_List out;
        for (Object_Resources* n : nodes) out.emplace_back(n);
        return out;
    }
    Noting_Group* group = nullptr;
};

TEST_F(KingRouting, APlainOrderGoesToItsGroupAsItCame) {
    Order(List({nodes[0], nodes[1]}), false);
    ASSERT_EQ(group->calls.size(), 1u);
    const Noting_Group::Call& c = group->calls[0];
    EXPECT_EQ(c.targets, List({nodes[0], nodes[1]}));
    EXPECT_TRUE(c.isUpgrading && c.isCleaning);
    // Tier 2 is reported because the order is an upgrade. With the upgrade flag off the same
    // request reports -1, as the farming test shows.
    EXPECT_EQ(c.upgradeToTier, 2);
    EXPECT_EQ(c.farmTier, 1);
    // Even a hunt with no beasts in it is passed on, and it is counted apart from the resource
    // calls.
    game::Request_Orders::onOrderOnBeasts.Invoke(testing_support::HuntOf(group, {}));
    EXPECT_EQ(group->beastOrders, 1u);
}

TEST_F(KingRouting, AClearingBeforeABuildIsQueuedAndRememberedWithTheBuildToFollow) {
    Object_Resources* stump = nodes[0];
    // Damage equal to maxHp makes the node used up but not yet clean, so the clearing still has
    // work to do.
    stump->damage = stump->maxHp;
    Object_Resources* site = nodes[3];
    Order(List({stump}), true, List({site}));
    ASSERT_EQ(group->calls.size(), 1u);
    EXPECT_EQ(group->calls[0].targets, List({stump}));
    // The group is given the clearing alone. The build waits in complicateWorkData with its target
    // and tier, ready for when the clearing is done.
    EXPECT_EQ(group->complicateWorkData.Group(), group);
    EXPECT_EQ(group->complicateWorkData.resAfterClean, List({site}));
    EXPECT_EQ(group->complicateWorkData.UpgradeToTier(), 2);
    // The build to follow is saved under the uid of the node being cleared plus "_C", and the
    // entry lists the site, not the stump.
    const game::Save_Work_Lists::WorkData* saved = data().save_Work_Lists.Find(stump->m_UID() + "_C");
    ASSERT_NE(saved, nullptr);
    ASSERT_EQ(saved->resourceDatas.size(), 1u);
    EXPECT_EQ(saved->resourceDatas[0].uid, site->m_UID());
    EXPECT_EQ(saved->worker_Group_Type, Worker_Group_Type::Builder);
}

TEST_F(KingRouting, ClearingEdgeCases) {
    // Nothing after the clearing: remembered in the group, nothing saved.
    nodes[0]->damage = nodes[0]->maxHp;
    Order(List({nodes[0]}), true, {});
    EXPECT_EQ(group->calls.size(), 1u);
    // With no work to follow there is nothing to bring back after a load, so no entry is written.
    EXPECT_TRUE(data().save_Work_Lists.datas.empty());
    // Everything clean already: the work that was to follow, with no upgrade, clean or heal, even
    // from an order that came with its heal flag set.
    nodes[1]->isClean = true;
    // The node is already clean, so the King skips the clearing and sends nodes[3] at once. It is
    // the second call, as the group still holds the one from the first half of the test.
    Order(List({nodes[1]}), true, List({nodes[3]}), true, true);
    ASSERT_EQ(group->calls.size(), 2u);
    const Noting_Group::Call& c = group->calls[1];
    EXPECT_EQ(c.targets, List({nodes[3]}));
    EXPECT_FALSE(c.isUpgrading || c.isCleaning || c.isHealing);
    // The tier falls to -1 because the upgrade flag was dropped, while the farm tier of 1 comes
    // through unchanged.
    EXPECT_EQ(c.upgradeToTier, -1);
    EXPECT_EQ(c.farmTier, 1);
}

// The order names one plot, nodes[1], yet the group receives both plots of the farm, since a farm
// of one tier is worked as a whole.
TEST_F(KingRouting, FarmingAFarmOfOneTierSendsTheGroupToEveryPlotAndGivesTheFarmToItsFirstWorker) {
    eng::Entity& farmEntity = world().CreateEntity("Farm");
    farmEntity.transform().SetPosition({8, 0, 8});
    auto& farm = farmEntity.AddComponent<game::Object_Resources_Group>();
    farm.isUseSameTier = true;
    farm.farm_Level = &farmEntity.AddComponent<game::Farm_Level>();
    // Level 2 differs on purpose from the farm tier 1 in the order, so the 2 found in the worker's
    // record must have come from the farm.
    farm.farm_Level->level = 2;
    for (Object_Resources* plot : {nodes[0], nodes[1]}) {
        farm.resources.emplace_back(plot);
        // The link goes both ways: the farm lists its plots, and each plot knows its farm. The
        // order holds only a plot, so the farm has to be found from there.
        plot->SetObjectResourcesGroup(&farm);
    }
    game::Worker& farmer = game::CreateWorkerObject(world());
    // The farmer needs a record in the save, because the farm's uid and tier are checked there and
    // not on the worker object.
    farmer.saveData = data().save_Workers.AddWorker(Worker_Group_Type::Farmer, false, "0", "group");
    group->workers.emplace_back(&farmer);
    group->worker_Group_Type = Worker_Group_Type::Farmer;
    // The upgrade flag is off, which makes this an order to farm and not to raise the plots.
    Order(List({nodes[1]}), false, {}, false);
    ASSERT_EQ(group->calls.size(), 1u);
    EXPECT_EQ(group->calls[0].targets, List({nodes[0], nodes[1]}));
    EXPECT_EQ(group->calls[0].upgradeToTier, -1);
    EXPECT_EQ(farm.lastWorkerGroup.get(), group);
    EXPECT_EQ(data().save_Workers.datas[0].farmUID, farm.m_UID());
    EXPECT_EQ(data().save_Workers.datas[0].farmTier, 2);
}

// A heal order on a main group rests every worker in a temporary group of its own; on a temporary
// group it is the heal itself; a birth is a birth on either. The accept marker shows (not hidden).
TEST_F(KingRouting, HealAndBirthOrdersBecomeARestSplitOrTheJobItself) {
    struct Case {
        const char* name;
        bool isTemporaryGroup;
        bool birth;
        const char* order;
    };
    const Case cases[] = {
        {"heal on a main group", false, false, "rest split x2"},
        {"heal on a temporary group", true, false, "heal x2"},
        {"birth on a main group", false, true, "birth x2"},
        {"birth on a temporary group", true, true, "birth x2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All four cases share one group, so notes from the case before must go first.
        group->houseOrders.clear();
        group->isTemporaryGroup = c.isTemporaryGroup;
        // The reference binds to the chosen event itself, which works because both events have the
        // same type. A copy would not be the event the King listens to.
        auto& event = c.birth ? game::Request_Orders::onGaveABirth : game::Request_Orders::onHealing;
        event.Invoke(testing_support::OrderOn(group, List({nodes[0], nodes[1]})));
        // The whole list is compared, so a second order or a hidden marker would fail the case
        // too.
        EXPECT_EQ(group->houseOrders, std::vector<std::string>{c.order});
        EXPECT_TRUE(group->calls.empty()) << "no resource order";
    }
}


}  // namespace
}  // namespace king_test
