// A worker group's road through one request: it takes a cut, marks and records the trees,
// spreads its woodcutters by path length, ends the job exactly once when every tree is felled
// and every load is on the floor, walks home and signals ready 1 s of game time later; and the
// faults on that road (nobody to do the job, a full waiting place, a late job check).
#include <gtest/gtest.h>

#include <vector>

#include "game/foundation/debugger.h"
#include "game/foundation/inventory.h"
#include "game/requests/build_requests.h"
#include "game/units/groups/work.h"
#include "game/units/groups/king_groups.h"
#include "game/units/groups/worker_group.h"
#include "game/units/groups/worker_group_request_accept_hover.h"
#include "game/units/groups/worker_group_work_holder.h"
#include "game/units/idle_position.h"
#include "game/units/temporary_group.h"
#include "game/units/worker_command.h"
#include "game/world/object_resources_action_position.h"
#include "support/orders.h"
#include "support/log_capture.h"
#include "tests/support/unit_fixture.h"

using namespace game;
using testing_support::Unit_Fixture;

namespace {

class WorkerGroupTest : public Unit_Fixture {
protected:
    static constexpr eng::Vec3 kHome{0, 0, 8};  // the fixed waiting place, north of the King

    void SetUp() override {
        Unit_Fixture::SetUp();
        Tuning().workerMaxInventoryMultiplierWoodcutter = 1;  // every pickup is a full load
        Tuning().maxWorkerPerGroup = 3;
        eng::Entity& e = world().CreateEntity("Idle_Position");
        e.AddComponent<eng::NavAgent>();
        idle = &e.AddComponent<Idle_Position>();
        home = &Place(e, kHome, 5);
        idle->king_Idle_Positions.emplace_back(home);
        idle->king_Idle_Positions.emplace_back(&Place(e, {8, 0, 8}, 5));
        wg = &CreateWorkerGroupObject(world());
        wg->worker_Group_Type = Worker_Group_Type::Woodcutter;
        wg->king_Idle_Positions = home;
        King_Groups::Of(world()).worker_Groups.emplace_back(wg);
        Worker_Group::onReadyToOrder.Add([this](Worker_Group* g, bool force) {
            if (g == wg && !force) readyAt.push_back(Now());
        });
    }
    King_Idle_Positions& Place(eng::Entity& parent, eng::Vec3 at, int slots) {
        eng::Entity& e = world().CreateEntity("Fixed", &parent.transform());
        e.transform().SetPosition(at);
        auto& p = e.AddComponent<King_Idle_Positions>();
        for (int i = 0; i < slots; ++i) {
            eng::Entity& s = world().CreateEntity("Position #" + std::to_string(i), &e.transform());
            s.transform().SetPosition(at + eng::Vec3{static_cast<float>(i) - 2, 0, 0});
            p.actionPositions.emplace_back(&s);
        }
        return p;
    }
    Worker& Hire(eng::Vec3 at) {
        Worker& w = MakeWorker(at, Worker_Group_Type::Woodcutter, wg);
        w.m_SaveData().uid = "WORKER_" + std::to_string(wg->WorkerCount());
        wg->AddWorkerToGroup(w);
        return w;
    }
    void Cut(std::vector<Object_Resources*> trees) {
        Resource_List list(trees.begin(), trees.end());
        wg->AddQueueList(testing_support::OrderOn(wg, list), Accept_Marker::Shown);
    }
    Object_Resources* Target(Worker& w) { return w.m_ObjectCommand()->m_TargetResource(); }
    int FloorWood() { return data().inventory.GetOnTheFloorResourceType(Currency_Type::Wood); }
    bool AllHome() {
        for (std::size_t i = 0; i < wg->workers.size(); ++i)
            if (!wg->WorkerAt(i)->IsOrderFinished() ||
                eng::Vec3::Distance(wg->WorkerAt(i)->transform().position(), kHome) > 3)
                return false;
        return true;
    }

