// The birth parts no one starts in this game: the walk into the house, the countdown that starts
// once the whole group is in, the end of a group's birth bringing only that group's workers back
// out and to their place, the point drawn near a centre, and the pregnancy marker, which stays
// hidden.
#include <gtest/gtest.h>

#include <cmath>

#include "game/foundation/debugger.h"
#include "game/unit_framework/action_timer.h"
#include "game/units/idle_position.h"
#include "game/units/king_idle_positions.h"
#include "game/units/worker_birth.h"
#include "game/units/worker_hurt.h"
#include "tests/support/unit_fixture.h"

using namespace game;
using testing_support::Unit_Fixture;

namespace {

// Adds a waiting place and a shortcut to the birth part; the tests drive that part by calling it,
// setting its fields or raising its finish event.
class WorkerBirthTest : public Unit_Fixture {
protected:
    // A waiting place of slots, the first at (-3, 0, 3), the others west of it.
    King_Idle_Positions& Place(int slots = 1) {
        eng::Entity& placeObj = world().CreateEntity("place");
        auto& place = placeObj.AddComponent<King_Idle_Positions>();
        for (int i = 0; i < slots; ++i) {
            // Slot i stands at x = -3 - i, so two slots give (-3, 0, 3) and (-4, 0, 3).
            eng::Entity& slot = world().CreateEntity("Position #" + std::to_string(i), &placeObj.transform());
            slot.transform().SetPosition({-3.0f - i, 0, 3});
            place.actionPositions.emplace_back(&slot);
        }
        // Init comes after the loop so that it runs on a filled slot list.
        place.Init();
        return place;
    }
    // The worker must carry a Worker_Birth: the pointer is dereferenced without a check.
    static Worker_Birth& Birth(Worker& w) { return *w.entity().GetComponent<Worker_Birth>(); }
};

TEST_F(WorkerBirthTest, ABirthCountsDownOnceTheWholeGroupIsInTheHouse) {
    RegisterUnitTemplates(world());
    eng::Entity& timers = world().CreateEntity("Action_Timer_Pooling");
    timers.AddComponent<Action_Timer_Pooling>().toParent = &timers;
    // Set before GaveABirth, which takes the length over into gaveABirthTimer; the check for 3
    // right after the call relies on it.
    Tuning().birthingTimer = 3;
    Worker_Group& g = MakeGroup(Worker_Group_Type::Farmer, 2);
    g.m_KingIdlePositions(&Place(2));
    Object_Resources* house = nodes[0];
    Worker& near = *g.workers[0];
    Worker& far = *g.workers[1];
    // Starting out at x = -12 makes this one arrive later, which leaves a stretch with one worker
    // inside and the other still walking.
    far.transform().SetPosition({-12, 0, 0});
    int back = 0;
    for (Worker* w : {&near, &far}) {
        w->m_SaveData().isPregnant = true;
        // Both workers share one counter, so it reads 2 once each has come back and run its
        // callback.
        Birth(*w).GaveABirth(house, [&] { ++back; });
    }
    EXPECT_FLOAT_EQ(Birth(near).gaveABirthTimer, 3);

    ASSERT_TRUE(Until([&] { return near.m_WorkerHurt()->isReachLargeHouse(); }, 20));
    EXPECT_FALSE(Birth(near).isGivingBirth);  // its mate is still on the way
    EXPECT_FALSE(g.isAlreadyUsingLargeHouse);
    // The running flag and the label are read from the last worker to arrive, whose arrival
    // completes the group and starts the countdown.
    ASSERT_TRUE(Until([&] { return Birth(far).isGivingBirth; }, 30));
    EXPECT_TRUE(g.isAlreadyUsingLargeHouse);
    EXPECT_TRUE(house->m_IsActiveAnimation());
    Action_Timer* label = Birth(far).m_ActionTimer();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, Worker_Birth::kBirthingText);
    const double began = Now();

