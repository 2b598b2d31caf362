// Beasts and hunters on a small map: keys, the fight's timing, shots, blows on workers, a hunter
// beaten, and a boss's damage and loot across a restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/debugger.h"
#include "game/units/beasts/beast_command.h"
#include "game/units/beasts/beast_projectile.h"
#include "game/units/worker_hurt.h"
#include "tests/support/unit_fixture.h"

namespace {

using game::Beast;
using game::Object_State;

class BeastTest : public testing_support::Unit_Fixture {
protected:
    void TearDown() override { game::Debugger::speedChange(1); }

    // Frames in a row the unit's body spends in state, from the first frame it enters it.
    int FramesIn(Beast& b, Object_State::State state, int limit) {
        for (int i = 0; i < limit && b.m_Body().m_ObjectState().m_State() != state; ++i) driver->Frames(1);
        int n = 0;
        for (; n < limit && b.m_Body().m_ObjectState().m_State() == state; ++n) driver->Frames(1);
        return n;
    }
    int Drops(Beast& b) {
        int n = 0;
        for (const auto& d : data().resources_Drop_Inventory.datas) n += d.beast == b.m_UID() ? 1 : 0;
        return n;
    }
    // A boss standing at at, set up as the boss chain does: by switching its object on.
    Beast& ShowBoss(eng::Vec3 at) {
        Beast& boss = MakeBeast(at, "BOSS_BOAR");
        boss.entity().SetActive(false);
        boss.entity().SetActive(true);
        return boss;
    }
};

TEST_F(BeastTest, TwoBeastsInOneCellGetTheirOwnKeysAndARespawnAFreshOne) {
    Beast& a = MakeBeast({1.2f, 0, 3.7f});
    Beast& b = MakeBeast({1.9f, 0, 3.1f});
    EXPECT_EQ(a.m_UID(), "BEAST_1_0_3");
    EXPECT_EQ(b.m_UID(), "BEAST_1_0_3_2");
    EXPECT_EQ(Beast::FindByUID("BEAST_1_0_3_2"), &b);
    a.transform().SetPosition({5, 0, 5});
    EXPECT_EQ(a.m_UID(), "BEAST_1_0_3");  // kept for its life, wherever it walks

    // Back in the same cell after a respawn: neither its old key nor its neighbour's.
    a.RenewUID();
    a.transform().SetPosition({1.5f, 0, 3.5f});
    EXPECT_EQ(a.m_UID(), "BEAST_1_0_3_3");
    a.RenewUID();
    a.transform().SetPosition({-10.7f, 0, -4.2f});
    EXPECT_EQ(a.m_UID(), "BEAST_-10_0_-4");  // truncated toward zero
    EXPECT_EQ(Beast::FindByUID("BEAST_1_0_3"), nullptr);
}

// The attack delay counts down in game time, so factor 2 halves it; the cooldown is also divided
// by the factor when it starts, so factor 2 quarters it.
TEST_F(BeastTest, TheAttackDelayHalvesAndTheCooldownQuartersAtDoubleSpeed) {
    struct Case {
        float speed;
        int cooldownFrames, actionFrames;  // boar: atkCd 2, action clip 0.8
    };
    for (const Case c : {Case{1, 120, 48}, Case{2, 30, 24}}) {
        SCOPED_TRACE(c.speed);
        game::Debugger::speedChange(c.speed);
        Beast& attacker = MakeBeast({6, 0, 6});
        Beast& target = MakeBeast({6.5f, 0, 6});
        driver->Frames(2);
        attacker.m_BeastCommand()->OrderToAction(&target, nullptr);
        // Give or take the frames each routine waits before it begins.
        EXPECT_NEAR(FramesIn(attacker, Object_State::State::Action, 600), c.actionFrames, 3);
        EXPECT_NEAR(FramesIn(attacker, Object_State::State::Cooldown, 600), c.cooldownFrames, 3);
        world().Destroy(attacker.entity());
        world().Destroy(target.entity());
        driver->Frames(1);
    }
}

// A blow with no speed of its own lands at once; a flat shot whose stop distance is under its
// flat lift still ends at its aim point; a shot straight along z lands in one frame.
TEST_F(BeastTest, EveryShotLandsOnceAndEnds) {
    struct Case {
        const char* name;
        float power, stopDistance;
        bool flat;
        eng::Vec3 end;
        int withinFrames;
    };
    const Case cases[] = {
        {"melee blow", 0, 0, false, {4, 0, 1}, 2},
        {"flat, stop under the lift", 20, 0.05f, true, {4, 0, 1}, 40},
        {"arc, stop 0", 20, 0, false, {8, 0, 3}, 60},
        {"straight along z", 20, 0, false, {0, 0, 6}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& shot = world().CreateEntity("shot").AddComponent<game::Beast_Projectile>();
        int hits = 0;
        shot.startPos = {0, 0, 0};
        shot.endPos = c.end;
        shot.power = c.power;
        shot.fireCallback = [&hits](game::Beast_Projectile*) { ++hits; };
        shot.StartMove(c.flat, c.stopDistance);
        for (int i = 0; i < c.withinFrames && hits == 0; ++i) driver->Frames(1);
        EXPECT_EQ(hits, 1);
        EXPECT_FALSE(shot.m_IsFlying());
        driver->Frames(10);
        EXPECT_EQ(hits, 1);
    }
}

// A range under the approach margin (a stop distance at or below 0) still walks up and strikes;
// the shots go back to the pool.
TEST_F(BeastTest, AUnitWithATinyRangeWalksUpStrikesAndReusesItsShots) {
    game::Beast_Data close = *design->game_Database->GetBeastData("BEAST_BOAR");
    close.atkRange = 0.05f;
    close.isWandering = false;
    Beast& attacker = MakeBeast({-6, 0, -6});
    attacker.beast_Data = &close;
    Beast& target = MakeBeast({-2, 0, -6});
    target.beast_Data = &close;
    driver->Frames(2);
    attacker.m_BeastCommand()->OrderToAction(&target, nullptr);
    ASSERT_TRUE(Until([&] { return target.m_Hp() < target.maxHp; }, 20));
    EXPECT_LT(eng::Vec3::Distance(attacker.transform().position(), target.transform().position()), 0.2f);
    ASSERT_TRUE(Until([&] { return target.m_Hp() <= target.maxHp - 2 * close.atkDmg; }, 20));
    EXPECT_TRUE(attacker.projectileInUse.empty());
    EXPECT_EQ(attacker.projectileNotUsed.size(), 1u);
}

// Every blow costs a worker one hit point whatever the beast's damage; the third puts it out.
TEST_F(BeastTest, ABeastKnocksAWorkerOutInThreeBlows) {
    game::Worker& w = MakeWorker({3, 0, 3});
    game::Worker_Hurt* hurt = w.m_WorkerHurt();
    ASSERT_NE(hurt, nullptr);
    hurt->Initialize(false);
    int calls = 0;
    game::Worker_Hurt::onCallForHelp.Add([&](game::Worker_Hurt*) { ++calls; });
    Beast& bear = MakeBeast({6, 0, 3}, "BEAST_BEAR");  // atkDmg 1; a boar's 0.5 would need six
    driver->Frames(2);
    bear.m_BeastCommand()->OrderToAction(hurt, nullptr);
    ASSERT_TRUE(Until([&] { return hurt->IsHurted(); }, 30));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(hurt->m_Attacker(), &bear);
    driver->Seconds(1);
    EXPECT_EQ(bear.m_TargetWorker(), nullptr);  // its victim fell: the blow ends the fight
}

// A hunter that attacks a bear alone is beaten: the bear fights back from where it stands, and
// the hunter's worker is knocked out by the last beast it fought.
TEST_F(BeastTest, ABeatenHunterKnocksItsWorkerOut) {
    game::Worker_Group& g = MakeGroup(game::Worker_Group_Type::Hunter, 0);
    game::Hunter& hunter = MakeHunter({-3, 0, 8}, &g);
    g.AddWorkerToGroup(*hunter.worker);
    hunter.worker->m_WorkerHurt()->Initialize(false);
    Beast& bear = MakeBeast({1, 0, 8}, "BEAST_BEAR");
    driver->Frames(2);
    hunter.m_BeastCommand()->OrderToAction(&bear, nullptr);
    ASSERT_TRUE(Until([&] { return bear.m_TargetEnemy() == &hunter; }, 20));
    ASSERT_TRUE(Until([&] { return hunter.m_IsDead(); }, 120));
    EXPECT_TRUE(hunter.worker->m_WorkerHurt()->IsHurted());
    EXPECT_EQ(hunter.worker->m_WorkerHurt()->m_Attacker(), &bear);
    EXPECT_FALSE(bear.m_IsDead());
}

TEST_F(BeastTest, ABossHitOnceAndRestartedKeepsItsDamageAndItsLoot) {
    const eng::Vec3 at{10, 0, -10};
    game::Hunter& hunter = MakeHunter({10, 0, -13});
    {
        Beast& boss = ShowBoss(at);
        ASSERT_FALSE(boss.m_IsDead());
        boss.TakeDamage(10, &hunter, hunter.worker.get());
        EXPECT_FLOAT_EQ(boss.m_Hp(), boss.maxHp - 10);
    }
    Reload();
    int deaths = 0, loot = 0;
    Beast::onDead.Add([&](game::Beast_Base*) { ++deaths; });
    Beast::onResourceDropped.Add([&](Beast*, game::Worker*) { ++loot; });
    game::Hunter& again = MakeHunter({10, 0, -13});
    Beast& boss = ShowBoss(at);
    EXPECT_FALSE(boss.m_IsDead());
    EXPECT_FLOAT_EQ(boss.m_Hp(), boss.maxHp - 10);
    EXPECT_EQ(deaths, 0);

    boss.TakeDamage(boss.m_Hp(), &again, again.worker.get());
    EXPECT_TRUE(boss.m_IsDead());
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(loot, boss.m_BeastData()->maxDrop);
    EXPECT_EQ(Drops(boss), boss.m_BeastData()->maxDrop);

    // Killed: it comes back dead, with no second loot, and the chain hears it.
    Reload();
    deaths = loot = 0;
    Beast::onDead.Add([&](game::Beast_Base*) { ++deaths; });
    Beast::onResourceDropped.Add([&](Beast*, game::Worker*) { ++loot; });
    Beast& gone = ShowBoss(at);
    EXPECT_TRUE(gone.m_IsDead());
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(loot, 0);
}

}  // namespace

// A wanderer's pause counts only the frames its body is shown (under the fog it is switched off):
// it sets off exactly as many frames later as it was hidden, wherever the hiding falls.
TEST_F(BeastTest, AWanderersPauseCountsOnlyTheFramesItIsShown) {
    struct Case {
        int hideFrom, hideFor;
    };
    auto framesToWander = [&](Case c) {
        Beast& b = MakeBeast({6, 0, 6});
        driver->Frames(1);  // set up, its pause drawn
        b.spriteRenderer->SetEnabled(true);  // out of the fog
        b.idleTimer = 0.5f;                  // thirty frames shown
        int frame = 0;
        for (; frame < 600 && b.m_Body().m_ObjectState().m_State() != Object_State::State::Wander; ++frame) {
            if (frame == c.hideFrom) b.spriteRenderer->SetEnabled(false);
            if (frame == c.hideFrom + c.hideFor) b.spriteRenderer->SetEnabled(true);
            driver->Frames(1);
        }
        world().Destroy(b.entity());
        driver->Frames(1);
        return frame;
    };
    const int shown = framesToWander({-1, 0});
    EXPECT_NEAR(shown, 31, 1);
    for (const Case c : {Case{0, 10}, Case{1, 1}, Case{12, 40}, Case{20, 3}}) {
        SCOPED_TRACE(c.hideFrom);
        EXPECT_EQ(framesToWander(c), shown + c.hideFor);
    }
}
