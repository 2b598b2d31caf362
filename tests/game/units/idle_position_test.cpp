// The groups' waiting places near the King: a free fixed place, temporary places with their
// slots, the move up every 4 s of game time, and the turns in the queue.
#include <gtest/gtest.h>

#include "game/units/idle_position.h"
#include "game/units/groups/king_groups.h"
#include "tests/support/unit_fixture.h"

using namespace game;
using testing_support::Unit_Fixture;

namespace {

// A group whose state is set by plain fields, so a test can make it busy, resting or free without
// running real work. The defaults describe a group that is free to move up: not busy, wandering
// and with its job done.
class Test_Group : public Worker_Group {
public:
    bool busy = false;
    bool wandering = true;
    int readyCalls = 0;
    bool jobDone = true;
    bool m_IsJobDone() const override { return jobDone; }
    bool IsCurrentWorkNotFinished() const override { return busy; }
    bool IsAllWorkerWanderAroundMap() const override { return wandering; }
    // Both arguments are ignored; the count shows how often a group was told to look for orders
    // after getting a place.
    void CheckIsReadyToOrder(bool, bool) override { ++readyCalls; }
};

class IdlePositionTest : public Unit_Fixture {
protected:
    void SetUp() override {
        Unit_Fixture::SetUp();
        eng::Entity& e = world().CreateEntity("Idle_Position");
        e.AddComponent<eng::NavAgent>();
        idle = &e.AddComponent<Idle_Position>();
        for (int i = 0; i < 3; ++i) {
            auto& p = world().CreateEntity("Fixed " + std::to_string(i), &e.transform()).AddComponent<King_Idle_Positions>();
            idle->king_Idle_Positions.emplace_back(&p);
        }
    }
    // Each group gets one worker and is entered in King_Groups in order of creation. The tests
    // mark a place as held only by setting the group's king_Idle_Positions, so a group left out of
    // that registry could not be relied on to count as a holder.
    Test_Group& NewGroup() {
        auto& g = world().CreateEntity("Group").AddComponent<Test_Group>();
        Worker& w = MakeWorker({0, 0, 0}, Worker_Group_Type::Woodcutter, &g);
        w.transform().SetParent(&g.transform());
        g.AddWorkerToGroup(w);
        King_Groups::Of(world()).worker_Groups.emplace_back(&g);
        return g;
    }
    King_Idle_Positions* Fixed(int i) { return idle->king_Idle_Positions[static_cast<std::size_t>(i)].get(); }
    Idle_Position* idle = nullptr;
};

// Places 0 and 2 are held first, which leaves a gap in the middle: the search must return 1, not
// the place after the last one held. With 1 taken as well, the answer is null.
TEST_F(IdlePositionTest, TheFirstFixedPlaceNoGroupHoldsIsHandedOut) {
    NewGroup().king_Idle_Positions = Fixed(0);
    NewGroup().king_Idle_Positions = Fixed(2);
    EXPECT_EQ(idle->GetKingIdlePosition(), Fixed(1));
    NewGroup().king_Idle_Positions = Fixed(1);
    EXPECT_EQ(idle->GetKingIdlePosition(), nullptr);
}

TEST_F(IdlePositionTest, TemporaryPlacesAreReachableNamedInTurnAndHaveFiveSlots) {
    data().farestDistance = 40;  // drawn within 20 of the origin
    Test_Group& a = NewGroup();
    Test_Group& b = NewGroup();
    auto& first = idle->GetTemporaryIdlePosition(&a);
    EXPECT_EQ(first.obj->name(), "Temporary Idle Position #0");
    EXPECT_GE(first.pos.Length(), Idle_Position::kMinFromOrigin);
    // The upper bound is checked on each axis, not on the length: a corner draw of (20, 0, 20) is
    // about 28.3 from the origin and still passes.
    EXPECT_LE(std::max(std::abs(first.pos.x), std::abs(first.pos.z)), 20.0f);
    EXPECT_TRUE(first.kingIdlePositions->m_IsTemporary());
    EXPECT_EQ(first.kingIdlePositions->actionPositions.size(), 5u);
    // Addresses are compared, so a second entry or a copy made for the same group would fail here.
    EXPECT_EQ(&idle->GetTemporaryIdlePosition(&a), &idle->allWorkerGroup[0]);  // asked again: the same
    EXPECT_EQ(idle->GetTemporaryIdlePosition(&b).obj->name(), "Temporary Idle Position #1");
}

TEST_F(IdlePositionTest, AWaitingGroupMovesUpToAFreedPlaceWithinFourSeconds) {
    Test_Group* holders[3];
    for (int i = 0; i < 3; ++i) {
        holders[i] = &NewGroup();
        holders[i]->king_Idle_Positions = Fixed(i);
    }
    Test_Group& busy = NewGroup();
    busy.busy = true;
    Test_Group& waiting = NewGroup();
    // The busy group asks first and so stands ahead of the waiting one. The place returned is
    // stored by the test, as the group's field is what m_KingIdlePositions is read against later.
    for (Test_Group* g : {&busy, &waiting}) g->king_Idle_Positions = idle->GetTemporaryIdlePosition(g).kingIdlePositions.get();
    driver->Seconds(4.5);
    EXPECT_EQ(waiting.readyCalls, 0);  // nothing fell free
    // Only the holder's field is cleared and nothing is announced, so the freed place has to be
    // found by the timed check. The 4.1 s that follow are longer than one 4 s period, so a check
    // falls within them whatever its phase.
    holders[1]->king_Idle_Positions.reset();
    driver->Seconds(4.1);
    EXPECT_EQ(waiting.m_KingIdlePositions(), Fixed(1));  // the busy one listed first is skipped
    EXPECT_EQ(waiting.readyCalls, 1);
    EXPECT_TRUE(busy.m_KingIdlePositions()->m_IsTemporary());
    // Moving up also removes the group's temporary entry; the skipped group keeps its own, now at
    // index 0.
    ASSERT_EQ(idle->allWorkerGroup.size(), 1u);
    EXPECT_EQ(idle->allWorkerGroup[0].wg.get(), &busy);
}

TEST_F(IdlePositionTest, QueueTurnsSkipBusyAndRestingGroups) {
    Test_Group& x = NewGroup();
    x.busy = true;
    Test_Group& y = NewGroup();
    y.isHealingStamina = true;
    y.jobDone = false;
    Test_Group& g = NewGroup();
    // The order of these requests is the order of the queue: x, y, then g. Skipping the first two
    // gives g turn 0 instead of 2.
    for (Test_Group* t : {&x, &y, &g}) idle->GetTemporaryIdlePosition(t);
    EXPECT_EQ(idle->GetIndexOfMyGroup(&g), 0);
    // This group never asked for a temporary place, so it has no turn at all.
    EXPECT_EQ(idle->GetIndexOfMyGroup(&NewGroup()), -1);
}

}  // namespace
