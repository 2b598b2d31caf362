// The worker's operations its group and the visitors' spawner use: the group's refresh of its
// workers' looks (a hunter answering a call for help asks for it), placing the agent at once,
// and leaving the group.
#include <gtest/gtest.h>

#include "game/units/beasts/beast_command.h"
#include "game/units/worker_hurt.h"
#include "game/world/red_sprite.h"
#include "tests/support/unit_fixture.h"

using namespace game;
using testing_support::Unit_Fixture;

namespace {

class WorkerGroupStatusTest : public Unit_Fixture {
  protected:
    static Red_Sprite& Tint(Worker& w) { return *w.entity().GetComponent<Red_Sprite>(); }
    // A member whose record says hurt while its body still shows its own colour (a restore whose
    // tint has not caught up).
    static Worker& StaleHurt(Worker_Group& g, std::size_t i) {
        Worker& w = *g.workers[i];
        w.m_SaveData().isHurt = true;
        w.m_WorkerHurt()->isHurt = true;
        w.spriteRenderer->color = Tint(w).normalColor;
        return w;
    }
};

// The hunter's answer to a mate's call refreshes its group: a hurt record turns red again.
TEST_F(WorkerGroupStatusTest, AHunterAnsweringACallForHelpRefreshesItsGroupsLooks) {
    design->game_Settings->hunterHelpRange = 10;
    Worker_Group& hunters = MakeGroup(Worker_Group_Type::Hunter, 2);
    driver->Frames(2);
    Worker& stale = StaleHurt(hunters, 1);
    Beast& boar = MakeBeast({6, 0, 0});
    Worker& struck = MakeWorker({3, 0, 0});
    Worker_Hurt& hurt = *struck.m_WorkerHurt();
    hurt.Initialize(false);
    hurt.TakeDamage(&boar, 1);
    EXPECT_EQ(stale.spriteRenderer->color, Tint(stale).redColor);
    EXPECT_EQ(hunters.HunterPartOf(*hunters.workers.front())->m_BeastCommand()->m_TargetBeast(), &boar);
}

TEST_F(WorkerGroupStatusTest, TheGroupsRefreshTintsOnlyTheRecordsThatSayHurt) {
    Worker_Group& g = MakeGroup(Worker_Group_Type::Miner, 2);
    driver->Frames(2);
    Worker& hurt = StaleHurt(g, 0);
    Worker& knockedOutUnsaved = *g.workers[1];
    knockedOutUnsaved.m_WorkerHurt()->isHurt = true;  // its record says well: left alone
    knockedOutUnsaved.spriteRenderer->color = Tint(knockedOutUnsaved).normalColor;
    g.RefreshWorkerStatus();
    EXPECT_EQ(hurt.spriteRenderer->color, Tint(hurt).redColor);
    EXPECT_EQ(knockedOutUnsaved.spriteRenderer->color, Tint(knockedOutUnsaved).normalColor);
}

TEST_F(WorkerGroupStatusTest, InstantSpawnPutsTheAgentThereAtOnce) {
    Worker& w = MakeWorker({0, 0, 0});
    w.InstantSpawn({7, 0, 3});
    EXPECT_EQ(w.m_ObjectMovement()->m_Agent()->position(), eng::Vec3(7, 0, 3));
}

// Out of its group; a worker with nothing under way goes, one still carrying stays.
TEST_F(WorkerGroupStatusTest, AKickedWorkerLeavesItsGroupAndGoesOnlyWhenIdle) {
    Worker& idle = MakeWorker({0, 0, 0}, Worker_Group_Type::Woodcutter, &Group());
    Worker& carrying = MakeWorker({1, 0, 0}, Worker_Group_Type::Woodcutter, &Group());
    carrying.m_ObjectInventory().StoreResource(2, Currency_Type::Wood);
    eng::Ref<Worker> idleRef(&idle);
    idle.KickFromGroup();
    carrying.KickFromGroup();
    driver->Frames(1);
    EXPECT_FALSE(idleRef);
    EXPECT_EQ(carrying.m_NormalWorkerGroup(), nullptr);
}

}  // namespace