    Idle_Position* idle = nullptr;
    King_Idle_Positions* home = nullptr;
    Worker_Group* wg = nullptr;
    std::vector<double> readyAt;
};

TEST_F(WorkerGroupTest, ANewGroupIsFreeAndItsRecordHasNoKey) {
    EXPECT_TRUE(wg->m_IsJobDone());
    EXPECT_TRUE(wg->IsHolderEmpty());
    EXPECT_EQ(wg->m_WorkUID(), "");
    EXPECT_FALSE(wg->m_IsFull());
    for (int i = 0; i < 3; ++i) Hire({0, 0, 0});
    EXPECT_TRUE(wg->m_IsFull());
    Worker_Group& builders = CreateWorkerGroupObject(world());
    builders.worker_Group_Type = Worker_Group_Type::Builder;
    builders.AddWorkerToGroup(MakeWorker({0, 0, 0}, Worker_Group_Type::Builder, &builders));
    EXPECT_TRUE(builders.m_IsFull());  // a builder works alone
}

TEST_F(WorkerGroupTest, CutsEndsOnceWhenEverythingIsDeliveredAndSignalsReadyASecondAfterComingHome) {
    Worker& w1 = Hire({0, 0, 0});
    Worker& w2 = Hire({1, 0, 0});
    Worker& w3 = Hire({-1, 0, 0});
    Object_Resources* near = nodes[0];  // (4, 0, 0)
    Object_Resources* far = nodes[1];   // (-4, 0, 2)
    Cut({far, near});
    // Marked and recorded under the nearest tree's key; the last worker takes the nearest tree
    // by path, the next the other, and the first the tree nearer to it in a straight line.
    EXPECT_FALSE(wg->m_IsJobDone());
    EXPECT_TRUE(near->m_IsMarked() && far->m_IsMarked());
    EXPECT_EQ(wg->m_WorkUID(), near->m_UID());
    ASSERT_EQ(data().save_Work_Lists.datas.size(), 1u);
    EXPECT_EQ(data().save_Work_Lists.datas[0].workerUID, "WORKER_0");
    EXPECT_EQ(data().save_Work_Lists.datas[0].resourceDatas.size(), 2u);
    EXPECT_EQ(Target(w3), near);
    EXPECT_EQ(Target(w2), far);
    EXPECT_EQ(Target(w1), near);
    EXPECT_TRUE(wg->m_WorkerGroupRequestAcceptHover()->IsShown());

    // The job ends only once both trees are down and every load is on the floor.
    ASSERT_TRUE(Until([&] { return wg->m_IsJobDone(); }, 120));
    EXPECT_FALSE(near->m_IsAlive());
    EXPECT_FALSE(far->m_IsAlive());
    EXPECT_EQ(FloorWood(), 6);
    EXPECT_TRUE(data().resources_Drop_Inventory.datas.empty());
    for (Worker* w : {&w1, &w2, &w3}) {
        EXPECT_TRUE(w->m_PickUpDatas().empty());
        EXPECT_EQ(w->m_ObjectInventory().currentResources, 0);
    }
    EXPECT_TRUE(data().save_Work_Lists.datas.empty());
    EXPECT_FALSE(near->m_IsMarked() || far->m_IsMarked());
    EXPECT_TRUE(wg->IsHolderEmpty());

    // Home, then the signal 1 s of game time after the last arrival.
    ASSERT_TRUE(Until([&] { return AllHome(); }, 30));
    const double homeAt = Now();
    EXPECT_TRUE(readyAt.empty());
    ASSERT_TRUE(Until([&] { return !readyAt.empty(); }, 3));
    EXPECT_NEAR(readyAt[0] - homeAt, Worker_Group::kReadyWaitSeconds, 3.0 / 60);

    // Late job checks of the finished job (each order's finish call may still come) end nothing
    // again: no second signal, nobody is sent anywhere.
    for (int i = 0; i < 3; ++i) wg->OnWorkersJobDone();
    driver->Seconds(3);
    EXPECT_EQ(readyAt.size(), 1u);
    EXPECT_TRUE(AllHome());
    EXPECT_TRUE(data().save_Work_Lists.datas.empty());
}

TEST_F(WorkerGroupTest, AFollowUpBecomesANewJobOnceTheFirstIsDeliveredAndEndsWhenItsTargetIsGone) {
    Hire({0, 0, 0});
    Object_Resources* first = nodes[0];
    Object_Resources* then = nodes[1];
    wg->complicateWorkData.request.worker_Group = wg;
    wg->complicateWorkData.resAfterClean = {then};
    Cut({first});
    Worker_Group_Request_Accept_Hover* hover = wg->m_WorkerGroupRequestAcceptHover();
    ASSERT_TRUE(Until([&] { return wg->m_WorkUID() == then->m_UID(); }, 60));
    // The first job is over and delivered, its record gone; the follow-up is a job of its own.
    EXPECT_FALSE(first->m_IsAlive());
    EXPECT_EQ(FloorWood(), 3);
    EXPECT_FALSE(wg->m_IsJobDone());
    EXPECT_TRUE(then->m_IsMarked());
    ASSERT_EQ(data().save_Work_Lists.datas.size(), 1u);
    EXPECT_EQ(data().save_Work_Lists.datas[0].uid, then->m_UID());
    EXPECT_TRUE(hover->IsShown());
    EXPECT_TRUE(wg->complicateWorkData.resAfterClean.empty());
    ASSERT_TRUE(Until([&] { return wg->m_IsJobDone(); }, 60));
    EXPECT_EQ(FloorWood(), 6);

    // A follow-up whose target went meanwhile: the job simply ends.
    Object_Resources* third = SpawnTree({-6, 0, -4});
    wg->complicateWorkData.resAfterClean = {first};  // felled above
    Cut({third});
    ASSERT_TRUE(Until([&] { return wg->m_IsJobDone(); }, 60));
    EXPECT_FALSE(third->m_IsAlive());
    EXPECT_TRUE(data().save_Work_Lists.datas.empty());
}

TEST_F(WorkerGroupTest, ThreeTargetsTwoWorkersOneTargetEachTheThirdWhenOneIsFree) {
    Worker& w1 = Hire({0, 0, 0});
    Worker& w2 = Hire({0, 0, 0});
    Object_Resources* a = nodes[0];  // 4 from the King
    Object_Resources* c = nodes[1];  // about 4.5
    Object_Resources* b = nodes[2];  // 5
    Cut({c, b, a});
    // Paths from the first worker: a, c, b.
    EXPECT_EQ(Target(w2), a);
    EXPECT_EQ(Target(w1), c);
    ASSERT_TRUE(Until([&] { return Target(w1) == b || Target(w2) == b; }, 60));
    EXPECT_FALSE(wg->m_IsJobDone());
}

TEST_F(WorkerGroupTest, OneTargetTakesEveryWorkerTheLastFirst) {
    std::vector<Worker*> crew = {&Hire({0, 0, 0}), &Hire({1, 0, 0}), &Hire({2, 0, 0})};
    // Two stand slots for three workers: those ordered first take them, so the first worker,
    // ordered last, is the one left without.
    auto* slots = nodes[0]->entity().GetComponent<Object_Resources_Action_Position>();
    slots->standOffsets.resize(2);
    Cut({nodes[0]});
    for (Worker* w : crew) EXPECT_EQ(Target(*w), nodes[0]);
    EXPECT_GE(crew[2]->m_ObjectCommand()->m_HeldStandPoint(), 0);
    EXPECT_GE(crew[1]->m_ObjectCommand()->m_HeldStandPoint(), 0);
    EXPECT_LT(crew[0]->m_ObjectCommand()->m_HeldStandPoint(), 0);
    EXPECT_EQ(crew[0]->m_ObjectCommand()->m_TargetToMove(), nullptr);
}

TEST_F(WorkerGroupTest, AGroupWithoutWorkersLetsTheRequestGoAndStaysFree) {
    testing_support::LogCapture log;
    Cut({nodes[0]});
    EXPECT_TRUE(wg->m_IsJobDone());
    EXPECT_FALSE(nodes[0]->m_IsMarked());
    EXPECT_TRUE(data().save_Work_Lists.datas.empty());
    EXPECT_TRUE(log.Contains("has no workers: the request is let go"));
    // A worker who joins later finds a free group and goes home.
    Worker& w = Hire({0, 0, 0});
    wg->CheckIsReadyToOrder(false, false);
    ASSERT_TRUE(Until([&] { return !readyAt.empty(); }, 20));
    EXPECT_LT(eng::Vec3::Distance(w.transform().position(), kHome), 3);
}

TEST_F(WorkerGroupTest, AFullWaitingPlaceStillLetsTheGroupSignalReady) {
    King_Idle_Positions& tiny = Place(idle->entity(), {-8, 0, 8}, 1);
    wg->king_Idle_Positions = &tiny;
    Worker& first = Hire({-8, 0, 6});
    Worker& second = Hire({-6, 0, 6});
    wg->CheckIsReadyToOrder(false, false);  // one slot for two workers
    ASSERT_TRUE(Until([&] { return !readyAt.empty(); }, 20));
    EXPECT_TRUE(first.IsOrderFinished() && second.IsOrderFinished());
}

TEST_F(WorkerGroupTest, TheAcceptMarkerFollowsTheFirstWorkerForTwoSecondsOfGameTime) {
    Worker& w = Hire({0, 0, 0});
    Worker_Group_Request_Accept_Hover* hover = wg->m_WorkerGroupRequestAcceptHover();
    Debugger::speedChange(2);
    Cut({nodes[0]});
    const double start = Now();
    EXPECT_TRUE(hover->toMove->activeSelf());
    driver->Seconds(0.5);
    EXPECT_TRUE(hover->toMove->activeSelf());
    EXPECT_LT(eng::Vec3::Distance(hover->toMove->transform().position(), w.transform().position()), 0.01f);
    ASSERT_TRUE(Until([&] { return !hover->IsShown(); }, 3));
    EXPECT_NEAR(Now() - start, 1.0, 3.0 / 60);  // 2 s of game time at twice the speed
    EXPECT_FALSE(hover->toMove->activeSelf());
    // A second request restarts the full time.
    Cut({nodes[1]});
    driver->Seconds(0.9);
    EXPECT_TRUE(hover->IsShown());
    Debugger::speedChange(1);
}

TEST_F(WorkerGroupTest, TheWaitIsGameTimeAndOnlyAFixedPlaceSignals) {
    Hire({0, 0, 6});
    Debugger::speedChange(2);
    wg->CheckIsReadyToOrder(false, false);
    ASSERT_TRUE(Until([&] { return AllHome(); }, 20));
    const double homeAt = Now();
    ASSERT_TRUE(Until([&] { return !readyAt.empty(); }, 3));
    EXPECT_NEAR(readyAt[0] - homeAt, 0.5, 3.0 / 60);  // 1 s of game time at twice the speed
    Debugger::speedChange(1);

    // Given back, the place goes to nobody; the group waits its turn on the queue place, where
    // it signals nothing.
    int returned = 0;
    Worker_Group::onReturnIdlePostion.Add([&](Worker_Group* g) { returned += g == wg; });
    King_Idle_Positions& queue = Place(idle->entity(), {0, 0, 14}, 5);
    queue.isQueue = true;
    idle->temporaryIdlePositionForQueue.emplace_back(&queue);
    idle->king_Idle_Positions.clear();
    wg->ReturnIdlePosition();
    EXPECT_EQ(returned, 1);
    EXPECT_EQ(wg->m_KingIdlePositions(), &queue);
    wg->CheckIsReadyToOrder(false, false);
    ASSERT_TRUE(Until([&] { return wg->WorkerAt(0)->IsOrderFinished() && !wg->IsReadyWaitRunning(); }, 20));
    driver->Seconds(2);
    EXPECT_EQ(readyAt.size(), 1u);
    wg->ReturnIdlePosition();  // without a fixed place it still tells the waiting places
    EXPECT_EQ(returned, 2);
}

TEST_F(WorkerGroupTest, AGroupWaitsForItsSplitOffWorkerToBeOnAHealJobBeforeTakingTheQueue) {
    King_Idle_Positions& queue = Place(idle->entity(), {0, 0, 14}, 5);
    queue.isQueue = true;
    idle->temporaryIdlePositionForQueue.emplace_back(&queue);
    wg->king_Idle_Positions.reset();
    Hire({0, 0, 0});
    EXPECT_EQ(wg->m_KingIdlePositions(), &queue);  // its turn: the first queue place
    Worker& split = MakeWorker({2, 0, 0}, Worker_Group_Type::Woodcutter, wg);
    wg->workersTemporary.emplace_back(&split);
    Worker_Group& temp = CreateWorkerGroupObject(world());
    auto record = std::make_shared<Temporary_Group>();
    record->Initialize({&split}, temp);
    split.m_WorkerTemporaryGroup()->SetUsingState(true, record);
    Action_Positions* place = wg->m_KingIdlePositions();
    ASSERT_NE(place, nullptr);
    EXPECT_NE(place, &queue);  // its own temporary place, though its turn is free
    EXPECT_TRUE(place->m_IsTemporary());
    temp.isHealing = true;
    EXPECT_EQ(wg->m_KingIdlePositions(), &queue);
}

TEST_F(WorkerGroupTest, WorkersLieDownAtATemporaryPlaceWhenNothingIsLeft) {
    wg->king_Idle_Positions.reset();
    idle->king_Idle_Positions.clear();  // no fixed place at all
    Worker& w = Hire({0, 0, 0});
    w.isSleep = false;
    wg->CheckIsReadyToOrder(false, false);
    ASSERT_TRUE(Until([&] { return w.isSleep; }, 30));
    Action_Positions* place = wg->m_KingIdlePositions();
    ASSERT_NE(place, nullptr);
    EXPECT_TRUE(place->m_IsTemporary());
    EXPECT_FALSE(place->m_IsQueue());
    EXPECT_TRUE(readyAt.empty());  // a temporary place signals nothing
    // New work wakes it.
    Cut({nodes[0]});
    EXPECT_FALSE(w.isSleep);
}

// The site a builder group is to build counts as taken before any request marks it, for as long
// as the group holds it: a new target frees the old one, and so does the group's end.
TEST_F(WorkerGroupTest, TheSiteToBuildIsTakenWhileTheGroupHoldsIt) {
    Object_Resources* first = nodes[0];
    Object_Resources* second = nodes[1];
    for (Object_Resources* site : {first, second}) site->worker_Group_Type = Worker_Group_Type::Builder;
    wg->SetBuildTarget(first);
    EXPECT_TRUE(first->m_IsMarked());
    EXPECT_FALSE(first->m_IsMarkedPlain());
    wg->SetBuildTarget(second);
    EXPECT_FALSE(first->m_IsMarked());
    EXPECT_TRUE(second->m_IsMarked());
    world().Destroy(wg->entity());
    driver->Frames(1);
    EXPECT_FALSE(second->m_IsMarked());
}

}  // namespace
