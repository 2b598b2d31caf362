// A temporary group for split-off workers: it takes their class and them, a temporary place of
// its own, and a knocked-out worker parked in it asks it its group questions.
#include <gtest/gtest.h>

#include "game/units/idle_position.h"
#include "game/units/worker_hurt.h"
#include "game/units/temporary_group.h"
#include "tests/support/unit_fixture.h"

using namespace game;
using testing_support::Unit_Fixture;

namespace {

class TemporaryGroupTest : public Unit_Fixture {};

TEST_F(TemporaryGroupTest, TakesTheWorkersAPlaceOfItsOwnAndTheQuestionsOfAKnockedOutOne) {
    eng::Entity& e = world().CreateEntity("Idle_Position");
    e.AddComponent<eng::NavAgent>();
    Idle_Position& idle = e.AddComponent<Idle_Position>();
    auto& fixed = world().CreateEntity("Fixed").AddComponent<King_Idle_Positions>();
    Worker_Group& main = Group();
    Worker& w = MakeWorker({0, 0, 0}, Worker_Group_Type::Miner, &main);
    main.AddWorkerToGroup(w);
    auto& temp = world().CreateEntity("Temporary Group").AddComponent<Worker_Group>();
    temp.king_Idle_Positions = &fixed;
    auto record = std::make_shared<Temporary_Group>();
    record->Initialize({&w}, temp);
    EXPECT_TRUE(temp.isTemporaryGroup);
    EXPECT_EQ(temp.worker_Group_Type, Worker_Group_Type::Miner);
    EXPECT_EQ(temp.m_FirstWorkers(), &w);
    EXPECT_EQ(temp.m_FixedIdlePositions(), nullptr);
    ASSERT_EQ(idle.allWorkerGroup.size(), 1u);
    EXPECT_EQ(temp.transform().position(), idle.allWorkerGroup[0].pos);

    Worker_Temporary_Group* part = w.m_WorkerTemporaryGroup();
    ASSERT_NE(part, nullptr);
    part->SetUsingState(true, record);
    EXPECT_TRUE(w.IsTemporaryGroupUsing());
    EXPECT_EQ(w.m_WorkerGroup(), &main);  // on its feet it still works for its own group
    w.m_WorkerHurt()->isHurt = true;
    EXPECT_EQ(w.m_WorkerGroup(), &temp);
    EXPECT_EQ(w.m_NormalWorkerGroup(), &main);
    record->isFinish = true;  // handed back
    EXPECT_EQ(w.m_WorkerGroup(), &main);
}

// A worker split off on its feet (tired, say) rests with its temporary group: arrived at that
// group's temporary place it lies down there, whatever its own group's place is.
TEST_F(TemporaryGroupTest, AWorkerOnItsFeetParkedInATemporaryGroupLiesDownAtThatGroupsPlace) {
    eng::Entity& e = world().CreateEntity("Idle_Position");
    e.AddComponent<eng::NavAgent>();
    e.AddComponent<Idle_Position>();
    Worker_Group& main = Group();
    Worker& w = MakeWorker({0, 0, 0}, Worker_Group_Type::Miner, &main);
    main.AddWorkerToGroup(w);
    auto& temp = world().CreateEntity("Temporary Group").AddComponent<Worker_Group>();
    auto record = std::make_shared<Temporary_Group>();
    record->Initialize({&w}, temp);
    ASSERT_NE(temp.m_KingIdlePositions(), nullptr);
    ASSERT_TRUE(temp.m_KingIdlePositions()->m_IsTemporary());
    w.m_WorkerTemporaryGroup()->SetUsingState(true, record);
    ASSERT_FALSE(w.m_IsHurt());
    w.isSleep = false;
    w.OnMoved();
    EXPECT_TRUE(w.isSleep);
}

}  // namespace
