#pragma once
// The fighting part of a hunter worker: a hunter is a Beast, so it attacks with the same range
// check, attack, projectile and cooldown as the beasts it hunts. Its body is the worker's (one
// state, one walk, one animation on the map); beaten, it knocks its worker out; it answers a
// mate's call for help when it is free and near.
#include "engine/scene/ref.h"
#include "game/units/beasts/beast.h"

namespace game {

class Worker;
class Worker_Group;
class Worker_Hurt;

class Hunter : public Beast {
public:
    static constexpr float kKnockOutDamage = 9999;
    static constexpr float kHelpStopDistance = 0.1f;

    eng::Ref<Worker> worker;  // the worker that carries this part

    void OnCreate() override;
    void OnStart() override {}
    void OnEnable() override {}

    // When hired or arrived: a hunter of a Hunter group is set up; any other worker hides the bar.
    void PreInitialize();

    float m_AttackSpeedPenaltyPercent() override;
    void SetBodyColorToNormal() override;
    void StoreDamaged() override {}
    void Regeneration() override;
    bool m_IsDead() const override;
    void RunEnemyTakeDamage() override;
    float m_MoveSpeed() override;
    Base_Object& m_Body() override;
    Worker* m_Worker() override { return worker.get(); }

    void OnFinishHelp();
    void OnReachIdlePositionAfterHelpAttackAggressiveBeast();
    void Aggressive_Beast_Controller_onBeastGoneWithParam(Beast* beast);
    void AttackAggBeast(Beast* beast);
    void Worker_Hurt_onCallForHelp(Worker_Hurt* hurt);

private:
    Worker_Group* Group() const;
};

}  // namespace game
