#pragma once
// The combat engine of every fighting unit (a hunter, a wild beast fighting back, a boss, a
// raider): three routines hand over to each other, the range check (walk up until in range), the
// attack (a projectile launched halfway through the action clip) and the cooldown, and before
// each step the fight is checked to be still on. The hit lands when the projectile arrives.
#include "engine/core/event.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/units/object_command.h"

namespace game {

class Beast;
class Beast_Projectile;

class Beast_Command : public Object_Command {
public:
    using OnAggressiveFinishHunt = eng::StaticEvent<Beast*>;
    static OnAggressiveFinishHunt onAggressiveFinishHunt;  // a raider's victim fell, or it has none left

    static constexpr float kApproachMargin = 0.1f;   // stop this short of the attack range
    static constexpr float kLeastStopDistance = 0.1f;
    static constexpr float kReachSlack = 0.01f;       // a walk's end, as near as the float allows
    static constexpr float kReAimSeconds = 1;         // a raider re-aims at a walking target this often

    eng::Ref<Beast> beast;
    bool isNoChangePosition = false;  // already stands where it attacks from (a boss fight)
    eng::Ref<eng::Entity> attackStartPosition, attackStartPositionFlip;

    using Object_Command::OrderToAction;
    void OrderToAction(Beast* target, Callback callback) override;
    void OrderToAction(Worker_Hurt* worker_Hurt, Callback callback) override;
    void OnAggressiveOrderCallback() override;
    void StopAllWork() override;

    bool IsAvailableToProcess();
    void TargetWorkerIsDead();
    void TargetEnemyIsDead();
    void StartAttackRangeCheck();
    void StartAttack();
    void StartAttackCooldown();
    void OnProjectileHit(Beast_Projectile* projectile);

    eng::Vec3 GetPureTargetPosition();
    eng::Vec3 GetTargetPosition();
    eng::Vec3 GetTakeDamagePosition();
    bool IsEnemyTargetMe();
    bool IsTargetMoving();
    Beast* m_Beast();

private:
    eng::Routine AttackRangeCheck();
    eng::Routine Attack();
    eng::Routine AttackCooldown();
    // Counts seconds of game time down to 0.
    eng::Routine WaitGameSeconds(float seconds);
    void OrderApproach();
    void Launch();
    bool IsAlive();

    eng::RoutineHandle rangeCheck_, attack_, cooldown_;
};

}  // namespace game
