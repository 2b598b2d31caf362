// The work record's key, the holder's counts and ending a record; and a hunt shared out over
// its beasts.
#include <gtest/gtest.h>

#include "game/requests/build_requests.h"
#include "game/units/groups/work.h"
#include "game/units/groups/worker_group.h"
#include "game/units/groups/worker_group_work_holder.h"
#include "game/units/worker_command.h"
#include "game/foundation/save.h"
#include "game/units/beasts/beast.h"
#include "tests/support/orders.h"
#include "tests/support/unit_fixture.h"

using namespace game;
using testing_support::Unit_Fixture;

namespace {

class WorkTest : public Unit_Fixture {
protected:
    Beast& MakeBeast(const char*, eng::Vec3 at) { return Unit_Fixture::MakeBeast(at); }
};

TEST_F(WorkTest, TheKeyIsTheFirstTargetsElseTheFirstBeasts) {
    Work& work = world().CreateEntity("Work").AddComponent<Work>();
    EXPECT_TRUE(work.workData.isJobDone);
    EXPECT_EQ(work.workData.GetWorkUID(), "");
    work.AddWork(Worker_Group_Type::Hunter, Beast_List{&MakeBeast("BEAST_1_0_1", {1, 0, 1})});
    EXPECT_FALSE(work.workData.isJobDone);
    EXPECT_EQ(work.workData.GetWorkUID(), "BEAST_1_0_1");
    work.AddWork(Worker_Group_Type::Woodcutter, Resource_List{nodes[1], nodes[0]});
    EXPECT_EQ(work.workData.GetWorkUID(), nodes[1]->m_UID());
}

// HasWorkLeft stops at the first piece it finds: at every step it must agree with the counts.
TEST_F(WorkTest, HolderCountsFollowTheRequestsKind) {
    Worker_Group_Work_Holder& h = world().CreateEntity("Holder").AddComponent<Worker_Group_Work_Holder>();
    const auto agrees = [&h] { EXPECT_EQ(h.HasWorkLeft(), h.GetCurrentWorkCount() > 0); };
    agrees();
    h.AddAndMarkObjectResource(*nodes[0], Order_Terms{});
    EXPECT_EQ(h.terms.TierAimed(), 0);  // no upgrade is stored as 0
    EXPECT_TRUE(nodes[0]->m_IsMarked());
    EXPECT_EQ(h.GetCurrentWorkCount(), 1);
    agrees();
    nodes[0]->Gathering(1000, nullptr);  // felled
    EXPECT_EQ(h.GetObjectResourcesUnfinishedCount(), 0);
    agrees();
    h.terms.isCleaning = true;  // a felled tree still has its stump to clear
    EXPECT_EQ(h.GetObjectResourcesUnfinishedCount(), nodes[0]->m_IsClean() ? 0 : 1);
    agrees();
    h.isHealing = true;
    EXPECT_EQ(h.GetObjectResourcesUnfinishedCount(), 0);
    agrees();
    h.AddBeast(MakeBeast("BEAST_2_0_2", {2, 0, 2}));  // a live beast counts while healing too
    EXPECT_TRUE(h.HasWorkLeft());
    agrees();
    h.AddAndMarkObjectResource(*nodes[1], Order_Terms{.isUpgrading = true, .upgradeToTier = 1});
    EXPECT_EQ(h.terms.TierAimed(), 2);
    agrees();
    h.CleanUp();
    agrees();
    EXPECT_TRUE(h.IsEmpty());
    EXPECT_FALSE(nodes[0]->m_IsMarked() || nodes[1]->m_IsMarked());
}

// The order's terms travel whole: the group, its holder and the saved row keep what the accept
// made, each case with distinct values so that two fields swapped on the way show at once.
TEST_F(WorkTest, AnOrdersTermsReachTheGroupTheHolderAndTheSavedRowWhole) {
    struct Case {
        const char* name;
        Order_Terms terms;
    };
    const Case cases[] = {
        {"a clearing", {.isUpgrading = false, .isCleaning = true, .upgradeToTier = -1, .farmTier = 2}},
        {"an upgrade to marble", {.isUpgrading = true, .isCleaning = false, .upgradeToTier = 1, .farmTier = -1}},
        {"a stone upgrade of a farm", {.isUpgrading = true, .isCleaning = false, .upgradeToTier = 0, .farmTier = 3}},
        {"a plain cut", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reload();  // a new scene on the same save: its works start empty
        data().save_Work_Lists.datas.clear();
        Worker_Group& g = CreateWorkerGroupObject(world());
        g.worker_Group_Type = Worker_Group_Type::Woodcutter;
        Worker& w = MakeWorker({0, 0, 0}, Worker_Group_Type::Woodcutter, &g);
        w.m_SaveData().uid = "WORKER_0";
        g.AddWorkerToGroup(w);
        Order order = testing_support::OrderOn(&g, Resource_List{nodes[0], nodes[1]});
        order.isUpgrading = c.terms.isUpgrading;
        order.isCleaning = c.terms.isCleaning;
        order.request.tier = c.terms.upgradeToTier;
        order.request.farmTier = c.terms.farmTier;
        ASSERT_EQ(order.Terms(), c.terms);
        g.AddQueueList(order, Accept_Marker::Hidden);
        EXPECT_EQ(g.orderTerms, c.terms);
        EXPECT_EQ(g.m_WorkerGroupWorkHolder()->terms, c.terms);
        const Save_Work_Lists::WorkData* saved = data().save_Work_Lists.Find(g.m_WorkUID());
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(saved->workerUID, "WORKER_0");
        ASSERT_EQ(saved->resourceDatas.size(), 2u);
        for (const Save_Work_Lists::WorkData::ResourceData& row : saved->resourceDatas) {
            EXPECT_EQ(row.isUpgrading, c.terms.isUpgrading);
            EXPECT_EQ(row.isCleaning, c.terms.isCleaning);
        }
    }
}

TEST_F(WorkTest, AHuntEndsOnlyWhenNoBeastLivesOrByForce) {
    Worker_Group& g = CreateWorkerGroupObject(world());
    g.worker_Group_Type = Worker_Group_Type::Hunter;
    Beast& b = MakeBeast("BEAST_9_0_9", {9, 0, 9});
    Worker& h = MakeWorker({0, 0, 0}, Worker_Group_Type::Hunter, &g);
    g.AddWorkerToGroup(h);
    g.AddQueueListHunt(Beast_List{&b}, Accept_Marker::Hidden);
    EXPECT_TRUE(b.isMarked);
    ASSERT_EQ(data().save_Work_Lists.datas.size(), 1u);
    Work& work = *g.m_Work();
    work.ClearWork(g.m_WorkerGroupWorkHolder());
    EXPECT_TRUE(b.isMarked);  // still alive: nothing changes
    EXPECT_EQ(data().save_Work_Lists.datas.size(), 1u);
    b.hp = 0;
    work.ClearWork(g.m_WorkerGroupWorkHolder());
    EXPECT_FALSE(b.isMarked);
    EXPECT_TRUE(data().save_Work_Lists.datas.empty());
}

// With several beasts each gets at most maxAttackerInit hunters of the first (sorted) beast, nearest
// first, taken from the end of the list; with 0 one each, and the hunters left over go to the
// nearest living beast.
TEST_F(WorkTest, HuntersSpreadOverBeastsByTheAttackerLimitNearestFirst) {
    struct Case {
        const char* name;
        int maxAttackerInit, hunters;
        std::vector<int> beastOf;  // per hunter: 0 near, 1 mid, 2 far
    };
    const Case cases[] = {
        {"one each", 0, 3, {2, 1, 0}},
        {"one each, the rest to the nearest", 0, 4, {0, 2, 1, 0}},
        {"two each", 2, 5, {2, 1, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reload();
        Beast_Data data = *design->game_Database->GetBeastData("BEAST_BOAR");
        data.maxAttackerInit = c.maxAttackerInit;
        Worker_Group& g = CreateWorkerGroupObject(world());
        g.worker_Group_Type = Worker_Group_Type::Hunter;
        Beast& far = MakeBeast("far", {0, 0, 12});
        Beast& near = MakeBeast("near", {3, 0, 0});
        Beast& mid = MakeBeast("mid", {-6, 0, 0});
        const Beast* byIndex[] = {&near, &mid, &far};
        for (Beast* b : {&far, &near, &mid}) b->beast_Data = &data;
        std::vector<Worker*> hunters;
        for (int i = 0; i < c.hunters; ++i) {
            hunters.push_back(&MakeWorker({0, 0, 0}, Worker_Group_Type::Hunter, &g));
            g.AddWorkerToGroup(*hunters.back());
        }
        g.AddQueueListHunt(Beast_List{&far, &near, &mid}, Accept_Marker::Hidden);
        for (int i = 0; i < c.hunters; ++i)
            EXPECT_EQ(hunters[static_cast<std::size_t>(i)]->m_ObjectCommand()->m_TargetBeast(),
                      byIndex[c.beastOf[static_cast<std::size_t>(i)]])
                << "hunter " << i;
    }
}

}  // namespace
