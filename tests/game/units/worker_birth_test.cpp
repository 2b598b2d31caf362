// The birth parts no one starts in this game: the end of a group's birth brings only that
// group's workers back out and to their place, and the pregnancy marker stays hidden.
#include <gtest/gtest.h>

#include "game/units/idle_position.h"
#include "game/units/king_idle_positions.h"
#include "game/units/worker_birth.h"
#include "tests/support/unit_fixture.h"

using namespace game;
using testing_support::Unit_Fixture;

namespace {

class WorkerBirthTest : public Unit_Fixture {};

TEST_F(WorkerBirthTest, TheEndOfABirthBringsOnlyThatGroupsWorkerBackToItsPlace) {
    eng::Entity& placeObj = world().CreateEntity("place");
    auto& place = placeObj.AddComponent<King_Idle_Positions>();
    eng::Entity& slot = world().CreateEntity("Position #0", &placeObj.transform());
    slot.transform().SetPosition({-3, 0, 3});
    place.actionPositions.emplace_back(&slot);
    place.Init();
    Worker_Group& mine = MakeGroup(Worker_Group_Type::Farmer, 1);
    static_cast<Worker_Group&>(mine).m_KingIdlePositions(&place);
    Worker_Group& other = MakeGroup(Worker_Group_Type::Farmer, 1);
    Worker& w = static_cast<Worker&>(*mine.workers.front());
    auto* birth = w.entity().GetComponent<Worker_Birth>();
    ASSERT_NE(birth, nullptr);
    eng::Entity& figure = world().CreateEntity("figure part", &w.transform());
    birth->objsToTurnOff = {&figure};
    birth->SetActiveObjects(false);
    w.m_SaveData().isPregnant = true;
    birth->gaveABirthTimer = 5;
    int back = 0;
    birth->orderCallback = [&] { ++back; };

    Worker_Birth::onFinish.Invoke(&other);
    EXPECT_FALSE(figure.activeSelf());
    EXPECT_TRUE(w.m_SaveData().isPregnant);

    Worker_Birth::onFinish.Invoke(&mine);
    EXPECT_TRUE(figure.activeSelf());
    EXPECT_FALSE(w.m_SaveData().isPregnant);
    EXPECT_EQ(birth->gaveABirthTimer, 0);
    ASSERT_TRUE(Until([&] { return back == 1; }, 10));
    EXPECT_LT(eng::Vec3::Distance(w.transform().position(), {-3, 0, 3}), 0.5f);

    auto* marker = w.entity().GetComponent<Worker_Pregnant>();
    ASSERT_NE(marker, nullptr);
    marker->Show();
    EXPECT_TRUE(!marker->objPregnant || !marker->objPregnant->activeSelf());
}

}  // namespace
