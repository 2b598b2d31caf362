// A newcomer's walk to the King's visitor slots and off the map again: where it stands, when its
// callbacks run and in which order, and the second of a pair kept apart from the first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/units/king_idle_positions.h"
#include "tests/support/unit_fixture.h"

using namespace game;
using testing_support::Unit_Fixture;

namespace {

class WorkerWanderTest : public Unit_Fixture {
protected:
    void OnSceneBuilt() override {
        Unit_Fixture::OnSceneBuilt();
        eng::Entity& e = world().CreateEntity("King_Wandering_Worker_Positions");
        slots = &e.AddComponent<King_Wandering_Worker_Positions>();
        for (int i = 0; i < 3; ++i) {
            eng::Entity& slot = world().CreateEntity("Position #" + std::to_string(i), &e.transform());
            slot.transform().SetPosition({-2.0f + 2.0f * static_cast<float>(i), 0, -2});
            slots->actionPositions.emplace_back(&slot);
        }
        slots->Init();
    }
    Worker& Newcomer(eng::Vec3 at) {
        Worker& w = MakeWorker(at, Worker_Group_Type::Harvester);
        w.isWanderingWorker = true;
        return w;
    }
    King_Wandering_Worker_Positions* slots = nullptr;
};

TEST_F(WorkerWanderTest, ANewcomerWalksToAFreeSlotAndArrivesWithItsCompanions) {
    Worker& first = Newcomer({10, 0, 8});
    Worker& mate = Newcomer({11, 0, 8});
    Deck_Data::Data::Step brought;
    brought.step = 7;
    std::vector<std::string> arrivals;
    first.WanderingToKing(
        [&](Worker& w, const Worker::Walkers& with) {
            arrivals.push_back(w.entity().name() + " with " + std::to_string(with.size()));
        },
        brought, nullptr, {eng::Ref<Worker>(&first), eng::Ref<Worker>(&mate)}, slots, false);
    EXPECT_EQ(first.step.step, 7);
    ASSERT_TRUE(Until([&] { return !arrivals.empty(); }, 20));
    EXPECT_EQ(arrivals, std::vector<std::string>{first.entity().name() + " with 2"});
    EXPECT_EQ(slots->inUsed.size(), 1u);
    EXPECT_LT(eng::Vec3::Distance(first.transform().position(), slots->m_LastPositionUsed()), 0.5f);
    EXPECT_FALSE(first.wanderingWorkerCallback);
}

// The King keeps a visitor waiting: the next walk of either kind ends at once where it stands.
TEST_F(WorkerWanderTest, AWalkerAlreadyWaitingAtTheKingArrivesOneFrameLaterWithoutMoving) {
    struct Case {
        const char* name;
        bool toPoint;
    };
    for (const Case c : {Case{"to a slot", false}, Case{"to a point", true}}) {
        SCOPED_TRACE(c.name);
        Worker& w = Newcomer({5, 0, 5});
        w.isIdleAtNearKing = true;
        int arrived = 0;
        const auto onArrive = [&](Worker&, const Worker::Walkers&) { ++arrived; };
        if (c.toPoint) w.WanderingToKing(onArrive, {}, eng::Vec3{-10, 0, -10}, {}, false);
        else w.WanderingToKing(onArrive, {}, nullptr, {}, slots, false);
        EXPECT_EQ(arrived, 0);  // not inside the call
        driver->Frames(2);
        EXPECT_EQ(arrived, 1);
        EXPECT_FALSE(w.isIdleAtNearKing);
        driver->Frames(30);
        EXPECT_EQ(w.transform().position(), (eng::Vec3{5, 0, 5}));
        EXPECT_EQ(arrived, 1);
    }
}

TEST_F(WorkerWanderTest, TheSecondOfAPairStandsOnTheGroundBetweenTwoAndThreeFromTheFirstSlot) {
    Worker& w = Newcomer({0, 0, 0});
    slots->lastPositionUsed = {1, 0, -2};
    // Many draws fall far only upwards; measured on the ground they would land on the first's slot.
    eng::Random::Global().Seed(16);
    for (int i = 0; i < 500; ++i) {
        const eng::Vec3 p = w.SecondArrivalPoint(*slots);
        ASSERT_EQ(p.y, 0);
        const float d = eng::Vec3::Distance(p, slots->lastPositionUsed);
        ASSERT_GE(d, Worker::kSecondArrivalGap) << "draw " << i;
        ASSERT_LE(d, Worker::kSecondArrivalRadius + 1e-4f) << "draw " << i;
    }
    // Draws that keep landing too close end on the fallback ring, still in bounds.
    eng::Random::Global().QueueValues(std::vector<float>(400, 0.5f));
    const eng::Vec3 p = w.SecondArrivalPoint(*slots);
    eng::Random::Global().ClearQueues();
    const float d = eng::Vec3::Distance(p, slots->lastPositionUsed);
    EXPECT_GE(d, Worker::kSecondArrivalGap);
    EXPECT_LE(d, Worker::kSecondArrivalRadius);
}

TEST_F(WorkerWanderTest, TheSecondOfAPairWalksNearTheLastSlotHandedOut) {
    Worker& first = Newcomer({9, 0, 6});
    Worker& second = Newcomer({9, 0, 7});
    bool firstIn = false, secondIn = false;
    first.WanderingToKing([&](Worker&, const Worker::Walkers&) { firstIn = true; }, {}, nullptr, {}, slots, false);
    driver->Frames(2);  // the first has its slot
    const eng::Vec3 taken = slots->m_LastPositionUsed();
    second.WanderingToKing([&](Worker&, const Worker::Walkers&) { secondIn = true; }, {}, nullptr, {}, slots, true);
    ASSERT_TRUE(Until([&] { return firstIn && secondIn; }, 30));
    EXPECT_EQ(slots->inUsed.size(), 1u);  // the second takes no slot
    const float apart = eng::Vec3::Distance(second.transform().position(), taken);
    EXPECT_GT(apart, Worker::kSecondArrivalGap - 0.3f);
    EXPECT_LT(apart, Worker::kSecondArrivalRadius + 0.3f);
}

TEST_F(WorkerWanderTest, AWalkerWithBothCallbacksRunsTheArrivalFirstAndEachOnce) {
    Worker& w = Newcomer({3, 0, 3});
    std::vector<std::string> order;
    w.WanderingToKing([&](Worker&, const Worker::Walkers&) { order.push_back("arrived"); }, {}, eng::Vec3{3, 0, 3}, {},
                      false);
    w.WanderingToNowhere([&](Worker&) { order.push_back("gone"); }, eng::Vec3{3, 0, 3}, true);
    ASSERT_TRUE(Until([&] { return order.size() == 2; }, 5));
    EXPECT_EQ(order, (std::vector<std::string>{"arrived", "gone"}));
    EXPECT_TRUE(w.isIAPPaid);
    w.ReachTarget();
    EXPECT_EQ(order.size(), 2u);
}

// A merchant vanishing on the spot: its own transform as the target.
TEST_F(WorkerWanderTest, AWalkOutToItsOwnPlaceEndsAtOnce) {
    Worker& w = Newcomer({4, 0, -3});
    int gone = 0;
    w.WanderingToNowhere([&](Worker&) { ++gone; }, &w.entity(), false);
    ASSERT_TRUE(Until([&] { return gone == 1; }, 1));
    EXPECT_EQ(w.transform().position(), (eng::Vec3{4, 0, -3}));
}

// Off the walkable ground there is no way: the walker still ends its walk rather than stand
// for ever with its callback pending.
TEST_F(WorkerWanderTest, AWalkOutWithNoWayEndsWhereTheWalkerGaveUp) {
    Worker& w = Newcomer({2, 0, 2});
    int gone = 0;
    w.WanderingToNowhere([&](Worker&) { ++gone; }, eng::Vec3{500, 0, 500}, false);
    ASSERT_TRUE(Until([&] { return gone == 1; }, 60));
}

}  // namespace