    ASSERT_TRUE(Until([&] { return !Birth(far).isGivingBirth; }, 10));
    // The countdown runs in game time, so world time is multiplied by the speed factor: at factor
    // 2 it would last 1.5 s of world time, and 1.5 * 2 is again 3. The tolerance of 0.05 is three
    // frames of 1/60 s.
    EXPECT_NEAR((Now() - began) * Debugger::speedChange(), 3, 0.05);
    EXPECT_FALSE(house->m_IsActiveAnimation());
    EXPECT_EQ(Birth(far).m_ActionTimer(), nullptr);
    // The pointer still serves after the worker has let go of the label, because the pool switches
    // the label off and keeps it.
    EXPECT_FALSE(label->entity().activeSelf());  // back in the pool
    ASSERT_TRUE(Until([&] { return back == 2; }, 20));
    for (Worker* w : {&near, &far}) {
        EXPECT_FALSE(w->m_WorkerHurt()->isReachLargeHouse());
        EXPECT_FALSE(w->m_SaveData().isPregnant);
    }
}

TEST_F(WorkerBirthTest, ABirthPositionIsNearTheCentreWithinTheDropRing) {
    Worker& w = MakeWorker({0, 0, 0});
    const eng::Vec3 centre{5, 0, -5};
    for (int i = 0; i < 20; ++i) {
        // The point is random, hence twenty draws. The range holds for x and z separately, on
        // either side of the centre, so the ring is square and a corner point lies farther away
        // than maxDropRange.
        const eng::Vec3 p = Birth(w).RandomBirthPosition(centre);
        EXPECT_GE(std::fabs(p.x - centre.x), Tuning().minDropRange);
        EXPECT_LE(std::fabs(p.x - centre.x), Tuning().maxDropRange);
        EXPECT_GE(std::fabs(p.z - centre.z), Tuning().minDropRange);
        EXPECT_LE(std::fabs(p.z - centre.z), Tuning().maxDropRange);
        EXPECT_EQ(p.y, 0);
    }
}

TEST_F(WorkerBirthTest, TheEndOfABirthBringsOnlyThatGroupsWorkerBackToItsPlace) {
    King_Idle_Positions& place = Place();
    Worker_Group& mine = MakeGroup(Worker_Group_Type::Farmer, 1);
    mine.m_KingIdlePositions(&place);
    Worker_Group& other = MakeGroup(Worker_Group_Type::Farmer, 1);
    Worker& w = static_cast<Worker&>(*mine.workers.front());
    auto* birth = w.entity().GetComponent<Worker_Birth>();
    ASSERT_NE(birth, nullptr);
    eng::Entity& figure = world().CreateEntity("figure part", &w.transform());
    // These fields put the worker in the middle of a birth by hand, without GaveABirth: one part
    // hidden, pregnant, 5 left on the timer and a callback waiting.
    birth->objsToTurnOff = {&figure};
    birth->SetActiveObjects(false);
    w.m_SaveData().isPregnant = true;
    birth->gaveABirthTimer = 5;
    int back = 0;
    birth->orderCallback = [&] { ++back; };

    // The event is static and reaches every listening birth part, so each has to compare the
    // group; another group's end must leave this worker as it was.
    Worker_Birth::onFinish.Invoke(&other);
    EXPECT_FALSE(figure.activeSelf());
    EXPECT_TRUE(w.m_SaveData().isPregnant);

    Worker_Birth::onFinish.Invoke(&mine);
    EXPECT_TRUE(figure.activeSelf());
    EXPECT_FALSE(w.m_SaveData().isPregnant);
    EXPECT_EQ(birth->gaveABirthTimer, 0);
    // The state resets during the event itself, but the callback waits for the walk to the first
    // slot, so frames must pass.
    ASSERT_TRUE(Until([&] { return back == 1; }, 10));
    EXPECT_LT(eng::Vec3::Distance(w.transform().position(), {-3, 0, 3}), 0.5f);

    auto* marker = w.entity().GetComponent<Worker_Pregnant>();
    ASSERT_NE(marker, nullptr);
    marker->Show();
    // Passes both for a marker without an object and for one whose object stays off after Show.
    EXPECT_TRUE(!marker->objPregnant || !marker->objPregnant->activeSelf());
}

}  // namespace
